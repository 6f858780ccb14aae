// The certificates of room sets: one flow from the units' possible-room sets
// to the rooms (a Hall-type count over every set of rooms at once), each
// connected part of its minimum cut one certificate.

#include "engine/DiagnosisParts.h"

#include "model/Cp1251.h"

#include <algorithm>
#include <map>
#include <numeric>

using namespace diag;

std::vector<TCertificate> RoomCertificates(const TRaspisaniy& /*ras*/, const TDiagModel& m) {
    // One node per room set with its units' hours, one per room.
    std::vector<long long> demand(m.RoomSets.size(), 0);
    std::vector<std::vector<int>> members(m.RoomSets.size());
    for (const TDiagUnit& u : m.Units) {
        if (!HasCells(u))
            continue;
        demand[static_cast<size_t>(u.RoomSet)] += u.Hours;
        members[static_cast<size_t>(u.RoomSet)].push_back(u.Copies.front());
    }
    TMaxFlow f(2);
    std::vector<int> setNode(m.RoomSets.size(), -1), roomNode(m.Rooms.size(), -1);
    for (size_t r = 0; r < m.Rooms.size(); ++r) {
        roomNode[r] = f.AddNode();
        f.AddEdge(roomNode[r], 1, m.RoomCap[r]);
    }
    for (size_t s = 0; s < m.RoomSets.size(); ++s) {
        if (demand[s] == 0)
            continue;
        setNode[s] = f.AddNode();
        f.AddEdge(0, setNode[s], demand[s]);
        for (const int r : m.RoomSets[s])
            f.AddEdge(setNode[s], roomNode[static_cast<size_t>(r)], TMaxFlow::Unlimited);
    }
    f.Run(0, 1);
    // The sets on the source side of the cut, joined where they share rooms:
    // each part's units need more room-hours than its rooms have.
    std::vector<int> part(m.Rooms.size());
    std::iota(part.begin(), part.end(), 0);
    auto find = [&](int r) {
        while (part[static_cast<size_t>(r)] != r)
            r = part[static_cast<size_t>(r)] =
                part[static_cast<size_t>(part[static_cast<size_t>(r)])];
        return r;
    };
    std::vector<size_t> cutSets;
    for (size_t s = 0; s < m.RoomSets.size(); ++s) {
        if (setNode[s] < 0 || !f.SourceSide(setNode[s]) || m.RoomSets[s].empty())
            continue;
        cutSets.push_back(s);
        for (const int r : m.RoomSets[s])
            part[static_cast<size_t>(find(r))] = find(m.RoomSets[s].front());
    }
    std::map<int, std::vector<size_t>> parts;
    for (const size_t s : cutSets)
        parts[find(m.RoomSets[s].front())].push_back(s);
    std::vector<TCertificate> out;
    for (const auto& [root, sets] : parts) {
        TCertificate c;
        c.Reason.Kind = TReasonKind::Rooms;
        std::vector<int> rooms;
        for (const size_t s : sets) {
            c.Reason.Needed += demand[s];
            rooms.insert(rooms.end(), m.RoomSets[s].begin(), m.RoomSets[s].end());
            for (const int k : members[s])
                AddUnitMembers(c, UnitOfLesson(m, k), false);
        }
        std::sort(rooms.begin(), rooms.end());
        rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
        for (const int r : rooms) {
            c.Reason.Available += m.RoomCap[static_cast<size_t>(r)];
            c.Reason.Objects.push_back(U8(m.Rooms[static_cast<size_t>(r)]));
        }
        c.Deficit = c.Reason.Needed - c.Reason.Available;
        if (c.Deficit <= 0)
            continue;
        c.Reason.Text = "Аудитории " + NameList(c.Reason.Objects) +
                        ": занятиям, которые можно провести только в них, нужно " +
                        N(c.Reason.Needed) +
                        " ауд.-ч., свободных от фиксированных занятий не более " +
                        N(c.Reason.Available) + " ауд.-ч.";
        Finish(c);
        out.push_back(std::move(c));
    }
    return out;
}
