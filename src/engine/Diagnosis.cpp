// The diagnosis: the certificates of DiagnosisBounds.cpp, the lower bound
// made of those that hold over disjoint lessons, and the reasons of every
// lesson the schedule leaves unplaced or without a room.

#include "engine/Diagnosis.h"

#include "engine/DiagnosisBounds.h"
#include "engine/OwnCheck.h"
#include "engine/PosAudIndex.h"

#include <algorithm>
#include <queue>

namespace {

// Every certificate proves its deficit for its own members; a member another
// chosen certificate already counts takes its hours off. Taking the largest
// remainder first (re-measured when it comes up) gives a sum over disjoint
// lessons, each certificate adding what its fresh members must lose.
void PackBound(TDiagnosis& d, std::vector<TCertificate>& certs, int lessons) {
    std::vector<char> counted(static_cast<size_t>(lessons) + 1, 0);
    auto remainder = [&](const TCertificate& c) {
        long long r = c.Deficit;
        for (size_t i = 0; i < c.Members.size(); ++i)
            if (counted[static_cast<size_t>(c.Members[i])])
                r -= c.Weights[i];
        return r;
    };
    using TItem = std::pair<long long, size_t>;
    std::priority_queue<TItem> queue;
    for (size_t i = 0; i < certs.size(); ++i)
        if (certs[i].Deficit > 0)
            queue.push({certs[i].Deficit, i});
    while (!queue.empty()) {
        const auto [was, i] = queue.top();
        queue.pop();
        const long long now = remainder(certs[i]);
        if (now <= 0)
            continue;
        if (now < was && !queue.empty() && queue.top().first > now) {
            queue.push({now, i});
            continue;
        }
        certs[i].Reason.BoundHours = static_cast<int>(now);
        d.LowerBound += static_cast<int>(now);
        for (const int k : certs[i].Members)
            counted[static_cast<size_t>(k)] = 1;
    }
}

void CountSchedule(const TRaspisaniy& ras, const TDiagModel& m, TDiagnosis& d) {
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (!z.Time.Defined()) {
            ++d.Unplaced;
            d.UnplacedHours += std::max(z.Hours, 0);
            d.Lessons.push_back({k, true, {}});
        } else if (LessonWithoutAud(ras, k)) {
            ++d.NoAud;
            d.NoAudHours += std::max(z.Hours, 0);
            d.Lessons.push_back({k, false, {}});
        }
    }
    for (const TDiagUnit& u : m.Units)
        if (!u.CleanNow)
            for (const int k : u.Copies)
                d.NotCleanHours += ras.Zan[k].Hours;
}

void LinkLessons(TDiagnosis& d, int lessons) {
    std::vector<int> row(static_cast<size_t>(lessons) + 1, -1);
    for (size_t i = 0; i < d.Lessons.size(); ++i)
        row[static_cast<size_t>(d.Lessons[i].Lesson)] = static_cast<int>(i);
    for (size_t r = 0; r < d.Reasons.size(); ++r)
        for (const int k : d.Reasons[r].Lessons)
            if (row[static_cast<size_t>(k)] >= 0)
                d.Lessons[static_cast<size_t>(row[static_cast<size_t>(k)])].Reasons.push_back(
                    static_cast<int>(r));
}

} // namespace

TDiagnosis Diagnose(TRaspisaniy& ras) {
    TDiagnosis d;
    const TPosAudScope rooms(ras);
    const TDiagModel m = BuildDiagModel(ras);
    std::vector<TCertificate> certs = NoCellCertificates(ras, m);
    for (auto* make : {GroupCertificates, OrderCertificates, TeacherCertificates, RoomCertificates})
        for (TCertificate& c : make(ras, m))
            certs.push_back(std::move(c));
    PackBound(d, certs, ras.ZanCount());
    for (TCertificate& c : certs)
        d.Reasons.push_back(std::move(c.Reason));
    CountSchedule(ras, m, d);
    LinkLessons(d, ras.ZanCount());
    return d;
}

std::string ReasonKindName(TReasonKind kind) {
    switch (kind) {
    case TReasonKind::Grid:
        return "grid";
    case TReasonKind::Group:
        return "group";
    case TReasonKind::Teacher:
        return "teacher";
    case TReasonKind::Stream:
        return "stream";
    case TReasonKind::Order:
        return "order";
    case TReasonKind::Rooms:
        return "rooms";
    case TReasonKind::Fixed:
        return "fixed";
    }
    return {};
}

std::string LowerBoundText(int hours) {
    // "не менее" takes the genitive: 1, 21, 31 ... часа; otherwise часов.
    const bool one = hours % 10 == 1 && hours % 100 != 11;
    return "не менее " + std::to_string(hours) + (one ? " часа" : " часов") +
           " не разместить при этих данных";
}
