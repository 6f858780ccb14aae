// The "Замены" window: its layout and how it shows the date.

#include "ui/changes/Changes.h"

#include "edit/Commands.h"
#include "engine/Substitutes.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "model/TimeUtil.h"
#include "ui/changes/ChangeTexts.h"
#include "ui/changes/ChangesFields.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Takes UTF-8, as the text helpers return it; names and codes held by the model go through FromCp
// instead, and swapping the two garbles Cyrillic.
QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The table starts with no rows and lets one whole row be picked at a time, so currentRow() alone
// tells which entry is meant. Cells are read-only because text typed into one would not reach the
// document.
QTableWidget* NewTable(const char* name, const QStringList& headers, QWidget* parent) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The item has no owner until setItem hands it to a table, which then deletes it.
QTableWidgetItem* Cell(const QString& text) {
    return new QTableWidgetItem(text);
}

// A combo box in which a name is typed ahead: any part of it finds the items.
QComboBox* TypeAheadCombo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // Without NoInsert, pressing Enter would add the typed text as an item with no code behind it,
    // and ChosenCode would then find it and accept it as a known name.
    c->setInsertPolicy(QComboBox::NoInsert);
    // The completer exists only once the box is editable, so setEditable(true) has to come before
    // these calls.
    c->completer()->setCompletionMode(QCompleter::PopupCompletion);
    c->completer()->setFilterMode(Qt::MatchContains);
    c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

QDateEdit* DateEdit(const char* name, QWidget* parent) {
    auto* e = new QDateEdit(parent);
    e->setObjectName(name);
    e->setCalendarPopup(true);
    e->setDisplayFormat("dd.MM.yyyy");
    return e;
}

// Hours count from 1. The std::max keeps the range valid, at 1..1, even if hours is 0.
QSpinBox* HourBox(const char* name, int hours, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(1, std::max(1, hours));
    return s;
}

} // namespace

// Builds both panes first, because SetDate and Refresh write straight into their widgets. The
// window is not modal, so the document can change while it is open; DocumentChanged is the way it
// learns of that.
TfChanges::TfChanges(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("TfChanges");
    setWindowTitle("Замены");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(false);
    // The calendar's month and day names, whatever the system's language.
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));

    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName("spChanges");
    split->addWidget(BuildDatePane());
    split->addWidget(BuildLessonPane());
    // Extra width goes to the lesson pane; the date pane keeps its size when the window grows.
    split->setStretchFactor(1, 1);
    split->setSizes({340, 900});
    layout->addWidget(split, 1);

    auto* row = new TButtonRow(this, Qt::Horizontal, Qt::AlignRight);
    QPushButton* close = row->Add("btnClose", "Закрыть");
    row->AddHelp();
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(row);

    // The main window's undo and redo work here too, where a run of changes is made.
    AddHistoryKey("acUndo", "Ctrl+Z", [this] { Command::Undo(Ras); });
    AddHistoryKey("acRedo", "Ctrl+Y; Ctrl+Shift+Z", [this] { Command::Redo(Ras); });

    const TDateSpan span = GridDateSpan(ras);
    // The limits must be set before SetDate, which refuses a date outside them.
    FirstDate = span.First;
    LastDate = span.Last;
    // Opens on today when the grid's dates include it, otherwise on the first date of the grid.
    // DateChosen is not assigned yet, so nobody is told of this first choice.
    SetDate(span.Contains(TodayNumber()) ? TodayNumber() : span.First);
    // SetDate returns without showing anything when it refuses the date, as with a grid that has
    // no dates, so the window is filled here in any case.
    Refresh();
    resize(1240, 780);
}

// Defined here and not in the header, where TSubstituteFinder is only declared: unique_ptr needs
// the complete type to delete it.
TfChanges::~TfChanges() = default;

// keys may name several shortcuts parted by "; ": "Ctrl+Y; Ctrl+Shift+Z" gives two for the same
// action. The step is moved into the connection, which keeps it as long as the action lives, and
// runs through Act like the double clicks in the suggestion tables.
void TfChanges::AddHistoryKey(const char* name, const char* keys, std::function<void()> step) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    a->setShortcuts(QKeySequence::listFromString(keys));
    addAction(a);
    connect(a, &QAction::triggered, this, [this, step = std::move(step)] { Act(step); });
}

QWidget* TfChanges::BuildDatePane() {
    auto* pane = new QWidget(this);
    pane->setObjectName("pnDate");
    auto* v = new QVBoxLayout(pane);
    v->setContentsMargins(0, 0, 0, 0);
    calDate = new QCalendarWidget(pane);
    calDate->setObjectName("calDate");
    calDate->setGridVisible(true);
    calDate->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calDate->setFirstDayOfWeek(Qt::Monday);
    v->addWidget(calDate);
    // SetDate and ShowRange move the calendar's selection themselves. Filling is true then, so
    // only a date picked by the user comes back into SetDate.
    connect(calDate, &QCalendarWidget::selectionChanged, this, [this] {
        if (!Filling)
            SetDate(DayOfQDate(calDate->selectedDate()));
    });

    auto* absent = new QGroupBox("Отсутствующие преподаватели", pane);
    absent->setObjectName("gbAbsent");
    auto* av = new QVBoxLayout(absent);
    lbAbsent = new QListWidget(absent);
    lbAbsent->setObjectName("lbAbsent");
    av->addWidget(lbAbsent);
    btnRemoveAbsence = Button("btnRemoveAbsence", "Удалить отсутствие", absent);
    av->addWidget(btnRemoveAbsence, 0, Qt::AlignRight);
    OnClick(btnRemoveAbsence, [this] { RemoveAbsence(); });
    // Qt passes -1 when no row is current, which turns the button off, for instance while the list
    // is being cleared.
    connect(lbAbsent, &QListWidget::currentRowChanged, this,
            [this](int r) { btnRemoveAbsence->setEnabled(r >= 0); });
    v->addWidget(absent, 1);
    v->addWidget(BuildNewAbsence());
    return pane;
}

QGroupBox* TfChanges::BuildNewAbsence() {
    auto* box = new QGroupBox("Новое отсутствие", this);
    box->setObjectName("gbNewAbsence");
    auto* form = new QFormLayout(box);
    cbAbsentPrep = TypeAheadCombo("cbAbsentPrep", box);
    form->addRow(CaptionLabel("Преподаватель:", box), cbAbsentPrep);
    auto* dates = new QHBoxLayout;
    deAbsentFrom = DateEdit("deAbsentFrom", box);
    deAbsentTo = DateEdit("deAbsentTo", box);
    dates->addWidget(deAbsentFrom);
    dates->addWidget(CaptionLabel("по", box));
    dates->addWidget(deAbsentTo);
    dates->addStretch(1);
    form->addRow(CaptionLabel("С:", box), dates);

    rbWholeDay = new QRadioButton("Весь день", box);
    rbWholeDay->setObjectName("rbWholeDay");
    // Both radio buttons share the parent box, so Qt makes them exclusive: checking one unchecks
    // the other, and AddAbsence needs to look only at rbSomeHours.
    rbWholeDay->setChecked(true);
    rbSomeHours = new QRadioButton("Часы:", box);
    rbSomeHours->setObjectName("rbSomeHours");
    auto* whole = new QHBoxLayout;
    whole->addWidget(rbWholeDay);
    whole->addWidget(rbSomeHours);
    whole->addStretch(1);
    form->addRow(whole);
    auto* hours = new QHBoxLayout;
    // The box of hour h lands at index h - 1 of cbHours, and AddAbsence uses that index as the bit
    // number, so the boxes must be added in hour order without gaps.
    for (int h = 1; h <= LongestDay(Ras); ++h) {
        auto* c = new QCheckBox(QString::number(h), box);
        c->setObjectName(QString("cbHour%1").arg(h));
        c->setEnabled(false);
        cbHours.push_back(c);
        hours->addWidget(c);
    }
    hours->addStretch(1);
    // Going back to the whole day disables the boxes but leaves their check marks; AddAbsence
    // reads them only while rbSomeHours is checked.
    connect(rbSomeHours, &QRadioButton::toggled, this, [this](bool on) {
        for (QCheckBox* c : cbHours)
            c->setEnabled(on);
    });
    form->addRow(hours);
    eAbsentNote = new QLineEdit(box);
    eAbsentNote->setObjectName("eAbsentNote");
    form->addRow(CaptionLabel("Примечание:", box), eAbsentNote);
    btnAddAbsence = Button("btnAddAbsence", "Записать отсутствие", box);
    form->addRow(btnAddAbsence);
    OnClick(btnAddAbsence, [this] { AddAbsence(); });
    return box;
}

QWidget* TfChanges::BuildLessonPane() {
    auto* pane = new QWidget(this);
    pane->setObjectName("pnLessons");
    auto* v = new QVBoxLayout(pane);
    v->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    lDay = BoldLabel("lDay", pane);
    cbAllLessons = new QCheckBox("Все занятия дня", pane);
    cbAllLessons->setObjectName("cbAllLessons");
    top->addWidget(lDay, 1);
    top->addWidget(cbAllLessons);
    v->addLayout(top);
    // The filter is applied in ShowLessons while the rows are collected, so switching it means
    // filling the list again.
    connect(cbAllLessons, &QCheckBox::toggled, this, [this] { Refresh(); });

    tblLessons = NewTable(
        "tblLessons",
        {"Час", "Группа", "Предмет", "Тип", "Преподаватель", "Аудитория", "Изменение"}, pane);
    v->addWidget(tblLessons, 2);
    // Filling the table changes its selection too. Those signals are skipped, since Rows may not
    // match the table yet; ShowLessons calls ShowSelected itself once they agree.
    connect(tblLessons, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!Filling)
            ShowSelected();
    });
    v->addWidget(BuildSuggestions(), 3);
    v->addWidget(BuildChangeBox());
    return pane;
}

QGroupBox* TfChanges::BuildSuggestions() {
    auto* box = new QGroupBox("Предложения", this);
    box->setObjectName("gbSuggestions");
    auto* g = new QGridLayout(box);
    tblTeachers = NewTable("tblTeachers", {"Преподаватель", "За день", "За период", "Почему"}, box);
    btnTakeTeacher = Button("btnTakeTeacher", "Назначить замену", box);
    tblRooms = NewTable("tblRooms", {"Аудитория", "Почему"}, box);
    btnTakeRoom = Button("btnTakeRoom", "Перевести в аудиторию", box);
    g->addWidget(tblTeachers, 0, 0);
    g->addWidget(tblRooms, 0, 1);
    g->addWidget(btnTakeTeacher, 1, 0, Qt::AlignRight);
    g->addWidget(btnTakeRoom, 1, 1, Qt::AlignRight);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    OnClick(btnTakeTeacher, [this] { TakeTeacher(); });
    OnClick(btnTakeRoom, [this] { TakeRoom(); });
    // The double click has already made its row the current one, so TakeTeacher finds the choice
    // as it does for the button.
    connect(tblTeachers, &QTableWidget::cellDoubleClicked, this,
            [this] { Act([this] { TakeTeacher(); }); });
    connect(tblRooms, &QTableWidget::cellDoubleClicked, this,
            [this] { Act([this] { TakeRoom(); }); });
    return box;
}

// Laid out in two columns of fields with their buttons, under the lessons.
QGroupBox* TfChanges::BuildChangeBox() {
    auto* box = new QGroupBox("Изменение занятия", this);
    box->setObjectName("gbChange");
    auto* g = new QGridLayout(box);
    btnCancelLesson = Button("btnCancelLesson", "Отменить занятие", box);
    btnClearChange = Button("btnClearChange", "Снять изменение", box);
    cbPrep = TypeAheadCombo("cbPrep", box);
    btnSetPrep = Button("btnSetPrep", "Назначить", box);
    cbAud = TypeAheadCombo("cbAud", box);
    btnSetAud = Button("btnSetAud", "Перевести", box);
    // Only the starting limit of the two hour boxes; ShowRange sets their maximum again at each
    // refresh.
    const int hours = LongestDay(Ras);
    sbHour = HourBox("sbHour", hours, box);
    btnSetHour = Button("btnSetHour", "Перенести на час", box);
    deMoveDate = DateEdit("deMoveDate", box);
    sbMoveHour = HourBox("sbMoveHour", hours, box);
    btnMoveDate = Button("btnMoveDate", "Перенести на дату", box);
    eNote = new QLineEdit(box);
    eNote->setObjectName("eNote");
    btnSetNote = Button("btnSetNote", "Записать примечание", box);

    g->addWidget(CaptionLabel("Преподаватель:", box), 0, 0);
    g->addWidget(cbPrep, 0, 1);
    g->addWidget(btnSetPrep, 0, 2);
    g->addWidget(CaptionLabel("Аудитория:", box), 0, 3);
    g->addWidget(cbAud, 0, 4);
    g->addWidget(btnSetAud, 0, 5);
    g->addWidget(CaptionLabel("Час:", box), 1, 0);
    g->addWidget(sbHour, 1, 1);
    g->addWidget(btnSetHour, 1, 2);
    auto* move = new QHBoxLayout;
    move->addWidget(deMoveDate, 1);
    move->addWidget(CaptionLabel("час", box));
    move->addWidget(sbMoveHour);
    g->addWidget(CaptionLabel("Дата:", box), 1, 3);
    g->addLayout(move, 1, 4);
    g->addWidget(btnMoveDate, 1, 5);
    g->addWidget(CaptionLabel("Примечание:", box), 2, 0);
    g->addWidget(eNote, 2, 1, 1, 4);
    g->addWidget(btnSetNote, 2, 5);
    auto* whole = new QHBoxLayout;
    whole->addWidget(btnCancelLesson);
    whole->addWidget(btnClearChange);
    whole->addStretch(1);
    g->addLayout(whole, 3, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);

    OnClick(btnCancelLesson, [this] { CancelLesson(); });
    // The code is looked up before SetTeacher starts, so an unknown name throws with nothing
    // changed.
    OnClick(btnSetPrep, [this] { SetTeacher(ChosenCode(*cbPrep, "Нет такого преподавателя")); });
    OnClick(btnSetAud, [this] { SetRoom(ChosenCode(*cbAud, "Нет такой аудитории")); });
    OnClick(btnSetHour, [this] { SetHour(); });
    OnClick(btnMoveDate, [this] { MoveToDate(); });
    OnClick(btnSetNote, [this] { SetNote(); });
    OnClick(btnClearChange, [this] { ClearChange(); });
    return box;
}

// Refills both combos after the document may have changed, without losing what the user was
// typing. An item shows the teacher's full name and carries the code as its data, which is what
// ChosenCode returns. The model's list counts from 1.
void TfChanges::FillTeacherCombos() {
    for (QComboBox* c : {cbAbsentPrep, cbPrep}) {
        const QString typed = c->currentText();
        c->clear();
        for (int p = 1; p <= Ras.PrepCount; ++p) {
            const TPrepRec& rec = Ras.Prep[static_cast<size_t>(p)];
            c->addItem(FromCp(Ras.PrepFIO(rec.Kod)), FromCp(rec.Kod.View()));
        }
        // Adding items to an empty combo makes the first one current. Looking up the saved text
        // undoes that: a name still listed is chosen again, and otherwise the index becomes -1, so
        // no teacher is picked by accident.
        c->setCurrentIndex(c->findText(typed));
        // Index -1 empties the edit line, so a half-typed or no longer listed name is put back by
        // hand.
        if (c->currentIndex() < 0)
            c->setEditText(typed);
    }
}

// Works like FillTeacherCombos, but a room's code is both the text shown and the item's data.
void TfChanges::FillRoomCombo() {
    const QString typed = cbAud->currentText();
    cbAud->clear();
    for (int a = 1; a <= Ras.AudCount; ++a) {
        const TAudRec& rec = Ras.Aud[static_cast<size_t>(a)];
        cbAud->addItem(FromCp(rec.KodAud.View()), FromCp(rec.KodAud.View()));
    }
    cbAud->setCurrentIndex(cbAud->findText(typed));
    if (cbAud->currentIndex() < 0)
        cbAud->setEditText(typed);
}

// A date between FirstDate and LastDate can still belong to no week of the grid, hence the second
// test. A refused date leaves everything as it was.
void TfChanges::SetDate(int date) {
    if (date < FirstDate || date > LastDate || FindGridDay(Ras, date).Ned == 0)
        return;
    // Compared before ShownDate is overwritten; afterwards the two would be equal and DateChosen
    // would not be called.
    const bool moved = date != ShownDate;
    ShownDate = date;
    // Keeps setSelectedDate from calling SetDate again through selectionChanged.
    Filling = true;
    // The ranges come first: the date fields hold their value within the range they have, so a
    // date from a new grid could be cut to the old limits.
    ShowRange();
    calDate->setSelectedDate(QDateOfDay(date));
    deAbsentFrom->setDate(QDateOfDay(date));
    deAbsentTo->setDate(QDateOfDay(date));
    deMoveDate->setDate(QDateOfDay(date));
    Filling = false;
    Refresh();
    // Told last, when the window already shows the date. A handler that calls SetDate with the
    // same date ends there, because moved is then false.
    if (moved && DateChosen)
        DateChosen(date);
}

// The limits are renewed before anything else, as both SetDate and ShowRange depend on them. When
// the grid has no dates, First is 0 and the window is only refreshed, with ShowDay saying so.
void TfChanges::DocumentChanged() {
    const TDateSpan span = GridDateSpan(Ras);
    FirstDate = span.First;
    LastDate = span.Last;
    // Another hour grid (a file loaded, its dates edited) may not hold the
    // date shown any longer.
    if (span.First != 0 && !FindGridDay(Ras, ShownDate).InGrid()) {
        // SetDate refreshes the window itself, so the Refresh below is skipped.
        SetDate(span.First);
        return;
    }
    Refresh();
}

// Rebuilds all that depends on the document, and is run for a new date as well. The finder goes
// first, so that ShowSelected, reached at the end through ShowLessons, makes a new one from the
// current data.
void TfChanges::Refresh() {
    Finder.reset();
    Filling = true;
    ShowRange();
    FillTeacherCombos();
    FillRoomCombo();
    // Cleared before the Show methods run, because ShowLessons and ShowSelected set and clear the
    // flag themselves.
    Filling = false;
    ShowDay();
    ShowAbsences();
    ShowLessons();
}

// Call it with Filling set, as SetDate and Refresh do: narrowing the calendar's range can move its
// selected date, which would otherwise count as the user's choice.
void TfChanges::ShowRange() {
    for (QDateEdit* e : {deAbsentFrom, deAbsentTo, deMoveDate})
        e->setDateRange(QDateOfDay(FirstDate), QDateOfDay(LastDate));
    calDate->setDateRange(QDateOfDay(FirstDate), QDateOfDay(LastDate));
    for (QSpinBox* b : {sbHour, sbMoveHour})
        b->setMaximum(LongestDay(Ras));
}

void TfChanges::ShowDay() {
    const TGridDay day = FindGridDay(Ras, ShownDate);
    if (!day.InGrid()) {
        lDay->setText("В сетке часов нет дат");
        return;
    }
    QString name = FromCp(DayName(day.Day, 1));
    // The empty check guards name[0], which may not be touched in an empty string.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    lDay->setText(name + " " + Q(DayText(ShownDate)) + QString(", неделя %1").arg(day.Ned));
}

// Lists the absences whose dates include ShownDate, both ends counted. AbsenceRows keeps each
// row's position in the document's full list: if absences 0 and 2 of three cover the date, it
// holds {0, 2}, and removing row 1 removes absence 2.
void TfChanges::ShowAbsences() {
    const int keep = lbAbsent->currentRow();
    lbAbsent->clear();
    AbsenceRows.clear();
    const std::vector<TAbsence>& all = Ras.Constraints.Changes.Absences;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].From > ShownDate || all[i].To < ShownDate)
            continue;
        AbsenceRows.push_back(i);
        lbAbsent->addItem(Q(AbsenceText(Ras, all[i])));
    }
    // Stays on the same row number, or on the last row if the list got shorter: with row 2 of
    // three removed, min(2, 1) selects row 1. With nothing selected before, or an empty list, the
    // result is -1.
    lbAbsent->setCurrentRow(std::min(keep, lbAbsent->count() - 1));
    btnRemoveAbsence->setEnabled(lbAbsent->currentRow() >= 0);
}

void TfChanges::ShowLessons() {
    // The selection is remembered by lesson and not by row, since a change can reorder the list.
    // It must be read before Rows is cleared.
    const int keep = tblLessons->currentRow() >= 0 ? LessonOfRow(tblLessons->currentRow()) : 0;
    Filling = true;
    // Ends the life of every reference into Rows, such as the one Selected returns.
    Rows.clear();
    // Without a grid day there is nothing to list, and the table ends up empty.
    if (FindGridDay(Ras, ShownDate).InGrid())
        for (TChangedLesson& l : ChangedDay(Ras, ShownDate))
            if (cbAllLessons->isChecked() || l.Affected())
                Rows.push_back(std::move(l));
    // Sorted by the hour that holds on this date, which for a lesson moved here is its new one.
    // The stable sort keeps the order ChangedDay gave to lessons of the same hour.
    std::stable_sort(Rows.begin(), Rows.end(), [this](const auto& a, const auto& b) {
        return ShownHour(a, ShownDate) < ShownHour(b, ShownDate);
    });
    tblLessons->clearContents();
    tblLessons->setRowCount(static_cast<int>(Rows.size()));
    for (int r = 0; r < static_cast<int>(Rows.size()); ++r) {
        const TChangedLesson& l = Rows[static_cast<size_t>(r)];
        const TZanRec& z = l.Lesson;
        tblLessons->setItem(r, 0, Cell(Q(HoursText(ShownHour(l, ShownDate), z.Hours))));
        QString group = FromCp(z.Gr.View());
        // Only numbers above 1 are shown: Pg 2 adds " (2)" to the group, while 0 and 1 add
        // nothing.
        if (z.Pg > 1)
            group += QString(" (%1)").arg(z.Pg);
        tblLessons->setItem(r, 1, Cell(group));
        tblLessons->setItem(r, 2, Cell(FromCp(Ras.PredName(z.Gr.View(), z.Pred.View()))));
        tblLessons->setItem(r, 3, Cell(FromCp(z.TZ.View())));
        tblLessons->setItem(r, 4, Cell(Q(TeacherText(Ras, z.Prep.Str()))));
        tblLessons->setItem(r, 5, Cell(FromCp(z.Aud.View())));
        tblLessons->setItem(r, 6, Cell(Q(ChangeText(Ras, l, ShownDate))));
    }
    tblLessons->resizeColumnsToContents();
    Filling = false;
    // keep is 0 when no lesson was selected, and SelectLesson finds no row for 0, so the first row
    // is taken then, as it is when the lesson has left the list.
    if (!SelectLesson(keep) && !Rows.empty())
        tblLessons->selectRow(0);
    // Called directly because an empty list sends no signal after Filling is cleared, and the
    // suggestions of the former lesson would stay on screen.
    ShowSelected();
}

// The 0 for a row out of range is a value SelectLesson refuses through its k > 0 test, so the two
// can be chained without a check.
int TfChanges::LessonOfRow(int row) const {
    if (row < 0 || row >= static_cast<int>(Rows.size()))
        return 0;
    return Rows[static_cast<size_t>(row)].Index;
}

bool TfChanges::SelectLesson(int k) {
    for (int r = 0; r < static_cast<int>(Rows.size()); ++r)
        if (k > 0 && Rows[static_cast<size_t>(r)].Index == k) {
            tblLessons->selectRow(r);
            return true;
        }
    return false;
}

// Fills the suggestion tables and the change fields from the selected lesson. TeacherRows and
// RoomRows are cleared and filled in step with their tables, since TakeTeacher and TakeRoom use
// the table's row as an index into them.
void TfChanges::ShowSelected() {
    Filling = true;
    tblTeachers->clearContents();
    tblTeachers->setRowCount(0);
    tblRooms->clearContents();
    tblRooms->setRowCount(0);
    TeacherRows.clear();
    RoomRows.clear();
    const int row = tblLessons->currentRow();
    // A row can stay current after it has been deselected, so the selection is tested too. With
    // none, the tables stay empty.
    if (row >= 0 && row < static_cast<int>(Rows.size()) &&
        tblLessons->selectionModel()->isRowSelected(row, {})) {
        const TChangedLesson& l = Rows[static_cast<size_t>(row)];
        // Made once and shared by the lessons looked at until the next Refresh, so moving through
        // the list does not build it each time.
        if (!Finder)
            Finder = std::make_unique<TSubstituteFinder>(Ras);
        const std::vector<TSubstitute> teachers = Finder->Teachers(l);
        tblTeachers->setRowCount(static_cast<int>(teachers.size()));
        for (int r = 0; r < static_cast<int>(teachers.size()); ++r) {
            const TSubstitute& s = teachers[static_cast<size_t>(r)];
            TeacherRows.push_back(s.Prep);
            tblTeachers->setItem(r, 0, Cell(Q(TeacherText(Ras, s.Prep))));
            tblTeachers->setItem(r, 1, Cell(QString::number(s.DayHours)));
            tblTeachers->setItem(r, 2, Cell(QString::number(s.PeriodHours)));
            tblTeachers->setItem(r, 3, Cell(Q(s.Reason)));
        }
        const std::vector<TRoomOption> rooms = Finder->Rooms(l);
        tblRooms->setRowCount(static_cast<int>(rooms.size()));
        for (int r = 0; r < static_cast<int>(rooms.size()); ++r) {
            const TRoomOption& o = rooms[static_cast<size_t>(r)];
            RoomRows.push_back(o.Aud);
            tblRooms->setItem(r, 0, Cell(FromCp(o.Aud)));
            tblRooms->setItem(r, 1, Cell(Q(o.Reason)));
        }
        const TLessonChange change = CurrentChange();
        // The fields start from l.Hour and l.Date, whereas SetHour and MoveToDate compare what is
        // entered with the planned hour and date.
        sbHour->setValue(l.Hour);
        sbMoveHour->setValue(l.Hour);
        deMoveDate->setDate(QDateOfDay(l.Date));
        eNote->setText(FromCp(change.Note));
        // The first suggestion is preselected, so the button below can take it at once.
        if (!teachers.empty())
            tblTeachers->selectRow(0);
        if (!rooms.empty())
            tblRooms->selectRow(0);
    }
    tblTeachers->resizeColumnsToContents();
    tblRooms->resizeColumnsToContents();
    Filling = false;
    // Has to come after the fill: it looks at TeacherRows and RoomRows to decide whether there is
    // anything to take.
    EnableLessonButtons();
}

// Editing needs a lesson, clearing needs one that already has a change, and taking a suggestion
// needs a lesson with at least one suggestion in that table.
void TfChanges::EnableLessonButtons() {
    const int row = tblLessons->currentRow();
    const bool lesson = row >= 0 && row < static_cast<int>(Rows.size());
    const bool changed = lesson && Rows[static_cast<size_t>(row)].Change != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{btnCancelLesson, btnSetPrep, btnSetAud,
                                                      btnSetHour, btnMoveDate, btnSetNote})
        w->setEnabled(lesson);
    btnClearChange->setEnabled(changed);
    btnTakeTeacher->setEnabled(lesson && !TeacherRows.empty());
    btnTakeRoom->setEnabled(lesson && !RoomRows.empty());
}
