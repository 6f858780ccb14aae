/*
 * Compares, copies, restores and measures the content of a schedule document. CompactCopy makes a
 * copy that holds little beyond the used entries, RestoreContent writes such a copy back into a
 * full-size document, SameContent tells whether two documents hold the same content, and
 * ContentBytes estimates the memory one takes. Lists run from 1 to their count, so slot 0 and the
 * slots past the count carry no content. The view mode, the current teacher and stream and
 * ChangedAt are neither compared nor restored.
 */
#include "model/RasData.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

// The same stored value, bit for bit (a NaN equals itself, -0 differs from +0).
bool SameReal(double a, double b) {
    // With == a document holding a NaN date would differ from its own copy, and a change of a
    // zero's sign would go unnoticed.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Elements 1..count of two lists are equal; the records are compared field
// by field (their texts by length and bytes).
template <class Rec, class List, class Same>
bool SameList(const List& a, const List& b, int count, Same same) {
    // The caller must have found both counts equal and both lists long enough for count. A count
    // of zero or less compares nothing and gives true.
    for (int i = 1; i <= count; ++i)
        if (!same(a[static_cast<size_t>(i)], b[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool SameDay(const TDayRec& a, const TDayRec& b) {
    return a.WH == b.WH && a.AH == b.AH && SameReal(a.Date, b.Date);
}

bool SameNed(const TNedRec& a, const TNedRec& b) {
    if (a.AH != b.AH || a.WH != b.WH)
        return false;
    for (int d = 1; d <= 7; ++d)
        if (!SameDay(a.Days[d], b.Days[d]))
            return false;
    return true;
}

} // namespace

bool SameContent(const TRasData& a, const TRasData& b) {
    // The single values and the counts go first: they are cheap, and equal counts are what lets
    // each list below be walked with the count of a alone. Only used entries are compared, so a
    // compact copy equals the full document it came from, although their PosAud vectors differ in
    // length.
    if (a.SetkaLinkDate != b.SetkaLinkDate || a.Typical != b.Typical ||
        !(a.DefTZ.Alias == b.DefTZ.Alias && a.DefTZ.Name == b.DefTZ.Name) ||
        a.NedCount != b.NedCount || a.GrCount != b.GrCount || a.KatCount != b.KatCount ||
        a.PrepCount != b.PrepCount || a.AudCount != b.AudCount || a.TZCount != b.TZCount ||
        a.PotokCount != b.PotokCount || a.PredCount != b.PredCount ||
        a.PosAudCount != b.PosAudCount || !SameReal(a.StartDate, b.StartDate) ||
        a.AllAH != b.AllAH || a.AllWH != b.AllWH || a.SaveTime[0] != b.SaveTime[0] ||
        a.SaveTime[1] != b.SaveTime[1] || a.SaveTime[2] != b.SaveTime[2])
        return false;
    // NedCount may lie outside the week array, so the walk is limited to 0..MaxNed; the raw counts
    // were already compared above.
    const int weeks = std::clamp(a.NedCount, 0, MaxNed);
    return SameList<TNedRec>(a.Ned, b.Ned, weeks, SameNed) &&
           SameList<TGrRec>(a.Gr, b.Gr, a.GrCount,
                            [](const TGrRec& x, const TGrRec& y) {
                                return x.Name == y.Name && x.SuzKod == y.SuzKod &&
                                       x.PeapCount == y.PeapCount && x.SuzName == y.SuzName;
                            }) &&
           SameList<TKatRec>(a.Kat, b.Kat, a.KatCount,
                             [](const TKatRec& x, const TKatRec& y) { return x.Name == y.Name; }) &&
           SameList<TPrepRec>(a.Prep, b.Prep, a.PrepCount,
                              [](const TPrepRec& x, const TPrepRec& y) {
                                  return x.Kod == y.Kod && x.Fam == y.Fam && x.Imya == y.Imya &&
                                         x.Otch == y.Otch && x.Alias == y.Alias && x.Kat == y.Kat &&
                                         x.Preds == y.Preds;
                              }) &&
           SameList<TAudRec>(a.Aud, b.Aud, a.AudCount,
                             [](const TAudRec& x, const TAudRec& y) {
                                 return x.KodAud == y.KodAud && x.Name == y.Name &&
                                        x.Alias == y.Alias && x.V == y.V;
                             }) &&
           SameList<TTypeZanRec>(a.TypeZan, b.TypeZan, a.TZCount,
                                 [](const TTypeZanRec& x, const TTypeZanRec& y) {
                                     return x.Alias == y.Alias && x.Name == y.Name;
                                 }) &&
           SameList<TPotokRec>(a.Potok, b.Potok, a.PotokCount,
                               [](const TPotokRec& x, const TPotokRec& y) {
                                   return x.Alias == y.Alias && x.Name == y.Name &&
                                          x.Prep == y.Prep;
                               }) &&
           SameList<TPredRec>(a.Pred, b.Pred, a.PredCount,
                              [](const TPredRec& x, const TPredRec& y) {
                                  return x.Gr == y.Gr && x.Kod == y.Kod && x.Name == y.Name &&
                                         x.Alias == y.Alias && x.Ned == y.Ned;
                              }) &&
           SameList<TPosAudRec>(a.PosAud, b.PosAud, a.PosAudCount,
                                [](const TPosAudRec& x, const TPosAudRec& y) {
                                    return x.Num == y.Num && x.Owner == y.Owner &&
                                           x.Pred == y.Pred && x.Aud == y.Aud;
                                }) &&
           a.Constraints == b.Constraints;
}

TRasData CompactCopy(const TRasData& d) {
    // PosAud starts empty here, so that the full-size vector is not copied only to be cut down
    // afterwards.
    TRasData copy{TRasFields(d), d.PosAudCount, {}, d.Constraints};
    // One more than the count, because slot 0 is kept to leave the indexes unchanged: 3 entries
    // take 4 elements, 0..3. A negative count still gives 1 element. d.PosAud must hold at least
    // this many.
    const size_t used = static_cast<size_t>(std::clamp(d.PosAudCount, 0, MaxPosAud)) + 1;
    copy.PosAud.assign(d.PosAud.begin(), d.PosAud.begin() + static_cast<std::ptrdiff_t>(used));
    copy.Gr.Trim(d.GrCount);
    copy.Prep.Trim(d.PrepCount);
    copy.Aud.Trim(d.AudCount);
    copy.Potok.Trim(d.PotokCount);
    copy.Pred.Trim(d.PredCount);
    return copy;
}

void RestoreContent(TRasData& to, const TRasData& from) {
    // The assignment of TRasFields below overwrites every field of that base, so the four values
    // that belong to the current session and not to the content are saved first and put back after
    // it.
    const double changedAt = to.ChangedAt;
    const int viewMode = to.ViewMode;
    const TPrepRec curPrep = to.CurPrep;
    const int curPotok = to.CurPotok;
    static_cast<TRasFields&>(to) = from;
    to.ChangedAt = changedAt;
    to.ViewMode = viewMode;
    to.CurPrep = curPrep;
    to.CurPotok = curPotok;
    to.PosAudCount = from.PosAudCount;
    // The source may be a compact copy with a short vector. Resizing to MaxPosAud + 1 brings back
    // the slots that code appending at PosAud[++PosAudCount] writes to; without it such a write
    // would land past the end. The two documents must be different objects, since assign may not
    // read from its own vector.
    to.PosAud.assign(from.PosAud.begin(), from.PosAud.end());
    to.PosAud.resize(MaxPosAud + 1);
    to.Constraints = from.Constraints;
}

size_t ContentBytes(const TRasData& d) {
    // Capacity is counted, not size, since that is the memory held. A document that went through
    // RestoreContent therefore counts at least MaxPosAud + 1 room entries, however few are used.
    return sizeof(TRasData) + d.PosAud.capacity() * sizeof(TPosAudRec) +
           d.Gr.Stored() * sizeof(TGrRec) + d.Prep.Stored() * sizeof(TPrepRec) +
           d.Aud.Stored() * sizeof(TAudRec) + d.Potok.Stored() * sizeof(TPotokRec) +
           d.Pred.Stored() * sizeof(TPredRec) + ConstraintBytes(d.Constraints);
}
