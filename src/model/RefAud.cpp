// Rooms: adding, editing and deleting; a deleted room leaves the possible-room
// lists, while lessons keep its name.

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <string>

// Room changes run inside a TRasEdit, alter the 1-based Aud[1..AudCount] and then rebuild the
// grid; adding and editing re-sort the list before that.
void TRaspisaniy::AddAud(const TAudRec& room) {
    TRasEdit edit(*this, StepName::AddRoom(U8(room.KodAud)), RcLists);
    if (AudCount + 1 > MaxAud)
        throw ERasError("Количество аудиторий НЕ может превышать " + std::to_string(MaxAud));
    if (FindAud(room.KodAud) >= 0)
        throw ERasError("Аудитория " + U8(room.KodAud) + " уже есть в списке");
    Aud[++AudCount] = room;
    SortAud();
    RebuildGrid();
}

void TRaspisaniy::EditAud(const TAudRec& room) {
    TRasEdit edit(*this, StepName::ChangeRoom(U8(room.KodAud)), RcLists);
    const int i = FindAud(room.KodAud);
    // The code is the lookup key, so an edit cannot rename a room; an unknown code replaces
    // nothing.
    if (i >= 0)
        Aud[i] = room;
    SortAud();
    RebuildGrid();
}

void TRaspisaniy::DelAud(std::string_view kodAud) {
    TRasEdit edit(*this, StepName::DeleteRoom(U8(kodAud)), RcLists | RcCurricula);
    const int i = FindAud(kodAud);
    if (i < 0)
        return;
    // Copied first, because the shift below overwrites element i.
    const TStr<10> kod = Aud[i].KodAud;
    // Closing the gap keeps the order, so no sort follows: with AudCount 5 and i 3, room 4 moves
    // to 3 and 5 to 4.
    for (int j = i; j < AudCount; ++j)
        Aud[j] = Aud[j + 1];
    DelPosAudOfAud(kod);
    ForgetRoom(Constraints, kod.View());
    --AudCount;
    RebuildGrid();
}
