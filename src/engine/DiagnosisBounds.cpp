/*
 * Proves how many hours of the model's lessons must stay unplaced or without a free room, and puts
 * each proof into words. Units split on HasCells: those without a start cell become certificates
 * directly, the others are collected by group, subject run, teacher or room set and sent through a
 * maximum flow. Where the flow serves less than the demand, the source side of its cut names the
 * lessons, and their demand less the capacity there is the deficit. Certificates may share
 * lessons; PackBound later takes shared hours off, which is why Members and Weights must stay
 * parallel.
 */
#include "engine/DiagnosisBounds.h"

#include "engine/MaxFlow.h"
#include "model/Cp1251.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace {

std::string N(long long v) {
    return std::to_string(v);
}

// Some names, the rest counted.
std::string NameList(const std::vector<std::string>& names) {
    // Limits the text only: ten names give the first eight and a count of 2, while callers keep
    // the full list in Objects.
    constexpr size_t Shown = 8;
    std::string s;
    for (size_t i = 0; i < names.size() && i < Shown; ++i)
        s += (i ? ", " : "") + names[i];
    if (names.size() > Shown)
        s += " и ещё " + N(static_cast<long long>(names.size() - Shown));
    return s;
}

// The teacher's code stands in when no name is found, so the text never has a blank; U8 is applied
// last and so covers both cases.
std::string PrepText(const TRaspisaniy& ras, const std::string& kod) {
    const std::string fio = ras.PrepFIO(kod);
    return U8(fio.empty() ? kod : fio);
}

// Lesson k must belong to a unit: UnitOf holds a negative value for lessons outside the model, and
// this lookup does not test for it. Callers pass copies of a unit or positions they have already
// filtered.
const TDiagUnit& UnitOfLesson(const TDiagModel& m, int k) {
    return m.Units[static_cast<size_t>(m.UnitOf[static_cast<size_t>(k)])];
}

// Divides the units between the two kinds of proof. NoCellCertificates takes those that fail this
// test and the flows take the rest, so the hours of a unit without cells never enter a flow as
// demand.
bool HasCells(const TDiagUnit& u) {
    return u.Cause == TNoCellCause::None;
}

// The first start of the mask on a day slot, or 0 when it has none.
int FirstHourOn(const TDiagModel& m, const TCellMask& mask, int slot) {
    // Hours count from 1 while mask bits count from 0, which leaves 0 free to mean "no start".
    // With 8 hours a day, hour 3 of slot 2 is bit 2 * 8 + 3 - 1 = 18.
    for (int h = 1; h <= m.Grid.Hours; ++h)
        if (mask.Test(slot * m.Grid.Hours + h - 1))
            return h;
    return 0;
}

// Prints the lesson's own number, z.Num, and not its position k in the list.
std::string FixedText(const TRaspisaniy& ras, int k) {
    const TZanRec& z = ras.Zan[k];
    return "№" + N(z.Num) + " (" + U8(TimeText(z.Time, 2)) + ")";
}

// Takes the position of a lesson and words its surroundings from the nearest fixed lessons
// recorded for it; a position of 0 or less means there is none on that side. The phrase is set
// into the middle of a sentence by both callers.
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

// All copies go into Reason.Lessons, so each copy's row in the diagnosis gets the reason. Only the
// counted ones become members. For a unit of 3 copies at 2 hours, everyCopy gives weights of 6 in
// total, otherwise 2: a stream lesson takes its teacher and room once, however many groups attend.
// The copies left out stay free to be counted by the certificates of their own groups.
void AddUnitMembers(TCertificate& c, const TDiagUnit& u, bool everyCopy) {
    for (const int k : u.Copies) {
        c.Reason.Lessons.push_back(k);
        if (everyCopy || k == u.Copies.front()) {
            c.Members.push_back(k);
            c.Weights.push_back(u.Hours);
        }
    }
}

// Puts the reported lessons in the ascending order that TReason promises, without repeats. Members
// and Weights are left alone, since they are matched by index and sorting one would break the
// pairs.
void Finish(TCertificate& c) {
    std::sort(c.Reason.Lessons.begin(), c.Reason.Lessons.end());
    c.Reason.Lessons.erase(std::unique(c.Reason.Lessons.begin(), c.Reason.Lessons.end()),
                           c.Reason.Lessons.end());
}

// Returns the sentence and also fills kind and objects, so that the three always describe the same
// cause. A new TNoCellCause needs its own case here, or the text ends after the lesson's name and
// kind keeps the value it came with.
std::string NoCellText(const TRaspisaniy& ras, const TDiagModel& m, const TDiagUnit& u,
                       TReasonKind& kind, std::vector<std::string>& objects) {
    const TZanRec& z = ras.Zan[u.Copies.front()];
    std::string what = DiagLessonText(ras, z) + ": ";
    const int c = u.CauseCopy;
    // The copy that caused the failure names the group, since in a stream another copy's group may
    // be the one in the way; without such a copy the unit's first copy is used.
    const std::string group = c > 0 ? U8(ras.Zan[c].Gr.View()) : U8(z.Gr.View());
    switch (u.Cause) {
    case TNoCellCause::Grid:
        kind = TReasonKind::Grid;
        return what + "занятию на " + N(u.Hours) + " ч. нет места ни в одном дне сетки часов";
    case TNoCellCause::NoRooms:
        kind = TReasonKind::Rooms;
        return what + "нет ни одной аудитории, где его можно провести";
    case TNoCellCause::Order:
        kind = TReasonKind::Order;
        objects.push_back(group);
        return what + "порядок занятий предмета не оставляет ни одного часа (" +
               BetweenText(ras, m, c) + ")";
    case TNoCellCause::Limits: {
        kind = TReasonKind::Group;
        objects.push_back(group);
        // Here c is used as an index without a fallback, so a unit with this cause must carry a
        // CauseCopy that belongs to a group.
        const TDiagGroup& g = m.Groups[static_cast<size_t>(m.GroupOf[static_cast<size_t>(c)])];
        std::string s = what + "лимиты учебных часов группы " + group +
                        " ни в одном дне не оставляют " + N(u.Hours) + " ч.";
        if (g.FixedHours > 0)
            s += " (фиксированные занятия группы занимают " + N(g.FixedHours) + " ч.)";
        return s;
    }
    case TNoCellCause::FixedGroup:
        kind = TReasonKind::Fixed;
        objects.push_back(group);
        return what + "фиксированные занятия группы " + group +
               " занимают все часы, где занятие могло бы пройти";
    case TNoCellCause::Stream: {
        kind = TReasonKind::Stream;
        objects.push_back(U8(z.Potok.View()));
        std::vector<std::string> groups;
        for (const int k : u.Copies)
            groups.push_back(U8(ras.Zan[k].Gr.View()));
        // The stream's name comes first in objects and all its groups follow, even when NameList
        // shortens them in the text.
        objects.insert(objects.end(), groups.begin(), groups.end());
        return what + "группы потока " + U8(z.Potok.View()) + " (" + NameList(groups) +
               ") ни в один час не свободны одновременно";
    }
    case TNoCellCause::FixedPrep:
        kind = TReasonKind::Fixed;
        objects.push_back(PrepText(ras, u.Prep));
        return what + "преподаватель " + PrepText(ras, u.Prep) +
               " занят фиксированными занятиями во все часы, где занятие могло бы пройти";
    case TNoCellCause::FixedAud: {
        kind = TReasonKind::Fixed;
        const std::vector<std::string> rooms = RoomNames(m, u.RoomSet);
        objects = rooms;
        return what + "его аудитории (" + NameList(rooms) +
               ") заняты фиксированными занятиями во все часы, где занятие могло бы пройти";
    }
    case TNoCellCause::None:
        break;
    }
    return what;
}

// ---- the flow of a group's lessons into its days and weeks -----------------

struct TFlowCut {
    long long Needed = 0;    // the demand of the lessons on the source side of the cut
    long long Available = 0; // what the cut lets through for them
    std::vector<int> Members;
};

// One flow node for interchangeable lessons. Mask points into a unit of the model, so the model
// must outlive the class. Node stays -1 until the flow is built, and CutOf needs it set.
struct TClass {
    bool Pg1 = true;
    const TCellMask* Mask = nullptr;
    long long Demand = 0;
    std::vector<int> Members;
    int Node = -1;
};

// Lessons with equal start cells (and, for a group, the same kind of
// subgroup) are one node of a flow.
std::vector<TClass> Classes(const TRaspisaniy& ras, const TDiagModel& m,
                            const std::vector<int>& lessons, bool bySubgroup) {
    // Kept in order of first appearance, with the hash map holding only indexes, so the node order
    // and the texts do not depend on hashing. Lessons of 2, 2 and 3 hours with equal cells become
    // one class with a demand of 7.
    std::vector<TClass> out;
    std::unordered_map<std::string, size_t> index;
    for (const int k : lessons) {
        const TDiagUnit& u = UnitOfLesson(m, k);
        // Without bySubgroup each lesson counts as Pg1, so the cells alone decide the class.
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
        // Taken only after the push_back above, which may move the elements and would leave an
        // earlier reference dangling.
        TClass& c = out[it->second];
        c.Demand += u.Hours;
        c.Members.push_back(k);
    }
    return out;
}

// Must run after f.Run, with the classes whose Node values belong to the same network; flow is the
// result of that run.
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
TFlowCut GroupFlow(const TRaspisaniy& ras, const TDiagModel& m, int g,
                   const std::vector<int>& copies) {
    const TDiagGroup& gr = m.Groups[static_cast<size_t>(g)];
    std::vector<TClass> classes = Classes(ras, m, copies, true);
    TMaxFlow f(2);
    const int src = 0, sink = 1;
    // Days are numbered through all weeks from 0, weeks from 1: slot 9 lies in week 9 / 7 + 1 = 2.
    const int slots = m.Grid.Weeks * 7;
    std::vector<int> week(static_cast<size_t>(m.Grid.Weeks) + 1, -1),
        day(static_cast<size_t>(slots), -1);
    // Week and day nodes are made on first use, so only days where some lesson can start enter the
    // network. Both vectors have their final size by now, which keeps the reference n valid while
    // nodes are added.
    auto weekNode = [&](int w) {
        int& n = week[static_cast<size_t>(w)];
        if (n < 0) {
            n = f.AddNode();
            // A group without limits gets an unlimited week. A remainder below zero counts as 0,
            // because a negative capacity has no meaning in the flow.
            const long long cap =
                gr.Limits ? std::max(0, gr.WeekCap[static_cast<size_t>(w)]) : TMaxFlow::Unlimited;
            f.AddEdge(n, sink, cap);
        }
        return n;
    };
    auto dayNode = [&](int slot) {
        int& n = day[static_cast<size_t>(slot)];
        if (n < 0) {
            n = f.AddNode();
            // Subgroup-1 lessons of distinct keys never overlap: no more
            // hours than the day has.
            long long cap =
                gr.SharedKeys ? TMaxFlow::Unlimited : m.DayWH[static_cast<size_t>(slot)];
            // The tighter bound wins: a day of 8 hours with 6 left by the limit lets 6 through.
            // With shared keys the limit is the only bound on the day.
            if (gr.Limits)
                cap = std::min<long long>(cap, std::max(0, gr.DayCap[static_cast<size_t>(slot)]));
            f.AddEdge(n, weekNode(slot / 7 + 1), cap);
        }
        return n;
    };
    for (TClass& c : classes) {
        c.Node = f.AddNode();
        f.AddEdge(src, c.Node, c.Demand);
        int lastWeek = 0;
        for (int slot = 0; slot < slots; ++slot) {
            const int first = FirstHourOn(m, *c.Mask, slot);
            if (first == 0)
                continue;
            const int w = slot / 7 + 1;
            // The earliest start bounds what the whole class can get from a day. If the day has 8
            // hours and the first start is hour 7, a class needing 6 hours gets min(6, 8 - 7 + 1)
            // = 2. This rests on the lessons not overlapping, so with shared keys the edge carries
            // the full demand instead.
            if (c.Pg1)
                f.AddEdge(c.Node, dayNode(slot),
                          gr.SharedKeys
                              ? c.Demand
                              : std::min<long long>(c.Demand, m.DayWH[static_cast<size_t>(slot)] -
                                                                  first + 1));
            else if (w != lastWeek)
                f.AddEdge(c.Node, weekNode(w), TMaxFlow::Unlimited);
            lastWeek = w;
        }
    }
    const long long flow = f.Run(src, sink);
    return CutOf(f, classes, flow);
}

std::string GroupText(const TDiagGroup& g, const TFlowCut& cut) {
    std::string s = "Группа " + U8(g.Name) + ": занятиям нужно " + N(cut.Needed) +
                    " ч., лимиты учебных часов недель и дней оставляют им не более " +
                    N(cut.Available) + " ч.";
    if (g.FixedHours > 0)
        s += " (фиксированные занятия группы занимают " + N(g.FixedHours) + " ч.)";
    return s;
}

} // namespace

// When the subject has no name, the raw z.Pred is shown. The subgroup is mentioned only above 1.
std::string DiagLessonText(const TRaspisaniy& ras, const TZanRec& z) {
    const std::string name = ras.PredName(z.Gr.View(), z.Pred.View());
    std::string s =
        U8(z.Gr.View()) + ", " + U8(name.empty() ? z.Pred.Str() : name) + " №" + N(z.Num);
    if (z.Pg > 1)
        s += ", подгруппа " + N(z.Pg);
    return s;
}

// The whole cost of the unit is the deficit, since nothing is available to it. Each copy becomes a
// member, as none of them can be placed, and PackBound will then not count their hours again.
std::vector<TCertificate> NoCellCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    std::vector<TCertificate> out;
    for (const TDiagUnit& u : m.Units) {
        if (HasCells(u))
            continue;
        TCertificate c;
        c.Reason.Text = NoCellText(ras, m, u, c.Reason.Kind, c.Reason.Objects);
        c.Reason.Needed = u.CostHours;
        c.Reason.Available = 0;
        c.Deficit = u.CostHours;
        AddUnitMembers(c, u, true);
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<TCertificate> GroupCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    std::vector<std::vector<int>> copies(m.Groups.size());
    // Lesson positions start at 1, so index 0 is skipped. Lessons outside the units and units
    // without cells are left out; NoCellCertificates already covers the latter.
    for (int k = 1; k < static_cast<int>(m.UnitOf.size()); ++k) {
        const int u = m.UnitOf[static_cast<size_t>(k)];
        if (u >= 0 && HasCells(m.Units[static_cast<size_t>(u)]))
            copies[static_cast<size_t>(m.GroupOf[static_cast<size_t>(k)])].push_back(k);
    }
    std::vector<TCertificate> out;
    for (size_t g = 0; g < m.Groups.size(); ++g) {
        if (copies[g].empty())
            continue;
        // Each copy stands for its own hours here: the copies of a stream
        // lesson are in different groups.
        TFlowCut cut = GroupFlow(ras, m, static_cast<int>(g), copies[g]);
        // A flow that serves the demand in full proves nothing, and the group gets no certificate.
        if (cut.Needed <= cut.Available)
            continue;
        TCertificate c;
        c.Reason.Kind = TReasonKind::Group;
        c.Reason.Objects.push_back(U8(m.Groups[g].Name));
        c.Reason.Needed = cut.Needed;
        c.Reason.Available = cut.Available;
        c.Reason.Text = GroupText(m.Groups[g], cut);
        c.Deficit = cut.Needed - cut.Available;
        // The weights are the same hours that made up the demand, so they add up to Needed. With
        // 12 needed and 10 available, the deficit of 2 disappears in PackBound once another
        // certificate has counted a 2-hour member, because losing that lesson may be all this
        // group has to lose.
        for (const int k : cut.Members) {
            c.Reason.Lessons.push_back(k);
            c.Members.push_back(k);
            c.Weights.push_back(UnitOfLesson(m, k).Hours);
        }
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<TCertificate> OrderCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    // The lessons of one subject and subgroup between the same fixed lessons.
    std::map<std::tuple<int, std::string, int, int, int>, std::vector<int>> runs;
    for (int k = 1; k < static_cast<int>(m.UnitOf.size()); ++k) {
        const int u = m.UnitOf[static_cast<size_t>(k)];
        if (u < 0 || !HasCells(m.Units[static_cast<size_t>(u)]))
            continue;
        const int from = m.OrderFrom[static_cast<size_t>(k)];
        const int to = m.OrderTo[static_cast<size_t>(k)];
        // A window over the whole grid means that the order restricts nothing, and
        // GroupCertificates already counts such lessons.
        if (from == 0 && to == m.Grid.Size())
            continue;
        const TZanRec& z = ras.Zan[k];
        // Lessons share a run only if group, subject, subgroup and both window ends agree. The
        // ordered map also makes the order of the certificates repeatable.
        runs[{m.GroupOf[static_cast<size_t>(k)], z.Pred.Str(), z.Pg, from, to}].push_back(k);
    }
    std::vector<TCertificate> out;
    for (const auto& [key, lessons] : runs) {
        const int g = std::get<0>(key);
        // The window itself is not passed on: the flow sees it only as far as the units' start
        // cells reflect it. The group's full week and day limits apply, though other lessons use
        // them too, which can make the count too mild but not too strict.
        const TFlowCut cut = GroupFlow(ras, m, g, lessons);
        if (cut.Needed <= cut.Available)
            continue;
        const TZanRec& z = ras.Zan[lessons.front()];
        TCertificate c;
        c.Reason.Kind = TReasonKind::Order;
        c.Reason.Objects.push_back(U8(z.Gr.View()));
        c.Reason.Needed = cut.Needed;
        c.Reason.Available = cut.Available;
        const std::string name = ras.PredName(z.Gr.View(), z.Pred.View());
        std::vector<std::string> nums;
        // Only the lessons on the cut's source side are named, since Needed and Available are
        // about them and not about the whole run.
        for (const int k : cut.Members)
            nums.push_back("№" + N(ras.Zan[k].Num));
        c.Reason.Text = "Порядок занятий предмета " + U8(name.empty() ? z.Pred.Str() : name) +
                        " группы " + U8(z.Gr.View()) + ": занятиям " + NameList(nums) + " нужно " +
                        N(cut.Needed) + " ч. " + BetweenText(ras, m, lessons.front()) +
                        ", там для них не более " + N(cut.Available) + " ч.";
        c.Deficit = cut.Needed - cut.Available;
        for (const int k : cut.Members) {
            c.Reason.Lessons.push_back(k);
            c.Members.push_back(k);
            c.Weights.push_back(UnitOfLesson(m, k).Hours);
        }
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}

// Counts each unit once through its first copy, because a teacher gives a stream lesson to all its
// groups in the same hours.
std::vector<TCertificate> TeacherCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    std::unordered_map<std::string, std::vector<int>> ofPrep; // representative copies
    // Remembers the teachers in the order the units name them; walking the hash map instead would
    // give the certificates an unspecified order.
    std::vector<std::string> order;
    for (const TDiagUnit& u : m.Units) {
        if (u.Prep.empty() || !HasCells(u))
            continue;
        auto [it, added] = ofPrep.try_emplace(u.Prep);
        if (added)
            order.push_back(u.Prep);
        it->second.push_back(u.Copies.front());
    }
    std::vector<TCertificate> out;
    const int slots = m.Grid.Weeks * 7;
    for (const std::string& prep : order) {
        // The position in Preps is also the row in PrepBusy, so each teacher named by a unit has
        // to be listed there.
        const size_t p =
            static_cast<size_t>(std::find(m.Preps.begin(), m.Preps.end(), prep) - m.Preps.begin());
        const std::vector<char>& busy = m.PrepBusy[p];
        // The teacher's free cells of a day from an hour on.
        auto freeFrom = [&](int slot, int hour) {
            long long n = 0;
            // A busy cell adds 0 and a free one 1. In a day of 6 hours with hours 2 and 5 taken,
            // there are 4 free cells from hour 1 and 3 from hour 3.
            for (int h = hour; h <= m.DayWH[static_cast<size_t>(slot)]; ++h)
                n += !busy[static_cast<size_t>(slot * m.Grid.Hours + h - 1)];
            return n;
        };
        std::vector<TClass> classes = Classes(ras, m, ofPrep[prep], false);
        TMaxFlow f(2);
        std::vector<int> day(static_cast<size_t>(slots), -1);
        for (TClass& c : classes) {
            c.Node = f.AddNode();
            f.AddEdge(0, c.Node, c.Demand);
            for (int slot = 0; slot < slots; ++slot) {
                const int first = FirstHourOn(m, *c.Mask, slot);
                if (first == 0)
                    continue;
                // The day node is shared by all classes of this teacher, so together they cannot
                // take more than the day's free cells, while each class's own edge is held to the
                // cells from its first start on.
                int& n = day[static_cast<size_t>(slot)];
                if (n < 0) {
                    n = f.AddNode();
                    f.AddEdge(n, 1, freeFrom(slot, 1));
                }
                f.AddEdge(c.Node, n, std::min(c.Demand, freeFrom(slot, first)));
            }
        }
        const long long flow = f.Run(0, 1);
        const TFlowCut cut = CutOf(f, classes, flow);
        if (cut.Needed <= cut.Available)
            continue;
        TCertificate c;
        c.Reason.Kind = TReasonKind::Teacher;
        c.Reason.Objects.push_back(PrepText(ras, prep));
        c.Reason.Needed = cut.Needed;
        c.Reason.Available = cut.Available;
        // Serves the text only. The capacities above already leave the busy cells out, so
        // subtracting them from the deficit would count them twice.
        long long fixedCells = 0;
        for (int slot = 0; slot < slots; ++slot)
            for (int h = 1; h <= m.DayWH[static_cast<size_t>(slot)]; ++h)
                fixedCells += busy[static_cast<size_t>(slot * m.Grid.Hours + h - 1)];
        c.Reason.Text =
            "Преподаватель " + PrepText(ras, prep) + ": занятиям нужно " + N(cut.Needed) +
            " ч., свободных часов сетки, где они могут пройти, не более " + N(cut.Available);
        if (fixedCells > 0)
            c.Reason.Text +=
                " (фиксированные занятия преподавателя занимают " + N(fixedCells) + " ч.)";
        c.Deficit = cut.Needed - cut.Available;
        // The cut holds first copies; the other copies of their units are added to the reported
        // lessons without adding hours.
        for (const int k : cut.Members)
            AddUnitMembers(c, UnitOfLesson(m, k), false);
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}

// Compares totals of room-hours and ignores when the lessons take place, so a clash at a single
// hour does not show up here. The schedule is not needed, but the parameter keeps the signature
// equal to the others, which Diagnose calls through one loop of function pointers.
std::vector<TCertificate> RoomCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    (void)ras;
    // One node per room set with its units' hours, one per room.
    std::vector<long long> demand(m.RoomSets.size(), 0);
    std::vector<std::vector<int>> members(m.RoomSets.size());
    for (const TDiagUnit& u : m.Units) {
        if (!HasCells(u))
            continue;
        // A unit needs one room for its hours, however many copies it has, so its hours and its
        // first copy are entered once.
        demand[static_cast<size_t>(u.RoomSet)] += u.Hours;
        members[static_cast<size_t>(u.RoomSet)].push_back(u.Copies.front());
    }
    TMaxFlow f(2);
    std::vector<int> setNode(m.RoomSets.size(), -1), roomNode(m.Rooms.size(), -1);
    for (size_t r = 0; r < m.Rooms.size(); ++r) {
        roomNode[r] = f.AddNode();
        f.AddEdge(roomNode[r], 1, m.RoomCap[r]);
    }
    for (size_t s = 0; s < m.RoomSets.size(); ++s) {
        // Sets that no unit with cells uses get no node; their -1 is what the later pass over the
        // cut tests.
        if (demand[s] == 0)
            continue;
        setNode[s] = f.AddNode();
        f.AddEdge(0, setNode[s], demand[s]);
        // Unlimited edges can never be part of the minimum cut. A set on the source side therefore
        // brings all its rooms along, and their full capacities count against it.
        for (const int r : m.RoomSets[s])
            f.AddEdge(setNode[s], roomNode[static_cast<size_t>(r)], TMaxFlow::Unlimited);
    }
    // The total is not used: one run can hold several unrelated shortages, and each is measured
    // separately below.
    f.Run(0, 1);
    // The sets on the source side of the cut, joined where they share rooms:
    // each part's units need more room-hours than its rooms have.
    std::vector<int> part(m.Rooms.size());
    std::iota(part.begin(), part.end(), 0);
    // Finds the representative room of a part and shortens the chain on the way, so repeated
    // lookups stay cheap.
    auto find = [&](int r) {
        while (part[static_cast<size_t>(r)] != r)
            r = part[static_cast<size_t>(r)] =
                part[static_cast<size_t>(part[static_cast<size_t>(r)])];
        return r;
    };
    std::vector<size_t> cutSets;
    for (size_t s = 0; s < m.RoomSets.size(); ++s) {
        if (setNode[s] < 0 || !f.SourceSide(setNode[s]) || m.RoomSets[s].empty())
            continue;
        cutSets.push_back(s);
        // Links all rooms of the set to its first one, so sets with a common room end up under one
        // root. The sets {A, B} and {B, C} form one part and {D} another. The check for an empty
        // set above keeps front() valid.
        for (const int r : m.RoomSets[s])
            part[static_cast<size_t>(find(r))] = find(m.RoomSets[s].front());
    }
    // Collected in a second pass, because a later join can still change the root of an earlier
    // set.
    std::map<int, std::vector<size_t>> parts;
    for (const size_t s : cutSets)
        parts[find(m.RoomSets[s].front())].push_back(s);
    std::vector<TCertificate> out;
    for (const auto& [root, sets] : parts) {
        TCertificate c;
        c.Reason.Kind = TReasonKind::Rooms;
        std::vector<int> rooms;
        for (const size_t s : sets) {
            c.Reason.Needed += demand[s];
            rooms.insert(rooms.end(), m.RoomSets[s].begin(), m.RoomSets[s].end());
            for (const int k : members[s])
                AddUnitMembers(c, UnitOfLesson(m, k), false);
        }
        // Rooms shared by several sets must count once. With 4 hours per room, {A, B} needing 10
        // and {B, C} needing 5 have 12 room-hours and lack 3; counting B twice would give 16 and
        // hide the shortage.
        std::sort(rooms.begin(), rooms.end());
        rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
        for (const int r : rooms) {
            c.Reason.Available += m.RoomCap[static_cast<size_t>(r)];
            c.Reason.Objects.push_back(U8(m.Rooms[static_cast<size_t>(r)]));
        }
        c.Deficit = c.Reason.Needed - c.Reason.Available;
        // A part whose rooms suffice proves no loss and is dropped before any text is made.
        if (c.Deficit <= 0)
            continue;
        c.Reason.Text = "Аудитории " + NameList(c.Reason.Objects) +
                        ": занятиям, которые можно провести только в них, нужно " +
                        N(c.Reason.Needed) +
                        " ауд.-ч., свободных от фиксированных занятий не более " +
                        N(c.Reason.Available) + " ауд.-ч.";
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}
