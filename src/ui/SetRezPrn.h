#pragma once
// TfSetRezPrn ("Выбор режима печати"): completes the print request of the main
// window. It lists the teachers, groups or rooms of PrnKind (or shows "ВСЕ"
// for a request of all of them) and asks for all weeks or one; "OK" writes
// PrnObj and PrnNed, "Отмена" sets both to -1.

#include "ui/widgets/RasDialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TfRas;

class TfSetRezPrn : public TRasDialog {
    Q_OBJECT
public:
    explicit TfSetRezPrn(TfRas& fRas, QWidget* parent = nullptr);
    ~TfSetRezPrn() override;

    // Hides the period controls (the load reports print no weeks).
    void HidePeriod();

    void Ok();
    void Cancel();

private:
    void setAll();
    void SetNedEnabled();

    TfRas& Ras1;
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

// The request of a print or export command, asked through this dialog into
// fRas's PrnKind, PrnAll, PrnObj and PrnNed: every object of the kind (all),
// or one, preset to the grid's current column. False when the kind has no
// objects or the planner cancelled.
bool AskTimetableRequest(TfRas& fRas, int kind, bool all);
// The same for a load report of one teacher or group: no period is asked.
bool AskLoadRequest(TfRas& fRas, int kind);
