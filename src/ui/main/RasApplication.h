#pragma once
// The application object with the program's error handler: an error that
// escapes an event handler (a command, a dialog's button) ends that event,
// its message appears in an error box and the program carries on.

#include <QApplication>
#include <QList>

class QTranslator;
class TDialogs;

class TRasApplication : public QApplication {
public:
    TRasApplication(int& argc, char** argv);

    // The names under which the settings file is kept (organization and
    // application "tavrilo").
    static void SetNames();
    // Installs the toolkit's Russian texts that the program's dialogs use, the
    // few the toolkit's catalogues lack, and the Russian locale for dates and
    // numbers; answers the translators installed (none when the toolkit's
    // catalogues are not installed).
    static QList<QTranslator*> InstallRussian();

    // The dialogs object that shows the errors; the real message boxes until set.
    void SetDialogs(TDialogs* dialogs) { Dlg = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TDialogs* Dlg = nullptr;
};
