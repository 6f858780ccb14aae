// tavrilo-cli nagr: the load tables from a schedule file, in text, JSON and CSV.

#include "Cli.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "support/RasBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// Group ИС-11 with teacher П1 (Иванов): 2 hours of Зан on Monday of week 1,
// 4 hours of Лаб on Monday of week 2 (conducted), 8 unplaced hours of Зан
// without a teacher; group БУ-12 with 16 hours of П1.
class NagrCli : public ::testing::Test {
protected:
    TTempDir Dir;
    // Members are initialised in declaration order, so Dir has to stand above File, which takes
    // its path from it.
    std::string File = Dir.File("nagr.rsp");

    void SetUp() override {
        auto ras = std::make_unique<TRaspisaniy>();
        ras->NewRas(false);
        // Two weeks from Monday 1 September 2025.
        ras->NedCount = 2;
        // The copy brings the dates of week 1 along with its hour grid, so the loop below must
        // date both weeks after it: n = 2, d = 1 gives 1 September + 7 = 8 September.
        ras->Ned[2] = ras->Ned[1];
        ras->StartDate = DateFromCivil(2025, 9, 1);
        for (int n = 1; n <= 2; ++n)
            for (int d = 1; d <= 7; ++d)
                ras->Ned[n].Days[d].Date = ras->StartDate + 7 * (n - 1) + (d - 1);
        TRasBuilder b(*ras);
        b.Group("БУ-12").Group("ИС-11");
        b.Teacher({.Kod = "П1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
        b.Append(
            {.Gr = "ИС-11", .Pred = "Мат", .Num = 1, .Prep = "П1", .Time = {1, 1, 1}, .Hours = 2});
        // History is what makes these 4 hours conducted; no other lesson of the fixture feeds the
        // Prov column.
        b.Append({.Gr = "ИС-11",
                  .Pred = "Мат",
                  .Num = 2,
                  .Prep = "П1",
                  .Time = {2, 1, 1},
                  .Hours = 4,
                  .History = true,
                  .TZ = "Лаб"});
        // Without a teacher these 8 hours count for the group and the institution but stay out of
        // the table of П1.
        b.Append({.Gr = "ИС-11", .Pred = "Мат", .Num = 3, .Hours = 8});
        b.Append({.Gr = "БУ-12", .Pred = "Мат", .Num = 1, .Prep = "П1", .Hours = 16});
        ras->FileName = File;
        ras->SaveRas();
    }

    int Run(const std::vector<std::string>& args) {
        // The streams live as long as the fixture, so a test with several runs would otherwise
        // find the text of an earlier run.
        Out.str("");
        Err.str("");
        std::vector<std::string> all = {"nagr"};
        all.insert(all.end(), args.begin(), args.end());
        return RunCli(all, Out, Err);
    }
    std::ostringstream Out, Err;
};

TEST_F(NagrCli, InstitutionTableByTypeWithNames) {
    ASSERT_EQ(Run({File, "--date", "2025-09-10"}), ExitOk) << Err.str();
    const std::string out = Out.str();
    EXPECT_NE(out.find("Учебная нагрузка учебного заведения"), std::string::npos);
    EXPECT_NE(out.find("Дата запроса: 2025-09-10"), std::string::npos);
    // Зан: 26 hours, 18 of them with a teacher, 8 the remainder.
    EXPECT_NE(out.find("Зан  Обычное занятие"), std::string::npos);
    // 26 = 2 + 8 + 16 and 18 = 2 + 16; the 4 hours of Лаб belong to another line. The spaces are
    // part of the match, so a changed column width fails here too.
    EXPECT_NE(out.find("26   26    0            18   18    0        8    8    0"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Лекция"), std::string::npos);
}

TEST_F(NagrCli, TeacherTableAsJsonCountsPlanAgainstTheDate) {
    struct {
        const char* Date;
        int Plan;
    } cases[] = {{"2025-09-01", 0}, {"2025-09-02", 2}, {"2025-09-09", 6}};
    // Plan takes the lessons dated before the requested day: on 1 September the lesson of that
    // Monday does not count yet, on the 2nd it gives 2, and on the 9th the lesson of 8 September
    // adds 4. The other sums do not depend on the date: 22 = 2 + 4 + 16 and 18 = 22 - 4.
    for (const auto& c : cases) {
        ASSERT_EQ(Run({File, "--prep", "П1", "--json", "--date", c.Date}), ExitOk) << Err.str();
        const std::string out = Out.str();
        EXPECT_NE(out.find("\"scope\":\"prep\",\"object\":\"П1\""), std::string::npos) << out;
        EXPECT_NE(
            out.find("\"total\":{\"Vsego\":{\"Sum\":22},\"Prov\":{\"Sum\":4},\"Plan\":{\"Sum\":" +
                     std::to_string(c.Plan) + "},\"NeProv\":{\"Sum\":18}}"),
            std::string::npos)
            << c.Date << "\n"
            << out;
        // The expected text stops before Plan, the one part that differs between the dates.
        EXPECT_NE(
            out.find("{\"alias\":\"Лаб\",\"name\":\"Лабораторная работа\",\"Vsego\":{\"Sum\":4,"
                     "\"Osn\":4,\"Dop\":0},\"Prov\":{\"Sum\":4"),
            std::string::npos);
    }
}

TEST_F(NagrCli, GroupTableAsCsvWithByteOrderMark) {
    ASSERT_EQ(Run({File, "--group", "ИС-11", "--csv", "--date", "2025-09-30"}), ExitOk)
        << Err.str();
    const std::string out = Out.str();
    // Searching backwards from position 0 can match nowhere but at the very start, where the mark
    // has to be.
    ASSERT_EQ(out.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(out.find("Тип;Название;Всего, час;Всего, час осн;Всего, час доп;Проведено;"),
              std::string::npos);
    // The group has 2 + 8 = 10 hours of Зан, none conducted, 2 planned by 30 September and so 10
    // not conducted.
    EXPECT_NE(out.find("\r\nЗан;Обычное занятие;10;10;0;0;0;0;2;2;0;10;10;0\r\n"),
              std::string::npos)
        << out;
    // Зан and Лаб together: 10 + 4 = 14 in all, 4 conducted, 2 + 4 = 6 planned, 14 - 4 = 10 left.
    // The total row leaves the other columns blank.
    EXPECT_NE(out.find("\r\n;Итого;14;;;4;;;6;;;10;;\r\n"), std::string::npos) << out;
}

TEST_F(NagrCli, UnknownNamesAndBadArgumentsAreErrors) {
    EXPECT_EQ(Run({File, "--prep", "П9"}), ExitError);
    EXPECT_NE(Err.str().find("Нет преподавателя с кодом П9"), std::string::npos);
    EXPECT_EQ(Run({File, "--group", "ИС-99"}), ExitError);
    EXPECT_NE(Err.str().find("Нет группы ИС-99"), std::string::npos);
    // The text has the right form but names a day that February lacks, so checking the pattern
    // alone would not be enough.
    EXPECT_EQ(Run({File, "--date", "2025-02-30"}), ExitError);
    EXPECT_NE(Err.str().find("Неверная дата"), std::string::npos);
    EXPECT_EQ(Run({File, "--prep", "П1", "--group", "ИС-11"}), ExitError);
    EXPECT_EQ(Run({File, "--json", "--csv"}), ExitError);
    EXPECT_EQ(Run({}), ExitError);
}

} // namespace
