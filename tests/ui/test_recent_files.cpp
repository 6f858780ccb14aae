// The recent files of the file menu: newest first, eight at most, kept in the
// settings file across a restart, opened from the menu.

#include "Generator.h"
#include "UiSupport.h"
#include "model/Raspisaniy.h"
#include "ui/main/BeginWork.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/RecentFiles.h"
#include "ui/widgets/RadioGroup.h"

#include <QMenu>
#include <QPushButton>

namespace {

// A generated schedule with lessons, saved to a file of the test folder.
std::string SavedSchedule(const TTempDir& tmp, const char* name) {
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, TinyInstance());
    ras->FileName = tmp.File(name);
    ras->SaveRas();
    return ras->FileName;
}

// The paths the recent-files submenu shows, in order.
QStringList MenuFiles(TfRas& win) {
    QStringList files;
    for (QAction* a : win.findChild<QMenu*>("mRecentFiles")->actions())
        if (a->objectName().startsWith("mRecentFile"))
            files << a->toolTip();
    return files;
}

QString F(TTempDir& tmp, int i) {
    return QString::fromStdString(tmp.File("f" + std::to_string(i) + ".rsp"));
}

} // namespace

TEST_F(UiTest, RecentFilesAreNewestFirstUniqueAndAtMostEight) {
    EXPECT_TRUE(LoadRecentFiles().isEmpty());
    for (int i = 1; i <= 10; ++i)
        AddRecentFile(F(Tmp, i));
    QStringList expected;
    for (int i = 10; i >= 3; --i)
        expected << F(Tmp, i);
    EXPECT_EQ(LoadRecentFiles(), expected);
    // A file already in the list moves to the front, once.
    AddRecentFile(F(Tmp, 5));
    expected.removeAll(F(Tmp, 5));
    expected.prepend(F(Tmp, 5));
    EXPECT_EQ(LoadRecentFiles(), expected);
    // Another spelling of the same file is the same entry.
    AddRecentFile(QString::fromStdString(Tmp.File("sub/../f7.rsp")));
    EXPECT_EQ(LoadRecentFiles().front(), F(Tmp, 7));
    EXPECT_EQ(LoadRecentFiles().count(F(Tmp, 7)), 1);
    EXPECT_EQ(LoadRecentFiles().size(), MaxRecentFiles);
    RemoveRecentFile(F(Tmp, 7));
    EXPECT_FALSE(LoadRecentFiles().contains(F(Tmp, 7)));
}

TEST_F(UiTest, OpenAndSaveFillTheRecentMenuWhichSurvivesARestart) {
    const QString a = QString::fromStdString(SavedSchedule(Tmp, "a.rsp"));
    const QString b = QString::fromStdString(Tmp.File("b.rsp"));
    NewWindow();
    EXPECT_TRUE(MenuFiles(*Win).isEmpty());
    Dlg->Files = {a};
    A("mOpen")->trigger();
    Dlg->Files = {b};
    A("mSaveNewFile")->trigger();
    ASSERT_TRUE(std::filesystem::exists(b.toStdString()));
    EXPECT_EQ(MenuFiles(*Win), (QStringList{b, a}));
    DropWindow();
    NewWindow();
    EXPECT_EQ(MenuFiles(*Win), (QStringList{b, a}));

    // The second entry opens its file and comes to the front.
    Dlg->YesNoCancel = {TAnswer::No};
    Win->findChild<QAction*>("mRecentFile2")->trigger();
    EXPECT_EQ(Win->R1().FileName, a.toStdString());
    EXPECT_GT(Win->R1().ZanCount(), 0);
    EXPECT_EQ(MenuFiles(*Win), (QStringList{a, b}));
    EXPECT_TRUE(Dlg->Errors.isEmpty());
}

TEST_F(UiTest, RecentFileNoLongerThereIsReportedAndLeavesTheList) {
    const QString gone = QString::fromStdString(Tmp.File("gone.rsp"));
    AddRecentFile(gone);
    NewWindow();
    const std::string before = Win->R1().FileName;
    Win->findChild<QAction*>("mRecentFile1")->trigger();
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(Dlg->Errors[0].contains(gone)) << Dlg->Errors[0].toStdString();
    EXPECT_EQ(Win->R1().FileName, before);
    EXPECT_TRUE(MenuFiles(*Win).isEmpty());
    EXPECT_TRUE(LoadRecentFiles().isEmpty());
}

// A load the user cancels at the save question keeps the list as it was.
TEST_F(UiTest, CancelledLoadDoesNotEnterTheRecentList) {
    const QString a = QString::fromStdString(SavedSchedule(Tmp, "a.rsp"));
    const QString b = QString::fromStdString(SavedSchedule(Tmp, "b.rsp"));
    NewWindow();
    Dlg->Files = {a};
    A("mOpen")->trigger();
    Dlg->Files = {b};
    Dlg->YesNoCancel = {TAnswer::Cancel};
    A("mOpen")->trigger();
    EXPECT_EQ(LoadRecentFiles(), QStringList{a});
}

// Opening from the start dialog, by its last file or a chosen one, enters the
// file into the recent list as the file menu's open does.
TEST_F(UiTest, StartDialogOpensEnterTheRecentList) {
    const QString older = QString::fromStdString(SavedSchedule(Tmp, "older.rsp"));
    const QString last = QString::fromStdString(SavedSchedule(Tmp, "last.rsp"));
    const QString chosen = QString::fromStdString(SavedSchedule(Tmp, "chosen.rsp"));
    struct TCase {
        int Work; // the start dialog's item
        QString File;
    } cases[] = {{1, last}, {2, chosen}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Work);
        RemoveRecentFile(last);
        RemoveRecentFile(chosen);
        AddRecentFile(older);
        SaveLastFile(last);
        NewWindow();
        if (c.Work == 2)
            Dlg->Files = {chosen};
        Dlg->Scripts = {[&](QDialog& d) {
            auto& b = dynamic_cast<TfBeginWork&>(d);
            b.rgWork->SetItemIndex(c.Work);
            emit b.rgWork->Clicked(c.Work);
            b.BitBtn1->click();
        }};
        A("mNew")->trigger();
        EXPECT_EQ(Win->R1().FileName, c.File.toStdString());
        EXPECT_GT(Win->R1().ZanCount(), 0);
        EXPECT_EQ(LoadRecentFiles(), (QStringList{c.File, older}));
        EXPECT_EQ(MenuFiles(*Win), (QStringList{c.File, older}));
        EXPECT_TRUE(Dlg->Errors.isEmpty());
        DropWindow();
    }
}
