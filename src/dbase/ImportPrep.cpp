#include "dbase/ImportPrep.h"

#include "dbase/dmRas.h"
#include "edit/StepNames.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"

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

void ImportAllPrep(TRaspisaniy& ras, const std::vector<TDbPrep>& rows) {
    TRasEdit step(ras, StepName::ImportTeachers);
    for (const TDbPrep& row : rows)
        ras.SetPrepRec(ImportPrepRec(row));
}
