#pragma once
// What the imports say about the rows they read: the name of a row in a
// message, and the warning for two rows whose codes become one key in the
// schedule. A code is cut to its field and turned into code page 1251 (a
// letter the code page lacks becomes '?') only when it is written into the
// schedule, so codes that differ in the database may meet there.

#include "dbase/InstitutionDb.h"

#include <string>
#include <string_view>
#include <vector>

class TRaspHost;

// A row's code for a message (UTF-8): as stored, or the record's field when
// the record was made by hand.
std::string RowCode(const std::string& stored, std::string_view cp1251);

// The warning that the rows with the codes first and second (UTF-8, as
// stored) of the table become the one record key (code page 1251) in the
// schedule; keptLast tells whether the later row is what the schedule keeps.
std::string MergeWarning(TDbTableId table, const std::string& first, const std::string& second,
                         std::string_view key, bool keptLast);

// The warning for a row without a code, which no import can take.
std::string NoCodeWarning(TDbTableId table, const std::string& row);

// Gives the host the warnings of one import as one text, a line each
// (nothing when there are none): one message box in the window.
void WarnAll(TRaspHost& host, const std::vector<std::string>& warnings);

// What an import of many rows did: the records it added to the schedule and
// those it updated, each counted once, however many rows met in it.
struct TImportCount {
    int Added = 0;
    int Updated = 0;
    int Total() const { return Added + Updated; }
};
