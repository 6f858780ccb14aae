#pragma once
// TfSetKat (form fSetKat): the categories of the teachers. The dialog edits
// its own grid; "OK" hands all rows to the schedule, which drops empty names,
// falls back to the standard list when nothing remains and sorts the list.

#include "ui/widgets/RasDialog.h"

class QPushButton;
class TEnterGrid;

class TfSetKat : public TRasDialog {
    Q_OBJECT
public:
    TfSetKat(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    TEnterGrid* sg = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;

private:
    void NewKat();
    void DeleteRow();
    void Standard();
    void Ok();
};
