#include "engine/Problems.h"

#include "engine/Occupancy.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"

namespace {

void Collect(TRaspisaniy& ras, std::vector<TProblem>& found) {
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (!z.Time.Defined()) {
            found.push_back({TProblemKind::Unplaced, k});
            continue;
        }
        if (CellPrepCount(ras, z.Prep, z.Time, 2) >= 2)
            found.push_back({TProblemKind::PrepTwice, k});
        if (CellAudCount(ras, z.Aud, z.Time, 2) >= 2)
            found.push_back({TProblemKind::AudTwice, k});
        if (z.Aud.Empty())
            found.push_back({TProblemKind::NoAud, k});
        const int code = OwnPlaceCheck(ras, k);
        if (code != PcOk)
            found.push_back({TProblemKind::BadCheck, k, code});
    }
}

} // namespace

std::vector<TProblem> FindProblems(TRaspisaniy& ras) {
    std::vector<TProblem> found;
    // The own-position check moves lessons through the store and back.
    ras.Probe([&] { Collect(ras, found); });
    return found;
}

std::string ProblemKindTitle(TProblemKind kind) {
    switch (kind) {
    case TProblemKind::Unplaced:
        return "Не размещены";
    case TProblemKind::PrepTwice:
        return "Преподаватель занят дважды";
    case TProblemKind::AudTwice:
        return "Аудитория занята дважды";
    case TProblemKind::NoAud:
        return "Без аудитории";
    case TProblemKind::BadCheck:
        return "Проверка размещения не 0";
    }
    return {};
}

bool ProblemConcerns(const TRaspisaniy& ras, const TProblem& p, int mode, const std::string& name) {
    const TZanRec& z = ras.Zan[p.Lesson];
    switch (mode) {
    case 1:
        return z.Prep == CutKey<14>(name);
    case 2:
        return z.Aud == CutKey<10>(name);
    default:
        return z.Gr == CutKey<7>(name);
    }
}
