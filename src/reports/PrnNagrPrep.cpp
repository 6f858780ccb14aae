/*
 * Supplies the load of one teacher: FillEntries stores the teacher's code and fills parallel lists
 * of subjects, groups, subgroups and texts, from which Entry builds row i. FillEntries has to come
 * first.
 */
#include "reports/PrnNagrPrep.h"

#include "load/NagrLists.h"
#include "load/NagrTables.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

TfPrnNagrPrep::TfPrnNagrPrep(const TReportContext& ctx, const TPrnRequest& request)
    : TPrnNagrObj(ctx, request, "Результаты педагогической работы преподавателя", "Группа",
                  "Предметы") {}

bool TfPrnNagrPrep::FillEntries() {
    const TRaspisaniy& ras = Ctx.Ras;
    if (Request.Obj < 1 || Request.Obj > ras.PrepCount)
        return false;
    Kod = ras.Prep[static_cast<size_t>(Request.Obj)].Kod.Str();
    PredListPrep(Ctx.Ras, Kod, Preds, Grs, Pgs, Texts);
    return true;
}

std::string TfPrnNagrPrep::ObjectLabel() const {
    return U8(Ctx.Ras.PrepFIO(Kod));
}

TNagrTable TfPrnNagrPrep::Entry(size_t i, std::string& col2, std::string& col3) {
    const int pg = std::stoi(Pgs[i]);
    // The subgroup is shown only from 2 up: subgroup 2 adds (2) to the group's name, subgroup 1
    // adds nothing.
    col2 = U8(Grs[i]) + (pg > 1 ? "(" + Pgs[i] + ")" : std::string());
    col3 = U8(Texts[i]);
    return NagrPrep(Ctx.Ras, Kod, Grs[i], Preds[i], pg);
}
