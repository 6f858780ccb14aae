#include "ui/RasApplication.h"

#include "ui/Dialogs.h"

TRasApplication::TRasApplication(int& argc, char** argv) : QApplication(argc, argv) {
    SetNames();
}

void TRasApplication::SetNames() {
    // No display name: the platform would append it to every window title,
    // and the main window's caption is the program's own text. The message
    // boxes carry the program's name themselves.
    setOrganizationName("tavrilo");
    setApplicationName("tavrilo");
}

bool TRasApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        TQtDialogs fallback;
        ShowError(Dlg ? *Dlg : fallback, std::current_exception());
        return false;
    }
}
