/*
 * Locates the user guide on disk and opens it at the section that fits where the user is. The F1
 * filter and the help buttons both end in ShowHelp, which takes the first guide file found, adds
 * the section as the URL's fragment and hands it to the dialogs object, or warns with the paths
 * tried. Sections are widget object names, so renaming a panel or dialog also changes the anchor
 * asked for.
 */
#include "ui/help/Help.h"

#include "ui/main/Dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Catches F1 that reaches the window (the focused widget left it unhandled).
class THelpKey : public QObject {
public:
    // The window is the filter's parent and deletes it; the dialogs object is held by reference
    // and must outlive the window.
    THelpKey(QWidget& window, TDialogs& dialogs, std::function<QString()> section)
        : QObject(&window), Dialogs(dialogs), Section(std::move(section)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                // The section is worked out at the key press, so it can follow the current focus.
                // Returning true stops F1 from going further.
                ShowHelp(Dialogs, Section());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TDialogs& Dialogs;
    std::function<QString()> Section;
};

} // namespace

QStringList GuideCandidates() {
    QStringList places;
    // cleanPath folds the ".." away: a program in /opt/t/bin with the default folder yields
    // /opt/t/share/doc/tavrilo/guide/index.html.
    places << QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" +
                              QStringLiteral(TAVRILO_GUIDE_FROM_BIN) + "/index.html");
#ifdef TAVRILO_GUIDE_SOURCE_DIR
    places << QDir::cleanPath(QStringLiteral(TAVRILO_GUIDE_SOURCE_DIR) + "/index.html");
#endif
    return places;
}

std::optional<QString> FindGuide(const QStringList& candidates) {
    // The order of the candidates decides, and isFile() passes over a directory of the same name.
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile())
            return QFileInfo(path).absoluteFilePath();
    return std::nullopt;
}

QUrl GuideUrl(const QString& guidePath, const QString& section) {
    QUrl url = QUrl::fromLocalFile(guidePath);
    // Without a section the URL gets no fragment and points to the guide as a whole.
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}

void ShowHelp(TDialogs& dialogs, const QString& section, const QStringList& candidates) {
    const std::optional<QString> guide = FindGuide(candidates);
    if (!guide) {
        dialogs.Warning("Руководство пользователя не найдено. Оно искалось здесь:\n" +
                        candidates.join('\n'));
        return;
    }
    dialogs.OpenHelp(GuideUrl(*guide, section));
}

const QStringList& HelpPanelSections() {
    static const QStringList panels = {"dkProblems", "GBEdit", "pImport", "pTavrilo", "pBufer"};
    return panels;
}

QString HelpSectionAt(const QWidget* focus, const QWidget* window, const QString& fallback) {
    // The walk goes from the focus up through its parents and stops before window itself. A field
    // inside pBufer yields "pBufer"; a null focus yields the fallback at once.
    for (const QWidget* w = focus; w && w != window; w = w->parentWidget())
        if (HelpPanelSections().contains(w->objectName()))
            return w->objectName();
    return fallback;
}

void InstallHelpKey(QWidget& window, TDialogs& dialogs, std::function<QString()> section) {
    window.installEventFilter(new THelpKey(window, dialogs, std::move(section)));
}

QString DialogHelpSection(const QWidget& dialog) {
    return HelpSectionAt(dialog.focusWidget(), &dialog, dialog.objectName());
}

void ConnectHelpButton(QAbstractButton& button, QWidget& dialog, TDialogs& dialogs) {
    // With the dialog as context, the connection ends when the dialog is destroyed, so the
    // captured reference is not used after that.
    QObject::connect(&button, &QAbstractButton::clicked, &dialog,
                     [&dialog, &dialogs] { ShowHelp(dialogs, dialog.objectName()); });
}
