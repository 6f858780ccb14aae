/*
 * Writes quality totals to a stream, either as a run of JSON members or as lines of Russian text.
 * The caller supplies the braces and any comma around the run.
 */
#include "QualityJson.h"

void PrintQualityTotalsJson(std::ostream& out, const TQualityTotals& t, const std::string& suffix) {
    // The suffix lands inside the key unescaped: "_before" gives "group_gap_hours_before".
    out << "\"group_gap_hours" << suffix << "\":" << t.GroupGapHours << ",\"teacher_gap_hours"
        << suffix << "\":" << t.TeacherGapHours << ",\"teacher_gap_hours_over_allowed" << suffix
        << "\":" << t.TeacherGapsOver << ",\"long_days" << suffix << "\":" << t.LongDays
        << ",\"same_subject_twice" << suffix << "\":" << t.SameSubjectTwice;
}

// Writes the plain keys first, then carries on the same run, which is why its own part opens with
// a comma.
void PrintQualityTotalsJson(std::ostream& out, const TQuality& q) {
    PrintQualityTotalsJson(out, q.Totals);
    out << ",\"groups_with_gaps\":" << q.GroupsWithGaps
        << ",\"teachers_with_gaps\":" << q.TeachersWithGaps;
}

void PrintQualityTotalsText(std::ostream& out, const TQuality& q) {
    out << "Окна групп, часов: " << q.Totals.GroupGapHours
        << " (групп с окнами: " << q.GroupsWithGaps << ")\n";
    out << "Окна преподавателей, часов: " << q.Totals.TeacherGapHours
        << " (сверх допустимых: " << q.Totals.TeacherGapsOver
        << ", преподавателей с окнами: " << q.TeachersWithGaps << ")\n";
    out << "Дней длиннее желаемого: " << q.Totals.LongDays << "\n";
    out << "Предмет дважды в день: " << q.Totals.SameSubjectTwice << "\n";
}
