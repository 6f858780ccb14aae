/*
 * Shows messages, questions and file choosers as modal Qt boxes over the active window, and turns
 * a caught exception into an error box. ShowError works through whichever TDialogs object it is
 * given, so the text of an exception takes the same route as other errors. Dismissing a box is an
 * ordinary result, which each method reports in its own way: false, Cancel, no value or the
 * unchanged preset.
 */
#include "ui/Dialogs.h"

#include "model/ERasError.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <stdexcept>

namespace {

QWidget* ActiveParent() {
    return QApplication::activeWindow();
}

const QString BoxTitle = QStringLiteral("ТАВРИЛО");

} // namespace

// The pointer must hold an exception, because rethrowing a null one is undefined. Anything not
// derived from the two caught types passes on to the caller.
void ShowError(TDialogs& dialogs, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ERasError& e) {
        dialogs.Error(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        // Not a refusal of an operation but a fault (memory, file system): the
        // command stops the same way, with what the library said.
        dialogs.Error(QString::fromUtf8(e.what()));
    }
}

void TQtDialogs::Error(const QString& text) {
    QMessageBox::critical(ActiveParent(), BoxTitle, text);
}

// Cancel is the default button, so pressing Enter at once does not confirm.
bool TQtDialogs::ConfirmOkCancel(const QString& text) {
    return QMessageBox::question(ActiveParent(), BoxTitle, text,
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

TAnswer TQtDialogs::AskYesNoCancel(const QString& text) {
    const auto b = QMessageBox::question(ActiveParent(), BoxTitle, text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::Yes);
    if (b == QMessageBox::Yes)
        return TAnswer::Yes;
    if (b == QMessageBox::No)
        return TAnswer::No;
    // Closing the box with Escape also lands here, as Cancel is its escape button.
    return TAnswer::Cancel;
}

std::optional<QString> TQtDialogs::OpenFileName(const QString& title, const QString& filter,
                                                const QString& preset) {
    QFileDialog d(ActiveParent(), title, preset, filter);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix("rsp");
    if (!preset.isEmpty())
        d.selectFile(preset);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

std::optional<QString> TQtDialogs::SaveFileName(const QString& title, const QString& filter,
                                                const QString& preset) {
    QFileDialog d(ActiveParent(), title, preset, filter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "plan" becomes "plan.rsp".
    d.setDefaultSuffix("rsp");
    d.selectFile(preset.isEmpty() ? QStringLiteral("Неизвестный") : preset);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

int TQtDialogs::Exec(QDialog& dialog) {
    return dialog.exec();
}

// Cancelling returns the preset, so the caller cannot tell it from accepting the preset unchanged;
// OK on a cleared field returns an empty string.
QString TDialogs::InputBox(const QString& caption, const QString& prompt, const QString& preset) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(ActiveParent(), caption, prompt, QLineEdit::Normal, preset, &ok);
    return ok ? text : preset;
}
