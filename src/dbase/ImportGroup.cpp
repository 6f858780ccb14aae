#include "dbase/ImportGroup.h"

#include "dbase/ImportRows.h"
#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <algorithm>
#include <map>
#include <set>

std::string ImportSuzName(const TDbSuz& suz, const TDbBudPer& per) {
    const std::string suffix =
        Cp("(год:" + std::to_string(per.YearNum) + ",пер:" + std::to_string(per.PerNum) + ")");
    // The speciality name is cut rather than the suffix, so the year and period stay readable. For
    // year 1 and period 2 the suffix takes 13 bytes in code page 1251, and the name gets the rest
    // of the field.
    const int room = std::max(0, TGrRec{}.SuzName.Capacity - static_cast<int>(suffix.size()));
    return suz.NameSuz.Str().substr(0, room) + suffix;
}

TGrRec ImportGrRec(const TDbSuz& suz, const TDbBudPer& per, const TDbGroup* group) {
    TGrRec g;
    if (group) {
        g.Name = group->KodGr.View();
        g.PeapCount = group->PeapCount;
    } else {
        // Without a group row the import still goes on, under this placeholder name and with no
        // people.
        g.Name = "0000";
        g.PeapCount = 0;
    }
    g.SuzName = ImportSuzName(suz, per);
    g.SuzKod = suz.KodSuz.View();
    return g;
}

int ImportWeeks(const TDbBudPer& per) {
    const int g = per.UcNedMax;
    // Only a count below 0 or above MaxNed is replaced by 20; a 0 passes through unchanged.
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

// Decides how many weeks a subject runs and how many one-hour bricks it needs. In a typical
// schedule the hours are spread over repeats of the week set: 20 weeks on a grid of 2 make 10
// cycles, so 65 hours need (65 + 9) / 10 = 7 bricks. Otherwise each hour is a brick of its own,
// and the weeks are limited to the grid.
TBrickPlan PlanBricks(const TRaspisaniy& ras, int weeks, int hours) {
    TBrickPlan plan;
    if (ras.Typical) {
        plan.Ned = weeks;
        // Hours per cycle of the typical week set, rounded up. A subject with
        // fewer weeks than the grid has still runs in one cycle.
        const int cycles = std::max(1, weeks / std::max(1, ras.NedCount));
        // The inner max guards the division against an empty grid, the outer one against 0 cycles.
        plan.Count = hours <= 0 ? 0 : (hours + cycles - 1) / cycles;
    } else {
        plan.Ned = std::min(weeks, ras.NedCount);
        plan.Count = hours;
    }
    return plan;
}

// The group name and the subject code tie the brick to its records, so both must be the values
// entered in the schedule.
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

// Everything the import reads, from one state of the database.
std::vector<TImportSubject> ReadSubjects(const TRaspisaniy& ras, TInstitutionDb& db,
                                         const TDbBudPer& per) {
    TDbSnapshot snapshot(db);
    std::vector<TImportSubject> subjects;
    for (const TDbPredPer& row : db.PredPer(per)) {
        TImportSubject s{row, {}};
        if (!ras.Typical)
            s.Planned = db.PlanZan(row);
        subjects.push_back(std::move(s));
    }
    return subjects;
}

// A planned lesson the schedule could never load is refused, naming its row.
void CheckPlannedHours(const TDbPredPer& subject, const TDbPlanZan& lesson) {
    if (lesson.Hour >= 0 && lesson.Hour <= MaxLessonHours)
        return;
    throw ERasError("Таблица \"" + std::string(DbTableName(TDbTableId::PlanZan)) +
                    "\", занятие KodSp=\"" + RowCode(subject.KodSpStored, subject.KodSp) +
                    "\", KodPred=\"" + RowCode(subject.KodPredStored, subject.KodPred) +
                    "\", KodZan=" + std::to_string(lesson.KodZan) + ": продолжительность " +
                    std::to_string(lesson.Hour) + " ч, допустимо от 0 до " +
                    std::to_string(MaxLessonHours) + " ч. Группа не импортирована");
}

// The group's subjects and bricks as the import will write them.
struct TGroupPlan {
    std::vector<TPredRec> Subjects;
    std::vector<TZanRec> Bricks;
    TImportWarnings Warnings; // given once the import went through
};

// A short name of at most 7 characters that no other subject of the group
// has: the start of the full name, else that start with a number in place of
// its last characters, so that two subjects never look alike in a list.
TStr<7> DistinctAlias(std::string_view name, const std::set<std::string>& taken) {
    const TStr<7> alias(name);
    if (!taken.contains(alias.Str()))
        return alias;
    for (int n = 2;; ++n) {
        const std::string number = std::to_string(n);
        const size_t keep =
            std::min(name.size(), static_cast<size_t>(TStr<7>::Capacity) - number.size());
        const TStr<7> numbered(std::string(name.substr(0, keep)) + number);
        if (!taken.contains(numbered.Str()))
            return numbered;
    }
}

// The subjects by their key in the schedule: a row whose code meets an
// earlier row's there replaces it, with a warning naming both; a row without
// a code is left out with a warning.
std::vector<const TImportSubject*> DistinctSubjects(const std::vector<TImportSubject>& subjects,
                                                    TImportWarnings& warnings) {
    std::vector<const TImportSubject*> kept;
    std::map<std::string, size_t> byKey;
    for (const TImportSubject& s : subjects) {
        const TStr<14> key(s.Row.KodPred.View());
        if (key.Empty()) {
            warnings.Add([&] {
                return NoCodeWarning(TDbTableId::PredPer,
                                     "предмет \"" + U8(s.Row.NamePred.View()) + "\"");
            });
            continue;
        }
        const auto [at, fresh] = byKey.try_emplace(key.Str(), kept.size());
        if (fresh) {
            kept.push_back(&s);
            continue;
        }
        const TDbPredPer& first = kept[at->second]->Row;
        warnings.Add([&] {
            return MergeWarning(TDbTableId::PredPer, RowCode(first.KodPredStored, first.KodPred),
                                RowCode(s.Row.KodPredStored, s.Row.KodPred), key, true);
        });
        kept[at->second] = &s;
    }
    return kept;
}

TGroupPlan PlanGroup(TRaspisaniy& ras, const TGrRec& gr, int weeks,
                     const std::vector<TImportSubject>& subjects) {
    TGroupPlan plan;
    const std::vector<const TImportSubject*> distinct = DistinctSubjects(subjects, plan.Warnings);
    std::set<std::string> codes;
    for (const TImportSubject* s : distinct)
        codes.insert(TStr<14>(s->Row.KodPred.View()).Str());
    // The short names of the group's subjects that stay.
    std::set<std::string> aliases;
    for (int i = 1; i <= ras.PredCount; ++i)
        if (ras.Pred[i].Gr == gr.Name && !codes.contains(ras.Pred[i].Kod.Str()))
            aliases.insert(ras.Pred[i].Alias.Str());

    for (const TImportSubject* s : distinct) {
        TPredRec p;
        p.Gr = gr.Name;
        p.Kod = s->Row.KodPred.View();
        p.Name = s->Row.NamePred.View();
        p.Alias = DistinctAlias(p.Name.View(), aliases);
        aliases.insert(p.Alias.Str());
        const TBrickPlan bricks = PlanBricks(ras, weeks, s->Row.Hour);
        p.Ned = bricks.Ned;
        plan.Subjects.push_back(p);
        auto add = [&](int num, int hours) {
            if (static_cast<int>(plan.Bricks.size()) >= MaxImportBricks)
                throw ERasError("Не хватает памяти для учебного плана-" +
                                std::to_string(plan.Bricks.size()));
            plan.Bricks.push_back(Brick(gr, p, num, hours));
        };
        if (!s->Planned.empty()) {
            for (const TDbPlanZan& lesson : s->Planned) {
                CheckPlannedHours(s->Row, lesson);
                add(lesson.KodZan, lesson.Hour);
            }
        } else {
            for (int n = 1; n <= bricks.Count; ++n)
                add(n, 1);
        }
    }
    return plan;
}

// The capacities the writing would meet, checked before anything changes, so
// that a refused import leaves the schedule as it was.
void CheckCapacities(const TRaspisaniy& ras, const TGrRec& gr, const TGroupPlan& plan) {
    if (ras.FindGr(gr.Name) < 0 && ras.GrCount + 1 > MaxGr)
        throw ERasError("Количество групп НЕ может превышать " + std::to_string(MaxGr));
    int replaced = 0;
    for (const TPredRec& p : plan.Subjects)
        replaced += ras.FindPred(p) >= 0 ? 1 : 0;
    if (ras.PredCount - replaced + static_cast<int>(plan.Subjects.size()) > MaxPred)
        throw ERasError("Количество  НЕ может превышать " + std::to_string(MaxPred));
    int groupLessons = 0;
    TZanRec z;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        groupLessons += ras.GetZan(k, z) && z.Gr == gr.Name ? 1 : 0;
    if (ras.ZanCount() - groupLessons + static_cast<int>(plan.Bricks.size()) > MaxZan)
        throw ERasError("Не хватает памяти для размещения массива занятий  (" +
                        std::to_string(plan.Bricks.size()) + ")");
}

} // namespace

void ImportGroup(TRaspisaniy& ras, TInstitutionDb& db, const TDbSuz& suz, const TDbBudPer& per,
                 const TDbGroup* group) {
    // Everything is read and checked before anything changes, so a table that
    // cannot be read or a row the schedule cannot hold leaves it as it was.
    const std::vector<TImportSubject> subjects = ReadSubjects(ras, db, per);
    const TGrRec gr = ImportGrRec(suz, per, group);
    const TGroupPlan plan = PlanGroup(ras, gr, ImportWeeks(per), subjects);
    CheckCapacities(ras, gr, plan);

    TRasEdit step(ras, StepName::ImportGroups);
    for (const TPredRec& p : plan.Subjects) {
        ras.DelPred(p);
        ras.AddPred(p);
    }
    ras.ImportGr(gr, plan.Bricks);
    plan.Warnings.Give(ras.GetHost());
}

void ImportCurrentGroup(TRaspisaniy& ras, Tdm_Ras& dm) {
    // These pointers lead straight into the tables' rows, so the tables must not be read again
    // until the import returns.
    const TDbSuz* suz = dm.tbSuz.Current();
    const TDbBudPer* per = dm.tbBudPer.Current();
    // A speciality and a period are required, and without them nothing happens and no message is
    // raised. A missing group is allowed and passes on as null.
    if (!suz || !per)
        return;
    ImportGroup(ras, dm.Db(), *suz, *per, dm.tbGroup.Current());
}
