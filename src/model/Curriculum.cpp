// Subjects of the curricula: adding, editing, deleting with their lessons,
// generating the lessons of a new subject, the curriculum totals of a group
// and copying a group's whole curriculum to a new group.

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/LessonCascade.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>

void TRaspisaniy::AddPred(const TPredRec& subject) {
    TRasEdit edit(*this, StepName::AddSubject(U8(subject.Kod)), RcCurricula);
    if (PredCount + 1 > MaxPred)
        throw ERasError("Количество  НЕ может превышать " + std::to_string(MaxPred));
    if (FindPred(subject) >= 0)
        throw ERasError("Предмет " + U8(subject.Name) + " уже есть в списке");
    Pred[++PredCount] = subject;
    RebuildGrid();
}

void TRaspisaniy::EditPred(const TPredRec& subject) {
    TRasEdit edit(*this, StepName::ChangeSubject(U8(subject.Kod)), RcCurricula);
    const int i = FindPred(subject);
    if (i >= 0)
        Pred[i] = subject;
    RebuildGrid();
}

void TRaspisaniy::DelPred(const TPredRec& subject) {
    TRasEdit edit(*this, StepName::DeleteSubject(U8(subject.Kod)), RcCurricula);
    const int i = FindPred(subject);
    if (i < 0)
        return;
    DelPredZan(subject);
    ForgetSubject(Constraints, subject.Gr.View(), subject.Kod.View());
    for (int j = i; j < PredCount; ++j)
        Pred[j] = Pred[j + 1];
    --PredCount;
}

void TRaspisaniy::MakePredZan(const TZanRec& lessonTemplate) {
    TRasEdit edit(*this, StepName::MakeSubjectLessons, RcLessons);
    TZanRec z = lessonTemplate;
    for (int n = 1; n <= lessonTemplate.Num; ++n) {
        for (int p = 1; p <= lessonTemplate.Pg; ++p) {
            z.Num = n;
            z.Pg = p;
            AddZan(z); // at the capacity this raises; the lessons made so far stay
        }
    }
}

void TRaspisaniy::DelPredZan(const TPredRec& subject) {
    TRasEdit edit(*this, StepName::DeleteSubjectLessons, RcCurricula);
    DelZanWhere(*this,
                [&](const TZanRec& z) { return z.Gr == subject.Gr && z.Pred == subject.Kod; });
}

void TRaspisaniy::DelPredDopZan(const TPredRec& subject) {
    TRasEdit edit(*this, StepName::DeleteSubjectExtraLessons, RcLessons);
    DelDopZanWhere(*this,
                   [&](const TZanRec& z) { return z.Gr == subject.Gr && z.Pred == subject.Kod; });
}

namespace {

// Lesson figures of one subject code of one group.
struct TPredCounts {
    int KolZan = 0;
    int HourZanPg = 0;
    int HourZanPg1 = 0; // hours of the main lessons of subgroup 1
    int KolDop = 0;
    int HourDop = 0;
};

// Runs f on every lesson of the list whose group is gr: through the list's
// index of the group's lessons (a list holds the lessons of hundreds of
// groups, and every group's summary would otherwise read all of them), or by
// a scan for the empty name, which the index does not keep.
template <class F> void ForEachOfGroup(const TZanList& list, std::string_view gr, F f) {
    if (TZanIndex::Indexed(gr)) {
        for (const int k : list.Index().OfGr(gr))
            if (list[k].Gr.View() == gr)
                f(list[k]);
        return;
    }
    for (int k = 1; k <= list.Count(); ++k)
        if (list[k].Gr.View() == gr)
            f(list[k]);
}

} // namespace

TGrUpSum TRaspisaniy::GrUpSum(std::string_view name) const {
    const auto gr = CutKey<7>(name);
    // The figures of each subject code are gathered in one pass over each
    // lesson list, then summed over the group's subjects in subject order.
    std::unordered_map<std::string_view, TPredCounts> counts;
    for (int i = 1; i <= PredCount; ++i)
        if (Pred[i].Gr.View() == gr)
            counts.emplace(Pred[i].Kod.View(), TPredCounts{});
    TGrUpSum s;
    if (counts.empty())
        return s;
    // A subject's weeks come from the file as they stand: a figure too large
    // for the summary stops at the largest integer instead of wrapping.
    const auto fit = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    };
    long long hourZan = 0;
    ForEachOfGroup(Zan, gr, [&](const TZanRec& z) {
        auto it = counts.find(z.Pred.View());
        if (it == counts.end())
            return;
        ++it->second.KolZan;
        it->second.HourZanPg += z.Hours;
        if (z.Pg == 1)
            it->second.HourZanPg1 += z.Hours;
    });
    ForEachOfGroup(DopZan, gr, [&](const TZanRec& z) {
        auto it = counts.find(z.Pred.View());
        if (it == counts.end())
            return;
        ++it->second.KolDop;
        if (z.Pg == 1)
            it->second.HourDop += z.Hours;
    });
    for (int i = 1; i <= PredCount; ++i) {
        const TPredRec& p = Pred[i];
        if (p.Gr.View() != gr)
            continue;
        const TPredCounts& c = counts[p.Kod.View()];
        ++s.KolPred;
        s.KolZan += c.KolZan;
        s.HourZanPg += c.HourZanPg;
        s.KolDop += c.KolDop;
        s.HourDop += c.HourDop;
        const int cycles = Typical && NedCount > 0 ? p.Ned / NedCount : 1;
        hourZan = fit(hourZan + static_cast<long long>(c.HourZanPg1) * cycles);
    }
    s.HourZan = fit(hourZan);
    s.HourAll = fit(hourZan + s.HourDop);
    return s;
}
