#include "ui/main/CellColours.h"

#include "view/RaspGrid.h"

#include <QAction>
#include <QActionGroup>

void InstallCellColouring(TRaspGrid& grid, QAction* none, QAction* bySubject, QAction* byTeacher) {
    auto* group = new QActionGroup(&grid);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* a : {none, bySubject, byTeacher})
        group->addAction(a);
    none->setChecked(true);
    // Every change of a check mark, by a click or by the restored settings:
    // the grid follows the item that is checked, and when the restore leaves
    // none checked, the plain look is.
    auto follow = [&grid, none, bySubject, byTeacher] {
        if (!none->isChecked() && !bySubject->isChecked() && !byTeacher->isChecked()) {
            none->setChecked(true);
            return;
        }
        grid.SetColouring(bySubject->isChecked()   ? TCellColouring::BySubject
                          : byTeacher->isChecked() ? TCellColouring::ByTeacher
                                                   : TCellColouring::None);
    };
    for (QAction* a : {none, bySubject, byTeacher})
        QObject::connect(a, &QAction::toggled, &grid, follow);
}
