// The certificates of units that have no cell at all where they could start
// cleanly, with the first test that leaves none.

#include "engine/DiagnosisParts.h"

#include "model/Cp1251.h"

using namespace diag;

namespace {

// Returns the sentence for the user and passes the kind and the names involved back through the
// two references. Each case relies on what MakeCells had established when it stopped at that
// cause.
std::string NoCellText(const TRaspisaniy& ras, const TDiagModel& m, const TDiagUnit& u,
                       TReasonKind& kind, std::vector<std::string>& objects) {
    const TZanRec& z = ras.Zan[u.Copies.front()];
    std::string what = DiagLessonText(ras, z) + ": ";
    // Set only for Order, Limits and FixedGroup, the causes found while testing a single copy. For
    // the others it is -1, and the group name falls back to the first copy's.
    const int c = u.CauseCopy;
    const std::string group = c > 0 ? U8(ras.Zan[c].Gr.View()) : U8(z.Gr.View());
    switch (u.Cause) {
    case TNoCellCause::Grid:
        kind = TReasonKind::Grid;
        return what + "занятию на " + N(u.Hours) + " ч. нет места ни в одном дне сетки часов";
    case TNoCellCause::NoRooms:
        kind = TReasonKind::Rooms;
        return what + "нет ни одной аудитории, где его можно провести";
    case TNoCellCause::Order:
        kind = TReasonKind::Order;
        objects.push_back(group);
        return what + "порядок занятий предмета не оставляет ни одного часа (" +
               BetweenText(ras, m, c) + ")";
    case TNoCellCause::Limits: {
        kind = TReasonKind::Group;
        objects.push_back(group);
        const TDiagGroup& g = m.Groups[static_cast<size_t>(m.GroupOf[static_cast<size_t>(c)])];
        std::string s = what + "лимиты учебных часов группы " + group +
                        " ни в одном дне не оставляют " + N(u.Hours) + " ч.";
        // The hours cover all weeks of the schedule, not just one, and are mentioned only when
        // fixed lessons took some.
        if (g.FixedHours > 0)
            s += " (фиксированные занятия группы занимают " + N(g.FixedHours) + " ч.)";
        return s;
    }
    case TNoCellCause::FixedGroup:
        kind = TReasonKind::Fixed;
        objects.push_back(group);
        return what + "фиксированные занятия группы " + group +
               " занимают все часы, где занятие могло бы пройти";
    case TNoCellCause::Stream: {
        kind = TReasonKind::Stream;
        objects.push_back(U8(z.Potok.View()));
        std::vector<std::string> groups;
        // One name per copy, in list order; a group with two copies in the stream appears twice.
        for (const int k : u.Copies)
            groups.push_back(U8(ras.Zan[k].Gr.View()));
        objects.insert(objects.end(), groups.begin(), groups.end());
        return what + "группы потока " + U8(z.Potok.View()) + " (" + NameList(groups) +
               ") ни в один час не свободны одновременно";
    }
    case TNoCellCause::FixedPrep:
        kind = TReasonKind::Fixed;
        objects.push_back(PrepText(ras, u.Prep));
        return what + "преподаватель " + PrepText(ras, u.Prep) +
               " занят фиксированными занятиями во все часы, где занятие могло бы пройти";
    case TNoCellCause::FixedAud: {
        kind = TReasonKind::Fixed;
        const std::vector<std::string> rooms = RoomNames(m, u.RoomSet);
        // Replaces the list instead of appending to it, unlike the other cases.
        objects = rooms;
        return what + "его аудитории (" + NameList(rooms) +
               ") заняты фиксированными занятиями во все часы, где занятие могло бы пройти";
    }
    // Leaves kind as the caller set it and returns just the lesson's description with the colon.
    case TNoCellCause::None:
        break;
    }
    return what;
}

} // namespace

std::vector<TCertificate> NoCellCertificates(const TRaspisaniy& ras, const TDiagModel& m) {
    std::vector<TCertificate> out;
    for (const TDiagUnit& u : m.Units) {
        // A unit with at least one start cell gets no certificate here, even if it is not placed
        // cleanly at present.
        if (HasCells(u))
            continue;
        TCertificate c;
        c.Reason.Text = NoCellText(ras, m, u, c.Reason.Kind, c.Reason.Objects);
        // With no cell available the whole cost is missing: a stream of three 2-hour copies needs
        // 6, has 0 and reports a deficit of 6.
        c.Reason.Needed = u.CostHours;
        c.Reason.Available = 0;
        c.Deficit = u.CostHours;
        AddUnitMembers(c, u, true);
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}
