#pragma once
// The import of rooms from the rooms table into the rooms editor's buffer
// ("Импорт.." of the rooms editor), and the move of every buffer room into
// the schedule ("Переместить все аудитории из буфера в расписание"; both make
// tavrilo-cli import --rooms).

#include "dbase/DbRecords.h"
#include "model/Records.h"

#include <vector>

class TInstitutionDb;
class TRaspisaniy;

// The refusal for a rooms table without rows.
inline constexpr const char* NoRoomsMessage =
    "В базе данных \"ТАВРИЛО\" НЕТ сведений об аудиториях учебного заведения";

// The room of one table row: the name, its first 4 characters as the alias,
// the purpose and the capacity.
TAudRec ImportAudRec(const TDbRoom& row);
// Adds the rooms of the rows, in table order, to the buffer (kept in name
// order), each name once. Refuses an empty table with NoRoomsMessage.
void ImportAudToBuffer(const std::vector<TDbRoom>& rows, std::vector<TAudRec>& buffer);
// The same straight from the database's rooms table ("Импорт.." of the rooms
// editor): a table that cannot be read raises its message, the buffer unchanged.
void ImportAudFromDb(TInstitutionDb& db, std::vector<TAudRec>& buffer);
// Adds every buffer room to the schedule, first to last, then empties the
// buffer; one undo step. A refused room (a name already in the schedule, the
// room capacity) stops the move with its message: the rooms before it are in
// the schedule and the whole buffer stays as it was.
void MoveAllAudToRas(TRaspisaniy& ras, std::vector<TAudRec>& buffer);
