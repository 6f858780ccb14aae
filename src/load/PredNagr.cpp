#include "load/PredNagr.h"
#include "load/StreamView.h"

#include "load/CheckedMath.h"
#include "load/TextKeys.h"
#include "model/Raspisaniy.h"

#include <algorithm>
#include <unordered_map>

namespace {

// v of one cycle scaled to the subject's whole run (multiplication first).
int Scaled(int v, int ned, int nedCount) {
    // Dividing first would lose more: 3 hours over 17 weeks in a cycle of 2 give 51 / 2 = 25, not
    // 1 * 17. The lower bound of 1 prevents division by zero.
    return CheckedMul(v, ned) / std::max(1, nedCount);
}

bool Taught(const TRaspisaniy& ras, const TZanRec& z) {
    return !CountedTeacher(ras, z).Empty();
}

// taught: the lesson has a teacher (a stream lesson its stream's).
void AddMain(TPredNagr& r, const TZanRec& z, bool taught) {
    if (z.Pg == 1) {
        AddTo(r.HourZan1, z.Hours);
        AddTo(r.KolZan1, 1);
    }
    AddTo(taught ? r.HourPrep1 : r.HourNoPrep1, z.Hours);
    r.MaxPg = std::max(r.MaxPg, z.Pg);
}

// Additional lessons count in typical schedules only.
void AddDop(TPredNagr& r, const TZanRec& z, bool taught) {
    if (z.Pg == 1) {
        AddTo(r.HourDop, z.Hours);
        AddTo(r.KolDop, 1);
    }
    AddTo(taught ? r.HourDopPrep : r.HourDopNoPrep, z.Hours);
}

// The scaled fields and the totals from the summed ones.
void Finish(const TRaspisaniy& ras, TPredNagr& r) {
    // Each field is rounded down on its own, so parts may fall short of the whole: 1 and 1 hour at
    // 3 weeks per cycle of 2 give 1 + 1, while 2 hours give 3. Additional hours are not scaled.
    if (ras.Typical) {
        r.HourZan = Scaled(r.HourZan1, r.Ned, ras.NedCount);
        r.KolZan = Scaled(r.KolZan1, r.Ned, ras.NedCount);
        r.HourPrep = Scaled(r.HourPrep1, r.Ned, ras.NedCount);
        r.HourNoPrep = Scaled(r.HourNoPrep1, r.Ned, ras.NedCount);
    } else {
        r.HourZan = r.HourZan1;
        r.KolZan = r.KolZan1;
        r.HourPrep = r.HourPrep1;
        r.HourNoPrep = r.HourNoPrep1;
    }
    r.HourAll = CheckedAdd(r.HourZan, r.HourDop);
    r.KolAll = CheckedAdd(r.KolZan, r.KolDop);
}

} // namespace

TPredNagr PredNagr(const TRaspisaniy& ras, std::string_view gr, std::string_view kod) {
    TPredRec key;
    key.Gr = gr;
    key.Kod = kod;
    const int p = ras.FindPred(key);

    TPredNagr r;
    r.Ned = p < 0 ? 0 : ras.Pred[p].Ned;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (ras.Zan[k].Gr == key.Gr && ras.Zan[k].Pred == key.Kod)
            AddMain(r, ras.Zan[k], Taught(ras, ras.Zan[k]));
    if (ras.Typical)
        for (int k = 1; k <= ras.DopZanCount(); ++k)
            if (ras.DopZan[k].Gr == key.Gr && ras.DopZan[k].Pred == key.Kod)
                AddDop(r, ras.DopZan[k], Taught(ras, ras.DopZan[k]));
    Finish(ras, r);
    return r;
}

std::vector<TPredNagr> PredNagrAll(const TRaspisaniy& ras) {
    // Each lesson adds to the first record of its key; records with an equal
    // key take the first one's figures, as the lookup by key gives them.
    std::unordered_map<TGrPredKey, int, TPackedHash> first;
    for (int p = 1; p <= ras.PredCount; ++p)
        first.emplace(GrPredKey(ras.Pred[p].Gr, ras.Pred[p].Kod), p);
    std::vector<TPredNagr> all(static_cast<size_t>(ras.PredCount) + 1);
    auto owner = [&](const TZanRec& z) -> TPredNagr* {
        auto it = first.find(GrPredKey(z.Gr, z.Pred));
        return it == first.end() ? nullptr : &all[static_cast<size_t>(it->second)];
    };
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (TPredNagr* r = owner(ras.Zan[k]))
            AddMain(*r, ras.Zan[k], Taught(ras, ras.Zan[k]));
    if (ras.Typical)
        for (int k = 1; k <= ras.DopZanCount(); ++k)
            if (TPredNagr* r = owner(ras.DopZan[k]))
                AddDop(*r, ras.DopZan[k], Taught(ras, ras.DopZan[k]));
    for (int p = 1; p <= ras.PredCount; ++p) {
        const int f = first.at(GrPredKey(ras.Pred[p].Gr, ras.Pred[p].Kod));
        TPredNagr& r = all[static_cast<size_t>(p)];
        if (f != p) {
            r = all[static_cast<size_t>(f)];
            continue;
        }
        r.Ned = ras.Pred[p].Ned;
        Finish(ras, r);
    }
    return all;
}
