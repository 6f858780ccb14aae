#pragma once
// The institution database commands of the command-line tool, as functions
// that the command registrations call: `db` (the connection and the tables)
// and `import` (teachers, rooms or groups with curricula into a schedule).

#include "model/RaspHost.h"

#include <iosfwd>
#include <optional>
#include <string>

// Where the database is: an SQLite file, a libpq service, or (neither given)
// the settings file's section "bdEducation", failing that the demo database.
// The timeouts always come from that section. A --db or --service given
// with an empty value (an unset shell variable) is refused, never taken for
// "not given".
struct TDbSource {
    std::string DbFile;  // UTF-8 path
    std::string Service; // libpq service name
    bool DbGiven = false;
    bool ServiceGiven = false;
};

// Refuses a source given with an empty name (ERasError).
void CheckDbSource(const TDbSource& source);

// Prints the connection and every table with its row count after its filter.
// Exit code 2 when the database cannot be reached or holds none of the tables.
int DbCommand(const TDbSource& source, bool json, std::ostream& out);

enum class TImportKind { Teachers, Rooms, Group };

struct TImportRequest {
    std::string In;  // schedule read
    std::string Out; // schedule written, only when everything went through
    TDbSource Source;
    TImportKind Kind = TImportKind::Teachers;
    // --group: the speciality code, the study year and period, and the group
    // (none: every group of the speciality, "0000" when it has none).
    std::string KodSuz;
    int YearNum = 0;
    int PerNum = 0;
    std::optional<std::string> KodGr;
};

// Runs the import; every refusal raises an ERasError and nothing is written.
// host: the host of the schedule read (warnings).
int ImportCommand(const TImportRequest& request, TRaspHost& host, std::ostream& out);

// The institution's passport (city and short name, UTF-8) from the database
// the source names; false when the database or its passport table cannot be
// read, which the reports take as a passport they cannot open.
bool ReadPassport(const TDbSource& source, std::string& city, std::string& nameSS);
