#pragma once
// The folder of the program's own data: the demo institution database
// (institution.sqlite) and the demo schedules (demo.rsp, empty.rsp, term.rsp).
// An installed program finds it relative to itself (share/tavrilo beside
// bin/), so that an installation under any prefix, or unpacked from the
// package anywhere, finds its own data; a program run from the build tree
// finds the build tree's data folder.

#include <QString>
#include <QStringList>

// The folders looked at, the installed one first.
QStringList DataFolderCandidates();
// The first of them that holds the file; empty when none does.
QString DataFile(const QString& name);
// The folder of the demo schedules; empty when there is none.
QString DemoScheduleFolder();
