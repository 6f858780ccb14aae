// The spreadsheet export of the main window: the selection dialog as for
// printing, the save dialog, and the workbook it writes.

#include "ReportWindowFixture.h"
#include "model/Cp1251.h"
#include "support/XlsxRead.h"
#include "ui/grid/GridSeam.h"

#include <QMenu>

#include <filesystem>

namespace {

// Every test starts from a small generated institution opened as plan.rsp. A test queues its
// answers in Dlg before it triggers an action: Scripts for the selection dialog, Files for the
// save dialog. The action runs to its end inside trigger(), so the recorded dialogs and the
// written workbook can be checked right after it.
class Export : public ReportWindowTest {
protected:
    void SetUp() override {
        ReportWindowTest::SetUp();
        TGenOptions o = TinyInstance();
        o.PlacedShare = 80;
        OpenInstitution(o, Tmp.File("plan.rsp"));
    }
    std::string Out = Tmp.File("out.xlsx");
};

TEST_F(Export, FileMenuHoldsTheExportOfEveryReport) {
    QMenu* m = Win->findChild<QMenu*>("mExportXlsx");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(A("mExportXlsx")->text(), "Экспорт в Excel...");
    // The count is exact, so a report added to or taken out of the menu has to change it here too.
    EXPECT_EQ(m->actions().size(), 9);
    EXPECT_TRUE(A("mExportXlsx")->isEnabled());
    for (QAction* a : m->actions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(Export, AllGroupsEveryWeekWritesOneSheetPerGroup) {
    Dlg->Scripts = {Choose(0)};
    Dlg->Files = {QString::fromStdString(Tmp.File("groups"))};
    A("mExportXlsxRasGrAll")->trigger();
    EXPECT_EQ(Dlg->Executed, QStringList({"fSetRezPrn"}));
    ASSERT_EQ(Dlg->FileDialogs.size(), 1u);
    // The offered name comes from the open schedule: plan.rsp from SetUp gives plan_groups.xlsx in
    // the same folder.
    EXPECT_EQ(Dlg->FileDialogs[0].Preset, QString::fromStdString(Tmp.File("plan_groups.xlsx")));
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    // The suffix is added to a name without one.
    const std::vector<TXlsxSheet> book = ReadXlsx(Tmp.File("groups.xlsx"));
    ASSERT_EQ(book.size(), 9u);
    // Groups count from 1 and sheets from 0, so group 1 is compared with book[0] and group 9 with
    // book[8].
    for (int g = 1; g <= 9; ++g)
        EXPECT_EQ(book[static_cast<size_t>(g - 1)].Name, U8(Ras().Gr[g].Name.View()));
}

TEST_F(Export, GroupPopupExportsTheGroupUnderTheCursorForOneWeek) {
    GridSetCurrent(Win->Grid(), 3, 2);
    // The 2 chosen here comes back as LastPrint.Ned and in the sheet's week line, while the 3 of
    // the grid position comes back as LastPrint.Obj.
    Dlg->Scripts = {Choose(2)};
    Dlg->Files = {QString::fromStdString(Out)};
    A("pmGr0_Export")->trigger();
    EXPECT_EQ(Win->LastPrint.Obj, 3);
    EXPECT_EQ(Win->LastPrint.Ned, 2);
    const std::vector<TXlsxSheet> book = ReadXlsx(Out);
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book[0].Name, U8(Ras().Gr[3].Name.View()));
    // rfind with position 0 can match only at the start of the text, so 0 means that A4 begins
    // with the week line.
    EXPECT_EQ(book[0].Text("A4").rfind("Неделя №: 2", 0), 0u);
}

TEST_F(Export, TeacherLoadAndCancelledDialogs) {
    // The teacher is set through LastPrint.Obj, and the heading in A2 must then name Prep[2].
    Win->LastPrint.Obj = 2;
    Dlg->Scripts = {Choose(0)};
    Dlg->Files = {QString::fromStdString(Out)};
    A("mExportXlsxNagPrep")->trigger();
    const std::vector<TXlsxSheet> book = ReadXlsx(Out);
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book[0].Text("A2"), U8(Ras().PrepFIO(Ras().Prep[2].Kod.View())));
    // The first export's file has to go, or the last check of this test would find it and fail.
    std::filesystem::remove(Out);
    // A cancelled selection asks for no file; a cancelled save dialog writes none.
    Dlg->Executed.clear();
    Dlg->FileDialogs.clear();
    Dlg->Scripts = {Choose(0, "sbCancel")};
    A("pmPrep0_Export")->trigger();
    EXPECT_EQ(Dlg->Executed, QStringList({"fSetRezPrn"}));
    EXPECT_TRUE(Dlg->FileDialogs.empty());
    // This report gets no selection script and goes straight to the save dialog. No new name was
    // put in Files, so that dialog stands for the cancelled one.
    A("mExportXlsxNagrPrep")->trigger();
    EXPECT_EQ(Dlg->FileDialogs.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Out));
}

TEST_F(Export, UnwritableFileIsAnErrorBox) {
    // The folders no/dir are not created under Tmp, so the file cannot be opened for writing.
    Dlg->Files = {QString::fromStdString(Tmp.File("no/dir/out.xlsx"))};
    A("mExportXlsxNagrPrep")->trigger();
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(Dlg->Errors[0].startsWith("Не удалось записать файл"));
}

} // namespace
