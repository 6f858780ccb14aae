#pragma once
// TfEditPrep (form fEditPrep): enters a new teacher (when the schedule's
// current teacher CurPrep is empty) or edits CurPrep. "OK" hands the record
// to the schedule's add-or-update of teachers and closes.

#include "ui/widgets/RasDialog.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TAvailabilityGrid;

class TfEditPrep : public TRasDialog {
    Q_OBJECT
public:
    TfEditPrep(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    QLabel* LZagl = nullptr;
    QLineEdit* Ef = nullptr;
    QLineEdit* Ei = nullptr;
    QLineEdit* Eo = nullptr;
    QLineEdit* Ep = nullptr;
    QComboBox* CB = nullptr;
    QLineEdit* ePred = nullptr;
    // The teacher's constraints: unavailable hours, a maximum a day.
    QWidget* gbAvailability = nullptr;
    TAvailabilityGrid* Availability = nullptr;
    QSpinBox* seDayMax = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;

    bool IsNew() const { return NewPrep; }

private:
    void Ok();
    // A code for a new teacher: the first three letters of the surname and the
    // minutes and seconds of now, moved on by seconds until no teacher has it.
    std::string NewKod(const std::string& fam) const;

    bool NewPrep = false;
};
