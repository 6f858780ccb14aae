/*
 * Brings rooms from database rows into an editing buffer and from there into the schedule.
 * ImportAudRec turns a row into a room, and ImportAudToBuffer collects the new ones in a separate
 * list, which joins the buffer only after the last row has passed. Warnings gather along the way
 * and reach the host at the end, so an import that throws delivers none. MoveAllAudToRas is the
 * separate second stage.
 */
#include "dbase/ImportAud.h"

#include "dbase/ImportRows.h"
#include "dbase/InstitutionDb.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/RaspHost.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// Strips spaces only, so a tab stays. For "  12 " first is 2 and the last non-blank is at 3, which
// gives 2 characters, "12"; a text of blanks alone gives an empty one.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The room's number as stored, without the blanks around it.
std::string StoredNo(const TDbRoom& row) {
    return Trimmed(RowCode(row.NoStored, row.No));
}

std::string RoomWhere(const TDbRoom& row) {
    return "Таблица \"" + std::string(DbTableName(TDbTableId::Aud)) + "\", аудитория \"" +
           StoredNo(row) + "\": ";
}

} // namespace

TAudRec ImportAudRec(const TDbRoom& row, TImportWarnings& warnings) {
    TAudRec a;
    const std::string no = Trimmed(row.No.View());
    a.KodAud = no;
    a.Name = Trimmed(row.Name.View());
    a.Alias = no; // cut to its first 4 characters
    a.V = row.V;
    // VText is filled only when the stored capacity was no number, so it is tested before the sign
    // of V.
    if (!row.VText.empty()) {
        warnings.Add([&] {
            return RoomWhere(row) + "вместимость \"" + row.VText +
                   "\" не число, взята вместимость 0";
        });
        a.V = 0;
    } else if (row.V < 0) {
        warnings.Add([&] {
            return RoomWhere(row) + "вместимость " + std::to_string(row.V) +
                   " меньше нуля, взята вместимость 0";
        });
        a.V = 0;
    }
    return a;
}

int ImportAudToBuffer(const std::vector<TDbRoom>& rows, std::vector<TAudRec>& buffer,
                      TRaspHost* host, int capacity) {
    if (rows.empty())
        throw ERasError(NoRoomsMessage);
    // One pass over the rows with the names seen in a hash set; the buffer is
    // sorted once at the end.
    std::unordered_set<std::string> inBuffer;
    // Holds the names from before the import; repeats among the rows are caught by fromRows.
    for (const TAudRec& a : buffer)
        inBuffer.insert(a.KodAud.Str());
    // The pointers lead into rows, which stays unchanged during the loop.
    std::unordered_map<std::string, const TDbRoom*> fromRows;
    std::vector<TAudRec> added;
    TImportWarnings warnings;
    for (const TDbRoom& row : rows) {
        const TAudRec room = ImportAudRec(row, warnings);
        const std::string key = room.KodAud.Str();
        if (key.empty()) {
            warnings.Add([&] {
                return NoCodeWarning(TDbTableId::Aud,
                                     "назначение \"" + U8(room.Name.View()) + "\"");
            });
            continue;
        }
        // Keys are cut to the field's 10 characters, so stored "ABCDEFGHIJ1" and "ABCDEFGHIJ2"
        // meet here. The warning shows both stored numbers, and the earlier row stays, whereas
        // ImportGroup lets the later subject win.
        if (const auto seen = fromRows.find(key); seen != fromRows.end()) {
            const TDbRoom& first = *seen->second;
            warnings.Add([&] {
                return MergeWarning(TDbTableId::Aud, StoredNo(first), StoredNo(row), key, false);
            });
            continue;
        }
        // Recorded before the buffer check, so a second row with the same name is reported even
        // when the buffer already has that room.
        fromRows.emplace(key, &row);
        if (inBuffer.contains(key))
            continue;
        if (static_cast<int>(added.size()) >= capacity)
            throw ERasError("Количество аудиторий НЕ может превышать " + std::to_string(MaxAud));
        added.push_back(room);
    }
    buffer.insert(buffer.end(), added.begin(), added.end());
    // Being stable, the sort keeps rooms that compare equal in their order, those already in the
    // buffer ahead of the added ones.
    std::stable_sort(buffer.begin(), buffer.end(), [](const TAudRec& x, const TAudRec& y) {
        return CompareRu(x.KodAud, y.KodAud) < 0;
    });
    if (host)
        warnings.Give(*host);
    return static_cast<int>(added.size());
}

int ImportAudFromDb(TInstitutionDb& db, std::vector<TAudRec>& buffer, TRaspHost* host) {
    return ImportAudToBuffer(db.Rooms(), buffer, host);
}

void MoveAllAudToRas(TRaspisaniy& ras, std::vector<TAudRec>& buffer) {
    // Lives until the function returns, so it spans all the additions.
    TRasEdit step(ras, StepName::ImportRooms);
    for (const TAudRec& room : buffer)
        ras.AddAud(room);
    buffer.clear();
}
