/*
 * Computes the totals of all teachers in one pass by routing each counted lesson to its teacher's
 * table through a hash index. Main and additional hours gather separately per lesson type, and the
 * sums are formed only after both lists are read. A sum that overflows throws, so no partial
 * result is returned.
 */
#include "load/NagrByPrep.h"

#include "load/CheckedMath.h"
#include "load/NagrLookup.h"
#include "load/StreamView.h"
#include "model/Raspisaniy.h"

#include <unordered_map>

std::vector<TNagrTable> NagrPrepAll(const TRaspisaniy& ras) {
    const TStreamView streams(ras);
    TNagrLookup look(ras, false);
    const size_t types = static_cast<size_t>(ras.TZCount) + 1;
    std::vector<TNagrTable> out(static_cast<size_t>(ras.PrepCount) + 1, TNagrTable(types));
    // Teacher codes are unique: the first of equal codes wins, as FindPrep.
    std::unordered_map<TTextKey<14>, int, TPackedHash> index;
    for (int i = 1; i <= ras.PrepCount; ++i)
        index.emplace(TextKey(ras.Prep[i].Kod), i);
    auto add = [&](const TZanRec& z, bool main, bool counted) {
        const int type = look.CountedType(z, counted);
        if (type < 1)
            return;
        // An unknown or empty teacher code is not found in the index and falls to table 0.
        const auto it = index.find(TextKey(z.Prep));
        TNagrTable& t = out[it == index.end() ? 0 : static_cast<size_t>(it->second)];
        TNagrTriplet& v = t[static_cast<size_t>(type)].Vsego;
        AddTo(main ? v.Osn : v.Dop, look.LessonHours(z, main));
    };
    TZanRec scratch;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        add(streams.Zan(k, scratch), true, streams.CountedZan(k));
    // Additional lessons count only in a typical schedule.
    if (ras.Typical)
        for (int k = 1; k <= ras.DopZanCount(); ++k)
            add(streams.DopZan(k, scratch), false, streams.CountedDopZan(k));
    for (TNagrTable& t : out)
        for (size_t i = 1; i < t.size(); ++i) {
            // Main 30 and additional 6 give Sum 36 for the type. Row 0 receives sums only; its Osn
            // and Dop stay zero.
            t[i].Vsego.Sum = CheckedAdd(t[i].Vsego.Osn, t[i].Vsego.Dop);
            AddTo(t[0].Vsego.Sum, t[i].Vsego.Sum);
        }
    return out;
}
