// Exchanging the lessons of two group cells, checked as a whole.

#include "engine/Moves.h"

#include "model/RasEdit.h"

#include "engine/LeftOut.h"
#include "engine/LessonScan.h"
#include "engine/Placement.h"
#include "model/ERasError.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// The lessons of one cell, each with its original record. Slot i - 1 holds
// the i-th collected lesson; an empty slot holds no stored lesson. Positions
// lists where the collected lessons stand in the list.
struct TCollected {
    bool Stream = false;
    std::vector<std::optional<TZanRec>> Lessons;
    std::vector<int> Positions;
};

TTimePos CellPos(const TCellGr& c) {
    return TTimePos{c.Ned, c.Day, c.Hour};
}

bool Contains(const TCollected& set, const TZanRec& z) {
    for (const auto& l : set.Lessons)
        if (l && SameZanKey(*l, z))
            return true;
    return false;
}

// A stream cell collects every lesson of the stream with the cell's number, in
// list order; another cell the lessons of its occupied subgroup slots. A slot
// whose lesson is no longer in the list stays empty, and a lesson already
// collected for the other cell (a long lesson covering both) is not taken twice.
TCollected Collect(const TRaspisaniy& ras, const TCellGr& c, const TCollected* other) {
    TCollected set;
    if (c.MaxPg < 1)
        return set;
    auto take = [&](int k) {
        const TZanRec& z = ras.Zan[k];
        if (other && Contains(*other, z)) {
            set.Lessons.emplace_back();
            return;
        }
        set.Lessons.emplace_back(z);
        set.Positions.push_back(k);
    };
    if (!c.Potok.Empty()) {
        set.Stream = true;
        // In list order, from the stream's bucket of the lesson store.
        for (const int k : StreamLessons(ras, c.Potok, c.Num))
            take(k);
        return set;
    }
    for (int i = 1; i <= c.MaxPg && i < CellSlots; ++i) {
        const int k = c.ZanIndex[i];
        if (k >= 1 && k <= ras.ZanCount() && ras.Zan[k].Gr == c.Gr && ras.Zan[k].Pg == i)
            take(k);
        else
            set.Lessons.emplace_back();
    }
    return set;
}

void StoreAt(TRaspisaniy& ras, TZanRec z, const TTimePos& t) {
    z.Time = t;
    ras.SetZan(z);
}

// Stores every collected lesson with the undefined time, so that it does not
// block itself during the checks.
void Release(TRaspisaniy& ras, const TCollected& set) {
    for (const auto& l : set.Lessons)
        if (l)
            StoreAt(ras, *l, UndefinedTime);
}

struct TVerdict {
    int Code = PcUndefined;
    std::optional<TZanRec> Culprit;
};

// Checks the first maxPg collected lessons at pos with check(lesson, pos,
// stream); the culprit is the lesson that raised the code to its highest
// value first.
template <class TCheck>
void CheckSet(const TCollected& set, int maxPg, const TTimePos& pos, TVerdict& v, TCheck check) {
    for (int i = 1; i <= maxPg && i <= static_cast<int>(set.Lessons.size()); ++i) {
        const auto& l = set.Lessons[static_cast<size_t>(i - 1)];
        if (!l)
            continue;
        const int code = check(*l, pos, set.Stream);
        if (code > v.Code) {
            v.Code = code;
            v.Culprit = *l;
        }
    }
}

// Stores the lessons at t, or each at its own original time when t is unset.
void Restore(TRaspisaniy& ras, const TCollected& set, const std::optional<TTimePos>& t) {
    for (const auto& l : set.Lessons)
        if (l)
            StoreAt(ras, *l, t ? *t : l->Time);
}

std::string RefusalText(const TVerdict& v) {
    std::string text = "Так перемещать занятие нельзя: " + PlaceCheckText(v.Code) + ", ячейка:";
    const TTimePos t = v.Culprit ? v.Culprit->Time : UndefinedTime;
    return text + std::to_string(t.Ned) + "," + std::to_string(t.Day) + "," +
           std::to_string(t.Hour);
}

} // namespace

int MoveZan(TRaspisaniy& ras, const TCellGr& a, const TCellGr& b, int level, unsigned passing) {
    TRasEdit edit(ras, "", RcLessons);
    const TTimePos posA = CellPos(a), posB = CellPos(b);
    const bool sameLesson = a.Gr == b.Gr && a.Pred == b.Pred && a.Num == b.Num;

    const TCollected setA = Collect(ras, a, nullptr);
    Release(ras, setA);
    const TCollected setB = Collect(ras, b, &setA);
    Release(ras, setB);

    // Both cells' lessons are out of the grid now: the plain checks see it so.
    const auto check = [&](const TZanRec& z, const TTimePos& pos, bool stream) {
        const int code = stream ? CheckPlacePotok(ras, z, pos) : CheckPlace(ras, z, pos);
        // A constraint's code comes only after every specified test passed.
        return code > PcNoRoomInDay && (passing & static_cast<unsigned>(code)) != 0 ? PcOk : code;
    };
    TVerdict v;
    CheckSet(setA, a.MaxPg, posB, v, check);
    CheckSet(setB, b.MaxPg, posA, v, check);

    if (v.Code >= level) {
        Restore(ras, setA, std::nullopt);
        Restore(ras, setB, std::nullopt);
        throw ERasError(RefusalText(v));
    }
    Restore(ras, setA, posB);
    // The subgroups of one lesson number stay together: the target's lessons
    // join the moved ones instead of taking the source's place.
    const bool glue = sameLesson && ras.PlusPg && !setB.Stream;
    Restore(ras, setB, glue ? posB : posA);
    return v.Code;
}

TMoveCheck MoveCheckReadOnly(const TRaspisaniy& ras, const TCellGr& a, const TCellGr& b) {
    const TTimePos posA = CellPos(a), posB = CellPos(b);
    const TCollected setA = Collect(ras, a, nullptr);
    const TCollected setB = Collect(ras, b, &setA);
    // The lessons the move would release, left out of the queries instead.
    std::vector<int> released = setA.Positions;
    released.insert(released.end(), setB.Positions.begin(), setB.Positions.end());
    const TLeftOut leftOut(std::move(released));
    const auto check = [&](const TZanRec& z, const TTimePos& pos, bool stream) {
        return stream ? CheckPlacePotokLeavingOut(ras, z, pos, leftOut)
                      : CheckPlaceLeavingOut(ras, z, pos, leftOut);
    };
    TVerdict v;
    CheckSet(setA, a.MaxPg, posB, v, check);
    CheckSet(setB, b.MaxPg, posA, v, check);
    return {v.Code, !setB.Positions.empty()};
}

TCellGr DropCellGr(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos) {
    TCellGr c = GetCellGr(ras, gr, pos);
    TTimePos at = pos;
    if (c.MaxPg >= 1 && c.MaxPg < CellSlots) {
        const int k = c.ZanIndex[c.MaxPg];
        if (k >= 1 && k <= ras.ZanCount())
            at = ras.Zan[k].Time;
    }
    c.Ned = at.Ned;
    c.Day = at.Day;
    c.Hour = at.Hour;
    return c;
}
