#pragma once
// TRasEdit: the edit scope. Every operation that changes the schedule runs
// inside one; scopes nest, and only the outermost one reports, once, when it
// ends: what it changed becomes one undo step with the outermost scope's name
// and one change notification to the host. A scope that changed nothing (a
// refused operation) leaves no step; one left by an error part-way leaves the
// step of what it did change. A dialog session opens one scope for its whole
// life, so that what the dialog changed between opening and closing is one
// step:
//
//     TRasEdit step(ras, StepName::HourGrid);
//
// The name is the step's Russian name (UTF-8) as the undo menu shows it.
//
// Such a scope may change anything, so it copies the reference data when it
// opens. A scope that knows what it changes says so (RasChange.h): RcLessons
// for lessons only (no copy, unless a nested operation changes reference
// data), RcLists, RcHourGrid, RcCurricula for reference data (copied when
// the scope opens), RcDocument for a load or a new schedule (no step; the
// history is cleared).

#include <string>

class TRaspisaniy;

class TRasEdit {
public:
    TRasEdit(TRaspisaniy& ras, const std::string& name);
    TRasEdit(TRaspisaniy& ras, const std::string& name, unsigned kinds);
    ~TRasEdit();
    TRasEdit(const TRasEdit&) = delete;
    TRasEdit& operator=(const TRasEdit&) = delete;

private:
    void Open(const std::string& name, unsigned kinds, bool declared);

    TRaspisaniy& Ras;
};
