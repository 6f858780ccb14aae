#pragma once
// TfBeginWork (form fBeginWork): the start dialog. A new schedule of a chosen
// type, the last schedule file, or a file chosen by the user.

#include "ui/widgets/RasDialog.h"

#include <QString>

class TfRas;
class TRadioGroup;
class QPushButton;

class TfBeginWork : public TRasDialog {
    Q_OBJECT
public:
    // At start-up nothing is open yet, and "Отмена" ends the program; later
    // (the New command) it returns to the open schedule.
    explicit TfBeginWork(TfRas& owner, bool atStart = false);

    TRadioGroup* rgWork = nullptr;
    TRadioGroup* rgTypeRas = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // The last schedule file, read from the settings file when the dialog opens.
    QString LastFile;

private:
    void Ok();
    void Cancel();
    void WorkClicked();

    TfRas& fRas;
    bool AtStart = false;
};
