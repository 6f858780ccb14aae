/*
 * Supplies the load of one group: FillEntries finds the group and fills parallel lists, and Entry
 * turns index i of them into one row. FillEntries has to succeed first, because Entry and
 * ObjectLabel read what it stored.
 */
#include "reports/PrnNagrGr.h"

#include "load/NagrLists.h"
#include "load/NagrTables.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

TfPrnNagrGr::TfPrnNagrGr(const TReportContext& ctx, const TPrnRequest& request)
    : TPrnNagrObj(ctx, request, "Учебная работа группы(класса)", "Дисциплина (предмет)",
                  "Ведущий преподаватель") {}

bool TfPrnNagrGr::FillEntries() {
    const TRaspisaniy& ras = Ctx.Ras;
    if (Request.Obj < 1 || Request.Obj > ras.GrCount)
        return false;
    // Kept in its stored encoding for the lookups; U8 converts it only for output.
    Gr = ras.Gr[static_cast<size_t>(Request.Obj)].Name.Str();
    PredListGr(Ctx.Ras, Gr, Preds, Pgs, Texts);
    return true;
}

std::string TfPrnNagrGr::ObjectLabel() const {
    return U8(Gr);
}

TNagrTable TfPrnNagrGr::Entry(size_t i, std::string& col2, std::string& col3) {
    col2 = U8(Texts[i]);
    // The leading teacher's column is not filled: it keeps its design text.
    col3.assign(1, '.');
    return NagrGr(Ctx.Ras, Gr, Preds[i], std::stoi(Pgs[i]));
}
