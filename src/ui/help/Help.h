#pragma once
// The user guide: one HTML file with a section per window, opened in the
// desktop's browser at the section of the window (or panel) the user is in.
// F1 and every "Справка" button come here.
//
// The guide is looked for where the installation puts it
// (the installation's documentation folder relative to the program, by default
// <program folder>/../share/doc/tavrilo/guide/index.html) and then in the
// source tree the program was built from; when neither holds it, a message
// names the places looked at.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QAbstractButton;
class QWidget;
class TDialogs;

// The places the guide is looked for, in order.
QStringList GuideCandidates();
// The first of the candidates that exists.
std::optional<QString> FindGuide(const QStringList& candidates);
// The address of a section of the guide file.
QUrl GuideUrl(const QString& guidePath, const QString& section);
// Opens the guide at the section through the dialogs object, or says where
// it was looked for.
void ShowHelp(TDialogs& dialogs, const QString& section,
              const QStringList& candidates = GuideCandidates());

// The panels inside windows that have a section of their own (the problems
// panel, the information panel, the import panels of the editors).
const QStringList& HelpPanelSections();
// The section for the focus inside window: the nearest panel with a section of
// its own around focus, otherwise fallback.
QString HelpSectionAt(const QWidget* focus, const QWidget* window, const QString& fallback);

// F1 pressed anywhere in window (and left unhandled by the focused widget)
// opens the guide at section().
void InstallHelpKey(QWidget& window, TDialogs& dialogs, std::function<QString()> section);
// The section of a dialog: the panel around its focus, otherwise its own name.
QString DialogHelpSection(const QWidget& dialog);
// A "Справка" button of a dialog: opens the dialog's own section.
void ConnectHelpButton(QAbstractButton& button, QWidget& dialog, TDialogs& dialogs);
