#include "ui/main/RasApplication.h"

#include "ui/main/Dialogs.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TRasApplication::TRasApplication(int& argc, char** argv) : QApplication(argc, argv) {
    SetNames();
    InstallRussian();
}

namespace {

// The catalogues of the toolkit's parts that the program's windows use: the
// widgets with the message boxes, the file and print dialogs (qtbase). The
// other catalogues of the translations folder serve parts the program does
// not use (declarative, multimedia, web engine, ...).
const char* const Catalogues[] = {"qtbase"};

// Texts of the file dialog that the toolkit's catalogues lack: the kinds of
// the entries in the file list.
class TRussianSupplement : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 &&
            qstrcmp(context, "QFileIconProvider") != 0)
            return {};
        static const struct {
            const char* Source;
            const char* Text;
        } texts[] = {{"Folder", "Папка"},    {"File Folder", "Папка"}, {"File", "Файл"},
                     {"%1 File", "Файл %1"}, {"Drive", "Диск"},        {"Shortcut", "Ярлык"},
                     {"Alias", "Псевдоним"}, {"Unknown", "Неизвестно"}};
        for (const auto& t : texts)
            if (qstrcmp(source, t.Source) == 0)
                return QString::fromUtf8(t.Text);
        return {};
    }
};

} // namespace

QList<QTranslator*> TRasApplication::InstallRussian() {
    // The buttons of the message boxes (Yes, No, Cancel) and the file dialogs
    // come from the toolkit; its own Russian texts make them speak like the
    // rest of the program. Without them the toolkit's English stays.
    QList<QTranslator*> installed;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : Catalogues) {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QLatin1String(name) + QStringLiteral("_ru"), folder)) {
            delete t;
            continue;
        }
        installed << t;
    }
    if (installed.isEmpty())
        return installed;
    // The supplement first: the catalogues installed after it are asked first.
    auto* extra = new TRussianSupplement;
    extra->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(extra);
    for (QTranslator* t : installed)
        QCoreApplication::installTranslator(t);
    installed.prepend(extra);
    // Dates (the file list's, the date pickers') and numbers as a Russian
    // user writes them, whatever locale the program was started in.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return installed;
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
