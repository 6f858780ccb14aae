#pragma once
// Where schedule files go when nobody has said: the folder of new schedules
// and the place a file dialog opens at.

#include <QString>

// Whether a file can be made in the folder (tried, not guessed from the
// permission bits).
bool FolderWritable(const QString& dir);
// The program's own folder when it can be written (a copy unpacked by the
// user), otherwise the user's documents folder (an installed program).
QString NewScheduleFolder(const QString& programDir);
QString NewScheduleFolder();
// The path a file dialog opens at: the current file, in its own folder when
// that folder exists, else the same name in the folder of new schedules.
QString DialogStart(const QString& currentFile);
