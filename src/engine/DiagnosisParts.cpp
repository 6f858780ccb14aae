#include "engine/DiagnosisParts.h"

#include "model/Cp1251.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <unordered_map>

namespace {

std::string FixedText(const TRaspisaniy& ras, int k) {
    const TZanRec& z = ras.Zan[k];
    return "№" + std::to_string(z.Num) + " (" + U8(TimeText(z.Time, 2)) + ")";
}

} // namespace

namespace diag {

std::string N(long long v) {
    return std::to_string(v);
}

std::string NameList(const std::vector<std::string>& names) {
    constexpr size_t Shown = 8;
    std::string s;
    for (size_t i = 0; i < names.size() && i < Shown; ++i)
        s += (i ? ", " : "") + names[i];
    if (names.size() > Shown)
        s += " и ещё " + N(static_cast<long long>(names.size() - Shown));
    return s;
}

std::string PrepText(const TRaspisaniy& ras, const std::string& kod) {
    const std::string fio = ras.PrepFIO(kod);
    return U8(fio.empty() ? kod : fio);
}

const TDiagUnit& UnitOfLesson(const TDiagModel& m, int k) {
    return m.Units[static_cast<size_t>(m.UnitOf[static_cast<size_t>(k)])];
}

bool HasCells(const TDiagUnit& u) {
    return u.Cause == TNoCellCause::None;
}

int FirstHourOn(const TDiagModel& m, const TCellMask& mask, int slot) {
    for (int h = 1; h <= m.Grid.Hours; ++h)
        if (mask.Test(slot * m.Grid.Hours + h - 1))
            return h;
    return 0;
}

std::string BetweenText(const TRaspisaniy& ras, const TDiagModel& m, int c) {
    const int before = m.FirstFixedBefore[static_cast<size_t>(c)];
    const int after = m.FirstFixedAfter[static_cast<size_t>(c)];
    if (before > 0 && after > 0)
        return "между фиксированными занятиями " + FixedText(ras, before) + " и " +
               FixedText(ras, after);
    if (before > 0)
        return "после фиксированного занятия " + FixedText(ras, before);
    if (after > 0)
        return "до фиксированного занятия " + FixedText(ras, after);
    return "в сетке часов";
}

std::vector<std::string> RoomNames(const TDiagModel& m, int set) {
    std::vector<std::string> out;
    for (const int r : m.RoomSets[static_cast<size_t>(set)])
        out.push_back(U8(m.Rooms[static_cast<size_t>(r)]));
    return out;
}

void AddUnitMembers(TCertificate& c, const TDiagUnit& u, bool everyCopy) {
    for (const int k : u.Copies) {
        c.Reason.Lessons.push_back(k);
        if (everyCopy || k == u.Copies.front()) {
            c.Members.push_back(k);
            c.Weights.push_back(u.Hours);
        }
    }
}

void Finish(TCertificate& c) {
    std::sort(c.Reason.Lessons.begin(), c.Reason.Lessons.end());
    c.Reason.Lessons.erase(std::unique(c.Reason.Lessons.begin(), c.Reason.Lessons.end()),
                           c.Reason.Lessons.end());
}

std::vector<TClass> Classes(const TRaspisaniy& ras, const TDiagModel& m,
                            const std::vector<int>& lessons, bool bySubgroup) {
    std::vector<TClass> out;
    std::unordered_map<std::string, size_t> index;
    for (const int k : lessons) {
        const TDiagUnit& u = UnitOfLesson(m, k);
        const bool pg1 = !bySubgroup || ras.Zan[k].Pg == 1;
        const std::string key = (pg1 ? "1" : "2") + u.Cells.Key();
        auto it = index.find(key);
        if (it == index.end()) {
            it = index.emplace(key, out.size()).first;
            TClass c;
            c.Pg1 = pg1;
            c.Mask = &u.Cells;
            out.push_back(c);
        }
        TClass& c = out[it->second];
        c.Demand += u.Hours;
        c.Members.push_back(k);
    }
    return out;
}

TFlowCut CutOf(const TMaxFlow& f, const std::vector<TClass>& classes, long long flow) {
    TFlowCut cut;
    long long all = 0;
    for (const TClass& c : classes) {
        all += c.Demand;
        if (!f.SourceSide(c.Node))
            continue;
        cut.Needed += c.Demand;
        cut.Members.insert(cut.Members.end(), c.Members.begin(), c.Members.end());
    }
    // Every class off the source side is served in full, so the deficit of
    // the whole flow is the cut's.
    cut.Available = cut.Needed - (all - flow);
    return cut;
}

// The most hours a group's lessons (copies, the lesson positions) get in any
// timetable: subgroup-1 lessons through their days (the day limit less the
// fixed subgroup-1 hours, and on each day no more than the hours from their
// first possible start to the day's end, since they never overlap), all of
// them through their weeks (the week limit less the fixed hours).

} // namespace diag

std::string DiagLessonText(const TRaspisaniy& ras, const TZanRec& z) {
    const std::string name = ras.PredName(z.Gr.View(), z.Pred.View());
    std::string s =
        U8(z.Gr.View()) + ", " + U8(name.empty() ? z.Pred.Str() : name) + " №" + diag::N(z.Num);
    if (z.Pg > 1)
        s += ", подгруппа " + diag::N(z.Pg);
    return s;
}
