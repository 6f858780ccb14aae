#pragma once
// TfPrnChanges: the day's changes sheet "Замены на дд.мм.гггг", portrait: for
// each date of the range its heading, the teachers away, and one row per
// affected lesson (group, hour, subject, the planned teacher, what changes,
// the room, the note); a cancelled lesson struck through, a lesson whose
// teacher is away with nothing decided yet on a yellow ground.

#include "reports/ChangeRows.h"
#include "reports/ReportFrame.h"

#include <vector>

class TfPrnChanges {
public:
    // from, to: day numbers of the hour grid, from <= to.
    TfPrnChanges(const TReportContext& ctx, int from, int to);
    std::vector<TReportPage> Run();

    static constexpr int Columns[7] = {200, 110, 360, 290, 420, 200, 320};
    static constexpr int RowHeight = 60;

private:
    enum class TRowKind { Date, Absent, Lesson, Nothing };

    bool Prepare();
    bool DataStep();
    void PaintTitle(TBandCanvas& c) const;
    void PaintColumnHeader(TBandCanvas& c) const;
    void PaintDetail(TBandCanvas& c) const;

    const TReportContext& Ctx;
    int From, To;
    TBandReport Report;
    std::vector<TChangeDate> Dates;
    // Where the run is: the date, and the row of it (-2 its heading, -1 its
    // absences, 0.. its lessons).
    size_t DateIdx = 0;
    int RowIdx = -2;
    // The row being printed.
    TRowKind Kind = TRowKind::Date;
    std::string Line;
    const TChangeRow* Lesson = nullptr;
    std::string Row[7];
};
