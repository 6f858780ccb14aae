#include "ui/help/HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

std::function<bool(const QUrl&)>& BrowserOpener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

} // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("fHelp");
    setWindowTitle("ТАВРИЛО - Руководство пользователя");
    // A window of its own with the usual frame buttons, not a dialog that
    // blocks the one it was opened from.
    setWindowFlags(Qt::Window);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    tbGuide = new QTextBrowser(this);
    tbGuide->setObjectName("tbGuide");
    tbGuide->setOpenLinks(true);
    // Addresses outside the guide's file (the web) are left to the browser,
    // which may still be there for them.
    tbGuide->setOpenExternalLinks(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(tbGuide);
    resize(760, 600);
}

void THelpWindow::ShowPage(const QUrl& url) {
    QUrl page = url;
    page.setFragment(QString());
    if (tbGuide->source() != page)
        tbGuide->setSource(page);
    if (!url.fragment().isEmpty())
        tbGuide->scrollToAnchor(url.fragment());
}

bool OpenInBrowser(const QUrl& url) {
    if (BrowserOpener())
        return BrowserOpener()(url);
    return QDesktopServices::openUrl(url);
}

void SetBrowserOpener(std::function<bool(const QUrl&)> opener) {
    BrowserOpener() = std::move(opener);
}

THelpWindow* ShowGuideInWindow(const QUrl& url, QWidget* parent) {
    THelpWindow* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<THelpWindow*>(top); h && h->parentWidget() == parent)
            w = h;
    if (!w)
        w = new THelpWindow(parent);
    w->ShowPage(url);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
