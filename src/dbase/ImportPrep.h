#pragma once
// The import of teachers from the personnel table ("Добавить", a double click
// and "Добавить все" of the teachers list; tavrilo-cli import --teachers).
// A teacher already present with the row's code is updated in place. Each
// call is one undo step.

#include "dbase/DbRecords.h"
#include "dbase/ImportRows.h"
#include "model/Records.h"

#include <vector>

class TRaspisaniy;
class Tdm_Ras;

// The teacher record of one personnel row.
TPrepRec ImportPrepRec(const TDbPrep& row);
void ImportPrep(TRaspisaniy& ras, const TDbPrep& row);
// "Добавить" and a double click: the current row of the data module's
// personnel table; nothing when it has none (closed or empty).
void ImportCurrentPrep(TRaspisaniy& ras, Tdm_Ras& dm);
// Every row in table order; at a refusal (the teacher capacity) the import
// stops at that row with its message, the rows before it imported. A row
// without a code is left out, and rows whose codes become one code in the
// schedule are one teacher (the later row's fields), each with a warning to
// the schedule's host. Answers the teachers added and updated.
TImportCount ImportAllPrep(TRaspisaniy& ras, const std::vector<TDbPrep>& rows);
