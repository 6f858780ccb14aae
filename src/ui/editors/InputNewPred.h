#pragma once
// TfInputNewPred (form fInputNewPred): adds one subject to the group it is
// given, with a first set of lessons built from its total hours, the
// cycles it lasts, the length of one lesson and the way it is taught.

#include "ui/widgets/RasDialog.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

class TfInputNewPred : public TRasDialog {
    Q_OBJECT
public:
    // group: the group's name (code page 1251).
    TfInputNewPred(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, std::string group);

    QLabel* LGr = nullptr;
    QLabel* LSuz = nullptr;
    QLabel* LZagl = nullptr;
    QLineEdit* eName = nullptr;
    QLineEdit* eAlias = nullptr;
    QSpinBox* seHour = nullptr;
    QSpinBox* seNed = nullptr;
    QLabel* lblAllZan = nullptr;
    QLabel* lblZanPer = nullptr;
    QLabel* lblHourPer = nullptr;
    QToolButton* sbOrder = nullptr;
    QSpinBox* seTypeHour = nullptr;
    QComboBox* cbTypeZan = nullptr;
    QLabel* LPrep = nullptr;
    QComboBox* cbPrep = nullptr;
    QRadioButton* rbGr = nullptr;
    QRadioButton* rbPt = nullptr;
    QRadioButton* rbPg = nullptr;
    QComboBox* cbPt = nullptr;
    QSpinBox* sePg = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbHelp = nullptr;

private:
    std::string Gr; // the group (code page 1251)
    // Lessons and hours from the figures; the normalising button shows while
    // they do not divide evenly.
    void Figures();
    // Which lists and fields the way of teaching enables.
    void Mode();
    // Raises the hours until the figures divide evenly.
    void Order();
    void Ok();
    bool Divides() const;
};
