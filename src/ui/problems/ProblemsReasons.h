#pragma once
// The diagnosis in the problems panel: the lower bound of the hours no
// timetable of the data can place, and under each unplaced lesson (and each
// lesson without a room) the proven reasons that concern it.

#include "engine/Diagnosis.h"
#include "engine/Problems.h"

#include <QString>

#include <vector>

class QTreeWidgetItem;

class TProblemsReasons {
public:
    // Diagnoses the schedule anew when the problems found leave a lesson
    // unplaced, without a room or failing its check; otherwise there is
    // nothing to explain.
    void Build(TRaspisaniy& ras, const std::vector<TProblem>& found);
    // "не менее N часов не разместить при этих данных" while there is
    // something to explain; empty otherwise.
    QString BoundCaption() const;
    // Adds the reasons of the lesson under its item (the lesson's position
    // kept in each, so that activating one jumps to the lesson too).
    void AddItems(QTreeWidgetItem* item, int lesson) const;
    const TDiagnosis& Diagnosis() const { return Diag; }

private:
    TDiagnosis Diag;
    bool Built = false;
    std::vector<int> Row; // per lesson position: its entry in Diag.Lessons, -1 none
};
