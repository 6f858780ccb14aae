#pragma once
// TfSetPrepZan (form fSetPrepZan, "Определить"): gives a teacher to a whole
// subject or to one lesson number of the load planning dialog's current
// subject, main or additional lessons as the planning dialog's page says.
// It reads CurPred, CurNum and CurOsn of the planning dialog that opens it
// (its parent); with another parent nothing is addressed.

#include "ui/widgets/RasDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TfSetPrepZan : public TRasDialog {
    Q_OBJECT
public:
    TfSetPrepZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    QLabel* LPred = nullptr;
    QLabel* LZan = nullptr;
    QSpinBox* sePg = nullptr;
    QComboBox* cbPrep = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;

private:
    void Ok();

    int CurPred = 0;
    int CurNum = 0;
    bool CurOsn = true;
};
