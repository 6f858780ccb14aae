/*
 * Fills the grid and builds the button column of a list-editing dialog. The derived dialog must
 * set sg before Show or DeleteRow runs, since both use it unchecked; clicks reach the virtual
 * actions through OnClick, under the error handler.
 */
#include "ui/widgets/GridListDialog.h"

#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/EnterGrid.h"

#include <QPushButton>

void TGridListDialog::Show(const QList<QStringList>& rows) {
    sg->SetRows(rows);
    sg->SelectRow(0);
}

TButtonRow* TGridListDialog::ListButtons() {
    auto* buttons = new TButtonRow(this, Qt::Vertical);
    sbNew = buttons->Add("sbNew", "Новый");
    sbDel = buttons->Add("sbDel", "Удалить");
    sbClear = buttons->Add("sbClear", "Стандарт");
    sbOk = buttons->AddOk();
    sbCancel = buttons->AddCancel();
    buttons->AddHelp();

    OnClick(sbNew, [this] { NewRow(); });
    OnClick(sbDel, [this] { DeleteRow(); });
    OnClick(sbClear, [this] { Standard(); });
    OnClick(sbOk, [this] { Ok(); });
    return buttons;
}

void TGridListDialog::DeleteRow() {
    sg->RemoveRowAt(sg->currentRow());
}
