#include "load/PredNagr.h"

#include "load/CheckedMath.h"
#include "model/Raspisaniy.h"

#include <algorithm>

namespace {

// v of one cycle scaled to the subject's whole run (multiplication first).
int Scaled(int v, int ned, int nedCount) {
    return CheckedMul(v, ned) / std::max(1, nedCount);
}

} // namespace

TPredNagr PredNagr(const TRaspisaniy& ras, std::string_view gr, std::string_view kod) {
    TPredRec key;
    key.Gr = gr;
    key.Kod = kod;
    const int p = ras.FindPred(key);

    TPredNagr r;
    r.Ned = p < 0 ? 0 : ras.Pred[p].Ned;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (!(z.Gr == key.Gr && z.Pred == key.Kod))
            continue;
        if (z.Pg == 1) {
            AddTo(r.HourZan1, z.Hours);
            AddTo(r.KolZan1, 1);
        }
        AddTo(z.Prep.Empty() ? r.HourNoPrep1 : r.HourPrep1, z.Hours);
        r.MaxPg = std::max(r.MaxPg, z.Pg);
    }
    if (ras.Typical) {
        r.HourZan = Scaled(r.HourZan1, r.Ned, ras.NedCount);
        r.KolZan = Scaled(r.KolZan1, r.Ned, ras.NedCount);
        r.HourPrep = Scaled(r.HourPrep1, r.Ned, ras.NedCount);
        r.HourNoPrep = Scaled(r.HourNoPrep1, r.Ned, ras.NedCount);
        for (int k = 1; k <= ras.DopZanCount(); ++k) {
            const TZanRec& z = ras.DopZan[k];
            if (!(z.Gr == key.Gr && z.Pred == key.Kod))
                continue;
            if (z.Pg == 1) {
                AddTo(r.HourDop, z.Hours);
                AddTo(r.KolDop, 1);
            }
            AddTo(z.Prep.Empty() ? r.HourDopNoPrep : r.HourDopPrep, z.Hours);
        }
    } else {
        r.HourZan = r.HourZan1;
        r.KolZan = r.KolZan1;
        r.HourPrep = r.HourPrep1;
        r.HourNoPrep = r.HourNoPrep1;
    }
    r.HourAll = CheckedAdd(r.HourZan, r.HourDop);
    r.KolAll = CheckedAdd(r.KolZan, r.KolDop);
    return r;
}
