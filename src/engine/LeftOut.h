#pragma once
// A few lessons that a grid query reads as unplaced while they stay in the
// lesson store as they are. The check of a lesson at its own position (or of
// a move) asks how the grid would look with the lesson, and the copies of its
// stream, lifted out; leaving them out of the query answers that without
// writing the store twice per check.

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

class TLeftOut {
public:
    // The positions of the lessons to leave out, in any order.
    explicit TLeftOut(std::vector<int> positions) : Positions(std::move(positions)) {
        std::sort(Positions.begin(), Positions.end());
        Positions.erase(std::unique(Positions.begin(), Positions.end()), Positions.end());
    }
    // Whether the lesson at position k is left out (a unit holds a handful).
    bool Has(int k) const {
        return std::find(Positions.begin(), Positions.end(), k) != Positions.end();
    }
    std::span<const int> List() const { return Positions; }

private:
    std::vector<int> Positions;
};

// No lesson left out: the queries read the store as it is. The checks are
// written once for both kinds, so the ordinary ones pay nothing for this.
struct TNoneLeftOut {
    static constexpr bool Has(int) { return false; }
    static constexpr std::span<const int> List() { return {}; }
};
