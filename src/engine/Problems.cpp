#include "engine/Problems.h"

#include "engine/ConstraintCheck.h"
#include "engine/Occupancy.h"
#include "engine/OwnCheckReadOnly.h"
#include "engine/Placement.h"
#include "engine/PosAudIndex.h"

namespace {

void Collect(const TRaspisaniy& ras, std::vector<TProblem>& found) {
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (!z.Time.Defined()) {
            found.push_back({TProblemKind::Unplaced, k});
            continue;
        }
        if (LessonPrepTwice(ras, k))
            found.push_back({TProblemKind::PrepTwice, k});
        if (LessonAudTwice(ras, k))
            found.push_back({TProblemKind::AudTwice, k});
        if (LacksAud(ras, z))
            found.push_back({TProblemKind::NoAud, k});
        const int code = OwnPlaceCheckReadOnly(ras, k);
        if (code != PcOk)
            found.push_back({TProblemKind::BadCheck, k, code});
    }
}

} // namespace

std::vector<TProblem> FindProblems(TRaspisaniy& ras) {
    std::vector<TProblem> found;
    // The room part of each lesson's check asks for its possible rooms: from
    // an index of the list while the list is walked (nothing changes it then),
    // instead of a scan of the whole list per lesson.
    const TPosAudScope rooms(ras);
    Collect(ras, found);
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
