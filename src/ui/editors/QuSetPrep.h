#pragma once
// TfrmQuSetPrep (form frmQuSetPrep): confirms the assignment of a teacher to a
// subject and picks the room of its lessons. The caller fills the labels and
// the caption; Result is the text of cbAud after "Да": a room name, or one of
// the fixed entries NoRoomChoice and NoRoomList.

#include "ui/widgets/RasDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class TfrmQuSetPrep : public TRasDialog {
    Q_OBJECT
public:
    TfrmQuSetPrep(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
    ~TfrmQuSetPrep() override;

    QLabel* lPred = nullptr;
    QLabel* lPrep = nullptr;
    QLabel* lGr = nullptr;
    QLabel* lZan = nullptr;
    QComboBox* cbAud = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Да"
    QPushButton* BitBtn2 = nullptr; // "Нет"
    QString Result;

    // Whether a chosen text names a room (and not a fixed entry).
    static bool IsRoom(const QString& text);
};

// The fixed entries of cbAud.
inline const char* const NoRoomChoice = "<Не задавать>";
inline const char* const NoRoomList = "Нет списка!";
