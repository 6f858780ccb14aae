/*
 * Draws the legend's samples by running the grid's own cell painter on a small schedule made for
 * the purpose. LegendCells fills that schedule once, then goes through the Samples table: each row
 * names a view and a position, and the painter's draw list for that cell is returned with the size
 * of its first rectangle. LegendHints needs no schedule; it sorts the placement check's codes
 * under their verdicts and joins their texts. The position constants tie the lessons to the table
 * rows, so a sample's lessons and its row have to use the same constant.
 */
#include "ui/help/LegendSamples.h"

#include "engine/Placement.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "view/CellPainter.h"
#include "view/GridLayout.h"

#include <memory>

namespace {

// Where the samples stand in the sample schedule's first week.
constexpr TTimePos LessonAt{1, 1, 1};
// The three numbers are week, day and hour: this is hour 2 of day 1 in week 1.
constexpr TTimePos FixedAt{1, 1, 2};
constexpr TTimePos ConductedAt{1, 1, 3};
constexpr TTimePos PrepTwiceAt{1, 2, 1};
constexpr TTimePos AudTwiceAt{1, 2, 2};
constexpr TTimePos SubgroupsAt{1, 2, 3};
// No lesson is put on this day, and its WH is set to 0 below.
constexpr int NoHoursDay = 7;

// A small schedule holding one sample of each mark: groups ИС-11 and ИС-12
// (columns 1 and 2), teachers Ив and Пт (columns 1 and 2 of their view),
// rooms 101 and 102.
class TSampleSchedule {
public:
    // Entries are numbered in the order of these calls, and LegendCells asks for column 1 only. So
    // ИС-11, Ив and 101 have to come first in their lists, and each mark has to show on a lesson
    // of theirs.
    TSampleSchedule() {
        Group("ИС-11");
        Group("ИС-12");
        Teacher("P1", "Ив");
        Teacher("P2", "Пт");
        Room("101");
        Room("102");
        for (const char* g : {"ИС-11", "ИС-12"}) {
            Subject(g, "MAT", "Мат");
            Subject(g, "FIZ", "Физ");
        }
        Ras->Ned[1].Days[NoHoursDay].WH = 0;
        Lesson("ИС-11", "MAT", 1, 1, "P1", "101", LessonAt);
        Lesson("ИС-11", "MAT", 2, 1, "P1", "101", FixedAt, TMark::Fixed);
        Lesson("ИС-11", "MAT", 3, 1, "P1", "101", ConductedAt, TMark::Conducted);
        // Ив teaches both groups at once.
        Lesson("ИС-11", "FIZ", 1, 1, "P1", "101", PrepTwiceAt);
        // Another room, so that the teacher is all the two lessons share.
        Lesson("ИС-12", "FIZ", 1, 1, "P1", "102", PrepTwiceAt);
        // Room 101 holds both groups at once, with different teachers.
        Lesson("ИС-11", "FIZ", 2, 1, "P1", "101", AudTwiceAt);
        Lesson("ИС-12", "FIZ", 2, 1, "P2", "101", AudTwiceAt);
        // ИС-11 in two subgroups.
        Lesson("ИС-11", "FIZ", 3, 1, "P1", "101", SubgroupsAt);
        // Same number and hour, but subgroup 2 with its own teacher and room, so no double booking
        // mixes with the bands.
        Lesson("ИС-11", "FIZ", 3, 2, "P2", "102", SubgroupsAt);
    }

    // The view is set on the shared schedule and not put back. Each call sets it anew, so the
    // order of the samples does not matter.
    TDrawList Cell(int view, int col, const TTimePos& t,
                   TCellColouring colouring = TCellColouring::None) {
        Ras->ViewMode = view;
        // Hour 0 stands for a day's separator row, which has a height of its own; the sample of
        // the day without hours is drawn this way.
        const bool separator = t.Hour == 0;
        const TCellRect rect{0, 0, EntityColWidth, separator ? SeparatorRowHeight : HourRowHeight};
        return PaintCell(*Ras, col, 1, t, rect, nullptr, colouring);
    }

private:
    // The count is raised before it is used as an index, so the first entry is number 1 and entry
    // 0 stays unused.
    void Group(const char* name) { Ras->Gr[static_cast<size_t>(++Ras->GrCount)].Name = Cp(name); }
    void Teacher(const char* kod, const char* alias) {
        TPrepRec& p = Ras->Prep[static_cast<size_t>(++Ras->PrepCount)];
        p.Kod = Cp(kod);
        p.Alias = Cp(alias);
    }
    void Room(const char* kod) {
        TAudRec& a = Ras->Aud[static_cast<size_t>(++Ras->AudCount)];
        a.KodAud = Cp(kod);
        a.Alias = Cp(kod);
    }
    void Subject(const char* gr, const char* kod, const char* alias) {
        TPredRec& p = Ras->Pred[static_cast<size_t>(++Ras->PredCount)];
        p.Gr = Cp(gr);
        p.Kod = Cp(kod);
        p.Alias = Cp(alias);
        p.Ned = 1;
    }
    enum class TMark { None, Fixed, Conducted };
    void Lesson(const char* gr, const char* pred, int num, int pg, const char* prep,
                const char* aud, const TTimePos& t, TMark mark = TMark::None) {
        TZanRec z;
        z.Gr = Cp(gr);
        z.Pred = Cp(pred);
        z.Num = num;
        z.Pg = pg;
        z.Hours = 1;
        z.TZ = Cp("Лек");
        z.Prep = Cp(prep);
        z.Aud = Cp(aud);
        z.Time = t;
        // At most one of the two flags is set; TMark::None leaves both false.
        z.Fix = mark == TMark::Fixed;
        z.History = mark == TMark::Conducted;
        Ras->SetZan(z);
    }

    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
};

// One sample of the legend: the cell of column 1 at At in the view (0 groups,
// 1 teachers, 2 rooms), coloured as given.
struct TSampleRow {
    const char* Name;
    const char* Caption;
    int View;
    TTimePos At;
    TCellColouring Colouring = TCellColouring::None;
};

// Rows may share a position and differ in the view alone. AudTwiceAt is shown as group ИС-11 (view
// 0), as teacher Ив (view 1) and as room 101 (view 2), each being column 1 of its view.
const TSampleRow Samples[] = {
    {"lgLesson", "Занятие: предмет (номер занятия), преподаватель (вид занятия), аудитория", 0,
     LessonAt},
    {"lgFixed", "Занятие зафиксировано во времени: жирный подчёркнутый заголовок", 0, FixedAt},
    {"lgConducted", "Занятие отмечено проведённым: жёлтый фон", 0, ConductedAt},
    {"lgPrepTwice", "Преподаватель занят в этот час дважды: красный зачёркнутый преподаватель", 0,
     PrepTwiceAt},
    {"lgPrepTwiceView", "То же по преподавателям: все его занятия часа красные зачёркнутые", 1,
     PrepTwiceAt},
    {"lgAudTwice", "Аудитория занята в этот час дважды: красная зачёркнутая аудитория", 0,
     AudTwiceAt},
    {"lgAudTwiceView", "То же по преподавателям: «???» после аудитории", 1, AudTwiceAt},
    {"lgAudTwiceRoom", "То же по аудиториям: все занятия часа красные зачёркнутые", 2, AudTwiceAt},
    {"lgSubgroups",
     "Подгруппы: «преподаватель-аудитория» полосами, 1–3 слева сверху вниз, 4 и 5 справа", 0,
     SubgroupsAt},
    {"lgNoHours", "День без учебных часов", 0, {1, NoHoursDay, 0}},
    {"lgColoured", "Цвет по предметам или по преподавателям (меню «Вид», «Цвет занятий»)", 0,
     LessonAt, TCellColouring::BySubject},
};

} // namespace

std::vector<TLegendCell> LegendCells() {
    TSampleSchedule s;
    std::vector<TLegendCell> cells;
    for (const TSampleRow& row : Samples) {
        TDrawList items = s.Cell(row.View, 1, row.At, row.Colouring);
        // The painter has to put the background first and return at least one item, as front() of
        // an empty list is undefined. The size is copied out before items is moved into the
        // result.
        const TDrawRect& r = items.front().Rect; // the cell's background
        const int width = r.R - r.L, height = r.B - r.T;
        cells.push_back(
            {row.Name, QString::fromUtf8(row.Caption), std::move(items), width, height});
    }
    return cells;
}

std::vector<TLegendHint> LegendHints() {
    const struct {
        const char* Name;
        TDropVerdict Verdict;
    } verdicts[] = {{"lgDropFree", TDropVerdict::Free},
                    {"lgDropNoRoom", TDropVerdict::NoRoom},
                    {"lgDropTeacherBusy", TDropVerdict::TeacherBusy},
                    {"lgDropOrder", TDropVerdict::Order},
                    {"lgDropLimits", TDropVerdict::Limits},
                    {"lgDropTaken", TDropVerdict::Taken},
                    {"lgDropUnavailable", TDropVerdict::Unavailable}};
    // The order here is the order of the texts within a caption. A check code missing from this
    // list would not appear in the legend.
    const int codes[] = {PcOk,        PcNoFreeAud,  PcPrepBusy,    PcOrder,   PcDayLimit,
                         PcWeekLimit, PcCellTaken,  PcNoRoomInDay, PcPrepOff, PcGrOff,
                         PcAudOff,    PcPrepDayMax, PcGrOwnLimit};
    std::vector<TLegendHint> hints;
    // Each verdict collects the texts of all codes that map to it, parted by "; ". A verdict that
    // no listed code maps to would get an empty caption.
    for (const auto& v : verdicts) {
        QStringList texts;
        for (int code : codes)
            if (DropVerdictOf(code) == v.Verdict)
                texts << DropHintText(code);
        hints.push_back({v.Name, v.Verdict, DropVerdictColor(v.Verdict), texts.join("; ")});
    }
    return hints;
}
