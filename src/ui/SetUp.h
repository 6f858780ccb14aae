#pragma once
// TfSetUp (form fSetUp): the curriculum of the group named by CurZan.Gr. The
// upper part lists the group's subjects with their hours and the group's
// figures; "Свойства" on a subject opens the editing area below, which works
// on the curriculum editor tables (UpZan for the main lessons, UpDop for the
// additional ones) until "Записать" writes them back as the subject's lessons
// or "Отмена" drops them.

#include "load/NagrTypes.h"
#include "model/Records.h"

#include "ui/widgets/RasDialog.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TButtonRow;
class QSpinBox;
class TListTable;
class TUnsavedGuard;

class TfSetUp : public TRasDialog {
    Q_OBJECT
public:
    TfSetUp(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // The upper part: subject list, group figures, enabling by mode.
    void setAllsu();
    // The lesson lists and their figures while a subject is edited.
    void setEdit();
    bool Editing() const { return EditMode; }

    // Upper part.
    TListTable* sgPred = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbDelPred = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbImport = nullptr;
    QPushButton* sbHelp = nullptr;
    QLabel* LGr = nullptr;
    QLabel* LSuz = nullptr;
    QLabel* LPredCount = nullptr;
    QLabel* LHour = nullptr;
    QLabel* LDopHour = nullptr;
    QLabel* lAllHour = nullptr;
    QPushButton* sbOk = nullptr;
    // The row of sbOk, at the foot of the side column.
    TButtonRow* OkRow = nullptr;
    // Editing area.
    QLabel* pCover = nullptr;
    QWidget* pEdit = nullptr;
    QGroupBox* gbZagl = nullptr;
    QLabel* lOsnZanAll = nullptr;
    QLabel* lOsnHourAll = nullptr;
    QLineEdit* meAliasPred = nullptr;
    QSpinBox* seNedCount = nullptr;
    QPushButton* sbPost = nullptr;
    QPushButton* sbCancel = nullptr;
    QGroupBox* gbOsn = nullptr;
    TListTable* sgOsn = nullptr;
    QPushButton* sbNewOsn = nullptr;
    QPushButton* sbEditOsn = nullptr;
    QPushButton* sbTime = nullptr;
    QPushButton* sbDelOsn = nullptr;
    QPushButton* sbErOsn = nullptr;
    QLabel* lOsnZanPer = nullptr;
    QLabel* lOsnHourPer = nullptr;
    QGroupBox* gbDop = nullptr;
    TListTable* sgDop = nullptr;
    QPushButton* sbNewDop = nullptr;
    QPushButton* sbEditDop = nullptr;
    QPushButton* sbDelDop = nullptr;
    QPushButton* sbErDop = nullptr;
    QLabel* lDopZan = nullptr;
    QLabel* lDopH = nullptr;

    // The texts of the lesson lists' cells (UTF-8), for a row of either table.
    static QString TeachersText(const TRaspisaniy& ras, const TUpRow& row);
    static QString RoomsText(const TUpRow& row);
    static QString TimesText(const TUpRow& row);

private:
    void BuildUpper();
    void BuildEditArea();
    void SetPredButtons();
    void ReloadPredList();
    void SetEditButtons();
    // The subject of the selected row (index into the subject list), 0 when none.
    int SelectedPred() const;
    int SelectedRow(const TListTable* list, int count) const;
    QString PredCell(int row, int column) const;
    QString LessonCell(const TUpRows& rows, int i, int column, bool main) const;

    void EditPred();
    void DelPred();
    void ClearPreds();
    void NewPred();
    void Post();
    void CancelEdit();
    // The main and additional lesson actions.
    void NewOsn();
    void DelOsn();
    void EditOsn();
    void TimeOsn();
    void NewDop();
    void DelDop();
    void EditDop();
    // Hands the row to a lesson dialog through CurZan and CurUp.
    void PutCurrent(int row, const TUpRow& up, int marker);
    void FillLessonList(TListTable* list, const TUpRows& rows, int count);
    // The refresh after every action: the edit panel, then setAllsu.
    void Refresh() override;

    std::string Gr; // the group (code page 1251)
    bool EditMode = false;
    // Escape with a subject edited but not written asks first.
    TUnsavedGuard* Guard = nullptr;
    // Whether the last refresh found a subject being edited: a new edit starts clean.
    bool GuardSawEditing = false;
    bool ListsStale = true; // the schedule changed since the subject list was read
    TPredRec Key;           // the subject being edited
    int OsnCount = 0;       // rows of UpZan the dialog holds
    int DopCount = 0;       // rows of UpDop
    // The group's subjects as listed (indexes into the subject list, from 1)
    // and the hour summary of every subject, taken at the last refresh.
    std::vector<int> PredRows;
    std::vector<TPredNagr> Nagr;
};
