#pragma once
// TfEditNagr (form fEditNagr): the load planning dialog. Subject by subject it
// shows which teacher gives each lesson of every curriculum (main and
// additional lessons on two pages, one column per lesson number) and the load
// of every teacher by lesson type; teachers are given in TfSetPrepZan and
// taken away here. Every command changes the schedule at once.
//
// Grid rows and columns here are those of the model: row r shows subject
// record r + 1 (teacher r + 1 in sgPH); the column titles are the header.

#include "ui/load/NagrPlan.h"
#include "ui/widgets/RasDialog.h"

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class TFnTableModel;

class TfEditNagr : public TRasDialog {
    Q_OBJECT
public:
    TfEditNagr(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // The current subject record (1-based), the current lesson number (0 or
    // less: the whole subject) and whether the main-hours page is active; the
    // assignment dialog reads them.
    int CurPred = 0;
    int CurNum = 0;
    bool CurOsn = true;

    // Activation: SetTable, SetHour, the right-hand panel shown.
    void Activate();
    void SetTable();
    void SetHour();

    // The commands of the buttons and popups.
    void PrepPred();
    void PrepZan();
    void ClearZan();
    void ClearPred();
    void ClearAll();
    void DelPrep();
    // A press on a lesson grid at a model cell (as the mouse does).
    void PressAt(QTableView* grid, int row, int column);

    const TNagrPlan& Plan() const { return Figures; }

    QTabWidget* pcNagr = nullptr;
    QWidget* tsOh = nullptr;
    QWidget* tsDh = nullptr;
    QTableView* sgOH = nullptr;
    QTableView* sgDh = nullptr;
    QGroupBox* gbPH = nullptr;
    QTableView* sgPH = nullptr;
    QWidget* pnlTopBut = nullptr;
    QLabel* lAllHour = nullptr;
    QPushButton* sbCloseBtOH = nullptr;
    QPushButton* sbClearZan = nullptr;
    QPushButton* sbClearPred = nullptr;
    QPushButton* sbClearAll = nullptr;
    QPushButton* sbPrepPred = nullptr;
    QPushButton* sbPrepZan = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbHelp = nullptr;
    QMenu* pmOH = nullptr;
    QMenu* pmDH = nullptr;
    QMenu* pmPH = nullptr;

private:
    void BuildGrids();
    void BuildPanel();
    QMenu* LessonPopup(const QString& name, QTableView* grid);
    bool MainPage() const;
    QTableView* ActiveGrid() const;
    // The first lesson column of the active grid (5 main, 4 additional).
    int FirstLessonColumn() const;
    void SetButtons();
    // The grids laid out anew for the figures of the last refresh.
    void ResetGrids();
    // Lesson column widths, captions, visibility and buttons after a refresh.
    void ShowHours();
    void WidenLessonColumns(QTableView* grid, int firstColumn, int nums, bool main);
    // Whether the current cell of the active grid is a lesson cell (or
    // "Остат") with text, and its row and column.
    bool LessonCellChosen(int& row, int& column) const;
    void OpenSetPrepZan();
    TZanRec SubjectKey(int pred) const;

    TNagrPlan Figures;
    TFnTableModel* OsnModel = nullptr;
    TFnTableModel* DopModel = nullptr;
    TFnTableModel* PrepModel = nullptr;
};
