#pragma once
// The import of rooms from the rooms table into the rooms editor's buffer
// ("Импорт.." of the rooms editor), and the move of every buffer room into
// the schedule ("Переместить все аудитории из буфера в расписание"; both make
// tavrilo-cli import --rooms).

#include "dbase/DbRecords.h"
#include "dbase/ImportRows.h"
#include "model/Records.h"

#include <climits>
#include <string>
#include <vector>

class TInstitutionDb;
class TRaspHost;
class TRaspisaniy;

// The refusal for a rooms table without rows.
inline constexpr const char* NoRoomsMessage =
    "В базе данных \"ТАВРИЛО\" НЕТ сведений об аудиториях учебного заведения";

// The room of one table row: the name, its first 4 characters as the alias,
// the purpose and the capacity; blanks around the name and the purpose are
// dropped. A capacity that is negative or no number is 0, and the warning
// saying so is added to warnings.
TAudRec ImportAudRec(const TDbRoom& row, TImportWarnings& warnings);
// Adds the rooms of the rows, in table order, to the buffer (kept in name
// order), each name once; a row whose name meets an earlier row's is left
// out, and so is a row without a name, each with a warning to the host (when
// given). Refuses an empty table with NoRoomsMessage, and stops with the
// rooms' capacity message as soon as the rows hold more than capacity rooms
// not in the buffer yet (the buffer then unchanged). Answers the rooms added.
int ImportAudToBuffer(const std::vector<TDbRoom>& rows, std::vector<TAudRec>& buffer,
                      TRaspHost* host = nullptr, int capacity = INT_MAX);
// The same straight from the database's rooms table ("Импорт.." of the rooms
// editor): a table that cannot be read raises its message, the buffer unchanged.
int ImportAudFromDb(TInstitutionDb& db, std::vector<TAudRec>& buffer, TRaspHost* host = nullptr);
// Adds every buffer room to the schedule, first to last, then empties the
// buffer; one undo step. A refused room (a name already in the schedule, the
// room capacity) stops the move with its message: the rooms before it are in
// the schedule and the whole buffer stays as it was.
void MoveAllAudToRas(TRaspisaniy& ras, std::vector<TAudRec>& buffer);
