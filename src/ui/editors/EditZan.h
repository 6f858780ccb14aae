#pragma once
// TfEditZan (form fEditZan): hours, type, way of teaching, the teacher of
// each subgroup and the possible rooms of one lesson of the subject being
// edited. It is given the lesson (which names it and brings the kind marker,
// 0 main, -100 additional, in its Hours) and the lesson's curriculum row, and
// works on copies of them. "OK" sets the outcome: 1 to replace the row, -1 to
// copy the properties to the subject's other lessons as well; cancelled, the
// outcome stays 0. The caller takes the outcome and the row from the dialog.

#include "model/Records.h"
#include "ui/widgets/RasDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TTwoListChooser;

class TfEditZan : public TRasDialog {
    Q_OBJECT
public:
    TfEditZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, const TZanRec& lesson,
              const TUpRow& row);

    // The lesson as handed (its Hours hold the outcome once closed).
    const TZanRec& Lesson() const { return Zan; }
    int Outcome() const { return Zan.Hours; }
    const TUpRow& Row() const { return Up; }

    QLabel* lbGr = nullptr;
    QLabel* lbPredmet = nullptr;
    QLabel* lbNumZan = nullptr;
    QSpinBox* seHour = nullptr;
    QComboBox* cbTypeZAn = nullptr;
    QRadioButton* rbGr = nullptr;
    QRadioButton* rbPt = nullptr;
    QRadioButton* rbPg = nullptr;
    QComboBox* cbPt = nullptr;
    QSpinBox* sePg = nullptr;
    QComboBox* cbPrep[MaxSubgroups + 1] = {}; // cbPrep1 .. cbPrep5
    QLabel* Label2 = nullptr;
    TTwoListChooser* Rooms = nullptr;
    QCheckBox* cbCopy = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbHelp = nullptr;

    // The enabling of the lists and buttons by the way of teaching.
    void SetButtons();

private:
    void Ok();
    // The teacher chosen in a list (index into the teacher list), 0 when the
    // text names no entry.
    int ChosenPrep(const QComboBox* list) const;

    TZanRec Zan;
    TUpRow Up;
    int Marker = 0;
};
