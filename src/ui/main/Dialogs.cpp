/*
 * Puts the program's questions, messages and file choices on screen as modal Qt boxes, each
 * parented to the window active at that moment. An error caught by Guarded comes to ShowError,
 * which turns it into text for whichever dialogs object it was given. The open and save dialogs
 * share one preparation step and answer nullopt on cancel. Choose and InputBox belong to the base
 * class, so a dialogs object that doesn't override them shows real boxes too.
 */
#include "ui/main/Dialogs.h"

#include "model/ERasError.h"
#include "ui/help/HelpWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <stdexcept>
#include <utility>

namespace {

// Null when no window of the program is active; the box then opens without a parent.
QWidget* ActiveParent() {
    return QApplication::activeWindow();
}

const QString BoxTitle = QStringLiteral("ТАВРИЛО");

// The file list of a file dialog with its dates in the program's locale (Russian
// month names and order); the toolkit writes them in the locale the program
// was started in.
class TLocalDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        // Column 3 of QFileSystemModel is the modification date. Other columns and roles, and a
        // row without a path, keep the model's own answer.
        if (role == Qt::DisplayRole && index.column() == 3) {
            const QString path =
                QIdentityProxyModel::data(index, QFileSystemModel::FilePathRole).toString();
            if (!path.isEmpty())
                return QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The toolkit's own dialog, which speaks the program's language.
void Prepare(QFileDialog& d) {
    // Set before the other properties, since it decides which dialog they apply to; a native
    // dialog would not use the proxy model below. The dialog is the proxy's parent and deletes it.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setProxyModel(new TLocalDates(&d));
    // A name typed without a suffix gets this one when saving: "plan" comes back as "plan.rsp".
    d.setDefaultSuffix("rsp");
}

} // namespace

// Rethrows the stored exception so that the catch clauses can sort it by type; error must
// therefore hold one. Anything not derived from std::exception passes on to the caller. The
// message is read as UTF-8.
void ShowError(TDialogs& dialogs, std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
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

void TQtDialogs::Warning(const QString& text) {
    QMessageBox::warning(ActiveParent(), BoxTitle, text);
}

// Cancel is the default button, so Enter pressed at once, Escape or closing the box all answer
// false.
bool TQtDialogs::ConfirmOkCancel(const QString& text) {
    return QMessageBox::question(ActiveParent(), BoxTitle, text,
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

// Yes is the default here, while Escape or closing the box counts as Cancel, not as No.
TAnswer TQtDialogs::AskYesNoCancel(const QString& text) {
    const auto b = QMessageBox::question(ActiveParent(), BoxTitle, text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::Yes);
    if (b == QMessageBox::Yes)
        return TAnswer::Yes;
    if (b == QMessageBox::No)
        return TAnswer::No;
    return TAnswer::Cancel;
}

std::optional<QString> TQtDialogs::OpenFileName(const QString& title, const QString& filter,
                                                const QString& preset) {
    // Opens in the folder of the preset file, with its name selected.
    QFileDialog d(ActiveParent(), title, QFileInfo(preset).absolutePath(), filter);
    Prepare(d);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    if (!preset.isEmpty())
        d.selectFile(preset);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

std::optional<QString> TQtDialogs::SaveFileName(const QString& title, const QString& filter,
                                                const QString& preset) {
    QFileDialog d(ActiveParent(), title, QFileInfo(preset).absolutePath(), filter);
    Prepare(d);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.selectFile(preset.isEmpty() ? QStringLiteral("Неизвестный") : preset);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

int TQtDialogs::Exec(QDialog& dialog) {
    return dialog.exec();
}

void TQtDialogs::OpenHelp(const QUrl& url) {
    // Without a browser the guide is shown in the program's own window.
    if (!OpenInBrowser(url))
        ShowGuideInWindow(url, ActiveParent());
}

// With three captions the first two accept and the third rejects, giving 0, 1 or 2. The last is
// also the escape button, so closing the box gives 2. An empty list gives -1.
int TDialogs::Choose(const QString& text, const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, BoxTitle, text, QMessageBox::NoButton, ActiveParent());
    QList<QAbstractButton*> added;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const bool last = i + 1 == buttons.size();
        added << box.addButton(buttons[i],
                               last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (!added.isEmpty())
        box.setEscapeButton(added.last());
    box.exec();
    const auto chosen = added.indexOf(box.clickedButton());
    return chosen < 0 ? static_cast<int>(buttons.size()) - 1 : static_cast<int>(chosen);
}

// A cancelled box and an unchanged preset give the same result, so the caller can't tell them
// apart; a text cleared and accepted comes back empty.
QString TDialogs::InputBox(const QString& caption, const QString& prompt, const QString& preset) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(ActiveParent(), caption, prompt, QLineEdit::Normal, preset, &ok);
    return ok ? text : preset;
}
