#include "dbase/ImportGroup.h"

#include "dbase/dmRas.h"
#include "edit/StepNames.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"

#include <algorithm>

std::string ImportSuzName(const TDbSuz& suz, const TDbBudPer& per) {
    const std::string suffix =
        Cp("(год:" + std::to_string(per.YearNum) + ",пер:" + std::to_string(per.PerNum) + ")");
    const int room = std::max(0, TGrRec{}.SuzName.Capacity - static_cast<int>(suffix.size()));
    return suz.NameSuz.Str().substr(0, room) + suffix;
}

TGrRec ImportGrRec(const TDbSuz& suz, const TDbBudPer& per, const TDbGroup* group) {
    TGrRec g;
    if (group) {
        g.Name = group->KodGr.View();
        g.PeapCount = group->PeapCount;
    } else {
        g.Name = "0000";
        g.PeapCount = 0;
    }
    g.SuzName = ImportSuzName(suz, per);
    g.SuzKod = suz.KodSuz.View();
    return g;
}

int ImportWeeks(const TDbBudPer& per) {
    const int g = per.UcNedMax;
    return (g > MaxNed || g < 0) ? 20 : g;
}

namespace {

// One subject of the period with what its bricks are made of.
struct TImportSubject {
    TDbPredPer Row;
    std::vector<TDbPlanZan> Planned; // through schedule only
};

// Number of one-hour bricks and the week count of a subject.
struct TBrickPlan {
    int Ned = 0;
    int Count = 0;
};

TBrickPlan PlanBricks(const TRaspisaniy& ras, int weeks, int hours) {
    TBrickPlan plan;
    if (ras.Typical) {
        plan.Ned = weeks;
        // Hours per cycle of the typical week set, rounded up. A subject with
        // fewer weeks than the grid has still runs in one cycle.
        const int cycles = std::max(1, weeks / std::max(1, ras.NedCount));
        plan.Count = hours <= 0 ? 0 : (hours + cycles - 1) / cycles;
    } else {
        plan.Ned = std::min(weeks, ras.NedCount);
        plan.Count = hours;
    }
    return plan;
}

class TBrickBuffer {
public:
    void Add(const TZanRec& z) {
        if (static_cast<int>(Bricks.size()) >= MaxImportBricks)
            throw ERasError("Не хватает памяти для учебного плана-" +
                            std::to_string(Bricks.size()));
        Bricks.push_back(z);
    }
    const std::vector<TZanRec>& All() const { return Bricks; }

private:
    std::vector<TZanRec> Bricks;
};

TZanRec Brick(const TGrRec& group, const TPredRec& subject, int num, int hours) {
    TZanRec z;
    z.Gr = group.Name;
    z.Pred = subject.Kod;
    z.Num = num;
    z.Hours = hours;
    z.TZ = Cp("Зан");
    z.Pg = 1;
    return z;
}

} // namespace

void ImportGroup(TRaspisaniy& ras, TInstitutionDb& db, const TDbSuz& suz, const TDbBudPer& per,
                 const TDbGroup* group) {
    // Everything is read before anything changes, so a table that cannot be
    // read leaves the schedule as it was.
    std::vector<TImportSubject> subjects;
    for (const TDbPredPer& row : db.PredPer(per.KodSuz, per.YearNum, per.PerNum)) {
        TImportSubject s{row, {}};
        if (!ras.Typical)
            s.Planned = db.PlanZan(row.KodSp, row.KodPred);
        subjects.push_back(std::move(s));
    }

    TRasEdit step(ras, StepName::ImportGroups);
    const TGrRec gr = ImportGrRec(suz, per, group);
    const int weeks = ImportWeeks(per);
    TBrickBuffer buffer;
    for (const TImportSubject& s : subjects) {
        TPredRec p;
        p.Gr = gr.Name;
        p.Kod = s.Row.KodPred.View();
        p.Name = s.Row.NamePred.View();
        p.Alias = p.Name.View();
        const TBrickPlan plan = PlanBricks(ras, weeks, s.Row.Hour);
        p.Ned = plan.Ned;
        ras.DelPred(p);
        ras.AddPred(p);
        if (!s.Planned.empty()) {
            for (const TDbPlanZan& lesson : s.Planned)
                buffer.Add(Brick(gr, p, lesson.KodZan, lesson.Hour));
        } else {
            for (int n = 1; n <= plan.Count; ++n)
                buffer.Add(Brick(gr, p, n, 1));
        }
    }
    ras.ImportGr(gr, buffer.All());
}

void ImportCurrentGroup(TRaspisaniy& ras, Tdm_Ras& dm) {
    const TDbSuz* suz = dm.tbSuz.Current();
    const TDbBudPer* per = dm.tbBudPer.Current();
    if (!suz || !per)
        return;
    ImportGroup(ras, dm.Db(), *suz, *per, dm.tbGroup.Current());
}
