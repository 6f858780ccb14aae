/*
 * Turns personnel rows into teacher records and writes them into the schedule through SetPrepRec.
 * The single-row and whole-table imports share one conversion, and both open a TRasEdit first. The
 * whole-table import also compares codes as converted for the schedule, so it can warn about rows
 * that meet there and count each teacher once.
 */
#include "dbase/ImportPrep.h"

#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <map>
#include <string>

TPrepRec ImportPrepRec(const TDbPrep& row) {
    TPrepRec t;
    t.Kod = row.KodL.View();
    t.Fam = row.F.View();
    t.Imya = row.I.View();
    t.Otch = row.O.View();
    t.Alias = row.KodL.View(); // cut to its first 5 characters
    t.Kat = row.Kategory.View();
    t.Preds = row.Predmet.View();
    return t;
}

void ImportPrep(TRaspisaniy& ras, const TDbPrep& row) {
    TRasEdit step(ras, StepName::ImportTeachers);
    ras.SetPrepRec(ImportPrepRec(row));
}

void ImportCurrentPrep(TRaspisaniy& ras, Tdm_Ras& dm) {
    if (const TDbPrep* row = dm.tbPrep.Current())
        ImportPrep(ras, *row);
}

TImportCount ImportAllPrep(TRaspisaniy& ras, const std::vector<TDbPrep>& rows) {
    TRasEdit step(ras, StepName::ImportTeachers);
    TImportCount count;
    TImportWarnings warnings;
    // Keyed by the converted code, because two different database codes may be equal after the
    // cut. The pointers refer into rows, which stays unchanged throughout the loop.
    std::map<std::string, const TDbPrep*> seen; // by the code in the schedule
    for (const TDbPrep& row : rows) {
        const TPrepRec teacher = ImportPrepRec(row);
        if (teacher.Kod.Empty()) {
            const std::string name = row.F.Str() + " " + row.I.Str() + " " + row.O.Str();
            warnings.Add([&] { return NoCodeWarning(TDbTableId::Prep, U8(name)); });
            continue;
        }
        const auto [at, fresh] = seen.try_emplace(teacher.Kod.Str(), &row);
        if (!fresh) {
            const TDbPrep& first = *at->second;
            warnings.Add([&] {
                return MergeWarning(TDbTableId::Prep, RowCode(first.KodLStored, first.KodL),
                                    RowCode(row.KodLStored, row.KodL), teacher.Kod, true);
            });
            // The warning for a third row then names the second, whose fields are the ones being
            // replaced. A repeated row raises neither counter: three rows with two distinct codes
            // give a Total of 2.
            at->second = &row;
        } else if (ras.FindPrep(teacher.Kod) >= 0) {
            ++count.Updated;
        } else {
            ++count.Added;
        }
        ras.SetPrepRec(teacher);
    }
    warnings.Give(ras.GetHost());
    return count;
}
