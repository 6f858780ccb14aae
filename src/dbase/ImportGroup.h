#pragma once
// The import of one group with its curriculum from the institution database
// ("Импортировать" of the groups list, and tavrilo-cli import --group).
//
// The group takes the speciality, the study period and the group given (no
// group: the speciality has none, and the group is "0000" with no students).
// For every subject of the period, in table order, an earlier copy of the
// subject in that group is dropped with its lessons and the new subject is
// added; its bricks are the planned lessons of the subject (through schedule)
// or as many one-hour lessons as its hours need. The group is added unless it
// exists and its lessons are replaced by the bricks. One undo step.
//
// A subject's short name is the start of its name, numbered where another
// subject of the group has it already. Subjects whose codes become one code
// in the schedule are one subject, the later row's, with a warning to the
// schedule's host naming both; a subject without a code is left out with a
// warning. Everything the import reads comes from one snapshot of the
// database.
//
// Refusals, all before anything changes (the import is whole or not at all):
// a planned lesson of a negative duration or of more hours than the largest
// hour grid (naming the row and the value), the group, subject and lesson
// capacities, and more than 4000 bricks ("Не хватает памяти для учебного
// плана-4000").

#include "dbase/InstitutionDb.h"
#include "model/Records.h"

#include <string>
#include <vector>

class TRaspisaniy;
class Tdm_Ras;

// The import buffer's capacity.
constexpr int MaxImportBricks = 4000;

// The speciality text of a group: the start of the speciality's name and the
// suffix "(год:Y,пер:P)", 30 characters at most (code page 1251).
std::string ImportSuzName(const TDbSuz& suz, const TDbBudPer& per);
// The group record of the import.
TGrRec ImportGrRec(const TDbSuz& suz, const TDbBudPer& per, const TDbGroup* group);
// The subject's number of weeks g: UcNedMax, or 20 when that is above 40 or negative.
int ImportWeeks(const TDbBudPer& per);

void ImportGroup(TRaspisaniy& ras, TInstitutionDb& db, const TDbSuz& suz, const TDbBudPer& per,
                 const TDbGroup* group);
// The same from the current rows of the data module's open group tables
// (tbSuz, tbBudPer, tbGroup): what the groups list's "Импортировать" calls.
// Nothing happens without a current speciality and period.
void ImportCurrentGroup(TRaspisaniy& ras, Tdm_Ras& dm);
