/*
 * Answers the window's read-only questions about a schedule by calling the engine and load code
 * and copying the results into plain structs. The curriculum texts are turned into UTF-8 on the
 * way out.
 */
#include "ui/main/CoreLink.h"

#include "engine/Buffer.h"
#include "engine/Occupancy.h"
#include "load/NagrLists.h"
#include "model/Cp1251.h"

#include <cstdlib>

namespace CoreLink {

TGrStatView GroupStat(const TRaspisaniy& ras, std::string_view gr) {
    const TGrStat st = GrStat(ras, gr);
    return {st.Total, st.TimeErr, st.AudErr, st.PrepErr};
}

TUpSumView GroupUpSum(const TRaspisaniy& ras, std::string_view gr) {
    const TGrUpSum t = ras.GrUpSum(gr);
    return {t.KolPred, t.HourAll, t.HourZanPg};
}

std::vector<TUpTreeRow> CurriculumTree(const TRaspisaniy& ras, std::string_view gr) {
    TStrings preds, pgs, texts;
    PredListGr(ras, gr, preds, pgs, texts);
    std::vector<TUpTreeRow> rows;
    rows.reserve(texts.size());
    // preds, pgs and texts run in parallel: index i is one curriculum row in all three. The
    // subject goes into the lesson query as it came, unconverted, and the subgroup text as a
    // number.
    for (size_t i = 0; i < texts.size(); ++i) {
        TUpTreeRow row;
        row.Text = U8(texts[i]);
        TStrings lines;
        ZanListText(ras, gr, preds[i], std::atoi(pgs[i].c_str()), lines);
        for (const std::string& l : lines)
            row.Lessons.push_back(U8(l));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> BufferText(const TRaspisaniy& ras) {
    return BufText(ras);
}

} // namespace CoreLink
