// Two windows on one schedule: a save over a file that someone else wrote
// since this window loaded or saved it asks first, and opening a schedule
// that another running program has open says so (the mark beside the file).

#include "Generator.h"
#include "UiSupport.h"
#include "support/FileBytes.h"
#include "ui/main/ScheduleLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

namespace {

// Generates a fully placed schedule in an object of its own, saves it and answers the path. The
// object is gone on return, so a window under test knows the schedule only from the disk.
std::string SavedSchedule(const TTempDir& tmp, const char* name) {
    auto ras = std::make_unique<TRaspisaniy>();
    TGenOptions o = TinyInstance();
    o.PlacedShare = 100;
    GenerateInstitution(*ras, o);
    ras->FileName = tmp.File(name);
    ras->SaveRas();
    return ras->FileName;
}

// Another program writes the file: one digit of its change time differs, so
// the size stays the same.
std::string WriteNewerVersion(const std::string& path) {
    std::string data = ReadFile(path);
    // The search starts after the first line break, so the first line of the file stays untouched.
    const size_t digit = data.find_first_of("0123456789", data.find("\r\n") + 2);
    // Two replacement digits are needed, as writing '7' over a '7' would change nothing: '3'
    // becomes '7', and '7' becomes '8'.
    data[digit] = data[digit] == '7' ? '8' : '7';
    WriteFile(path, data);
    return data;
}

// Answers the mark's whole text, or a null string when it cannot be opened. Null and empty strings
// compare equal in Qt, so comparing with QString() checks that there is no mark.
QString LockText(const std::string& schedule) {
    QFile f(TScheduleLock::LockPathOf(QString::fromStdString(schedule)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Writes a mark as another program would: the process number and the computer's name, each on its
// own line. OwnLockText has to keep the same layout, since marks are compared as whole texts.
void WriteLock(const std::string& schedule, qint64 pid, const QString& host) {
    WriteFile(TScheduleLock::LockPathOf(QString::fromStdString(schedule)).toStdString(),
              std::to_string(pid) + "\n" + host.toStdString() + "\n");
}

QString OwnLockText() {
    return QString::number(QCoreApplication::applicationPid()) + "\n" +
           QSysInfo::machineHostName() + "\n";
}

} // namespace

TEST_F(UiTest, SavingOverAFileWrittenElsewhereAsksFirst) {
    struct TCase {
        // The index of the pressed button, in the order ChoiceButtons is checked against below.
        int Choice; // Перезаписать, Сохранить как..., Отмена
        bool Overwritten, SavedElsewhere;
    };
    const TCase cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Choice);
        // Each case works on files of its own (s1.rsp with other1.rsp, then s2.rsp), so a file
        // left by one case cannot decide the next.
        const std::string file = SavedSchedule(Tmp, ("s" + std::to_string(++n) + ".rsp").c_str());
        const std::string other = Tmp.File("other" + std::to_string(n) + ".rsp");
        NewWindow();
        Win->LoadScheduleFile(QString::fromStdString(file));
        // Nothing changed on the disk: saved without a question.
        A("mSaveOldFile")->trigger();
        EXPECT_TRUE(Dlg->Questions.isEmpty());
        EXPECT_TRUE(Dlg->Errors.isEmpty());
        const std::string mine = ReadFile(file);

        // The change comes after the window's own save, so it is that save, not only the loading,
        // that the file is compared with.
        const std::string newer = WriteNewerVersion(file);
        Dlg->Choices = {c.Choice};
        // A name is ready in every case, so other can stay absent only because the save dialog was
        // not used.
        Dlg->Files = {QString::fromStdString(other)};
        A("mSaveOldFile")->trigger();
        ASSERT_EQ(Dlg->Questions.size(), 1);
        EXPECT_TRUE(Dlg->Questions[0].contains(QString::fromStdString(file)));
        EXPECT_TRUE(Dlg->Questions[0].contains("изменён"));
        ASSERT_EQ(Dlg->ChoiceButtons.size(), 1u);
        EXPECT_EQ(Dlg->ChoiceButtons[0],
                  QStringList({"Перезаписать", "Сохранить как...", "Отмена"}));
        // The window still holds the old digit, so overwriting makes the file differ from newer;
        // the other two choices must leave it byte for byte.
        EXPECT_EQ(ReadFile(file) != newer, c.Overwritten);
        EXPECT_EQ(std::filesystem::exists(other), c.SavedElsewhere);
        EXPECT_EQ(Win->R1().FileName, c.SavedElsewhere ? other : file);
        EXPECT_TRUE(Dlg->Errors.isEmpty());
    }
}

TEST_F(UiTest, ClosingOverAFileWrittenElsewhereCanBeCancelled) {
    const std::string file = SavedSchedule(Tmp, "c.rsp");
    NewWindow();
    Win->LoadScheduleFile(QString::fromStdString(file));
    const std::string newer = WriteNewerVersion(file);
    // Two answers in a row: Yes to saving on close, then button 2, "Отмена", to the question about
    // the newer file. Cancelling the save must cancel the closing as well.
    Dlg->YesNoCancel = {TAnswer::Yes};
    Dlg->Choices = {2};
    EXPECT_FALSE(Win->close()) << "the newer file is neither lost nor the schedule";
    EXPECT_EQ(ReadFile(file), newer);
}

TEST_F(UiTest, TheMarkBesideAnOpenScheduleTellsOtherProgramsAndGoesOnClose) {
    struct TCase {
        const char* Name;
        qint64 Pid; // 0: no mark beforehand
        QString Host;
        bool Told; // the user hears that the schedule is open elsewhere
    };
    const QString here = QSysInfo::machineHostName();
    // Process 1 runs on any Unix system, and 2147483000 is far above the numbers Linux gives out,
    // so it counts as ended. A process on another computer cannot be looked up from here, so that
    // mark is believed as it stands.
    const TCase cases[] = {
        {"no mark", 0, here, false},
        {"a running program here", 1, here, true},
        {"a program that ended", 2147483000, here, false},
        {"another computer", 1, "elsewhere.example", true},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = SavedSchedule(Tmp, ("m" + std::to_string(++n) + ".rsp").c_str());
        if (c.Pid != 0)
            WriteLock(file, c.Pid, c.Host);
        // Read before the window loads the file, so that a foreign mark can be shown to be
        // unchanged after loading and again after closing.
        const QString before = LockText(file);
        NewWindow();
        Win->LoadScheduleFile(QString::fromStdString(file));
        if (c.Told) {
            ASSERT_EQ(Dlg->Warnings.size(), 1);
            EXPECT_TRUE(Dlg->Warnings[0].contains("уже открыт в другой копии программы"));
            EXPECT_TRUE(Dlg->Warnings[0].contains(QString::number(c.Pid)));
            // The computer is named only when it is another one; for a program here the process
            // number is enough.
            EXPECT_EQ(Dlg->Warnings[0].contains(c.Host), c.Host != here);
            EXPECT_EQ(LockText(file), before) << "the other program keeps its mark";
        } else {
            EXPECT_TRUE(Dlg->Warnings.isEmpty());
            EXPECT_EQ(LockText(file), OwnLockText()) << "taken, or taken over when stale";
        }
        Dlg->YesNoCancel = {TAnswer::No};
        ASSERT_TRUE(Win->close());
        EXPECT_EQ(LockText(file), c.Told ? before : QString()) << "only its own mark goes";
    }
}

TEST_F(UiTest, TheMarkFollowsTheScheduleToItsNewFile) {
    const std::string file = SavedSchedule(Tmp, "f.rsp");
    const std::string renamed = Tmp.File("g.rsp");
    NewWindow();
    Win->LoadScheduleFile(QString::fromStdString(file));
    EXPECT_EQ(LockText(file), OwnLockText());
    Dlg->Files = {QString::fromStdString(renamed)};
    A("mSaveNewFile")->trigger();
    // The old file must lose its mark, or other programs would be told that a schedule this window
    // has left is still open.
    EXPECT_EQ(LockText(file), QString());
    EXPECT_EQ(LockText(renamed), OwnLockText());
    // The window goes here without close() being called, and its mark must still disappear.
    DropWindow();
    EXPECT_EQ(LockText(renamed), QString());
}
