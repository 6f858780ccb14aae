#pragma once
// The dockable "Проблемы" panel dkProblems of the main window: every unplaced
// lesson, double booking of a teacher or room, placed lesson without a room
// and placed lesson whose placement check at its own position is not 0, in the
// tree tvProblems grouped by kind with counts. The check box cbProblemsFilter
// keeps only the problems of the grid's current group, teacher or room. A
// double click or Enter on a problem hands its lesson to the jump handler, on
// a day of the quality section the day to the day handler.
//
// Above the tree the label lProblemsBound gives the diagnosis's lower bound
// ("не менее N часов не разместить при этих данных"); under each unplaced
// lesson and each lesson without a usable room (none, or one taken twice) its
// proven reasons are listed (ui/problems/ProblemsReasons.h).
//
// The list is rebuilt from FindProblems (engine/Problems.h) whenever the
// window refreshes while the panel is shown, unless only the way the schedule
// is shown changed since it was built. With the filter on, a move of the
// grid's current cell to another object re-filters the built list at once,
// without finding the problems again.

#include "engine/Problems.h"
#include "engine/Quality.h"
#include "ui/problems/ProblemsReasons.h"

#include <QDockWidget>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QMainWindow;
class QTreeWidget;
class QTreeWidgetItem;

class TProblemsPanel : public QDockWidget {
    Q_OBJECT
public:
    // Lessons shown under one kind; the count of the kind stays exact.
    static constexpr int MaxShownPerKind = 2000;

    TProblemsPanel(TRaspisaniy& ras, QWidget* parent);

    // Brings the list up to date and shows it. filterMode/filterName name the
    // grid's current object (view mode 0, 1, 2 and its name in code page
    // 1251; empty: none).
    void Refresh(int filterMode, const std::string& filterName);
    // The grid's current object is now filterMode/filterName: with the filter
    // on and another object than the one shown, shows the built list anew.
    void FollowCurrent(int filterMode, const std::string& filterName);
    // Shows the built list for that object, whatever was shown before.
    void ShowFor(int filterMode, const std::string& filterName);
    // What the document reported changed (TRasChangeKind bits): a report of
    // the view alone keeps the built list for the next refresh.
    void NoteChange(unsigned kinds);
    const std::vector<TProblem>& Problems() const { return Found; }
    // The tree of the problems (tvProblems).
    QTreeWidget* Tree() const { return tvProblems; }
    const TQuality& Quality() const { return QualityFound; }
    const TDiagnosis& Diagnosis() const { return Reasons.Diagnosis(); }
    // How many times the problems were found (each one a pass over every lesson).
    int Builds() const { return BuildCount; }
    // Called with the lesson position of an activated problem.
    std::function<void(int lesson)> OnJump;
    // Called with a day of a group (mode 0) or teacher (mode 1) of the
    // quality section; the name in code page 1251.
    std::function<void(int mode, const std::string& name, const TTimePos& day)> OnJumpToDay;
    // Called when the filter check box changes.
    std::function<void()> OnFilterChanged;
    // Called when the panel is closed by its own button.
    std::function<void()> OnClosed;

    // The panel's dock area and floating placement, under the window's
    // section of the settings; loading also docks the panel into the window.
    void SavePlacement(QMainWindow& window);
    void LoadPlacement(QMainWindow& window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString ItemText(const TProblem& p) const;
    void Activated(QTreeWidgetItem* item);
    // Fills the tree from the built list, filtered for that object when the
    // filter is on.
    void Fill(int filterMode, const std::string& filterName);

    TRaspisaniy& Ras;
    QCheckBox* cbProblemsFilter = nullptr;
    QTreeWidget* tvProblems = nullptr;
    QLabel* lProblemsBound = nullptr;
    std::vector<TProblem> Found;
    TQuality QualityFound;
    TProblemsReasons Reasons;
    int BuildCount = 0;
    // The change kinds reported since the list was last shown by a refresh.
    unsigned Reported = 0;
    // The object the tree was last filled for.
    int ShownMode = -1;
    std::string ShownName;
};
