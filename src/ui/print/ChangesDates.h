#pragma once
// TfChangesDates ("Замены: даты печати"): the date, or the range of dates, of
// the changes sheet, within the hour grid; "OK" checks the range and closes,
// "Отмена" leaves none.

#include "ui/widgets/RasDialog.h"

#include <optional>
#include <utility>

class QDateEdit;
class QPushButton;

class TfChangesDates : public TRasDialog {
    Q_OBJECT
public:
    // today: the day number to preset when it is in the grid (else the
    // grid's first date).
    TfChangesDates(TRaspisaniy& ras, TDialogs& dialogs, int today, QWidget* parent = nullptr);

    void Ok();
    // After "OK": the first and the last date (day numbers). Otherwise none.
    const std::optional<std::pair<int, int>>& Result() const { return Chosen; }

private:
    std::optional<std::pair<int, int>> Chosen;
    QDateEdit* deFrom = nullptr;
    QDateEdit* deTo = nullptr;
    QPushButton* sbOk = nullptr;
};
