// A new user's first start, without a settings file: the institution database
// is the demo database (the build tree's here, the installed one in a package),
// and the open dialog offers the demo schedule, a filled timetable.

#include "UiSupport.h"
#include "dbase/DataFolder.h"
#include "ui/main/FileFolders.h"
#include "ui/main/Ras1Db.h"
#include "ui/main/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString BuildData = QDir::cleanPath(QStringLiteral(TAVRILO_BUILD_DIR "/data"));

// A new schedule's name in the folder of new schedules that no file has
// (the run's own, so that nothing another run left there matters).
QString NewScheduleName() {
    return QDir(NewScheduleFolder())
        .filePath("Вар" + QString::number(QCoreApplication::applicationPid()) + ".rsp");
}

TEST_F(UiTest, FirstRunUsesTheDemoInstitutionAndOffersTheDemoSchedule) {
    // The settings file is gone (UiTest::SetUp): a first start.
    const TDbConfig db = UserDbConfig();
    EXPECT_EQ(db.Driver, "QSQLITE");
    EXPECT_EQ(db.Database, BuildData + "/institution.sqlite");

    NewWindow();
    const QString demo = BuildData + "/demo.rsp";
    Dlg->Files = {demo};
    A("mOpen")->trigger();
    ASSERT_EQ(Dlg->FileDialogs.size(), 1u);
    EXPECT_EQ(Dlg->FileDialogs[0].Preset, demo);
    EXPECT_EQ(Win->R1().GrCount, 6);
    EXPECT_EQ(Win->R1().ZanCount(), 328);

    // Once a file has been opened the dialog follows the current file again,
    // a new schedule's included.
    const QString fresh = NewScheduleName();
    Win->R1().FileName = fresh.toStdString();
    A("mOpen")->trigger();
    ASSERT_EQ(Dlg->FileDialogs.size(), 2u);
    EXPECT_EQ(Dlg->FileDialogs[1].Preset, fresh);
}

TEST_F(UiTest, TheOpenDialogsStartForANewcomer) {
    const QString fresh = NewScheduleName();
    const QString demo = BuildData + "/demo.rsp";
    const QString elsewhere = QString::fromStdString(Tmp.File("cur.rsp"));
    struct {
        QString Current;
        bool AnyRecent;
        QString Start;
    } cases[] = {
        {fresh, false, demo},          // the start's new schedule, nothing opened yet
        {fresh, true, fresh},          // a file was opened before
        {elsewhere, false, elsewhere}, // a schedule the planner named
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenDialogStart(c.Current, c.AnyRecent), c.Start) << c.Current.toStdString();
    // A schedule on disk in the folder of new schedules is the planner's own.
    QFile saved(fresh);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    EXPECT_EQ(OpenDialogStart(fresh, false), fresh);
    QFile::remove(fresh);
}

TEST_F(UiTest, SavingOutOfAFolderThatCannotBeWrittenStartsInTheFolderOfNewSchedules) {
    const QString folder = QString::fromStdString(Tmp.File("readonly"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool writable = FolderWritable(folder);
    const QString demo = folder + "/demo.rsp";
    if (!writable) {
        // As a demo schedule opened from the installation.
        EXPECT_EQ(SaveDialogStart(demo), QDir(NewScheduleFolder()).filePath("demo.rsp"));
    }
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(SaveDialogStart(demo), demo);
    if (writable)
        GTEST_SKIP() << "every folder can be written here (run as root)";
}

TEST(DataFolder, TheInstalledFolderBesideTheProgramComesFirst) {
    TestApp();
    const QStringList folders = DataFolderCandidates();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0],
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tavrilo"));
    EXPECT_EQ(folders[1], BuildData);
    EXPECT_EQ(DemoScheduleFolder(), BuildData);
    EXPECT_EQ(DataFile("empty.rsp"), BuildData + "/empty.rsp");
    EXPECT_EQ(DataFile("no-such-file"), QString());
}

} // namespace
