// The changes sheet: the rows of a date (what each affected lesson becomes,
// by group and hour), the dates of a range, the checks of a range, and the
// laid-out report with its marks.

#include "ReportsFixture.h"

#include "model/ChangedDay.h"
#include "model/ERasError.h"
#include "reports/ChangeRows.h"
#include "reports/PrnChanges.h"

namespace {

// The fixture's Monday 07.09.2026 and Tuesday 08.09.2026 with changes:
//   P1 (Иванов) away on Monday, the whole day, "болезнь";
//   ИС-11 Математика (1st hour, P1, 101): P3 Сидоров substitutes, in 202;
//   ИС-11 Физика of subgroup 1 (2nd hour, P1): nothing decided yet;
//   БУ-12 Математика (1st hour, P2): cancelled, "экскурсия";
//   the stream История of Tuesday (1st hour, both groups): moved to
//   Wednesday 09.09.2026, 2nd hour.
class PrnChanges : public TReportsFixture {
protected:
    int Monday = DayNumber(DateFromCivil(2026, 9, 7));
    int Tuesday = Monday + 1, Wednesday = Monday + 2;

    void SetUp() override {
        TReportsFixture::SetUp();
        Teacher("P3", "Сидоров", "Сидор", "Сидорович", "Сид");
        TChanges& c = Ras->Constraints.Changes;
        c.Absences.push_back({Cp("P1"), Monday, Monday, 0, Cp("болезнь")});
        Change("ИС-11", "МАТ", 1, Monday, {.Prep = Cp("P3"), .Aud = Cp("202")});
        Change("БУ-12", "МАТ", 1, Monday, {.Cancelled = true, .Note = Cp("экскурсия")});
        for (const char* gr : {"ИС-11", "БУ-12"})
            Change(gr, "ИСТ", 1, Tuesday, {.Hour = 2, .NewDate = Wednesday});
    }
    void Change(const std::string& gr, const std::string& pred, int pg, int date,
                const TLessonChange& change) {
        Ras->Constraints.Changes.Set({Cp(gr), Cp(pred), 1, pg}, date, change);
    }
    static std::vector<std::string> Cells(const TChangeRow& r) {
        return {r.Group, r.Hours, r.Subject, r.Planned, r.Change, r.Room, r.Note};
    }
};

TEST_F(PrnChanges, ADateListsItsAbsentTeachersAndEveryAffectedLessonByGroupAndHour) {
    const std::vector<TChangeDate> dates = ChangeDates(*Ras, Monday, Monday);
    ASSERT_EQ(dates.size(), 1U);
    const TChangeDate& d = dates[0];
    EXPECT_EQ(d.Heading, "Понедельник, 07.09.2026");
    EXPECT_EQ(d.Absent, std::vector<std::string>{"Иванов И.И. (весь день): болезнь"});
    // БУ-12's lesson at the same hour as ИС-11's, but its group comes first;
    // ИС-11's second subgroup of Физика is not affected and not listed.
    ASSERT_EQ(d.Rows.size(), 3U);
    using V = std::vector<std::string>;
    EXPECT_EQ(Cells(d.Rows[0]),
              (V{"БУ-12", "1", "Математика", "Петров П.П.", "Отменено", "101", "экскурсия"}));
    EXPECT_TRUE(d.Rows[0].Cancelled);
    EXPECT_EQ(Cells(d.Rows[1]), (V{"ИС-11", "1", "Математика", "Иванов И.И.",
                                   "Замена: Сидоров С.С.", "101 → 202", ""}));
    EXPECT_FALSE(d.Rows[1].Uncovered);
    EXPECT_EQ(Cells(d.Rows[2]),
              (V{"ИС-11 (1 подгр.)", "2", "Физика", "Иванов И.И.", "Нет замены", "101", ""}));
    EXPECT_TRUE(d.Rows[2].Uncovered);
}

TEST_F(PrnChanges, AMovedLessonIsOnTheSheetOfItsPlannedDateAndOfItsNewOne) {
    const std::vector<TChangeDate> dates = ChangeDates(*Ras, Tuesday, Wednesday);
    ASSERT_EQ(dates.size(), 2U);
    // Tuesday: both stream members leave, at their planned hour.
    ASSERT_EQ(dates[0].Rows.size(), 2U);
    for (const TChangeRow& r : dates[0].Rows) {
        EXPECT_EQ(r.Hours, "1");
        EXPECT_EQ(r.Change, "Перенесено на 09.09.2026, 2 ч");
    }
    EXPECT_TRUE(dates[0].Absent.empty());
    // Wednesday: they come in at their new hour.
    ASSERT_EQ(dates[1].Rows.size(), 2U);
    EXPECT_EQ(dates[1].Heading, "Среда, 09.09.2026");
    for (const TChangeRow& r : dates[1].Rows) {
        EXPECT_EQ(r.Hours, "2");
        EXPECT_EQ(r.Change, "Перенесено с 08.09.2026, 1 ч");
    }
}

TEST_F(PrnChanges, AnotherHourOfTheSameDayShowsAtItsNewHourAndSaysFromWhich) {
    // Физика of subgroup 2 (P2, 2nd hour, 202) to the 3rd hour, in room 101.
    Change("ИС-11", "ФИЗ", 2, Monday, {.Aud = Cp("101"), .Hour = 3});
    const std::vector<TChangeDate> dates = ChangeDates(*Ras, Monday, Monday);
    ASSERT_EQ(dates.size(), 1U);
    const std::vector<TChangeRow>& rows = dates[0].Rows;
    ASSERT_EQ(rows.size(), 4U);
    // Both subgroups of Физика now show, the second after the first.
    EXPECT_EQ(Cells(rows[3]),
              (std::vector<std::string>{"ИС-11 (2 подгр.)", "3", "Физика", "Петров П.П.",
                                        "Перенесено с 2 ч", "202 → 101", ""}));
}

TEST_F(PrnChanges, ARangeMustLieInTheGridAndRunForwards) {
    const int last = GridDate(*Ras, 2, 7);
    EXPECT_NO_THROW(CheckChangeRange(*Ras, Monday, last));
    const struct {
        int From, To;
        const char* Message;
    } cases[] = {
        {Monday - 1, Monday,
         "Дата 06.09.2026 не входит в сетку часов (с 07.09.2026 по 20.09.2026)."},
        {Monday, last + 1, "Дата 21.09.2026 не входит в сетку часов (с 07.09.2026 по 20.09.2026)."},
        {Tuesday, Monday, "Дата конца 07.09.2026 раньше даты начала 08.09.2026"},
    };
    for (const auto& c : cases) {
        try {
            CheckChangeRange(*Ras, c.From, c.To);
            ADD_FAILURE() << c.Message;
        } catch (const ERasError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

TEST_F(PrnChanges, TheReportShowsEachDateWithItsRowsAndMarksWhatNeedsAction) {
    const TReportDocument doc = RunChanges(Context(), Monday, Wednesday);
    ASSERT_EQ(doc.Pages.size(), 1U);
    const TReportPage& p = doc.Pages[0];
    EXPECT_NE(FindText(p, "Замены на 07.09.2026 – 09.09.2026"), nullptr);
    for (const char* caption : ChangeColumns)
        EXPECT_EQ(CountText(p, caption), 1) << caption;
    // The dates in order, each once.
    const std::vector<std::string> t = Texts(p);
    const auto at = [&](const std::string& s) {
        return std::find(t.begin(), t.end(), s) - t.begin();
    };
    EXPECT_LT(at("Понедельник, 07.09.2026"), at("Вторник, 08.09.2026"));
    EXPECT_LT(at("Вторник, 08.09.2026"), at("Среда, 09.09.2026"));
    EXPECT_LT(at("Среда, 09.09.2026"), static_cast<long>(t.size()));
    EXPECT_NE(FindText(p, "Отсутствуют: Иванов И.И. (весь день): болезнь"), nullptr);
    // The cancelled lesson struck through; the uncovered one on yellow.
    const TDrawItem* cancelled = FindText(p, "Отменено");
    ASSERT_NE(cancelled, nullptr);
    bool struck = false;
    for (const TDrawItem& it : p.Items)
        struck |= it.Text == "Математика" && it.StrikeOut && it.Rect.T == cancelled->Rect.T;
    EXPECT_TRUE(struck);
    const TDrawItem* uncovered = FindText(p, "Нет замены");
    ASSERT_NE(uncovered, nullptr);
    const TDrawItem* fill = FillUnder(p, *uncovered);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Color, TDrawColor::Yellow);
    EXPECT_EQ(FillUnder(p, *FindText(p, "Замена: Сидоров С.С.")), nullptr);
}

TEST_F(PrnChanges, ADateWithoutChangesSaysSoAndARangeLeavesOutItsEmptyDates) {
    const int friday = Monday + 4;
    const TReportDocument none = RunChanges(Context(), friday, friday);
    ASSERT_EQ(none.Pages.size(), 1U);
    EXPECT_NE(FindText(none.Pages[0], "Замены на 11.09.2026"), nullptr);
    EXPECT_NE(FindText(none.Pages[0], "Замен нет."), nullptr);
    const TReportDocument range = RunChanges(Context(), Monday, friday);
    ASSERT_FALSE(range.Pages.empty());
    EXPECT_EQ(FindText(range.Pages[0], "Замен нет."), nullptr);
    EXPECT_EQ(FindText(range.Pages[0], "Четверг, 10.09.2026"), nullptr);
    EXPECT_EQ(FindText(range.Pages[0], "Пятница, 11.09.2026"), nullptr);
}

} // namespace
