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
// The path the open dialog starts at. A newcomer (no file opened or saved yet,
// so no recent files) with the new schedule of the start (not on disk, in the
// folder of new schedules) gets the demo schedule in its folder, so that the
// first try finds a filled timetable; otherwise as DialogStart.
QString OpenDialogStart(const QString& currentFile, bool anyRecentFile);
// The path the save dialog starts at: as DialogStart, but the folder of new
// schedules when the current file's folder cannot be written (a demo schedule
// opened from the installation's read-only folder).
QString SaveDialogStart(const QString& currentFile);
