#pragma once
// TfSetTypeZan (form fSetTypeZan): the lesson types and the main type. The
// dialog edits its own grid; "OK" hands all rows and the main type's short
// name to the schedule.

#include "ui/widgets/RasDialog.h"

class QComboBox;
class QPushButton;
class TEnterGrid;

class TfSetTypeZan : public TRasDialog {
    Q_OBJECT
public:
    TfSetTypeZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // The short-name list of CB: the short names of the grid's rows, in order;
    // the text typed in CB stays.
    void SetCb();

    QComboBox* CB = nullptr;
    TEnterGrid* sg = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;

private:
    void NewType();
    void DeleteRow();
    void Standard();
    void Ok();
};
