#pragma once
// TfInputNewGr (form fInputNewGr): creates one group, optionally with a copy
// of another group's curriculum.

#include "ui/widgets/RasDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfInputNewGr : public TRasDialog {
    Q_OBJECT
public:
    TfInputNewGr(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    QLabel* Label1 = nullptr;
    QLineEdit* eGr = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cbSuz = nullptr;
    QCheckBox* cbYes = nullptr;
    QLabel* lUp = nullptr;
    QComboBox* cbUp = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbHelp = nullptr;

private:
    // The source-group list and its label follow the box.
    void SetInherit();
    void Ok();
    // The group chosen as the source of the curriculum; empty when none.
    std::string SourceGroup() const;
};
