#pragma once
// What the certificates of the diagnosis share (DiagnosisBounds.h): texts of
// names and numbers, the unit of a lesson, and the classes of lessons a flow
// takes as one node.

#include "engine/DiagnosisBounds.h"
#include "engine/MaxFlow.h"

#include <string>
#include <vector>

namespace diag {

std::string N(long long v);
// Some names, the rest counted.
std::string NameList(const std::vector<std::string>& names);
// The teacher's display name, or the code (UTF-8).
std::string PrepText(const TRaspisaniy& ras, const std::string& kod);
const TDiagUnit& UnitOfLesson(const TDiagModel& m, int k);
// The unit has a cell where it could start cleanly.
bool HasCells(const TDiagUnit& u);
// The first start of the mask on a day slot, or 0 when it has none.
int FirstHourOn(const TDiagModel& m, const TCellMask& mask, int slot);
// Where the fixed lessons around lesson c leave it ("между фиксированными ...").
std::string BetweenText(const TRaspisaniy& ras, const TDiagModel& m, int c);
std::vector<std::string> RoomNames(const TDiagModel& m, int set);
// The unit's copies join the reason's lessons; every copy (or the first
// alone) joins the members, each standing for the unit's hours.
void AddUnitMembers(TCertificate& c, const TDiagUnit& u, bool everyCopy);
// Sorts the reason's lessons and drops repeats.
void Finish(TCertificate& c);

// The lessons on the source side of a flow's minimum cut.
struct TFlowCut {
    long long Needed = 0;    // the demand of the lessons on the source side of the cut
    long long Available = 0; // what the cut lets through for them
    std::vector<int> Members;
};

// Lessons with equal start cells (and, for a group, the same kind of
// subgroup): one node of a flow.
struct TClass {
    bool Pg1 = true;
    const TCellMask* Mask = nullptr;
    long long Demand = 0;
    std::vector<int> Members;
    int Node = -1;
};

std::vector<TClass> Classes(const TRaspisaniy& ras, const TDiagModel& m,
                            const std::vector<int>& lessons, bool bySubgroup);
// After the flow: the classes on the source side, with what they need and get.
TFlowCut CutOf(const TMaxFlow& f, const std::vector<TClass>& classes, long long flow);

} // namespace diag
