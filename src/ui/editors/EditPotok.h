#pragma once
// TfEditPotok (form fEditPotok): the groups of the stream CurPotok, and its
// alias, teacher and possible rooms in order of preference. "OK" stores the
// record, copies the teacher into the stream's lessons and brings the
// stream's possible-room entries in line with the list.

#include "ui/widgets/RasDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TTwoListChooser;

class TfEditPotok : public TRasDialog {
    Q_OBJECT
public:
    TfEditPotok(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    QLabel* lbName = nullptr;
    QLineEdit* meAlias = nullptr;
    QLabel* stGrPot = nullptr;
    QComboBox* cbFamily = nullptr;
    QLabel* lbKat = nullptr;
    QLabel* lbIO = nullptr;
    QLabel* Label2 = nullptr;
    TTwoListChooser* Rooms = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbHelp = nullptr;

    void SetButtons();

private:
    // Category, first name and patronymic of the chosen teacher.
    void ShowPrep();
    void Ok();

    int Stream = 0; // CurPotok when it names a stream, else 0
};
