#pragma once
// What the program says about itself: its version (the project's version,
// set in one place), its licence, and the libraries it is built on with the
// versions found at run time (and at build time where the two may differ).

#include <QString>

#include <vector>

QString ProgramVersion();
QString ProgramLicence();

struct TLibraryInfo {
    QString Name;
    QString Version; // empty: not found on this machine
    QString Licence;
    QString Use; // what the program uses it for
};

std::vector<TLibraryInfo> UsedLibraries();
