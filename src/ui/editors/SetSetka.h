#pragma once
// TfSetSetka (form fSetSetka): the hour grid editor. The planner adds weeks,
// edits the hours of each day of a week, deletes the last week, clears the
// grid down to one week and sets the date on which week 1 begins. Every
// change goes straight into the schedule through the hour-grid operations;
// "OK" only closes the dialog.

#include "ui/widgets/RasDialog.h"

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class TListTable;
class TRasListModel;
class TUnsavedGuard;

class TfSetSetka : public TRasDialog {
    Q_OBJECT
public:
    TfSetSetka(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // browsing: the week list is active; editing: the selected week's
    // parameters are edited; adding: the parameters of new weeks are entered.
    enum TMode { Browsing = 0, Editing = 1, Adding = 2 };
    TMode Mode() const { return CurMode; }

    // The refresh: totals, the week list, the enabling by mode, the cover panel.
    void setAll();

    QLabel* lAllNed = nullptr;
    QLabel* lAllAH = nullptr;
    QLabel* lAllWH = nullptr;
    QLabel* lDB = nullptr;
    QDateEdit* dtP1 = nullptr;
    QLabel* Label3 = nullptr;
    TListTable* sg = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QFrame* PEdit = nullptr;
    QFrame* PZagl = nullptr;
    QLabel* lEdit = nullptr;
    QLabel* lAddNed = nullptr;
    QSpinBox* eAddNed = nullptr;
    QLabel* lParNed = nullptr;
    QLabel* lAH = nullptr;
    QSpinBox* eAH = nullptr;
    QLabel* lWH = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* DayLabel[8] = {}; // 1..7: l1, L2 .. L7
    QSpinBox* eU[8] = {};     // 1..7: eU1 .. eU7, maximum study hours
    QSpinBox* eW[8] = {};     // 1..7: eW1 .. eW7, working hours
    QPushButton* sbPost = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbOk = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildWeekPanel();
    QWidget* BuildEditPanel();
    void PlaceCover();
    void NewWeeks();
    void EditWeek();
    void DayFieldChanged();
    void Post();
    void DeleteLast();
    void ClearGrid();
    void CancelEdit();
    void StartDateChanged();
    void SetDayFields(int wh, int ah, int day);

    TRasListModel* Weeks = nullptr;
    // Escape with edited week parameters not yet written asks first.
    TUnsavedGuard* Guard = nullptr;
    TMode CurMode = Browsing;
    bool Applying = false; // the day rule is changing the fields itself
};
