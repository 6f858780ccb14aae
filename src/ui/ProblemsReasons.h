#pragma once
// The diagnosis in the problems panel: the lower bound of the hours no
// timetable of the data can place, and under each unplaced lesson (and each
// lesson without a room) the proven reasons that concern it.

#include "engine/Diagnosis.h"

#include <QString>

#include <vector>

class QTreeWidgetItem;

class TProblemsReasons {
public:
    // Diagnoses the schedule anew.
    void Build(TRaspisaniy& ras);
    // "не менее N часов не разместить при этих данных" while lessons are
    // unplaced or without a room; empty otherwise.
    QString BoundCaption() const;
    // Adds the reasons of the lesson under its item (the lesson's position
    // kept in each, so that activating one jumps to the lesson too).
    void AddItems(QTreeWidgetItem* item, int lesson) const;
    const TDiagnosis& Diagnosis() const { return Diag; }

private:
    TDiagnosis Diag;
    std::vector<int> Row; // per lesson position: its entry in Diag.Lessons, -1 none
};
