#pragma once
// TfGrConstraints (form fGrConstraints): a group's own constraints, opened
// from the groups editor for the group in its current row (given, cp1251): the
// hours it is away ("Доступность") and its own limits of teaching hours a
// day and a week, which replace the hour grid's for it (0: the grid's).
// "OK" stores them as one change.

#include "ui/widgets/RasDialog.h"

#include <string>

class QLabel;
class QPushButton;
class QSpinBox;
class TAvailabilityGrid;

class TfGrConstraints : public TRasDialog {
    Q_OBJECT
public:
    TfGrConstraints(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, std::string group);

    QLabel* lGroup = nullptr;
    QSpinBox* seDayMax = nullptr;
    QSpinBox* seWeekMax = nullptr;
    QWidget* gbAvailability = nullptr;
    TAvailabilityGrid* Availability = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;

private:
    void Ok();

    std::string Group; // code page 1251
};
