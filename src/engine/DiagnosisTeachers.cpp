// The certificates of teachers: their units against the cells of the grid
// that the teachers' fixed lessons leave, day by day.

#include "engine/DiagnosisParts.h"

#include "model/Cp1251.h"

#include <algorithm>
#include <unordered_map>

using namespace diag;

// Builds one flow per teacher, from node 0 through classes of lessons with equal start cells and
// then day slots to node 1. Demand the flow can't carry proves that some of the lessons don't fit,
// and the minimum cut tells which.
std::vector<TCertificate> TeacherCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    std::unordered_map<std::string, std::vector<int>> ofPrep; // representative copies
    // Keeps teachers in the order the units first name them, since iterating the hash map gives no
    // fixed order.
    std::vector<std::string> order;
    for (const TDiagUnit& u : m.Units) {
        if (u.Prep.empty() || !HasCells(u))
            continue;
        auto [it, added] = ofPrep.try_emplace(u.Prep);
        if (added)
            order.push_back(u.Prep);
        // One copy stands for the unit: Classes adds the unit's Hours per lesson listed, so two
        // copies of a 4-hour unit would count as 8.
        it->second.push_back(u.Copies.front());
    }
    std::vector<TCertificate> out;
    const int slots = m.Grid.Weeks * 7;
    for (const std::string& prep : order) {
        // Every unit's Prep must be in m.Preps; the index is used unchecked.
        const size_t p =
            static_cast<size_t>(std::find(m.Preps.begin(), m.Preps.end(), prep) - m.Preps.begin());
        const std::vector<char>& busy = m.PrepBusy[p];
        // The teacher's free cells of a day from an hour on.
        auto freeFrom = [&](int slot, int hour) {
            long long n = 0;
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
                int& n = day[static_cast<size_t>(slot)];
                if (n < 0) {
                    n = f.AddNode();
                    // All classes share this single edge, so together they can't use more than the
                    // day's free hours.
                    f.AddEdge(n, 1, freeFrom(slot, 1));
                }
                // Hours before the first possible start are no use to the class: with a 6-hour
                // day, hour 4 busy and first = 3, hours 3, 5 and 6 remain, so at most 3.
                f.AddEdge(c.Node, n, std::min(c.Demand, freeFrom(slot, first)));
            }
        }
        const long long flow = f.Run(0, 1);
        // With total demand 10, flow 8 and 6 hours on the source side, Needed is 6 and Available
        // 4.
        const TFlowCut cut = CutOf(f, classes, flow);
        if (cut.Needed <= cut.Available)
            continue;
        TCertificate c;
        c.Reason.Kind = TReasonKind::Teacher;
        c.Reason.Objects.push_back(PrepText(ras, prep));
        c.Reason.Needed = cut.Needed;
        c.Reason.Available = cut.Available;
        // Counted over the whole grid, not just the cut's days, and used only in the text.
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
        // All copies join the reason's lessons, but only the first carries the unit's hours as
        // weight.
        for (const int k : cut.Members)
            AddUnitMembers(c, UnitOfLesson(m, k), false);
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}
