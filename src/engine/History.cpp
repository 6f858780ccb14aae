#include "engine/History.h"

#include "model/RasEdit.h"

#include "model/TimeUtil.h"

namespace {
// begin <= t <= end, both comparisons defined (an unplaced lesson is outside).
bool InRange(const TTimePos& t, const TTimePos& begin, const TTimePos& end) {
    if (!t.Defined() || !begin.Defined() || !end.Defined())
        return false;
    return CompareTime(begin, t) <= 0 && CompareTime(t, end) <= 0;
}
} // namespace

void HistoryMark(TRaspisaniy& ras, std::string_view gr, const TTimePos& begin, const TTimePos& end,
                 int mode) {
    TRasEdit edit(ras, "", RcLessons);
    const std::string_view key = CutKey<7>(gr);
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if ((!key.empty() && z.Gr != key) || !InRange(z.Time, begin, end))
            continue;
        TZanRec c = z;
        c.History = mode == 0 ? true : mode == 1 ? false : !z.History;
        if (c.History != z.History)
            ras.Zan.Set(k, c);
    }
}
