// The workbooks read back: sheet names, the cells of the timetable blocks
// against the report cells, merged lesson hours, frozen header and print
// setup, and the load tables with numbers as numbers and sums as formulas.

#include "export/LoadSheets.h"
#include "export/SheetNames.h"
#include "export/TimetableSheets.h"
#include "export/Workbook.h"
#include "model/ERasError.h"
#include "reports/CellTexts.h"
#include "reports/LoadRows.h"
#include "reports/ReportTexts.h"
#include "reports/ReportsFixture.h"
#include "support/XlsxRead.h"

#include <filesystem>

namespace {

// Exports the fixture's schedule to a temporary folder, reads the workbook back and compares its
// cells with what the report functions give for the same objects. Ras and Now come from the base
// fixture, and a test may add lessons, rooms or changes before it exports. Where the expected text
// comes from the report code, the test checks the place, the cell type and the merging; fixed
// titles are written out.
class ExportSheets : public TReportsFixture {
protected:
    TTempDir Out;
    std::string Path = Out.File("out.xlsx");

    // "B5" for the 0-based row and column.
    static std::string Ref(int row, int col) {
        // Makes one letter, so the column must stay within 0 to 25. The tests go up to 7, which is
        // H.
        return std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
    }
    std::vector<std::string> FilesInOut() const {
        std::vector<std::string> names;
        // The order of a directory listing is not specified, so compare the result only where at
        // most one name is expected.
        for (const auto& e : std::filesystem::directory_iterator(Out.Path))
            names.push_back(e.path().filename().string());
        return names;
    }
};

TEST(SheetNames, CutCleanedAndUniqueIgnoringCase) {
    // The object remembers the names it has given out, so the order of these calls matters.
    TSheetNames names;
    const std::string longName = "Преподаватель с очень длинной фамилией и именем";
    const std::string cut = names.Add(longName);
    // Excel allows 31 characters in a sheet name.
    EXPECT_EQ(cut, CutUtf8(longName, 31));
    // The suffix is four characters long, so the name is cut to 27 to stay within 31.
    EXPECT_EQ(names.Add(longName), CutUtf8(longName, 27) + " (2)");
    EXPECT_EQ(names.Add("ИС-11"), "ИС-11");
    // Excel takes names that differ only in case as the same, so the second one needs a suffix.
    EXPECT_EQ(names.Add("ис-11"), "ис-11 (2)");
    // Each character that Excel forbids becomes one underscore, so the pair ]: gives two.
    EXPECT_EQ(names.Add("a[b]:c*d?e/f\\g"), "a_b__c_d_e_f_g");
    EXPECT_EQ(names.Add("'кавычки'"), "кавычки");
    EXPECT_EQ(names.Add(""), "Лист");
    // The cut counts characters, not bytes: these two letters take four bytes in UTF-8.
    EXPECT_EQ(CutUtf8("Ёжик", 2), "Ёж");
}

TEST_F(ExportSheets, GroupSheetHoldsTheReportCellsOfEveryWeekBlock) {
    // Week 0 asks for all weeks, and a number asks for that week alone. The list in braces holds
    // the positions of the objects, one sheet for each.
    ASSERT_EQ(ExportTimetable(*Ras, 1, {1}, 0, Now, Path), 1);
    const std::vector<TXlsxSheet> book = ReadXlsx(Path);
    ASSERT_EQ(book.size(), 1u);
    const TXlsxSheet& s = book[0];
    EXPECT_EQ(s.Name, "ИС-11");
    EXPECT_EQ(s.Text("A1"), "Расписание занятий группы");
    EXPECT_EQ(s.Text("A2"), OneObjectName(*Ras, 1, 1));
    EXPECT_EQ(s.Text("F1"), ScheduleIdentity(*Ras));
    EXPECT_EQ(s.Text("F2"), "Дата экспорта: 20.12.2026 10:30:15");
    EXPECT_EQ(s.Text("A3"), "Номер часа");
    EXPECT_EQ(s.Text("B3"), "Понедельник");
    EXPECT_EQ(s.Text("H3"), "Воскресенье");
    // Week 1 has three hours, week 2 two: each block is its week line and its hours.
    int row = 3;
    // row counts from 0, so 3 is sheet row 4. Week 1 takes rows 4 to 7, its line and three hours,
    // and week 2 takes rows 8 to 10.
    for (int w = 1; w <= 2; ++w) {
        EXPECT_EQ(s.Text(Ref(row, 0)), WeekLine(*Ras, w));
        EXPECT_NE(std::find(s.Merged.begin(), s.Merged.end(), Ref(row, 0) + ":" + Ref(row, 7)),
                  s.Merged.end());
        ++row;
        const int hours = w == 1 ? 3 : 2;
        for (int h = 1; h <= hours; ++h, ++row) {
            const TXlsxCell* hour = s.At(Ref(row, 0));
            ASSERT_NE(hour, nullptr);
            // A cell without a type attribute is a number in the xlsx format, so the hours are not
            // stored as text.
            EXPECT_EQ(hour->Type, "");
            EXPECT_EQ(hour->Value, std::to_string(h));
            for (int d = 1; d <= 7; ++d)
                EXPECT_EQ(s.Text(Ref(row, d)), CellText(*Ras, 1, 1, {w, d, h}))
                    << "week " << w << " day " << d << " hour " << h;
        }
    }
    // The comparisons above would also hold if both sides were empty. This makes sure that there
    // is a lesson to see.
    EXPECT_FALSE(s.Text("B5").empty());
    // Three header rows stay in view. Further down, paper size 9 is A4, and a fit height of 0 lets
    // the sheet run over as many pages as it needs.
    EXPECT_NE(s.Xml.find("ySplit=\"3\""), std::string::npos);
    EXPECT_NE(s.Xml.find("state=\"frozen\""), std::string::npos);
    EXPECT_NE(s.Xml.find("orientation=\"landscape\""), std::string::npos);
    EXPECT_NE(s.Xml.find("paperSize=\"9\""), std::string::npos);
    EXPECT_NE(s.Xml.find("fitToHeight=\"0\""), std::string::npos);
    EXPECT_NE(s.Xml.find("fitToPage=\"1\""), std::string::npos);
    EXPECT_NE(s.Xml.find("<oddHeader>"), std::string::npos);
}

TEST_F(ExportSheets, OneWeekHasOneBlock) {
    ExportTimetable(*Ras, 1, {1}, 2, Now, Path);
    const TXlsxSheet s = ReadXlsx(Path).at(0);
    EXPECT_EQ(s.Text("A4"), WeekLine(*Ras, 2));
    // Week 2 has two hours, so its block ends at row 6. A cell in A7 would mean that another block
    // follows.
    EXPECT_EQ(s.At("A7"), nullptr);
}

TEST_F(ExportSheets, LessonOfTwoHoursIsOneMergedCell) {
    Lesson({.Gr = "БУ-12",
            .Pred = "МАТ",
            .Num = 2,
            .Prep = "P1",
            .Aud = "202",
            .Time = {1, 4, 1},
            .Hours = 2});
    // Both hours must read the same for the merged cell to stand for them.
    ASSERT_EQ(CellText(*Ras, 1, 2, {1, 4, 1}), CellText(*Ras, 1, 2, {1, 4, 2}));
    ExportTimetable(*Ras, 1, {1, 2}, 1, Now, Path);
    const std::vector<TXlsxSheet> book = ReadXlsx(Path);
    ASSERT_EQ(book.size(), 2u);
    const TXlsxSheet& s = book[1];
    EXPECT_EQ(s.Name, "БУ-12");
    // Thursday is column E; hours 1 and 2 are rows 5 and 6.
    EXPECT_NE(std::find(s.Merged.begin(), s.Merged.end(), "E5:E6"), s.Merged.end());
    EXPECT_EQ(s.Text("E5"), CellText(*Ras, 1, 2, {1, 4, 1}));
    EXPECT_FALSE(s.Text("E5").empty());
    // Single hours are not merged: only the week line and the lesson.
    EXPECT_EQ(s.Merged.size(), 2u);
}

TEST_F(ExportSheets, DoubleBookingsInConsecutiveHoursStayApart) {
    // Room 101 is booked twice at Monday hour 1 (the fixture) and hour 2.
    Lesson({.Gr = "БУ-12", .Pred = "МАТ", .Num = 2, .Prep = "P2", .Aud = "101", .Time = {1, 1, 2}});
    const TWeekBlock b = BuildWeekBlock(*Ras, 2, 1, 1);
    // Both hours show the same mark, but each stands for its own clash. Equal text alone must not
    // join them, so each span stays 1.
    ASSERT_EQ(b.Text(1, 1), "????????");
    ASSERT_EQ(b.Text(2, 1), "????????");
    EXPECT_EQ(b.SpanAt(1, 1), 1);
    EXPECT_EQ(b.SpanAt(2, 1), 1);
    ExportTimetable(*Ras, 2, {1}, 1, Now, Path);
    const TXlsxSheet s = ReadXlsx(Path).at(0);
    EXPECT_EQ(s.Text("B6"), "????????");
    // The week line is the one merged range left.
    EXPECT_EQ(s.Merged, std::vector<std::string>{"A4:H4"});
}

TEST_F(ExportSheets, SheetNamesOfEveryObjectAreCleanedAndUnique) {
    B.Room({.Kod = "1/2", .Alias = "x"});
    B.Room({.Kod = "1:2", .Alias = "y"});
    ExportTimetable(*Ras, 2, {1, 2, 3, 4}, 1, Now, Path);
    const std::vector<TXlsxSheet> book = ReadXlsx(Path);
    ASSERT_EQ(book.size(), 4u);
    // The fixture's own rooms come first, so the two added here are sheets 3 and 4. Both codes
    // turn into 1_2, and the later one gets the suffix.
    EXPECT_EQ(book[0].Name, "101");
    EXPECT_EQ(book[2].Name, "1_2");
    EXPECT_EQ(book[3].Name, "1_2 (2)");
    EXPECT_EQ(book[0].Text("A1"), "Расписание занятости аудитории");
    EXPECT_EQ(book[0].Text("B5"), "????????"); // the double booking of 101
}

TEST_F(ExportSheets, LongFilePathStillLeavesTheDateInThePageHeader) {
    // Excel limits a page header to 255 characters, so a long path could push out what follows it.
    Ras->FileName = "/" + std::string(60, 'x') +
                    "/Расписание колледжа на весь учебный год "
                    "с изменениями и дополнениями.rsp";
    ExportTimetable(*Ras, 1, {1}, 1, Now, Path);
    const TXlsxSheet s = ReadXlsx(Path).at(0);
    const size_t at = s.Xml.find("<oddHeader>");
    ASSERT_NE(at, std::string::npos);
    const std::string header = s.Xml.substr(at, s.Xml.find("</oddHeader>") - at);
    EXPECT_NE(header.find("Дата экспорта: 20.12.2026 10:30:15"), std::string::npos);
    // In header codes &L starts the left part and &8 sets the font size. The ampersands are
    // escaped because the raw XML is searched.
    EXPECT_NE(header.find("&amp;L&amp;8ТАВРИЛО"), std::string::npos);
}

TEST_F(ExportSheets, TeacherLoadHasNumbersAndSumFormulas) {
    const double date = DateFromCivil(2026, 9, 30);
    const std::optional<TNagrObjRows> rows = NagrObjRows(*Ras, 0, 1, date);
    // At least two rows are needed for the sums to add anything up. The optional is tested before
    // it is read.
    ASSERT_TRUE(rows && rows->Rows.size() >= 2);
    ASSERT_EQ(ExportNagrObj(*Ras, 0, 1, date, Now, Path), static_cast<int>(rows->Rows.size()));
    const TXlsxSheet s = ReadXlsx(Path).at(0);
    EXPECT_EQ(s.Name, rows->ObjectLabel);
    EXPECT_EQ(s.Text("A1"), "Результаты педагогической работы преподавателя");
    EXPECT_EQ(s.Text("A3"), "Дата запроса: 30.09.2026");
    EXPECT_EQ(s.Text("D4"), "Учебная нагрузка - всего, час");
    int sum = 0;
    int row = 4;
    for (const TNagrObjRow& r : rows->Rows) {
        EXPECT_EQ(s.Text(Ref(row, 1)), r.Column2);
        EXPECT_EQ(s.Text(Ref(row, 2)), r.Column3);
        const int figures[4] = {r.Vsego, r.Plan, r.Prov, r.NeProv};
        // Columns D, E, F and H hold plain figures. G is skipped because it is worked out by a
        // formula, checked below.
        const int cols[4] = {3, 4, 5, 7};
        for (int k = 0; k < 4; ++k) {
            const TXlsxCell* c = s.At(Ref(row, cols[k]));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->Type, "") << "a number, not text";
            EXPECT_EQ(c->Value, std::to_string(figures[k]));
        }
        EXPECT_NE(s.At(Ref(row, 6))->Formula.find("IF("), std::string::npos);
        sum += r.Vsego;
        ++row;
    }
    // After the loop row is the 0-based total row, which is also the 1-based number of the last
    // data row. With two rows of data, in 5 and 6, row is 6, the total stands in row 7 and the
    // formula is SUM(D5:D6).
    const std::string last = std::to_string(row);
    EXPECT_EQ(s.Text(Ref(row, 2)), "Итого");
    const TXlsxCell* total = s.At(Ref(row, 3));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->Formula, "SUM(D5:D" + last + ")");
    // The result is stored next to the formula, so a reader that doesn't recalculate still gets
    // the sum.
    EXPECT_EQ(total->Value, std::to_string(sum));
    EXPECT_EQ(s.At(Ref(row, 7))->Formula, "SUM(H5:H" + last + ")");
}

TEST_F(ExportSheets, AllTeachersLoadHasOneNumericRowPerTeacherAndASum) {
    const TNagrAllPrepRows rows = NagrAllPrepRows(*Ras);
    ASSERT_EQ(ExportNagrAllPrep(*Ras, Now, Path), Ras->PrepCount);
    const TXlsxSheet s = ReadXlsx(Path).at(0);
    EXPECT_EQ(s.Name, "Нагрузка преподавателей");
    EXPECT_EQ(s.Text("B4"), "ФИО Преподавателя");
    EXPECT_EQ(s.Text("B5"), rows.Rows[0].FIO);
    EXPECT_EQ(s.Text("F5"), rows.Rows[0].Note);
    EXPECT_EQ(s.At("E5")->Type, "");
    EXPECT_EQ(s.Text("E6"), std::to_string(rows.Rows[1].Hours));
    EXPECT_EQ(s.At("E7")->Formula, "SUM(E5:E6)");
    EXPECT_EQ(s.Text("E7"), std::to_string(rows.Sum));
}

TEST_F(ExportSheets, TheChangesSheetFollowsOnlyWhenChangesMoveHours) {
    ExportNagrAllPrep(*Ras, Now, Path);
    EXPECT_EQ(ReadXlsx(Path).size(), 1U);
    // P1's Математика of ИС-11 taught by P2 on Monday 07.09.2026.
    const int monday = DayNumber(DateFromCivil(2026, 9, 7));
    // One lesson on one day passes from P1 to P2, so exactly one hour changes hands.
    Ras->Constraints.Changes.Set({Cp("ИС-11"), Cp("МАТ"), 1, 1}, monday, {.Prep = Cp("P2")});
    // Read after the change is set, yet Hours is still the planned figure: the sheet shows it in
    // column C and the change beside it.
    const TNagrAllPrepRows planned = NagrAllPrepRows(*Ras);
    ASSERT_EQ(ExportNagrAllPrep(*Ras, Now, Path), Ras->PrepCount);
    const std::vector<TXlsxSheet> book = ReadXlsx(Path);
    ASSERT_EQ(book.size(), 2U);
    const TXlsxSheet& s = book[1];
    EXPECT_EQ(s.Name, "Замены");
    EXPECT_EQ(s.Text("A1"), NagrChangesTitle);
    EXPECT_EQ(s.Text("G4"), "Нагрузка с заменами, час");
    EXPECT_EQ(s.Text("B5"), planned.Rows[0].FIO);
    EXPECT_EQ(s.Text("C5"), std::to_string(planned.Rows[0].Hours));
    EXPECT_EQ(s.Text("E5"), "1");
    EXPECT_EQ(s.At("G5")->Formula, "C5+D5-E5-F5");
    // With 10 planned hours and one given away, G5 shows 9. The second teacher gets that hour in
    // column D.
    EXPECT_EQ(s.Text("G5"), std::to_string(planned.Rows[0].Hours - 1));
    EXPECT_EQ(s.Text("D6"), "1");
    EXPECT_EQ(s.Text("G6"), std::to_string(planned.Rows[1].Hours + 1));
    EXPECT_EQ(s.At("G7")->Formula, "SUM(G5:G6)");
    // The hour only moves between the two teachers, so the total equals the planned one.
    EXPECT_EQ(s.Text("G7"), std::to_string(planned.Rows[0].Hours + planned.Rows[1].Hours));
}

TEST_F(ExportSheets, FailedWriteLeavesNoFile) {
    const std::string missing = Out.File("no/such/dir/out.xlsx");
    EXPECT_THROW(ExportTimetable(*Ras, 1, {1}, 0, Now, missing), ERasError);
    // The target's folder doesn't exist, and the export must not leave its data anywhere else in
    // the folder.
    EXPECT_TRUE(FilesInOut().empty());
    // A directory in the target's place: written beside it, then not renamed.
    std::filesystem::create_directory(Path);
    EXPECT_THROW(ExportNagrAllPrep(*Ras, Now, Path), ERasError);
    // The one entry is the directory made above, so the file written beside it has been removed.
    EXPECT_EQ(FilesInOut(), std::vector<std::string>{"out.xlsx"});
    EXPECT_TRUE(std::filesystem::is_directory(Path));
}

// The library tells of its failures on stderr in English by itself: its words
// come inside our Russian message, after it, and nothing stands alone on stderr.
TEST_F(ExportSheets, TheLibrarysOwnWordsFollowTheRussianMessage) {
    TWorkbook book(Path);
    book.AddSheet("Лист", "", "");
    // Close needs this folder to put the workbook together. Removing it makes the library fail at
    // that point.
    std::filesystem::remove_all(book.WorkFolder());
    // Capturing starts right before Close, so the text checked belongs to that call.
    testing::internal::CaptureStderr();
    std::string message;
    try {
        book.Close();
    } catch (const ERasError& e) {
        message = e.what();
    }
    // If Close raised nothing, message would stay empty and the prefix check below would fail.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(message.rfind("Не удалось записать файл " + Path, 0), 0u) << message;
    EXPECT_NE(message.find("Библиотека libxlsxwriter сообщила: "), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(Path));
}

} // namespace
