#pragma once
// TfSetRezPrn ("Выбор режима печати"): completes a print request. It lists
// the teachers, groups or rooms of the request's kind (or shows "ВСЕ" for a
// request of all of them) and asks for all weeks or one; "OK" completes the
// request, "Отмена" leaves none.

#include "reports/ReportFrame.h"

#include "ui/widgets/RasDialog.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TfRas;

class TfSetRezPrn : public TRasDialog {
    Q_OBJECT
public:
    // request: its Kind and All, and for one object the 1-based object to
    // preset (the first one when it names none).
    TfSetRezPrn(TfRas& fRas, const TPrnRequest& request, QWidget* parent = nullptr);
    ~TfSetRezPrn() override;

    // Hides the period controls (the load reports print no weeks).
    void HidePeriod();

    void Ok();
    void Cancel();
    // Whether "Отмена" closed the dialog (rather than its frame).
    bool Cancelled() const { return CancelPressed; }

    // After "OK": the request with Obj the chosen object (for all of them the
    // number of objects) and Ned the week (0: all weeks). Otherwise none.
    const std::optional<TPrnRequest>& Result() const { return Chosen; }

private:
    void setAll();
    void SetNedEnabled();

    TfRas& Ras1;
    TPrnRequest Request;
    std::optional<TPrnRequest> Chosen;
    bool CancelPressed = false;
    int EntryCount = 0;
    QGroupBox* gbObjPrn = nullptr;
    QComboBox* cbObjPrn = nullptr;
    QGroupBox* rgPeriod = nullptr;
    QRadioButton* rbAllNed = nullptr;
    QRadioButton* rbNedNum = nullptr;
    QSpinBox* seNed = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;
};

// The request of a print or export command, asked through this dialog: every
// object of the kind (all), or one, preset to the grid's current column. None
// when the kind has no objects or the planner cancelled. The window's
// LastPrint keeps what was asked: the chosen request after "OK", object and
// week -1 after "Отмена", the preset when the frame closed the dialog.
std::optional<TPrnRequest> AskTimetableRequest(TfRas& fRas, int kind, bool all);
// The same for a load report of one teacher or group: no period is asked.
std::optional<TPrnRequest> AskLoadRequest(TfRas& fRas, int kind);
