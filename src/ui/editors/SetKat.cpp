/*
 * Edits the teacher categories in a one-column grid that is a detached copy. The constructor
 * copies the names from Ras.Kat into rows, and adding or resetting rows changes only the grid.
 * Ok() passes the whole column to Ras.SetKatList() and closes, so leaving the dialog another way
 * writes nothing.
 */
#include "ui/editors/SetKat.h"

#include "model/Raspisaniy.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/EnterGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

namespace {

// The grid holds at most this many rows, its title row included.
constexpr int MaxKatRows = 100;

} // namespace

TfSetKat::TfSetKat(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TGridListDialog(ras, dialogs, parent) {
    setObjectName("fSetKat");
    setWindowTitle("Список разрядов преподавателей");

    sg = new TEnterGrid("sg", {"Категория"}, this);
    sg->horizontalHeader()->setStretchLastSection(true);
    sg->setMinimumSize(160, 260);
    QList<QStringList> rows;
    for (int k = 1; k <= Ras.KatCount; ++k)
        rows << QStringList{FromCp(Ras.Kat[k].Name)};
    Show(rows);

    TButtonRow* buttons = ListButtons();

    auto* lay = new QHBoxLayout(this);
    lay->addWidget(sg, 1);
    lay->addWidget(buttons);
}

// The title row counts towards the limit but not in rowCount(): with 98 rows another is added,
// with 99 the call does nothing.
void TfSetKat::NewRow() {
    if (sg->rowCount() + 1 >= MaxKatRows)
        return;
    sg->AppendRow({"Новая категория"});
}

void TfSetKat::Standard() {
    sg->SetRows({{"Бк"}, {"1"}, {"2"}});
    sg->SelectRow(2);
}

void TfSetKat::Ok() {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(sg->rowCount()));
    for (int r = 0; r < sg->rowCount(); ++r)
        names.push_back(ToCp(sg->Cell(r, 0)));
    Ras.SetKatList(names);
    accept();
}
