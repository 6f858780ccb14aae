// The "Замены" window: its edits, each one step through the edit layer.

#include "edit/Commands.h"
#include "engine/ChangeConflict.h"
#include "engine/Substitutes.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "ui/changes/ChangeTexts.h"
#include "ui/changes/Changes.h"
#include "ui/changes/ChangesFields.h"
#include "ui/widgets/CpText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

// Hours is a bit mask with hour h in bit h - 1: hours 1 and 3 give 1 | 4 = 5. The whole day leaves
// the mask untouched.
void TfChanges::AddAbsence() {
    TAbsence a;
    a.Prep = ChosenCode(*cbAbsentPrep, "Нет такого преподавателя");
    a.From = DayOfQDate(deAbsentFrom->date());
    a.To = DayOfQDate(deAbsentTo->date());
    if (rbSomeHours->isChecked()) {
        for (size_t h = 0; h < cbHours.size(); ++h)
            if (cbHours[h]->isChecked())
                a.Hours |= 1U << h;
        // An empty mask would look the same as a whole-day absence, so it is refused.
        if (a.Hours == 0)
            throw ERasError("Отметьте часы отсутствия или выберите \"Весь день\"");
    }
    a.Note = ToCp(eAbsentNote->text().trimmed());
    Command::AddAbsence(Ras, a);
    // Reached only if the command did not throw; after an error the note stays for another try.
    eAbsentNote->clear();
}

void TfChanges::RemoveAbsence() {
    const int row = lbAbsent->currentRow();
    if (row < 0 || row >= static_cast<int>(AbsenceRows.size()))
        throw ERasError("Выберите отсутствие в списке");
    Command::RemoveAbsence(Ras, AbsenceRows[static_cast<size_t>(row)]);
}

// The reference points into Rows and dies when ShowLessons refills it, so it must not be used
// after a command has run.
const TChangedLesson& TfChanges::Selected() const {
    const int row = tblLessons->currentRow();
    if (row < 0 || row >= static_cast<int>(Rows.size()))
        throw ERasError("Выберите занятие в списке");
    return Rows[static_cast<size_t>(row)];
}

// Returns a copy of the change so far, so that an edit of one field keeps the others.
TLessonChange TfChanges::CurrentChange() const {
    const TChangedLesson& l = Selected();
    return l.Change != nullptr ? *l.Change : TLessonChange{};
}

void TfChanges::TakeTeacher() {
    const int row = tblTeachers->currentRow();
    if (row < 0 || row >= static_cast<int>(TeacherRows.size()))
        throw ERasError("Выберите преподавателя среди предложенных");
    SetTeacher(TeacherRows[static_cast<size_t>(row)]);
}

void TfChanges::TakeRoom() {
    const int row = tblRooms->currentRow();
    if (row < 0 || row >= static_cast<int>(RoomRows.size()))
        throw ERasError("Выберите аудиторию среди предложенных");
    SetRoom(RoomRows[static_cast<size_t>(row)]);
}

// The planned teacher is stored as an empty code, meaning no substitute. kod may refer to an
// element of TeacherRows, which a refresh clears, so it is copied into c before Apply.
void TfChanges::SetTeacher(const std::string& kod) {
    TLessonChange c = CurrentChange();
    c.Cancelled = false;
    c.Prep = kod == Selected().Lesson.Prep.View() ? std::string() : kod;
    Apply(c);
}

void TfChanges::SetRoom(const std::string& aud) {
    TLessonChange c = CurrentChange();
    c.Cancelled = false;
    c.Aud = aud == Selected().Lesson.Aud.View() ? std::string() : aud;
    Apply(c);
}

// The other fields are kept; choosing a teacher, room, hour or date later lifts the cancellation.
void TfChanges::CancelLesson() {
    TLessonChange c = CurrentChange();
    c.Cancelled = true;
    Apply(c);
}

// NewDate 0 means the planned date and Hour 0 the planned hour. For a lesson planned at hour 3,
// entering 3 stores 0 and entering 5 stores 5.
void TfChanges::SetHour() {
    const TChangedLesson& l = Selected();
    TLessonChange c = CurrentChange();
    c.Cancelled = false;
    c.NewDate = 0;
    c.Hour = sbHour->value() == l.Lesson.Time.Hour ? 0 : sbHour->value();
    Apply(c);
}

void TfChanges::MoveToDate() {
    const TChangedLesson& l = Selected();
    TLessonChange c = CurrentChange();
    c.Cancelled = false;
    const int date = DayOfQDate(deMoveDate->date());
    c.NewDate = date == l.Planned ? 0 : date;
    // Hour 0 is used only on the planned date. A lesson of hour 3 moved to another date at hour 3
    // stores 3.
    c.Hour = c.NewDate == 0 && sbMoveHour->value() == l.Lesson.Time.Hour ? 0 : sbMoveHour->value();
    Apply(c);
}

void TfChanges::SetNote() {
    TLessonChange c = CurrentChange();
    c.Note = ToCp(eNote->text().trimmed());
    Apply(c);
}

void TfChanges::ClearChange() {
    const int k = Selected().Index;
    Command::ClearChange(Ras, k);
}

void TfChanges::Apply(const TLessonChange& change) {
    // The window refreshes while the step is reported, so the lesson is
    // copied first.
    const TChangedLesson l = Selected();
    const std::string question = Warning(l, change);
    bool force = false;
    if (!question.empty()) {
        // Choose gives the position of the answer, so anything but 0 leaves the document
        // unchanged.
        if (Dlg.Choose(QString::fromStdString(question), {"Назначить", "Отмена"}) != 0)
            return;
        force = true;
    }
    Command::ChangeLesson(Ras, l.Index, change, force);
}

std::string TfChanges::Warning(const TChangedLesson& l, const TLessonChange& change) const {
    const std::string why = ChangeConflict(Ras, l, change);
    return why.empty() ? why : why + " Назначить всё равно?";
}
