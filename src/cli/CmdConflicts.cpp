// tavrilo-cli conflicts FILE: the planner's list of unplaced lessons and of
// teachers and rooms booked twice. Exit code 0 when there is nothing to report,
// 1 otherwise. A double booking is reported for every lesson whose teacher
// (room) cell has two or more entries at the lesson's start, as the
// statistics count it.

#include "Cli.h"
#include "EngineArgs.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/TimeUtil.h"

#include <ostream>

namespace {

std::string Where(const TZanRec& z) {
    return "группа " + DescribeZan(z) + ", " + U8(TimeText(z.Time, 2));
}

int RunConflicts(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {});
    if (args.Positional().size() != 1)
        throw ERasError("Использование: tavrilo-cli conflicts ФАЙЛ.rsp");
    auto ras = LoadSchedule(args.Positional()[0]);
    int unplaced = 0, prepTwice = 0, audTwice = 0;
    for (int k = 1; k <= ras->ZanCount(); ++k) {
        const TZanRec& z = ras->Zan[k];
        if (!z.Time.Defined()) {
            ++unplaced;
            ctx.Out << "Не размещено занятие: группа " << DescribeZan(z) << "\n";
            continue;
        }
        if (CellPrepCount(*ras, z.Prep, z.Time, 2) >= 2) {
            ++prepTwice;
            ctx.Out << "Преподаватель " << U8(z.Prep.View()) << " (" << U8(ras->PrepFIO(z.Prep))
                    << ") занят дважды: " << Where(z) << "\n";
        }
        if (CellAudCount(*ras, z.Aud, z.Time, 2) >= 2) {
            ++audTwice;
            ctx.Out << "Аудитория " << U8(z.Aud.View()) << " занята дважды: " << Where(z) << "\n";
        }
    }
    if (unplaced + prepTwice + audTwice == 0) {
        ctx.Out << "Конфликтов нет\n";
        return ExitOk;
    }
    ctx.Out << "Итого: не размещено " << unplaced << ", преподаватель занят дважды " << prepTwice
            << ", аудитория занята дважды " << audTwice << "\n";
    return ExitFound;
}

TCliRegistrar reg("conflicts",
                  "conflicts ФАЙЛ.rsp   неразмещённые занятия и двойная занятость преподавателей "
                  "и аудиторий",
                  RunConflicts);

} // namespace
