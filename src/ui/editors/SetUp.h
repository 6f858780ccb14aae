#pragma once
// TfSetUp (form fSetUp): the curriculum of the group it is given. The
// upper part lists the group's subjects with their hours and the group's
// figures; "Свойства" on a subject opens the editing area below, which works
// on the editor's own tables of the subject (TUpTables: UpZan for the main
// lessons, UpDop for the additional ones) until "Записать" writes them back as the subject's
// lessons or "Отмена" drops them.

#include "load/NagrTypes.h"
#include "model/Raspisaniy.h"
#include "model/Records.h"

#include "ui/widgets/RasDialog.h"

#include <string>
#include <vector>

class QCheckBox;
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
    // group: the group's name (code page 1251).
    TfSetUp(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, std::string group);

    const std::string& Group() const { return Gr; }

    // The upper part: subject list, group figures, enabling by mode.
    void setAllsu();
    // The lesson lists and their figures while a subject is edited.
    void setEdit();
    bool Editing() const { return EditMode; }
    // The rows of the subject being edited, as the tables show them.
    TUpTables& Rows() { return Tables; }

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
    // "без аудитории": the subject's lessons need no room.
    QCheckBox* cbNoRoom = nullptr;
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
    // The lesson record a lesson dialog is given for row `row`: the group,
    // the subject and the number, with the kind marker in its Hours.
    TZanRec HandedLesson(int row, int marker) const;
    // What a lesson dialog gives back: its outcome (0 nothing, 1 the row, -1
    // the row and its properties in every row) and the row as it left it.
    struct TRowEdit {
        int Mode = 0;
        TUpRow Row;
    };
    // The lesson editor on one row, in a step of its own.
    TRowEdit RunLessonEditor(int row, const TUpRow& up, int marker);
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
    TUpTables Tables;       // the rows of the subject being edited
    // The group's subjects as listed (indexes into the subject list, from 1)
    // and the hour summary of every subject, taken at the last refresh.
    std::vector<int> PredRows;
    std::vector<TPredNagr> Nagr;
};
