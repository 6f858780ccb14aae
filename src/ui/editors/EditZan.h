#pragma once
// TfEditZan (form fEditZan): hours, type, way of teaching, the teacher of
// each subgroup and the possible rooms of one lesson of the subject being
// edited. It works on copies of CurZan (which names the lesson and brings the
// kind marker, 0 main, -100 additional, in its Hours) and CurUp (the lesson's
// curriculum row) and on "OK" writes them back, with the outcome in
// CurZan.Hours: 1 to replace the row, -1 to copy the properties to the
// subject's other lessons as well. Cancelled, the outcome stays 0.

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
    TfEditZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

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
