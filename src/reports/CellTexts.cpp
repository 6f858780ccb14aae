/*
 * Turns what one teacher, group or room has at one time position into the UTF-8 text of a report
 * cell, and names the same objects for captions. Kind is 0 for teachers, 1 for groups and 2 for
 * rooms. CellTextParts and both name functions check the 1-based index against ObjectCount before
 * touching a list, so a bad index or kind gives an empty text. Each builder puts the subject's
 * name first and returns its length, which lets CellFit shorten that part alone.
 */
#include "reports/CellTexts.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

namespace {

// Returned with Head 0, so the whole text counts as tail and the cell fitting cannot shorten it.
const char* const Conflict = "????????";

TCellText TeacherText(const TRaspisaniy& ras, const TPrepRec& p, const TTimePos& pos) {
    const TCellPrep c = GetCellPrep(ras, p.Kod.View(), pos);
    if (c.Count == 0)
        return {};
    if (c.Count > 1)
        return {Conflict, 0};
    const TCellPrepEntry& e = c.Entry[1];
    const std::string head = U8(e.PredName.View());
    // The head is measured after U8, in bytes, because CellTextItem splits the text with substr: a
    // six-letter Cyrillic name gives 12.
    return {head + " (" + std::to_string(e.Num) + ") " + "Группа " + U8(e.GrOrPotok.View()) +
                " (ауд: " + U8(e.AudAlias.View()) + ")",
            head.size()};
}

TCellText GroupText(const TRaspisaniy& ras, const TGrRec& g, const TTimePos& pos) {
    const TCellGr c = GetCellGr(ras, g.Name.View(), pos);
    if (c.Num == 0)
        return {};
    const std::string head = U8(c.PredName.View());
    std::string s = head + "(" + std::to_string(c.Num) + "-" + U8(c.TZ.View()) + ") ";
    if (!c.Potok.Empty())
        s += "(поток:" + U8(c.Potok.View()) + ") ";
    // MaxPg 0 and 1 both mean a single teacher and room, kept at index MaxPg and shown by display
    // name; from 2 up each subgroup is listed by alias.
    if (c.MaxPg < 2) {
        s += c.PrepFIO[c.MaxPg].empty() ? std::string() : U8(c.PrepFIO[c.MaxPg]);
        s += " (ауд:" + U8(c.AudAlias[c.MaxPg].View()) + ")";
        return {s, head.size()};
    }
    for (int n = 1; n <= c.MaxPg; ++n) {
        // A subgroup without a teacher alias is skipped together with its room; the others keep
        // their numbers, as in 1 and 3.
        if (c.PrepAlias[n].Empty())
            continue;
        s += " " + std::to_string(n) + "-" + U8(c.PrepAlias[n].View()) + "(" +
             U8(c.AudAlias[n].View()) + ")";
    }
    return {s, head.size()};
}

TCellText RoomText(const TRaspisaniy& ras, const TAudRec& a, const TTimePos& pos) {
    const TCellAud c = GetCellAud(ras, a.KodAud.View(), pos);
    if (c.Count == 0)
        return {};
    if (c.Count > 1)
        return {Conflict, 0};
    const TCellAudEntry& e = c.Entry[1];
    const std::string head = U8(e.PredName.View());
    return {head + " " + " Группа:" + U8(e.GrOrPotok.View()) + " " + " " + U8(e.PrepFIO),
            head.size()};
}

} // namespace

int ObjectCount(const TRaspisaniy& ras, int kind) {
    switch (kind) {
    case 0:
        return ras.PrepCount;
    case 1:
        return ras.GrCount;
    case 2:
        return ras.AudCount;
    }
    // An unknown kind has no objects, so the callers' range checks reject every index for it.
    return 0;
}

std::string CellText(const TRaspisaniy& ras, int kind, int object, const TTimePos& pos) {
    return CellTextParts(ras, kind, object, pos).Text;
}

TCellText CellTextParts(const TRaspisaniy& ras, int kind, int object, const TTimePos& pos) {
    if (object < 1 || object > ObjectCount(ras, kind))
        return {};
    switch (kind) {
    case 0:
        return TeacherText(ras, ras.Prep[object], pos);
    case 1:
        return GroupText(ras, ras.Gr[object], pos);
    case 2:
        return RoomText(ras, ras.Aud[object], pos);
    }
    return {};
}

std::string OneObjectName(const TRaspisaniy& ras, int kind, int object) {
    if (object < 1 || object > ObjectCount(ras, kind))
        return "";
    switch (kind) {
    case 0: {
        const TPrepRec& p = ras.Prep[object];
        return U8(p.Fam.View()) + " " + U8(p.Imya.View()) + " " + U8(p.Otch.View());
    }
    case 1:
        return U8(ras.Gr[object].Name.View()) + " (" + U8(ras.Gr[object].SuzName.View()) + ")";
    case 2:
        return U8(ras.Aud[object].KodAud.View()) + " (" + U8(ras.Aud[object].Alias.View()) + ")";
    }
    return "";
}

std::string StripObjectName(const TRaspisaniy& ras, int kind, int object) {
    if (object < 1 || object > ObjectCount(ras, kind))
        return "";
    switch (kind) {
    case 0:
        return U8(ras.PrepFIO(ras.Prep[object].Kod.View()));
    case 1:
        return U8(ras.Gr[object].Name.View()) + " " + U8(ras.Gr[object].SuzName.View());
    case 2:
        return OneObjectName(ras, kind, object);
    }
    return "";
}

int DayHours(const TRaspisaniy& ras, int w, int d) {
    // Both bounds are tested before Ned and Days are indexed.
    if (w < 1 || w > ras.NedCount || d < 1 || d > 7)
        return 0;
    const int wh = ras.Ned[static_cast<size_t>(w)].Days[d].WH;
    return wh < 0 ? 0 : wh;
}
