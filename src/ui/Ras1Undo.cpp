// The undo and redo commands of the main window: "Отменить" and "Повторить"
// at the top of the "Редактирование" menu and on the tool bar, captioned with
// the name of the step they take back or make again.

#include "ui/Ras1.h"

#include <QAction>

void TfRas::RefreshUndo() {
    const TRaspisaniy& ras = R1();
    const struct {
        const char* Item;
        const char* Button;
        const char* Caption;
        bool Can;
        std::string Step;
    } rows[] = {{"mUndo", "btUndo", "Отменить", ras.CanUndo(), ras.UndoName()},
                {"mRedo", "btRedo", "Повторить", ras.CanRedo(), ras.RedoName()}};
    for (const auto& r : rows) {
        QString caption = QString::fromUtf8(r.Caption);
        if (r.Can && !r.Step.empty())
            caption += ": " + QString::fromStdString(r.Step);
        if (QAction* a = Action(r.Item)) {
            a->setText(caption);
            a->setEnabled(r.Can);
        }
        if (QAction* b = Action(r.Button)) {
            b->setToolTip(caption);
            b->setEnabled(r.Can);
        }
    }
}
