#include "ui/RasApplication.h"

#include "ui/Dialogs.h"

#include <QLibraryInfo>
#include <QTranslator>

TRasApplication::TRasApplication(int& argc, char** argv) : QApplication(argc, argv) {
    SetNames();
    InstallRussian();
}

QTranslator* TRasApplication::InstallRussian() {
    // The buttons of the message boxes (Yes, No, Cancel) and the file dialogs
    // come from the toolkit; its own Russian texts make them speak like the
    // rest of the program. Without them the toolkit's English stays.
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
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
