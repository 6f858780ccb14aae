#pragma once
// Every message box, file dialog and modal run of a dialog goes through one
// object, so that tests can answer them from a script. The window holds it.

#include "model/RaspHost.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <optional>

class QDialog;

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // An error box with the message of a refused operation.
    virtual void Error(const QString& text) = 0;
    // A warning box: the operation went through, but the user must know
    // (a schedule file that ended early). Without its own box, an error box.
    virtual void Warning(const QString& text) { Error(text); }
    virtual bool ConfirmOkCancel(const QString& text) = 0;
    virtual TAnswer AskYesNoCancel(const QString& text) = 0;
    // A question answered by one of its own buttons (captions in order, the
    // last one the cancelling one): the index of the button chosen; the last
    // index when the box is closed otherwise.
    virtual int Choose(const QString& text, const QStringList& buttons);
    // A file chosen in an open or save dialog; nothing when the user cancels.
    virtual std::optional<QString> OpenFileName(const QString& title, const QString& filter,
                                                const QString& preset) = 0;
    virtual std::optional<QString> SaveFileName(const QString& title, const QString& filter,
                                                const QString& preset) = 0;
    // Runs a dialog modally and answers its result code.
    virtual int Exec(QDialog& dialog) = 0;
    // An input box: the text typed, or the preset when the box is cancelled.
    virtual QString InputBox(const QString& caption, const QString& prompt, const QString& preset);
    // Opens a page of the user guide (a local file with its section) in the
    // desktop's browser, or in the program's own help window when no browser
    // opens it.
    virtual void OpenHelp(const QUrl& url) = 0;
};

// The real message boxes and file dialogs.
class TQtDialogs : public TDialogs {
public:
    void Error(const QString& text) override;
    void Warning(const QString& text) override;
    bool ConfirmOkCancel(const QString& text) override;
    TAnswer AskYesNoCancel(const QString& text) override;
    std::optional<QString> OpenFileName(const QString& title, const QString& filter,
                                        const QString& preset) override;
    std::optional<QString> SaveFileName(const QString& title, const QString& filter,
                                        const QString& preset) override;
    int Exec(QDialog& dialog) override;
    void OpenHelp(const QUrl& url) override;
};

// The program's error handler: shows the error that ended a command (an
// ERasError, or any other standard exception) through the dialogs object.
void ShowError(TDialogs& dialogs, std::exception_ptr error);

// Runs one command under the error handler: an error stops the command, its
// message appears in an error box and the caller carries on. Answers whether
// the command completed.
template <class F> bool Guarded(TDialogs& dialogs, F&& command) {
    try {
        command();
        return true;
    } catch (...) {
        ShowError(dialogs, std::current_exception());
        return false;
    }
}
