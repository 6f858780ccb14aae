// The load reports with the day-to-day changes: the all-teachers report gains
// a section with the planned load beside the load as taught, the one-teacher
// report a line under its sums; without changes both are as they were.

#include "ReportsFixture.h"

#include "reports/LoadRows.h"
#include "reports/PrnNagrAllPrep.h"

namespace {

// On Monday 07.09.2026 P1's Математика of ИС-11 is taught by P2 and P1's
// Физика of subgroup 1 is cancelled.
class PrnNagrChanges : public TReportsFixture {
protected:
    int Monday = DayNumber(DateFromCivil(2026, 9, 7));
    void AddChanges() {
        TChanges& c = Ras->Constraints.Changes;
        c.Set({Cp("ИС-11"), Cp("МАТ"), 1, 1}, Monday, {.Prep = Cp("P2")});
        c.Set({Cp("ИС-11"), Cp("ФИЗ"), 1, 1}, Monday, {.Cancelled = true});
    }
    static bool Shows(const TReportDocument& doc, const std::string& text) {
        for (const TReportPage& p : doc.Pages)
            if (FindText(p, text) != nullptr)
                return true;
        return false;
    }
};

TEST_F(PrnNagrChanges, TheAllTeachersReportGainsTheSectionOnlyWithChanges) {
    const TReportDocument plain = RunNagrAllPrep(Context());
    EXPECT_FALSE(Shows(plain, NagrChangesTitle));
    // A change that moves no hours (another room) adds nothing either.
    Ras->Constraints.Changes.Set({Cp("БУ-12"), Cp("МАТ"), 1, 1}, Monday, {.Aud = Cp("202")});
    const TReportDocument roomOnly = RunNagrAllPrep(Context());
    ASSERT_EQ(roomOnly.Pages.size(), plain.Pages.size());
    EXPECT_EQ(roomOnly.Pages[0].Items, plain.Pages[0].Items);

    AddChanges();
    const TNagrAllPrepRows planned = NagrAllPrepRows(*Ras);
    const TReportDocument doc = RunNagrAllPrep(Context());
    ASSERT_EQ(doc.Pages.size(), plain.Pages.size() + 1);
    EXPECT_EQ(doc.Pages[0].Items, plain.Pages[0].Items);
    const TReportPage& section = doc.Pages.back();
    EXPECT_NE(FindText(section, NagrChangesTitle), nullptr);
    const std::vector<TNagrChangesRow> rows = NagrChangesRows(*Ras);
    ASSERT_EQ(rows.size(), 2U);
    // P1: one hour given, one cancelled; P2: one hour taken.
    EXPECT_EQ(rows[0].FIO, planned.Rows[0].FIO);
    EXPECT_EQ(rows[0].Planned, planned.Rows[0].Hours);
    EXPECT_EQ(rows[0].Given, 1);
    EXPECT_EQ(rows[0].Cancelled, 1);
    EXPECT_EQ(rows[0].Actual(), planned.Rows[0].Hours - 2);
    EXPECT_EQ(rows[1].Taken, 1);
    EXPECT_EQ(rows[1].Actual(), planned.Rows[1].Hours + 1);
    // Every figure of both rows is on the page, the planned beside the taught.
    for (const TNagrChangesRow& r : rows) {
        EXPECT_NE(FindText(section, r.FIO), nullptr);
        EXPECT_NE(FindText(section, std::to_string(r.Actual())), nullptr);
    }
    EXPECT_NE(FindText(section, std::to_string(rows[0].Actual() + rows[1].Actual())), nullptr);
}

TEST_F(PrnNagrChanges, TheTeachersReportHasTheLineOfItsChangesUnderItsSums) {
    const double asked = Monday + 30;
    const TReportDocument plain = RunNagrObj(Context(), {0, false, 1, 0}, asked);
    // A change that moves no hours leaves the report as it was.
    Ras->Constraints.Changes.Set({Cp("ИС-11"), Cp("МАТ"), 1, 1}, Monday, {.Aud = Cp("202")});
    const TReportDocument roomOnly = RunNagrObj(Context(), {0, false, 1, 0}, asked);
    ASSERT_EQ(roomOnly.Pages.size(), 1U);
    EXPECT_EQ(roomOnly.Pages[0].Items, plain.Pages.at(0).Items);

    AddChanges();
    const TReportDocument doc = RunNagrObj(Context(), {0, false, 1, 0}, asked);
    ASSERT_EQ(doc.Pages.size(), plain.Pages.size());
    std::optional<TNagrChangesRow> row = NagrChangesRowOf(*Ras, 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->Given, 1);
    EXPECT_EQ(row->Cancelled, 1);
    // The line names the planned total of this report: its "Итого".
    const std::optional<TNagrObjRows> table = NagrObjRows(*Ras, 0, 1, asked);
    ASSERT_TRUE(table.has_value());
    int total = 0;
    for (const TNagrObjRow& r : table->Rows)
        total += r.Vsego;
    row->Planned = total;
    const std::string line = "Замены: провёл(а) за других 0 ч, провели за него (неё) 1 ч, "
                             "отменено 1 ч; нагрузка с заменами " +
                             std::to_string(total - 2) + " ч при плановой " +
                             std::to_string(total) + " ч";
    EXPECT_EQ(NagrChangesLine(*row), line);
    EXPECT_TRUE(Shows(doc, line));
    // The teacher who takes nothing and gives nothing has no line; nor has a group.
    Teacher("P3", "Сидоров", "Сидор", "Сидорович", "Сид");
    EXPECT_FALSE(NagrChangesRowOf(*Ras, 3).has_value());
    const TReportDocument group = RunNagrObj(Context(), {1, false, 1, 0}, asked);
    for (const TReportPage& p : group.Pages)
        for (const TDrawItem& it : p.Items)
            EXPECT_NE(it.Text.rfind("Замены", 0), 0U) << it.Text;
}

} // namespace
