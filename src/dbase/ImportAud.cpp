#include "dbase/ImportAud.h"

#include "dbase/InstitutionDb.h"
#include "edit/StepNames.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/TextUtil.h"

#include <algorithm>

TAudRec ImportAudRec(const TDbRoom& row) {
    TAudRec a;
    a.KodAud = row.No.View();
    a.Name = row.Name.View();
    a.V = row.V;
    a.Alias = row.No.View(); // cut to its first 4 characters
    return a;
}

void ImportAudToBuffer(const std::vector<TDbRoom>& rows, std::vector<TAudRec>& buffer) {
    if (rows.empty())
        throw ERasError(NoRoomsMessage);
    for (const TDbRoom& row : rows) {
        const TAudRec room = ImportAudRec(row);
        const bool present = std::any_of(buffer.begin(), buffer.end(),
                                         [&](const TAudRec& a) { return a.KodAud == room.KodAud; });
        if (present)
            continue;
        auto at = std::upper_bound(
            buffer.begin(), buffer.end(), room,
            [](const TAudRec& x, const TAudRec& y) { return CompareRu(x.KodAud, y.KodAud) < 0; });
        buffer.insert(at, room);
    }
}

void ImportAudFromDb(TInstitutionDb& db, std::vector<TAudRec>& buffer) {
    ImportAudToBuffer(db.Rooms(), buffer);
}

void MoveAllAudToRas(TRaspisaniy& ras, std::vector<TAudRec>& buffer) {
    TRasEdit step(ras, StepName::ImportRooms);
    for (const TAudRec& room : buffer)
        ras.AddAud(room);
    buffer.clear();
}
