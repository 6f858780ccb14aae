// The teachers list's import panel pTavrilo: the personnel of the institution
// database beside the schedule's teachers, added one by one or all at once.

#include "ui/editors/SetPrep.h"

#include "dbase/DbSource.h"
#include "dbase/ImportPrep.h"
#include "dbase/dmRas.h"
#include "model/Raspisaniy.h"
#include "ui/widgets/DbGrid.h"
#include "ui/widgets/DesignWidth.h"
#include "ui/widgets/MakeWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The import panel widens the dialog by this much (in the units of the
// design font; on screen scaled to the font in use).
constexpr int ImportPanelWidth = 370;

} // namespace

QWidget* TfSetPrep::BuildImportPanel() {
    pTavrilo = new QWidget(this);
    pTavrilo->setObjectName("pTavrilo");
    lTavrilo = NewLabel("lTavrilo", "Список преподавателей базы данных  \"ТАВРИЛО\"", pTavrilo);
    Tdm_Ras& dm = *Dm;
    DBGPrep = new TDbGrid(
        "DBGPrep", MakeDsPrep(dm, this).release(), {70, 55, 65, 100},
        [&dm] { return dm.tbPrep.RecNo(); },
        [this, &dm](int r) { Run([&] { dm.tbPrep.MoveTo(r); }); }, pTavrilo);
    connect(DBGPrep, &QTableView::doubleClicked, this, [this] { Act([this] { AddOne(); }); });

    auto* buttons = new QHBoxLayout;
    sbAddOne = new QPushButton("Добавить", pTavrilo);
    sbAddOne->setObjectName("sbAddOne");
    sbAddAll = new QPushButton("Добавить все", pTavrilo);
    sbAddAll->setObjectName("sbAddAll");
    sbCloseTavrilo = new QPushButton("Закрыть", pTavrilo);
    sbCloseTavrilo->setObjectName("sbCloseTavrilo");
    for (QPushButton* b : {sbAddOne, sbAddAll, sbCloseTavrilo}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* lay = new QVBoxLayout(pTavrilo);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(lTavrilo);
    lay->addWidget(DBGPrep, 1);
    lay->addLayout(buttons);
    pTavrilo->setFixedWidth(DesignWidth(fontMetrics(), ImportPanelWidth, lTavrilo->text()));
    pTavrilo->hide();

    OnClick(sbAddOne, [this] { AddOne(); });
    OnClick(sbAddAll, [this] { AddAll(); });
    OnClick(sbCloseTavrilo, [this] { CloseImport(); });
    return pTavrilo;
}

void TfSetPrep::OpenImport() {
    if (!Dm || Ras.PrepCount >= MaxPrep)
        return;
    Dm->tbPrep.Open();
}

void TfSetPrep::AddOne() {
    ImportCurrentPrep(Ras, *Dm);
}

void TfSetPrep::AddAll() {
    // The personnel list stays frozen while the rows go in; a refused row
    // stops the import there, and the table then stays open.
    struct TBusy {
        QWidget* List;
        explicit TBusy(QWidget* list) : List(list) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            List->setUpdatesEnabled(false);
        }
        ~TBusy() {
            List->setUpdatesEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    } busy(DBGPrep);
    ImportAllPrep(Ras, Dm->tbPrep.AllRows());
    CloseImport();
}

void TfSetPrep::CloseImport() {
    Dm->tbPrep.Close();
}
