/*
 * Shows a set of off hours as a table and edits its own copy of it. Mouse and Space input is
 * caught in eventFilter and ends in SetCell, which changes the copy, repaints and emits Changed.
 * The index of the week selector is the week itself, 0 standing for the mask of every week, and
 * CellOff and SetCell work on the week it names. Days and hours count from 1 in the value but from
 * 0 in the table.
 */
#include "ui/widgets/AvailabilityGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char* const DayNames[] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

// Off in the week shown: red; off in every week, seen from one week: pink.
const QColor OffColour(200, 40, 40);
const QColor EveryWeekColour(240, 170, 170);

} // namespace

TAvailabilityGrid::TAvailabilityGrid(int weeks, int hours, QWidget* parent)
    : QWidget(parent), Hours(std::clamp(hours, 1, MaxDayWH)) {
    setObjectName("Availability");
    cbWeek = new QComboBox(this);
    cbWeek->setObjectName("cbWeek");
    cbWeek->addItem("Все недели");
    for (int w = 1; w <= weeks; ++w)
        cbWeek->addItem(QString("Неделя %1").arg(w));

    tbCells = new QTableWidget(Hours, 7, this);
    tbCells->setObjectName("tbCells");
    tbCells->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbCells->setSelectionMode(QAbstractItemView::NoSelection);
    for (int d = 0; d < 7; ++d)
        tbCells->setHorizontalHeaderItem(d, new QTableWidgetItem(DayNames[d]));
    for (int h = 0; h < Hours; ++h)
        tbCells->setVerticalHeaderItem(h, new QTableWidgetItem(QString::number(h + 1)));
    // Paint uses the items without a null check, so each cell gets one before the selector is
    // connected and the first Paint runs.
    for (int h = 0; h < Hours; ++h)
        for (int d = 0; d < 7; ++d)
            tbCells->setItem(h, d, new QTableWidgetItem);
    tbCells->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbCells->horizontalHeader()->setDefaultSectionSize(34);
    tbCells->verticalHeader()->setDefaultSectionSize(20);
    // Mouse events arrive at the table's viewport and keys at the table itself, so both are
    // watched.
    tbCells->viewport()->installEventFilter(this);
    tbCells->installEventFilter(this);
    // The height allows for at most 12 rows: 10 hours ask for 230 pixels, 16 hours for no more
    // than 270.
    tbCells->setMinimumSize(7 * 34 + 40, std::min(Hours, 12) * 20 + 30);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(cbWeek);
    lay->addWidget(tbCells);
    connect(cbWeek, &QComboBox::currentIndexChanged, this, [this] { Paint(); });
    Paint();
}

// Changed is not emitted here, so loading a value does not pass for an edit.
void TAvailabilityGrid::SetValue(const TOffHours& off) {
    Off = off;
    Paint();
}

int TAvailabilityGrid::Week() const {
    // A selector without a current entry gives -1, which is read as every week.
    return std::max(cbWeek->currentIndex(), 0);
}

void TAvailabilityGrid::SetWeek(int week) {
    cbWeek->setCurrentIndex(std::clamp(week, 0, cbWeek->count() - 1));
}

bool TAvailabilityGrid::CellOff(int day, int hour) const {
    const TWeekOff* w = &Off.Every;
    if (Week() > 0) {
        // A week without an entry has nothing off of its own, even where the every-week mask has
        // the hour; only Paint brings the two together.
        const auto it = Off.Weeks.find(Week());
        if (it == Off.Weeks.end())
            return false;
        w = &it->second;
    }
    // Hour h is bit h - 1, so hour 3 tests the mask 4; the day indexes the array as it is, from 1.
    return (w->Day[static_cast<size_t>(day)] & (THourMask{1} << (hour - 1))) != 0;
}

void TAvailabilityGrid::SetCell(int day, int hour, bool off) {
    // A cell already in the wanted state is left alone, so a drag that moves about inside one cell
    // emits Changed only once.
    if (day < 1 || day > 7 || hour < 1 || hour > Hours || CellOff(day, hour) == off)
        return;
    Off.Set(Week(), day, hour, off);
    Paint();
    emit Changed();
}

void TAvailabilityGrid::Toggle(int day, int hour) {
    SetCell(day, hour, !CellOff(day, hour));
}

void TAvailabilityGrid::Paint() {
    for (int h = 1; h <= Hours; ++h)
        for (int d = 1; d <= 7; ++d) {
            QTableWidgetItem* item = tbCells->item(h - 1, d - 1);
            const bool off = CellOff(d, h);
            // Set only in the view of a single week; where the week has the hour off itself, that
            // colour and tip win.
            const bool everyWeek =
                Week() > 0 && Off.Every.Day[static_cast<size_t>(d)] & (THourMask{1} << (h - 1));
            item->setText(off ? "×" : QString());
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(off         ? QBrush(OffColour)
                                : everyWeek ? QBrush(EveryWeekColour)
                                            : QBrush());
            item->setForeground(QBrush(Qt::white));
            item->setToolTip(off         ? "недоступно"
                             : everyWeek ? "недоступно во все недели"
                                         : "доступно");
        }
}

bool TAvailabilityGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tbCells->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
            event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            const QModelIndex at = tbCells->indexAt(me->position().toPoint());
            // The release comes before the test for a valid cell, so a drag let go outside the
            // cells ends too.
            if (event->type() == QEvent::MouseButtonRelease) {
                Dragging = false;
                return true;
            }
            if (!at.isValid())
                return true;
            const int day = at.column() + 1, hour = at.row() + 1;
            if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
                Dragging = true;
                // The new state of the first cell is what the drag spreads: begun on a free cell
                // it switches cells off, begun on an off cell it frees them.
                DragOff = !CellOff(day, hour);
                // The press is consumed here and does not reach the table, so the current cell is
                // moved by hand for the keys to go on from it.
                tbCells->setCurrentCell(at.row(), at.column());
                SetCell(day, hour, DragOff);
            } else if (event->type() == QEvent::MouseMove && Dragging) {
                SetCell(day, hour, DragOff);
            }
            return true;
        }
    } else if (watched == tbCells && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Space) {
            // Without a current cell both are -1, and Space then starts at the first cell.
            const int row = std::max(tbCells->currentRow(), 0);
            const int col = std::max(tbCells->currentColumn(), 0);
            tbCells->setCurrentCell(row, col);
            Toggle(col + 1, row + 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
