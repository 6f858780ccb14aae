#pragma once
// What each cell of the timetable grid shows, in each view mode: the corner,
// the day and hour row headers, the group, teacher and room column headers
// (with their statistics when details are on) and the lesson cells with their
// conflict marks. Painting a cell is a pure function of the document and the
// cell; only the header statistics (TPaintStats) are kept, by the grid, from
// frame to frame until the lessons change.

#include "engine/Occupancy.h"
#include "model/Raspisaniy.h"
#include "view/ChangedWeek.h"
#include "view/GridItems.h"

#include <optional>
#include <string_view>
#include <vector>

// The optional colour coding of the lesson cells, a view setting. None is the
// plain look: lesson cells white. By subject or by teacher, a lesson cell is
// filled with the light colour of its subject's or its teacher's code, so
// that one subject (or teacher) looks the same all over the grid. The marks
// stay as they are: a conducted lesson keeps its yellow, and a cell that shows
// a double booking (two or more entries) stays uncoloured behind its red lines.
enum class TCellColouring { None, BySubject, ByTeacher };

// The light colour (0xRRGGBB) of a subject's or teacher's code: the same code
// gives the same colour in every run. Hues near yellow (the conducted mark)
// and red (the conflict texts) are left out, and the colours are pale enough
// for black and red texts to read on them.
unsigned PastelOf(std::string_view key);

// The statistics of the groups, teachers or rooms, each computed at most once
// while the object lives (the corner needs all of them, the headers the
// visible ones). Its owner drops it when the document changes. The corner
// asks for every teacher's (room's) figures at once, counted in one pass over
// the lessons; the headers then read them from there.
class TPaintStats {
public:
    const TGrStat& Gr(const TRaspisaniy& ras, int k);
    const TZanStat& Prep(const TRaspisaniy& ras, int k);
    const TZanStat& Aud(const TRaspisaniy& ras, int k);
    // Every teacher's (room's) figures, 1..PrepCount (AudCount).
    const std::vector<TZanStat>& EveryPrep(const TRaspisaniy& ras);
    const std::vector<TZanStat>& EveryAud(const TRaspisaniy& ras);

private:
    std::vector<std::optional<TGrStat>> GrStats;
    std::vector<std::optional<TZanStat>> PrepStats, AudStats;
    std::optional<std::vector<TZanStat>> AllPreps, AllAuds;
};

// The list of things to draw for cell (col, row) showing position `time` (the
// row's position from the layout), inside `rect`. The first item is the
// toolkit's background fill of the cell. `stats` may carry the statistics
// from cell to cell within one paint. With `changes`, the lesson cells of its
// week carry the marks of the view "as changed" (view/ChangeMarks.h).
TDrawList PaintCell(const TRaspisaniy& ras, int col, int row, const TTimePos& time,
                    const TCellRect& rect, TPaintStats* stats = nullptr,
                    TCellColouring colouring = TCellColouring::None,
                    const TChangedWeek* changes = nullptr);

// A day's date in the short date format (dd.MM.yyyy), UTF-8.
std::string ShortDateText(double date);
