#pragma once
// TfrmQuSetHistory (form frmQuSetHistory): marks the lessons of a range of the
// hour grid, for one group or all, as conducted, not conducted or the other
// way round.

#include "ui/widgets/RasDialog.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class TRadioGroup;

class TfrmQuSetHistory : public TRasDialog {
    Q_OBJECT
public:
    TfrmQuSetHistory(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
    ~TfrmQuSetHistory() override;

    QComboBox* cbGr = nullptr;
    QSpinBox* seBN = nullptr;
    QSpinBox* seBD = nullptr;
    QSpinBox* seBH = nullptr;
    QSpinBox* seEN = nullptr;
    QSpinBox* seED = nullptr;
    QSpinBox* seEH = nullptr;
    TRadioGroup* rgOp = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    void Ok();
};
