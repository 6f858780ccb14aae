// The certificates of groups (their lessons against the hours the week and
// day limits leave) and of runs of a subject's lessons between fixed lessons.

#include "engine/DiagnosisParts.h"

#include "model/Cp1251.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace diag;

namespace {

TFlowCut GroupFlow(const TRaspisaniy& ras, const TDiagModel& m, int g,
                   const std::vector<int>& copies) {
    const TDiagGroup& gr = m.Groups[static_cast<size_t>(g)];
    std::vector<TClass> classes = Classes(ras, m, copies, true);
    TMaxFlow f(2);
    const int src = 0, sink = 1;
    const int slots = m.Grid.Weeks * 7;
    std::vector<int> week(static_cast<size_t>(m.Grid.Weeks) + 1, -1),
        day(static_cast<size_t>(slots), -1);
    auto weekNode = [&](int w) {
        int& n = week[static_cast<size_t>(w)];
        if (n < 0) {
            n = f.AddNode();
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
            // Subgroup-1 lessons that never overlap: no more hours than the
            // day has.
            long long cap =
                gr.MayOverlap ? TMaxFlow::Unlimited : m.DayWH[static_cast<size_t>(slot)];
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
            if (c.Pg1)
                f.AddEdge(c.Node, dayNode(slot),
                          gr.MayOverlap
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

// Lesson k is the first copy of its unit in its group. The placement check
// of a copy leaves its whole unit out of the group's sums, so a second copy
// in the same group adds nothing to them: a unit counts once per group.
bool FirstInGroup(const TDiagModel& m, int k) {
    const int g = m.GroupOf[static_cast<size_t>(k)];
    for (const int c : UnitOfLesson(m, k).Copies) {
        if (c == k)
            return true;
        if (m.GroupOf[static_cast<size_t>(c)] == g)
            return false;
    }
    return true;
}

// The lessons the group counts of: those with a cell, a unit once.
bool Counted(const TDiagModel& m, int k) {
    const int u = m.UnitOf[static_cast<size_t>(k)];
    return u >= 0 && HasCells(m.Units[static_cast<size_t>(u)]) && FirstInGroup(m, k);
}

// The cut's figures and lessons in the certificate: each lesson on the cut's
// source side stands for its own hours.
void TakeCut(TCertificate& c, const TDiagModel& m, const TFlowCut& cut) {
    c.Reason.Needed = cut.Needed;
    c.Reason.Available = cut.Available;
    c.Deficit = cut.Needed - cut.Available;
    for (const int k : cut.Members) {
        c.Reason.Lessons.push_back(k);
        c.Members.push_back(k);
        c.Weights.push_back(UnitOfLesson(m, k).Hours);
    }
    Finish(c);
}

} // namespace

std::vector<TCertificate> GroupCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    std::vector<std::vector<int>> copies(m.Groups.size());
    for (int k = 1; k < static_cast<int>(m.UnitOf.size()); ++k)
        if (Counted(m, k))
            copies[static_cast<size_t>(m.GroupOf[static_cast<size_t>(k)])].push_back(k);
    std::vector<TCertificate> out;
    for (size_t g = 0; g < m.Groups.size(); ++g) {
        if (copies[g].empty())
            continue;
        TFlowCut cut = GroupFlow(ras, m, static_cast<int>(g), copies[g]);
        if (cut.Needed <= cut.Available)
            continue;
        TCertificate c;
        c.Reason.Kind = TReasonKind::Group;
        c.Reason.Objects.push_back(U8(m.Groups[g].Name));
        c.Reason.Text = GroupText(m.Groups[g], cut);
        TakeCut(c, m, cut);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<TCertificate> OrderCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    // The lessons of one subject and subgroup between the same fixed lessons.
    std::map<std::tuple<int, std::string, int, int, int>, std::vector<int>> runs;
    for (int k = 1; k < static_cast<int>(m.UnitOf.size()); ++k) {
        if (!Counted(m, k))
            continue;
        const int from = m.OrderFrom[static_cast<size_t>(k)];
        const int to = m.OrderTo[static_cast<size_t>(k)];
        if (from == 0 && to == m.Grid.Size())
            continue;
        const TZanRec& z = ras.Zan[k];
        runs[{m.GroupOf[static_cast<size_t>(k)], z.Pred.Str(), z.Pg, from, to}].push_back(k);
    }
    std::vector<TCertificate> out;
    for (const auto& [key, lessons] : runs) {
        const int g = std::get<0>(key);
        const TFlowCut cut = GroupFlow(ras, m, g, lessons);
        if (cut.Needed <= cut.Available)
            continue;
        const TZanRec& z = ras.Zan[lessons.front()];
        TCertificate c;
        c.Reason.Kind = TReasonKind::Order;
        c.Reason.Objects.push_back(U8(z.Gr.View()));
        const std::string name = ras.PredName(z.Gr.View(), z.Pred.View());
        std::vector<std::string> nums;
        for (const int k : cut.Members)
            nums.push_back("№" + N(ras.Zan[k].Num));
        c.Reason.Text = "Порядок занятий предмета " + U8(name.empty() ? z.Pred.Str() : name) +
                        " группы " + U8(z.Gr.View()) + ": занятиям " + NameList(nums) + " нужно " +
                        N(cut.Needed) + " ч. " + BetweenText(ras, m, lessons.front()) +
                        ", там для них не более " + N(cut.Available) + " ч.";
        TakeCut(c, m, cut);
        out.push_back(std::move(c));
    }
    return out;
}
