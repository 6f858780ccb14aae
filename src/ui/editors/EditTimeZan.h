#pragma once
// TfEditTimeZan (form fEditTimeZan): the week, day, hour, room and fixed mark
// of each subgroup of one lesson of the subject being edited, tested against
// the order of the subject's main lessons (the curriculum editor's tables it
// is given). It works on copies of the lesson (which names it) and of its
// curriculum row; "OK" sets the outcome 1, a cancel leaves 0. The caller
// takes the outcome and the row from the dialog.

#include "ui/widgets/RasDialog.h"

#include "model/Raspisaniy.h"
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
    TfEditTimeZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, const TZanRec& lesson,
                  const TUpRow& row, const TUpTables& tables);

    int Outcome() const { return Zan.Hours; }
    const TUpRow& Row() const { return Up; }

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
    const TUpTables& Tables;
};

// Refuses a new position of lesson number k against the positions of every
// other row of the subject's main lesson table (rows 1..count), with the
// messages of the order rule. Unplaced positions are not compared.
void CheckLessonOrder(const TUpRows& rows, int count, int k, const TTimePos& pos);
