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

// The warnings of one import, given to the host as one text, a line each:
// one message box in the window. Past the first Shown only their number is
// kept, so that a table of a million repeated rows costs neither the memory
// nor the time of a million messages.
class TImportWarnings {
public:
    static constexpr size_t Shown = 20;

    // make() builds the warning; it is called only while it will be shown.
    template <class TMake> void Add(TMake make) {
        if (Lines.size() < Shown)
            Lines.push_back(make());
        else
            ++More;
    }
    size_t Count() const { return Lines.size() + More; }
    // Nothing when there are none.
    void Give(TRaspHost& host) const;

private:
    std::vector<std::string> Lines;
    size_t More = 0;
};

// What an import of many rows did: the records it added to the schedule and
// those it updated, each counted once, however many rows met in it.
struct TImportCount {
    int Added = 0;
    int Updated = 0;
    int Total() const { return Added + Updated; }
};
