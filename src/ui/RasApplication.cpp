#include "ui/RasApplication.h"

#include "ui/Dialogs.h"

TRasApplication::TRasApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName("tavrilo");
    setApplicationName("tavrilo");
    setApplicationDisplayName("ТАВРИЛО");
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
