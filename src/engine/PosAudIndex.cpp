#include "engine/PosAudIndex.h"

#include <algorithm>

namespace {

// Entries ordered by subject and number; stable sorting keeps list order
// within a key.
bool KeyBefore(const TPosAudRec& a, const TPosAudRec& b) {
    const int c = a.Pred.View().compare(b.Pred.View());
    return c != 0 ? c < 0 : a.Num < b.Num;
}

// The installed index, when the room queries may use it; otherwise null.
const TPosAudIndex* Installed(const TRaspisaniy& ras) {
    const TPosAudIndex* idx = ras.PosAudIdx;
    // A list of another length than the indexed one was changed behind the
    // run's back: scan it rather than answer from a stale index.
    if (!idx || ras.PlainScan || idx->Count() != ras.PosAudCount)
        return nullptr;
    return idx;
}

} // namespace

TPosAudIndex::TPosAudIndex(const TRaspisaniy& ras) : Ras(ras), Built(ras.PosAudCount) {}

const TPosAudIndex::TOwner& TPosAudIndex::Gather(std::string_view owner) const {
    // The checks of one walk ask for the same owner again and again.
    if (Last && LastName == owner)
        return *Last;
    if (const auto it = Owners.find(owner); it != Owners.end()) {
        LastName = it->first;
        Last = &it->second;
        return it->second;
    }
    const auto it = Owners.try_emplace(std::string(owner)).first;
    TOwner& o = it->second;
    LastName = it->first;
    Last = &o;
    for (int i = 1; i <= Built; ++i)
        if (Ras.PosAud[static_cast<size_t>(i)].Owner.View() == owner)
            o.All.push_back(i);
    o.ByKey = o.All;
    std::stable_sort(o.ByKey.begin(), o.ByKey.end(), [&](int a, int b) {
        return KeyBefore(Ras.PosAud[static_cast<size_t>(a)], Ras.PosAud[static_cast<size_t>(b)]);
    });
    return o;
}

TPosAudIndex::TSpan TPosAudIndex::OfKey(std::string_view owner, std::string_view pred,
                                        int num) const {
    const std::vector<int>& byKey = Gather(owner).ByKey;
    const auto below = [&](int i) {
        const TPosAudRec& e = Ras.PosAud[static_cast<size_t>(i)];
        const int c = e.Pred.View().compare(pred);
        return c != 0 ? c < 0 : e.Num < num;
    };
    const auto above = [&](int i) {
        const TPosAudRec& e = Ras.PosAud[static_cast<size_t>(i)];
        const int c = e.Pred.View().compare(pred);
        return c != 0 ? c > 0 : e.Num > num;
    };
    const auto from = std::partition_point(byKey.begin(), byKey.end(), below);
    const auto to = std::partition_point(from, byKey.end(), [&](int i) { return !above(i); });
    return TSpan(byKey.data() + (from - byKey.begin()), static_cast<size_t>(to - from));
}

TPosAudIndex::TSpan TPosAudIndex::OfOwner(std::string_view owner) const {
    return Gather(owner).All;
}

TPosAudCands PosAudOfKey(const TRaspisaniy& ras, std::string_view owner, std::string_view pred,
                         int num) {
    const TPosAudIndex* idx = Installed(ras);
    return idx ? TPosAudCands{false, idx->OfKey(owner, pred, num)} : TPosAudCands{};
}

TPosAudCands PosAudOfOwner(const TRaspisaniy& ras, std::string_view owner) {
    const TPosAudIndex* idx = Installed(ras);
    return idx ? TPosAudCands{false, idx->OfOwner(owner)} : TPosAudCands{};
}

TPosAudScope::TPosAudScope(TRaspisaniy& ras) : Ras(ras), Idx(ras), Prev(ras.PosAudIdx) {
    Ras.PosAudIdx = &Idx;
}

TPosAudScope::~TPosAudScope() {
    Ras.PosAudIdx = Prev;
}
