#include "engine/PosAudIndex.h"

#include <cstring>

namespace {

const TPosAudIndex::TPositions NoPositions;

// The compound key of an owner, a subject and a number, built without
// allocating: each text is prefixed by its length so that keys cannot run
// into each other.
class TKey {
public:
    TKey(std::string_view owner, std::string_view pred, int num) {
        Text(owner);
        Text(pred);
        std::memcpy(Buf + Len, &num, sizeof num);
        Len += sizeof num;
    }
    std::string_view View() const { return std::string_view(Buf, Len); }

private:
    void Text(std::string_view s) {
        // Owner and subject fields hold at most 14 characters.
        s = s.substr(0, std::min<size_t>(s.size(), 20));
        Buf[Len++] = static_cast<char>(s.size());
        std::memcpy(Buf + Len, s.data(), s.size());
        Len += s.size();
    }

    char Buf[64];
    size_t Len = 0;
};

template <class M> void Put(M& m, std::string_view key, int i) {
    auto it = m.find(key);
    if (it == m.end())
        it = m.emplace(std::string(key), TPosAudIndex::TPositions{}).first;
    it->second.push_back(i);
}

template <class M> const TPosAudIndex::TPositions& Get(const M& m, std::string_view key) {
    const auto it = m.find(key);
    return it == m.end() ? NoPositions : it->second;
}

} // namespace

TPosAudIndex::TPosAudIndex(const TRaspisaniy& ras) : Built(ras.PosAudCount) {
    for (int i = 1; i <= ras.PosAudCount; ++i) {
        const TPosAudRec& e = ras.PosAud[static_cast<size_t>(i)];
        Put(Keys, TKey(e.Owner, e.Pred, e.Num).View(), i);
        Put(Owners, e.Owner.View(), i);
    }
}

const TPosAudIndex::TPositions& TPosAudIndex::OfKey(std::string_view owner, std::string_view pred,
                                                    int num) const {
    return Get(Keys, TKey(owner, pred, num).View());
}

const TPosAudIndex::TPositions& TPosAudIndex::OfOwner(std::string_view owner) const {
    return Get(Owners, owner);
}

const TPosAudIndex* UsePosAudIndex(const TRaspisaniy& ras) {
    const TPosAudIndex* idx = ras.PosAudIdx;
    // A list of another length than the indexed one was changed behind the
    // run's back: scan it rather than answer from a stale index.
    if (!idx || ras.PlainScan || idx->Count() != ras.PosAudCount)
        return nullptr;
    return idx;
}

TPosAudScope::TPosAudScope(TRaspisaniy& ras) : Ras(ras), Idx(ras), Prev(ras.PosAudIdx) {
    Ras.PosAudIdx = &Idx;
}

TPosAudScope::~TPosAudScope() {
    Ras.PosAudIdx = Prev;
}

const TPosAudIndex::TPositions* PosAudOfKey(const TRaspisaniy& ras, std::string_view owner,
                                            std::string_view pred, int num) {
    const TPosAudIndex* idx = UsePosAudIndex(ras);
    return idx ? &idx->OfKey(owner, pred, num) : nullptr;
}

const TPosAudIndex::TPositions* PosAudOfOwner(const TRaspisaniy& ras, std::string_view owner) {
    const TPosAudIndex* idx = UsePosAudIndex(ras);
    return idx ? &idx->OfOwner(owner) : nullptr;
}
