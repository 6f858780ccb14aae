#pragma once
// An index of the possible-room list for the length of one optimization run:
// the entries of each (owner, subject, number) and of each owner, as positions
// in list order. The list is a plain array that many places write directly, so
// the index is never kept up to date: a run builds it after its own deletions,
// installs it on the document with TPosAudScope, and nothing else changes the
// list until the scope ends. The room queries use it when it is installed and
// the document does not ask for plain scans (UsePosAudIndex).

#include "model/Raspisaniy.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TPosAudIndex {
public:
    using TPositions = std::vector<int>;

    explicit TPosAudIndex(const TRaspisaniy& ras);

    // Candidates (a superset, in list order) of the entries with that owner,
    // subject and number, and of the entries with that owner.
    const TPositions& OfKey(std::string_view owner, std::string_view pred, int num) const;
    const TPositions& OfOwner(std::string_view owner) const;
    // The list length when the index was built.
    int Count() const { return Built; }

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    using TMap = std::unordered_map<std::string, TPositions, THash, std::equal_to<>>;

    TMap Keys;
    TMap Owners;
    int Built = 0;
};

// The installed index, when the room queries may use it; otherwise null.
const TPosAudIndex* UsePosAudIndex(const TRaspisaniy& ras);

// Builds the index of the document's possible-room list and installs it until
// the scope ends (the previous one is put back then).
class TPosAudScope {
public:
    explicit TPosAudScope(TRaspisaniy& ras);
    ~TPosAudScope();
    TPosAudScope(const TPosAudScope&) = delete;
    TPosAudScope& operator=(const TPosAudScope&) = delete;

private:
    TRaspisaniy& Ras;
    TPosAudIndex Idx;
    const TPosAudIndex* Prev;
};

// The candidates of the possible-room queries: the index's positions when it
// may be used, else null, meaning every entry 1..PosAudCount.
const TPosAudIndex::TPositions* PosAudOfKey(const TRaspisaniy& ras, std::string_view owner,
                                            std::string_view pred, int num);
const TPosAudIndex::TPositions* PosAudOfOwner(const TRaspisaniy& ras, std::string_view owner);

// Calls fn(entry) for the candidates in list order until fn answers false.
// Readers test every candidate fully, so both sources give the same answers.
template <class Fn>
void ForEachPosAud(const TRaspisaniy& ras, const TPosAudIndex::TPositions* cands, Fn fn) {
    if (!cands) {
        for (int i = 1; i <= ras.PosAudCount; ++i)
            if (!fn(ras.PosAud[static_cast<size_t>(i)]))
                return;
        return;
    }
    for (const int i : *cands)
        if (!fn(ras.PosAud[static_cast<size_t>(i)]))
            return;
}
