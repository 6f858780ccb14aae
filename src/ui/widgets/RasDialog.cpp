/*
 * Gives dialogs their common help and action handling: a click wired by OnClick goes through Act
 * to Run, and Refresh follows.
 */
#include "ui/widgets/RasDialog.h"

#include "ui/help/Help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

const char* const MaroonColour = "#800000";

TRasDialog::TRasDialog(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Ras(ras), Dlg(dialogs) {
    setModal(true);
    // The section is worked out inside the lambda because the derived constructor, which may set
    // the objectName, has not run yet.
    InstallHelpKey(*this, Dlg, [this] { return DialogHelpSection(*this); });
}

void TRasDialog::ConnectHelp(QAbstractButton* button) {
    ConnectHelpButton(*button, *this, Dlg);
}

bool TRasDialog::Run(const std::function<void()>& action) {
    return Guarded(Dlg, action);
}

bool TRasDialog::Act(const std::function<void()>& action) {
    const bool done = Run(action);
    Refresh();
    return done;
}

void TRasDialog::OnClick(QAbstractButton* button, std::function<void()> action) {
    // With this as context, Qt drops the connection when the dialog is destroyed.
    connect(button, &QAbstractButton::clicked, this,
            [this, action = std::move(action)] { Act(action); });
}

void SetFieldEnabled(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    QPalette p = field->palette();
    const QPalette& app = QApplication::palette();
    // Without a colour group, setColor writes the active, inactive and disabled colours alike.
    p.setColor(QPalette::Base, enabled ? app.color(QPalette::Base) : app.color(QPalette::Window));
    field->setPalette(p);
}
