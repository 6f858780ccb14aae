// The undo and redo commands of the main window: "Отменить" and "Повторить"
// at the top of the "Редактирование" menu and on the tool bar (each one QAction),
// captioned with the name of the step they take back or make again. They are
// enabled with the other commands (TWhen::CanUndo, TWhen::CanRedo).

#include "ui/main/Ras1.h"

#include <QAction>

void TfRas::RefreshUndo() {
    const TRaspisaniy& ras = R1();
    const struct {
        const char* Item;
        const char* Caption;
        bool Can;
        std::string Step;
    } rows[] = {{"mUndo", "Отменить", ras.CanUndo(), ras.UndoName()},
                {"mRedo", "Повторить", ras.CanRedo(), ras.RedoName()}};
    for (const auto& r : rows) {
        QString caption = QString::fromUtf8(r.Caption);
        if (r.Can && !r.Step.empty())
            caption += ": " + QString::fromStdString(r.Step);
        // The menu item shows the caption, the tool button the tip.
        QAction* a = Action(r.Item);
        a->setText(caption);
        a->setToolTip(caption);
    }
}
