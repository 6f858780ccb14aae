#pragma once
// TGridListDialog: the base of the dialogs that edit a short list in a grid of
// their own (the teachers' categories, the lesson types). Beside the grid
// stands a column of buttons:
//
//     sbNew "Новый"      NewRow: a new row with a placeholder text
//     sbDel "Удалить"    the current row removed
//     sbClear "Стандарт" Standard: the standard list back in the grid
//     sbOk "OK"          Ok: the rows handed to the schedule
//     sbCancel "Отмена"  closes the dialog as rejected
//     sbHelp "Справка"   the user guide
//
// The derived dialog makes sg, fills it with Show, and puts the column made
// by ListButtons into its layout.

#include "ui/widgets/RasDialog.h"

#include <QList>
#include <QStringList>

class QPushButton;
class TButtonRow;
class TEnterGrid;

class TGridListDialog : public TRasDialog {
    Q_OBJECT
public:
    TEnterGrid* sg = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbCancel = nullptr;

protected:
    using TRasDialog::TRasDialog;

    // The rows shown in sg, the first one current.
    void Show(const QList<QStringList>& rows);
    // The button column, its buttons connected to the actions below.
    TButtonRow* ListButtons();

    virtual void NewRow() = 0;
    // Removes the current row.
    virtual void DeleteRow();
    virtual void Standard() = 0;
    virtual void Ok() = 0;
};
