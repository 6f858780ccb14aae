#pragma once
// TAvailabilityGrid: the weekly availability of one teacher, group or room
// ("Доступность"): days across, hours down, a cell switched off is an hour
// it cannot be given. A click switches a cell, a drag sets every cell it
// passes to the state the first one took; the arrow keys move and Space
// switches. The week selector edits the cells of every week ("Все недели")
// or those of one week only; a week's view shows the every-week cells shaded,
// which it does not change.

#include "model/Constraints.h"

#include <QWidget>

class QComboBox;
class QTableWidget;

class TAvailabilityGrid : public QWidget {
    Q_OBJECT
public:
    // weeks: the schedule's weeks; hours: the rows (the longest day).
    TAvailabilityGrid(int weeks, int hours, QWidget* parent);

    void SetValue(const TOffHours& off);
    const TOffHours& Value() const { return Off; }

    // The week shown: 0 every week, else its number.
    int Week() const;
    void SetWeek(int week);
    // Switches cell (day 1..7, hour 1..) of the week shown.
    void Toggle(int day, int hour);

    QComboBox* cbWeek = nullptr;
    QTableWidget* tbCells = nullptr;

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();
    void SetCell(int day, int hour, bool off);
    bool CellOff(int day, int hour) const;

    TOffHours Off;
    int Hours;
    // While dragging: the state the drag gives the cells it passes.
    bool Dragging = false;
    bool DragOff = false;
};
