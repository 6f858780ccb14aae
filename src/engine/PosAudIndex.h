#pragma once
// An index of the possible-room list for the length of one optimization run:
// the entries of each owner, and of each (owner, subject, number), as
// positions in list order. The list is a plain array that many places write
// directly, so the index is never kept up to date: a run builds it after its
// own deletions, installs it on the document with TPosAudScope, and nothing
// else changes the list until the scope ends. The room queries use it when it
// is installed and the document does not ask for plain scans.
//
// An owner's entries are gathered when it is first asked for, so a run that
// treats one group pays only for the owners it meets.

#include "model/Raspisaniy.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TPosAudIndex {
public:
    using TSpan = std::span<const int>;

    explicit TPosAudIndex(const TRaspisaniy& ras);

    // The entries with that owner, subject and number, and with that owner,
    // in list order.
    TSpan OfKey(std::string_view owner, std::string_view pred, int num) const;
    TSpan OfOwner(std::string_view owner) const;
    // The list length when the index was built.
    int Count() const { return Built; }

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct TOwner {
        std::vector<int> All;   // list order
        std::vector<int> ByKey; // by subject, then number, then list order
    };

    const TOwner& Gather(std::string_view owner) const;

    const TRaspisaniy& Ras;
    int Built = 0;
    mutable std::unordered_map<std::string, TOwner, THash, std::equal_to<>> Owners;
    // The owner asked for last (map nodes do not move).
    mutable std::string_view LastName;
    mutable const TOwner* Last = nullptr;
};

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

// The candidates of a possible-room query: the index's positions, or, when
// Scan is set, every entry 1..PosAudCount.
struct TPosAudCands {
    bool Scan = true;
    TPosAudIndex::TSpan Positions;
};
TPosAudCands PosAudOfKey(const TRaspisaniy& ras, std::string_view owner, std::string_view pred,
                         int num);
TPosAudCands PosAudOfOwner(const TRaspisaniy& ras, std::string_view owner);

// Calls fn(entry) for the candidates in list order until fn answers false.
// Readers test every candidate fully, so both sources give the same answers.
template <class Fn> void ForEachPosAud(const TRaspisaniy& ras, const TPosAudCands& cands, Fn fn) {
    if (cands.Scan) {
        for (int i = 1; i <= ras.PosAudCount; ++i)
            if (!fn(ras.PosAud[static_cast<size_t>(i)]))
                return;
        return;
    }
    for (const int i : cands.Positions)
        if (!fn(ras.PosAud[static_cast<size_t>(i)]))
            return;
}
