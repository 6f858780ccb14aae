/*
 * Edits the weeks of the hour grid and its start date. CurMode drives the dialog: NewWeeks() and
 * EditWeek() fill the fields of the right-hand panel, Post() writes them to Ras, and CancelEdit()
 * drops them. setAll() derives the enabled controls and the cover over the panel from CurMode, so
 * the mode must be set before it is called. While fields are filled or typed in, DayFieldChanged()
 * keeps the hours consistent, which makes the order of assignments matter.
 */
#include "ui/editors/SetSetka.h"

#include "model/Raspisaniy.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/RasListModel.h"
#include "ui/widgets/UnsavedGuard.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Index 0 is a filler so that Monday is 1 and Sunday 7, the same numbering as in DayLabel, eU, eW
// and the Days of a week record.
const char* const DayNames[8] = {"",        "Понедельник", "Вторник", "Среда",
                                 "Четверг", "Пятница",     "Суббота", "Воскресенье"};
const char* const DayLabelNames[8] = {"", "l1", "L2", "L3", "L4", "L5", "L6", "L7"};

// Day numbers of the document (day 0 = 30 December 1899) and calendar dates.
QDate ToQDate(double day) {
    // The cast drops any time of day: 2.75 becomes day 2, which is 1 January 1900.
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(day));
}

// The result is a whole number of days, so a time fraction does not survive a round trip through
// the date field.
double FromQDate(const QDate& date) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

const QLocale& Russian() {
    static const QLocale l(QLocale::Russian, QLocale::Russia);
    return l;
}

QSpinBox* Spin(const QString& name, int min, int max, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setMinimumWidth(46);
    return s;
}

} // namespace

TfSetSetka::TfSetSetka(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fSetSetka");
    setWindowTitle("ТАВРИЛО - Расписание - Редактирование сетки часов");

    auto* body = new QHBoxLayout;
    body->addWidget(BuildWeekPanel(), 1);
    body->addWidget(BuildEditPanel());

    auto* row = new TButtonRow(this);
    sbOk = row->AddClose();
    row->AddHelp();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(body, 1);
    lay->addWidget(row);

    // The connections and the guard use widgets created by the two Build functions, so both panels
    // must exist by now.
    OnClick(sbNew, [this] { NewWeeks(); });
    OnClick(sbEdit, [this] { EditWeek(); });
    OnClick(sbDel, [this] { DeleteLast(); });
    OnClick(sbClear, [this] { ClearGrid(); });
    OnClick(sbPost, [this] { Post(); });
    OnClick(sbCancel, [this] { CancelEdit(); });
    connect(dtP1, &QDateEdit::dateChanged, this, [this] { Run([this] { StartDateChanged(); }); });
    // The weekly total runs through the same rule as the day fields, so a total typed above the
    // sum of the days is cut back at once.
    connect(eAH, &QSpinBox::valueChanged, this, [this] { DayFieldChanged(); });
    for (int d = 1; d <= 7; ++d) {
        connect(eU[d], &QSpinBox::valueChanged, this, [this] { DayFieldChanged(); });
        connect(eW[d], &QSpinBox::valueChanged, this, [this] { DayFieldChanged(); });
    }

    // Outside editing and adding there is nothing to lose, so the guard gets the mode as its
    // condition.
    Guard = new TUnsavedGuard(*this, Dlg, *PEdit, [this] { return CurMode != Browsing; });

    resize(660, 470);
    CurMode = Browsing;
    setAll();
    sg->SelectItem(1);
}

QWidget* TfSetSetka::BuildWeekPanel() {
    auto* panel = new QWidget(this);
    lAllNed = NewLabel("lAllNed", {}, panel);
    lAllAH = NewLabel("lAllAH", {}, panel);
    lAllWH = NewLabel("lAllWH", {}, panel);
    lDB = NewLabel("lDB", "Дата начала:", panel);
    dtP1 = new QDateEdit(panel);
    dtP1->setObjectName("dtP1");
    dtP1->setCalendarPopup(true);
    // A typed date counts once it is complete, not at every keystroke.
    dtP1->setKeyboardTracking(false);
    dtP1->setLocale(Russian());
    dtP1->setDisplayFormat(Russian().dateFormat(QLocale::LongFormat));
    dtP1->setMinimumWidth(
        dtP1->fontMetrics().horizontalAdvance("воскресенье, 30 сентября 2026 г.") + 40);
    Label3 = NewLabel("Label3", "Распределение часов по неделям", panel);

    Weeks = new TRasListModel(
        {"Нед.", "Уч.час", "Раб.час", "дата ПН"}, [this] { return Ras.NedCount; },
        [this](int n, int column) -> QString {
            const TNedRec& w = Ras.Ned[n];
            switch (column) {
            case 0:
                return QString::number(n);
            case 1:
                return QString::number(w.AH);
            case 2:
                return QString::number(w.WH);
            default:
                return Russian().toString(ToQDate(w.Days[1].Date), QLocale::ShortFormat);
            }
        },
        this);
    sg = new TListTable("sg", Weeks, {30, 48, 44, 60}, panel);
    int listWidth = 4;
    for (int column = 0; column < 4; ++column)
        listWidth += sg->columnWidth(column);
    sg->setMinimumWidth(listWidth);

    sbNew = Button("sbNew", "Новая", panel);
    sbEdit = Button("sbEdit", "Параметры", panel);
    sbDel = Button("sbDel", "Удалить", panel);
    sbClear = Button("sbClear", "Очистить", panel);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {sbNew, sbEdit, sbDel, sbClear})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* date = new QHBoxLayout;
    date->addWidget(lDB);
    date->addWidget(dtP1, 1);
    auto* list = new QHBoxLayout;
    list->addWidget(sg, 1);
    list->addLayout(buttons);

    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(lAllNed);
    lay->addWidget(lAllAH);
    lay->addWidget(lAllWH);
    lay->addLayout(date);
    lay->addWidget(Label3);
    lay->addLayout(list, 1);
    return panel;
}

QWidget* TfSetSetka::BuildEditPanel() {
    PEdit = new QFrame(this);
    PEdit->setObjectName("PEdit");
    PEdit->setFrameShape(QFrame::StyledPanel);

    lAddNed = NewLabel("lAddNed", "Добавить недель", PEdit);
    // This range is provisional: NewWeeks() narrows it to the weeks still free, and EditWeek()
    // sets it to 0..1.
    eAddNed = Spin("eAddNed", 1, MaxNed, PEdit);
    lParNed = NewLabel("lParNed", "Параметры недели № ", PEdit);
    lAH = NewLabel("lAH", "Всего учебных часов:", PEdit);
    eAH = Spin("eAH", 0, 999, PEdit);
    lWH = NewLabel("lWH", "Всего рабочих часов: ", PEdit);
    Label19 = NewLabel("Label19", "Подробно по дням недели", PEdit);
    Label18 = NewLabel("Label18", "Max уч.час     Раб.час  ", PEdit);

    auto* grid = new QGridLayout(PEdit);
    // The strip takes 20 of the 28 pixels at the top, leaving a gap of 8 above the first field.
    grid->setContentsMargins(8, 28, 8, 8); // the strip of the cover panel stays above
    grid->addWidget(lAddNed, 0, 0);
    grid->addWidget(eAddNed, 0, 1);
    grid->addWidget(lParNed, 1, 0, 1, 3);
    grid->addWidget(lAH, 2, 0);
    grid->addWidget(eAH, 2, 1);
    grid->addWidget(lWH, 3, 0, 1, 3);
    grid->addWidget(Label19, 4, 0);
    grid->addWidget(Label18, 4, 1, 1, 2);
    // Day d occupies grid row 4 + d, so Monday is in row 5 and Sunday in row 11; the buttons in
    // row 12 and the stretch in row 13 rely on this.
    for (int d = 1; d <= 7; ++d) {
        DayLabel[d] = NewLabel(DayLabelNames[d], DayNames[d], PEdit);
        eU[d] = Spin("eU" + QString::number(d), 0, 24, PEdit);
        eW[d] = Spin("eW" + QString::number(d), 0, 24, PEdit);
        grid->addWidget(DayLabel[d], 4 + d, 0);
        grid->addWidget(eU[d], 4 + d, 1);
        grid->addWidget(eW[d], 4 + d, 2);
    }
    sbPost = Button("sbPost", "Записать", PEdit);
    sbCancel = Button("sbCancel", "Отмена", PEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sbPost);
    buttons->addWidget(sbCancel);
    grid->addLayout(buttons, 12, 0, 1, 3);
    grid->setRowStretch(13, 1);

    // The cover panel lies over the editing fields; it is not in the layout.
    PZagl = new QFrame(PEdit);
    PZagl->setObjectName("PZagl");
    PZagl->setFrameShape(QFrame::StyledPanel);
    // Without a filled background the fields underneath would show through the cover.
    PZagl->setAutoFillBackground(true);
    lEdit = NewLabel("lEdit", "Редактирование параметров", PZagl);
    lEdit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* cover = new QVBoxLayout(PZagl);
    cover->setContentsMargins(2, 2, 2, 2);
    cover->addWidget(lEdit);
    cover->addStretch();
    PEdit->installEventFilter(this);
    return PEdit;
}

// No layout manages the cover, so it has to be fitted again whenever the editing panel changes
// size.
bool TfSetSetka::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PEdit && event->type() == QEvent::Resize)
        PlaceCover();
    return TRasDialog::eventFilter(watched, event);
}

void TfSetSetka::PlaceCover() {
    // Browsing: the whole editing panel is covered. Otherwise a strip 20
    // pixels high with the heading stays at its top.
    const QRect r = PEdit->rect();
    PZagl->setGeometry(CurMode == Browsing ? r : QRect(r.left(), r.top(), r.width(), 20));
    // The cover is a sibling of the editing fields and hides them only while it is on top.
    PZagl->raise();
}

void TfSetSetka::setAll() {
    lAllNed->setText("Всего учебных недель: " + QString::number(Ras.NedCount));
    lAllAH->setText("Всего учебных часов:  " + QString::number(Ras.AllAH));
    lAllWH->setText("Всего рабочих часов:  " + QString::number(Ras.AllWH));
    {
        // Setting the date from the schedule must not count as input: dateChanged would lead to
        // StartDateChanged(), which writes to the schedule and calls this method again.
        const QSignalBlocker quiet(dtP1);
        dtP1->setDate(ToQDate(Ras.StartDate));
    }
    sg->Reload();

    const bool browsing = CurMode == Browsing;
    sbNew->setEnabled(browsing && Ras.NedCount < MaxNed);
    sbEdit->setEnabled(browsing);
    sbDel->setEnabled(browsing);
    sbClear->setEnabled(browsing && Ras.NedCount > 1);
    sbPost->setEnabled(!browsing);
    sbCancel->setEnabled(!browsing);
    lEdit->setEnabled(!browsing);
    lAddNed->setEnabled(CurMode == Adding);
    SetFieldEnabled(eAddNed, CurMode == Adding);
    // The list is locked outside browsing, so the user cannot move to another week while one is
    // being edited; Post() relies on that.
    SetFieldEnabled(sg, browsing);
    PlaceCover();
}

// Working hours go first because each change triggers DayFieldChanged(), which cuts study hours
// down to working hours. On a day holding 0 and 0, setting 5 study hours first would cut them to
// 0, and the 8 working hours set afterwards would not bring them back.
void TfSetSetka::SetDayFields(int wh, int ah, int day) {
    eW[day]->setValue(wh);
    eU[day]->setValue(ah);
}

void TfSetSetka::NewWeeks() {
    if (Ras.NedCount >= MaxNed)
        return;
    CurMode = Adding;
    setAll();
    // The return above guarantees at least one free week, so the upper bound is never below 1.
    eAddNed->setRange(1, MaxNed - Ras.NedCount);
    eAddNed->setValue(1);
    eAddNed->setFocus();
    for (int d = 1; d <= 6; ++d)
        SetDayFields(8, 5, d);
    SetDayFields(0, 0, 7);
    lParNed->setText("Параметры недели № " + QString::number(Ras.NedCount + 1));
    // The total is set after the days because it is capped at their sum, here 6 * 5 = 30. Set
    // earlier, it would be cut to the sum of the values left in the fields.
    eAH->setValue(30);
    // Marking comes last, so the defaults just filled in do not count as unsaved input.
    Guard->MarkClean();
}

void TfSetSetka::EditWeek() {
    const int n = sg->CurrentItem();
    // Without a valid row the mode stays Browsing and the panel stays covered.
    if (n < 1 || n > Ras.NedCount)
        return;
    CurMode = Editing;
    setAll();
    eAddNed->setRange(0, 1);
    eAddNed->setValue(0);
    eAH->setFocus();
    const TNedRec& w = Ras.Ned[n];
    for (int d = 1; d <= 7; ++d)
        SetDayFields(w.Days[d].WH, w.Days[d].AH, d);
    // As with new weeks, the total follows the days so that it is measured against this week's sum
    // and not the previous one's.
    eAH->setValue(w.AH);
    lParNed->setText("Параметры недели № " + QString::number(n));
    Guard->MarkClean();
}

// Each setValue() below that changes a field emits valueChanged and re-enters this method;
// Applying makes those nested calls return at once.
void TfSetSetka::DayFieldChanged() {
    if (Applying)
        return;
    Applying = true;
    int w = 0;
    int u = 0;
    for (int d = 1; d <= 7; ++d) {
        // A day never has more study hours than working hours.
        if (eU[d]->value() > eW[d]->value())
            eU[d]->setValue(eW[d]->value());
        w += eW[d]->value();
        u += eU[d]->value();
        QPalette p = DayLabel[d]->palette();
        p.setColor(QPalette::WindowText,
                   eW[d]->value() > 0 ? QColor(Qt::black) : QColor(MaroonColour));
        DayLabel[d]->setPalette(p);
    }
    // The total is only ever lowered. With 30 hours, cutting Monday from 5 to 3 gives a sum of 28
    // and a total of 28; putting Monday back to 5 leaves the total at 28.
    if (eAH->value() > u)
        eAH->setValue(u);
    lWH->setText("Всего рабочих часов: " + QString::number(w));
    Applying = false;
}

// The record carries only hours; no date is filled in here. When adding, the same record is passed
// once for each requested week, so 3 in eAddNed appends three weeks with equal hours.
void TfSetSetka::Post() {
    TNedRec week;
    week.AH = eAH->value();
    for (int d = 1; d <= 7; ++d) {
        week.Days[d].WH = eW[d]->value();
        week.Days[d].AH = eU[d]->value();
    }
    if (CurMode == Adding) {
        for (int k = 0; k < eAddNed->value(); ++k)
            Ras.AddNed(week);
    } else if (CurMode == Editing) {
        // The row is read again here and is still the one EditWeek() loaded, because the list is
        // disabled during editing.
        Ras.EditNed(week, sg->CurrentItem());
    }
    CurMode = Browsing;
    setAll();
}

void TfSetSetka::DeleteLast() {
    Ras.DelNed();
    CurMode = Browsing;
    setAll();
}

void TfSetSetka::ClearGrid() {
    if (Ras.NedCount <= 1)
        return;
    if (!Dlg.ConfirmOkCancel("Вы что так резко, вот взять и все так разом стереть? Вы что, "
                             "стиратель что-ли?"))
        return;
    // The counter takes NedCount once, so its shrinking does not disturb the loop: with 5 weeks, k
    // runs 5, 4, 3, 2 and four deletions leave week 1.
    for (int k = Ras.NedCount; k > 1; --k)
        Ras.DelNed();
    CurMode = Browsing;
    setAll();
}

// Nothing needs undoing in the schedule, because typed hours stay in the fields until Post(). The
// old values remain under the cover and are overwritten when the next edit begins.
void TfSetSetka::CancelEdit() {
    CurMode = Browsing;
    setAll();
}

// CurMode is left alone, so changing the date does not end an edit in progress. The refresh reads
// the start date back from the schedule and redraws the Monday dates of the list.
void TfSetSetka::StartDateChanged() {
    Ras.SetStartDate(FromQDate(dtP1->date()));
    setAll();
}
