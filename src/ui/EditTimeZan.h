#pragma once
// TfEditTimeZan (form fEditTimeZan): the week, day, hour, room and fixed mark
// of each subgroup of one lesson of the subject being edited, tested against
// the order of the subject's lessons. It works on copies of CurZan (which
// names the lesson) and CurUp (its curriculum row) and writes them back on
// "OK" with the outcome 1 in CurZan.Hours; it leaves 0 there when cancelled.

#include "ui/widgets/RasDialog.h"

#include "model/Records.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TfEditTimeZan : public TRasDialog {
    Q_OBJECT
public:
    TfEditTimeZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    QLabel* lGr = nullptr;
    QLabel* lPred = nullptr;
    QLabel* lZan = nullptr;
    QLabel* lHour = nullptr;
    QLabel* lPot = nullptr;
    QLabel* lPotName = nullptr;
    // Index 1..5 by subgroup; 0 unused.
    QGroupBox* gb[MaxSubgroups + 1] = {};
    QCheckBox* cb[MaxSubgroups + 1] = {};
    QComboBox* cbAud[MaxSubgroups + 1] = {};
    QSpinBox* seNed[MaxSubgroups + 1] = {};
    QSpinBox* seDay[MaxSubgroups + 1] = {};
    QSpinBox* seHour[MaxSubgroups + 1] = {};
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbHelp = nullptr;

private:
    // Subgroup boxes shown: the lesson's subgroups, one when it has none.
    int Shown() const;
    // The hour field of each subgroup with a week and a day is bounded by
    // that day's working hours.
    void SetHourBounds();
    void Ok();

    TZanRec Zan;
    TUpRow Up;
};

// Refuses a new position of lesson number k against the positions of every
// other row of the subject's main lesson table (rows 1..count), with the
// messages of the order rule. Unplaced positions are not compared.
void CheckLessonOrder(const TUpRows& rows, int count, int k, const TTimePos& pos);
