#pragma once
// The recent schedule files of the file menu: the last eight files opened or
// saved, newest first, kept in the settings file (section "RecentFiles",
// keys "File1" to "File8"), so that the list survives a restart.

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

constexpr int MaxRecentFiles = 8;

// The list as the settings file holds it, newest first, at most eight names.
QStringList LoadRecentFiles();
// Puts path at the front (once: an earlier entry of the same file goes) and
// drops what falls beyond the eighth.
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

// Fills menu with one item per recent file ("mRecentFile1", ... in list
// order), each calling open with its path; an empty list gives one disabled
// item "(нет)".
void FillRecentMenu(QMenu* menu, const std::function<void(const QString&)>& open);
