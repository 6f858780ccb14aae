#pragma once
// TfSetKat (form fSetKat): the categories of the teachers. The dialog edits
// its own grid; "OK" hands all rows to the schedule, which drops empty names,
// falls back to the standard list when nothing remains and sorts the list.

#include "ui/widgets/GridListDialog.h"

class TfSetKat : public TGridListDialog {
    Q_OBJECT
public:
    TfSetKat(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

private:
    void NewRow() override;
    void Standard() override;
    void Ok() override;
};
