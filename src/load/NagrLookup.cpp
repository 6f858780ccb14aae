/*
 * Answers the repeated questions of the load computations about types, subjects and teachers. The
 * fast form fills its indexes in the constructor and remembers recent answers; the plain form asks
 * the document every time. The indexes are a snapshot, so the document must outlive the object and
 * its lists must not change while it is in use.
 */
#include "load/NagrLookup.h"

#include "load/CheckedMath.h"
#include "model/Raspisaniy.h"

namespace {

// Relies on a three-character key lying within the low 32 bits of the first word.
uint32_t PackType(const TStr<3>& alias) {
    return TextKey(alias).Words[0] & 0xffffffffu;
}

} // namespace

TNagrLookup::TNagrLookup(const TRaspisaniy& ras, bool plain) : R(ras), Plain(plain) {
    if (Plain)
        return;
    // emplace keeps the first of equal keys, as the linear lookups do.
    for (int i = 1; i <= R.TZCount; ++i)
        TypeKeys.push_back(PackType(R.TypeZan[i].Alias));
    for (int i = 1; i <= R.PredCount; ++i)
        Preds.emplace(GrPredKey(R.Pred[i].Gr, R.Pred[i].Kod), i);
    for (int i = 1; i <= R.PrepCount; ++i)
        Preps.emplace(TextKey(R.Prep[i].Kod), i);
}

int TNagrLookup::CountedType(const TZanRec& z, bool counted) const {
    if (!counted)
        return 0;
    const int type = TypeIndex(z.TZ);
    return type >= 1 ? type : 0;
}

int TNagrLookup::TypeIndex(const TStr<3>& alias) const {
    if (Plain)
        return R.FindTypeZan(alias);
    const uint32_t key = PackType(alias);
    for (size_t i = 0; i < TypeKeys.size(); ++i)
        if (TypeKeys[i] == key)
            return static_cast<int>(i) + 1; // the first of equal keys, as FindTypeZan
    return -1;
}

int TNagrLookup::PredIndex(const TStr<7>& gr, const TStr<14>& kod) const {
    if (Plain) {
        TPredRec key;
        key.Gr = gr;
        key.Kod = kod;
        return R.FindPred(key);
    }
    const TGrPredKey key = GrPredKey(gr, kod);
    // -2 means nothing has been looked up yet, while -1 is a remembered miss. Without the
    // difference a repeated unknown subject would be searched for again each time.
    if (LastPredIndex == -2 || !(LastPred == key)) {
        LastPred = key;
        auto it = Preds.find(key);
        LastPredIndex = it == Preds.end() ? -1 : it->second;
    }
    return LastPredIndex;
}

bool TNagrLookup::PrepExists(const TStr<14>& kod) const {
    if (Plain)
        return R.FindPrep(kod) >= 0;
    const TTextKey<14> key = TextKey(kod);
    if (LastPrepFound < 0 || !(LastPrep == key)) {
        LastPrep = key;
        LastPrepFound = Preps.count(key) > 0 ? 1 : 0;
    }
    return LastPrepFound == 1;
}

std::string TNagrLookup::PrepFIO(const TStr<14>& kod) {
    if (Plain)
        return R.PrepFIO(kod);
    const auto key = TextKey(kod);
    // Each name is built once and then served from Names, which is why this method is not const.
    auto it = Names.find(key);
    if (it == Names.end())
        it = Names.emplace(key, R.PrepFIO(kod)).first;
    return it->second;
}

std::string TNagrLookup::PredAlias(const TStr<7>& gr, const TStr<14>& kod) const {
    const int i = PredIndex(gr, kod);
    return i < 0 ? std::string() : R.Pred[i].Alias.Str();
}

int TNagrLookup::TableHours(const TZanRec& z) const {
    if (!R.Typical)
        return z.Hours;
    const int p = PredIndex(z.Gr, z.Pred);
    // Hours 2 with a subject of 17 weeks count as 34. A product that does not fit in an int
    // throws.
    return CheckedMul(z.Hours, p < 0 ? R.NedCount : R.Pred[p].Ned);
}

bool PlacedBefore(const TRaspisaniy& ras, const TZanRec& z, double date) {
    const TTimePos& t = z.Time;
    // These bounds must hold before Ned and Days are indexed below.
    if (!t.Defined() || t.Ned > ras.NedCount || t.Ned > MaxNed || t.Day > 7)
        return false;
    // The comparison is strict: a lesson on the reference date itself is not before it.
    return ras.Ned[t.Ned].Days[t.Day].Date < date;
}
