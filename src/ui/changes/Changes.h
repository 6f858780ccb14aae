#pragma once
// "Замены" (TfChanges), the edit menu's "Замены...": the day-to-day changes of
// the term beside the planned timetable (model/Changes.h). It stays open
// beside the main window and follows the document: every change of it, an
// undo or redo included, shows at once (DocumentChanged).
//
//   calDate          the date, within the hour grid's dates
//   lDay             the date's day and week of the hour grid
//   lbAbsent         the absences that cover the date
//   btnRemoveAbsence removes the chosen absence
//   cbAbsentPrep     the teacher of a new absence (typed ahead)
//   deAbsentFrom, deAbsentTo  its dates (both preset to the date)
//   rbWholeDay, rbSomeHours   the whole day, or the hours checked in
//   cbHour1 …        one check box per hour of the longest day
//   eAbsentNote      its note
//   btnAddAbsence    records it
//   cbAllLessons     shows every lesson of the date, not only the affected ones
//   tblLessons       the lessons of the date: hour, group, subject, type,
//                    teacher as planned, room, the change
//   tblTeachers      the selected lesson's possible substitutes, best first:
//                    teacher, hours that day, hours in the period, why
//   btnTakeTeacher   takes the chosen substitute (so does a double click)
//   tblRooms         the rooms free for it: room, why
//   btnTakeRoom      moves it into the chosen room (so does a double click)
//   btnCancelLesson  cancels it on the date
//   cbPrep, btnSetPrep        any teacher as the substitute
//   cbAud, btnSetAud          any room
//   sbHour, btnSetHour        another starting hour of the same date
//   deMoveDate, sbMoveHour, btnMoveDate  another date and hour
//   eNote, btnSetNote         the change's note
//   btnClearChange   takes the lesson's change away
//   btnClose, sbHelp closes; the guide's section
//   acUndo, acRedo   Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z): the main window's undo and redo
//
// Every change is one step of the undo history (edit/Commands.h). A
// substitute who teaches something else then is given only when the planner
// answers the warning with "Назначить".

#include "model/ChangedDay.h"
#include "ui/widgets/RasDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class TSubstituteFinder;

class TfChanges : public TRasDialog {
    Q_OBJECT
public:
    TfChanges(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
    ~TfChanges() override;

    // The date shown (a day number).
    int Date() const { return ShownDate; }
    // Shows date; a date outside the hour grid is ignored.
    void SetDate(int date);
    // The document changed: the window shows it as it is now.
    void DocumentChanged();
    // Told the date whenever another one is chosen.
    std::function<void(int date)> DateChosen;
    // The lesson of row (the main lesson's position), 0 for none.
    int LessonOfRow(int row) const;
    // Selects the row of lesson k; false when the date does not list it.
    bool SelectLesson(int k);

    QCalendarWidget* calDate;
    QLabel* lDay;
    QListWidget* lbAbsent;
    QPushButton* btnRemoveAbsence;
    QComboBox* cbAbsentPrep;
    QDateEdit* deAbsentFrom;
    QDateEdit* deAbsentTo;
    QRadioButton* rbWholeDay;
    QRadioButton* rbSomeHours;
    std::vector<QCheckBox*> cbHours;
    QLineEdit* eAbsentNote;
    QPushButton* btnAddAbsence;
    QCheckBox* cbAllLessons;
    QTableWidget* tblLessons;
    QTableWidget* tblTeachers;
    QPushButton* btnTakeTeacher;
    QTableWidget* tblRooms;
    QPushButton* btnTakeRoom;
    QPushButton* btnCancelLesson;
    QComboBox* cbPrep;
    QPushButton* btnSetPrep;
    QComboBox* cbAud;
    QPushButton* btnSetAud;
    QSpinBox* sbHour;
    QPushButton* btnSetHour;
    QDateEdit* deMoveDate;
    QSpinBox* sbMoveHour;
    QPushButton* btnMoveDate;
    QLineEdit* eNote;
    QPushButton* btnSetNote;
    QPushButton* btnClearChange;

protected:
    void Refresh() override;

private:
    // ---- building (Changes.cpp)
    // A key of the window that runs a step of the undo history.
    void AddHistoryKey(const char* name, const char* keys, std::function<void()> step);
    QWidget* BuildDatePane();
    QGroupBox* BuildNewAbsence();
    QWidget* BuildLessonPane();
    QGroupBox* BuildSuggestions();
    QGroupBox* BuildChangeBox();
    void FillTeacherCombos();
    void FillRoomCombo();
    // ---- showing (Changes.cpp)
    // The dates and hours the fields take: those of the hour grid.
    void ShowRange();
    void ShowDay();
    void ShowAbsences();
    void ShowLessons();
    // The selected lesson's suggestions and change fields.
    void ShowSelected();
    void EnableLessonButtons();
    // ---- the edits (ChangesEdits.cpp)
    void AddAbsence();
    void RemoveAbsence();
    void TakeTeacher();
    void TakeRoom();
    void SetTeacher(const std::string& kod);
    void SetRoom(const std::string& aud);
    void CancelLesson();
    void SetHour();
    void MoveToDate();
    void SetNote();
    void ClearChange();
    // The selected lesson; throws ERasError when none is selected.
    const TChangedLesson& Selected() const;
    // The change of the selected lesson so far (empty when it has none).
    TLessonChange CurrentChange() const;
    // Gives the selected lesson change, asking first when its teacher would
    // teach something else then.
    void Apply(const TLessonChange& change);
    // The warning to answer before change is given to lesson l: its teacher
    // then teaches something else, or the substitute is away; empty for none.
    std::string Warning(const TChangedLesson& l, const TLessonChange& change) const;

    int ShownDate = 0;
    int FirstDate = 0, LastDate = 0;
    // The lessons tblLessons lists, row by row.
    std::vector<TChangedLesson> Rows;
    std::vector<std::string> TeacherRows; // the codes of tblTeachers' rows
    std::vector<std::string> RoomRows;    // the rooms of tblRooms' rows
    // The absences of lbAbsent's rows, as positions in the document's list.
    std::vector<size_t> AbsenceRows;
    bool Filling = false;
    // The suggestions of the document as it is: made when a lesson is first
    // selected after a refresh, dropped by the next refresh.
    std::unique_ptr<TSubstituteFinder> Finder;
};
