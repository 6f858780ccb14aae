#pragma once
// The user guide in a window of the program itself (fHelp), for a desktop
// that has no web browser to show it: the guide's page in a rich-text
// browser (tbGuide), scrolled to the section asked for. Links inside the
// guide are followed in the window.

#include <QDialog>
#include <QUrl>

#include <functional>

class QTextBrowser;

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent);

    // Shows the guide file of url at its section (the url's fragment).
    void ShowPage(const QUrl& url);
    QTextBrowser* Browser() const { return tbGuide; }

private:
    QTextBrowser* tbGuide = nullptr;
};

// Opens a page in the desktop's browser; false when none opened it.
bool OpenInBrowser(const QUrl& url);
// Replaces the way OpenInBrowser opens a page (tests make it fail); an empty
// function restores the desktop's own opener.
void SetBrowserOpener(std::function<bool(const QUrl&)> opener);

// Shows the guide page in the program's own help window beside parent (one
// window per parent, reused), non-modal, so the user can read and work.
THelpWindow* ShowGuideInWindow(const QUrl& url, QWidget* parent);
