// The settings file against hostile contents: texts that look like its own
// syntax, numbers no screen can hold, and a file that cannot be read or
// written.

#include "UiSupport.h"
#include "dbase/DbConfig.h"
#include "ui/main/FenmarUnit.h"
#include "ui/problems/ProblemsPanel.h"

#include <QFile>
#include <QScreen>
#include <QSettings>

#include <fstream>

namespace {

// Texts holding the file's own syntax: line breaks, brackets, "=", ";",
// quotes, backslashes and the escapes' own letters.
const QStringList Nasty = {
    "/x/a\nb.rsp",
    "/x/a\rb.rsp",
    "/x/a\r\nb.rsp",
    "/x/[bdEducation].rsp",
    "]x[",
    "[Undo]",
    "a=b",
    "=",
    "a;b",
    ";comment",
    "#hash",
    "\"quoted\"",
    "\"",
    "back\\slash",
    "\\n",
    "\\x41",
    "\\",
    " leading",
    "trailing ",
    " ",
    "a,b",
    "\t tab",
    QString::fromUtf8("\x01"
                      "1F"),
    QString::fromUtf8("nul\0after", 9),
    "@at",
    "@@two",
    "@ByteArray(x)",
    "@Invalid()",
    "/x/Расписание ;=[]\"\\\r\n.rsp",
    "/x/a.rsp\n[bdEducation]\nDriver=QPSQL\nService=evil\n[Undo]\nSteps=1\nMegaBytes=0",
};

// The raw text of the file, for checks on how values are written rather than how they parse. A
// file that can't be opened gives an empty text, the same as an empty file.
QString FileText() {
    QFile f(QString::fromStdString(SettingsFilePath()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The settings file as a reader of that format parses it from the disk: the
// toolkit keeps a parsed file for as long as it is unchanged, so a copy
// under a name of its own is read.
class TFromDisk {
public:
    // The counter is shared by all readers of the process, so no copy reuses a path the toolkit
    // has already parsed. The settings file must exist by now: copy_file throws if it does not.
    explicit TFromDisk(QSettings::Format format) {
        static int n = 0;
        const std::string copy = SettingsDir() + "/copy" + std::to_string(++n) + ".ini";
        std::filesystem::copy_file(SettingsFilePath(), copy);
        Settings = std::make_unique<QSettings>(QString::fromStdString(copy), format);
    }
    // The copy is removed while Settings is still alive, as its name is taken from there. Use the
    // reader only for reading: QSettings flushes a changed value in its destructor, which runs
    // after this and would create the file again.
    ~TFromDisk() { std::filesystem::remove(Settings->fileName().toStdString()); }
    QSettings& operator*() { return *Settings; }
    QSettings* operator->() { return Settings.get(); }

private:
    std::unique_ptr<QSettings> Settings;
};

// Replaces the whole file. The folder is made first because a stream does not create one, and
// binary mode keeps the line breaks as given. The stream is a temporary, so the text is on the
// disk when the function returns.
void WriteFileText(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(SettingsFilePath()).parent_path());
    std::ofstream(SettingsFilePath(), std::ios::binary) << text;
}

TEST_F(UiTest, EveryTextReadsBackExactlyAndMakesNoKeyOrSection) {
    for (const QString& name : Nasty) {
        const std::string shown = name.toStdString();
        // Each text starts with no file, so the key list and line count below can hold only what
        // this pass wrote.
        std::filesystem::remove(SettingsFilePath());
        SaveLastFile(name);
        TSettingsFile().setValue("bdEducation/Database", name);
        {
            TFromDisk s(SettingsFormat());
            // The exact key list is compared: a line break or bracket that got out of its value
            // would show up as a further key or another section.
            EXPECT_EQ(s->allKeys(),
                      QStringList({"bdEducation/Database", "Последний файл/Последний файл"}))
                << shown;
            EXPECT_EQ(s->value("Последний файл/Последний файл").toString(), name) << shown;
            EXPECT_EQ(s->value("bdEducation/Database").toString(), name) << shown;
        }
        // The database section is read by the toolkit's own INI reader.
        TFromDisk qt(QSettings::IniFormat);
        EXPECT_EQ(qt->value("bdEducation/Database").toString(), name) << shown;
        EXPECT_EQ(qt->childGroups().size(), 2) << shown;
        // The last text carries Driver=QPSQL and Service=evil after a forged section header. The
        // defaults, QSQLITE and an empty service, show that those lines stayed inside the value.
        const TDbConfig db = ReadDbConfig(*qt);
        EXPECT_EQ(db.Driver, "QSQLITE") << shown;
        EXPECT_EQ(db.Service, "") << shown;
        // Two sections: two headers and two keys, the rest blank lines.
        QStringList lines = FileText().split('\n');
        lines.removeAll(QString());
        EXPECT_EQ(lines.size(), 4) << FileText().toStdString();
    }
}

TEST_F(UiTest, NamesOfSectionsAndKeysReadBackExactly) {
    // No name holds a slash, since that separates the section from the key. A name such as "%41"
    // needs its percent sign escaped: QSettings decodes %41 to "A", and the key would come back
    // changed.
    const QStringList names = {"a=b", "a;b", "[x]", "]", "#x", "%41", "a\nb", " x ", "Ключ \"1\""};
    for (const QString& name : names) {
        std::filesystem::remove(SettingsFilePath());
        TSettingsFile().setValue("Раздел " + name + "/" + name, "v");
        TFromDisk s(SettingsFormat());
        EXPECT_EQ(s->allKeys(), QStringList({"Раздел " + name + "/" + name}))
            << name.toStdString() << "\n"
            << FileText().toStdString();
    }
}

TEST_F(UiTest, BytesReadBackExactly) {
    // All 256 byte values, including zero, the line breaks and bytes that are not valid UTF-8. The
    // counter is an int because an unsigned char would wrap before reaching 256.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    for (const QByteArray& bytes : {all, QByteArray("0123"), QByteArray(), QByteArray("a;b,c")}) {
        TSettingsFile().setValue("fRas/Bytes", bytes);
        // The temporary reader lives to the end of the statement, so its copy of the file is
        // removed only after the comparison.
        EXPECT_EQ(TFromDisk(SettingsFormat())->value("fRas/Bytes").toByteArray(), bytes);
        EXPECT_EQ(TFromDisk(QSettings::IniFormat)->value("fRas/Bytes").toByteArray(), bytes);
    }
}

// The values the program wrote before keep their meaning.
TEST_F(UiTest, PlainValuesStayAsTheyWere) {
    SaveLastFile("/x/Расписание.rsp");
    TSettingsFile().setValue("fRas/Width", 640);
    // Whole lines are compared, not parsed values, so a needless quote or escape fails here even
    // if it would read back correctly.
    const QStringList lines = FileText().split('\n');
    EXPECT_TRUE(lines.contains("Последний файл=/x/Расписание.rsp")) << FileText().toStdString();
    EXPECT_TRUE(lines.contains("Width=640")) << FileText().toStdString();
}

TEST_F(UiTest, HugeAndGarbledPlacementsAreKeptOnTheScreen) {
    // In turn: sizes and positions far beyond a screen; sizes of zero or less with positions that
    // do not fit 32 bits; texts that are not whole numbers, one of them empty; and the limits of
    // int, where Left plus any positive width would overflow.
    const std::string cases[] = {
        "[fRas]\nWidth=100000\nHeight=100000\nLeft=-50000\nTop=999999\n",
        "[fRas]\nWidth=-5\nHeight=0\nLeft=99999999999999\nTop=-99999999999999\n",
        "[fRas]\nWidth=abc\nHeight=1e9\nLeft=x\nTop=\n",
        "[fRas]\nWidth=2147483647\nHeight=-2147483648\nLeft=2147483647\nTop=-2147483648\n",
    };
    for (const std::string& text : cases) {
        WriteFileText(text);
        NewWindow();
        // The area spans all screens of the virtual desktop less the space reserved by the system,
        // so a window on a second screen counts as visible.
        const QRect area = Win->screen()->availableVirtualGeometry();
        EXPECT_LE(Win->width(), area.width()) << text;
        EXPECT_LE(Win->height(), area.height()) << text;
        EXPECT_GE(Win->width(), Win->minimumWidth()) << text;
        EXPECT_GE(Win->height(), Win->minimumHeight()) << text;
        EXPECT_GE(Win->width(), Win->minimumSizeHint().width()) << text;
        EXPECT_GE(Win->height(), Win->minimumSizeHint().height()) << text;
        EXPECT_TRUE(area.contains(QRect(Win->pos(), Win->size()))) << text;
        // The window writes its own placement when destroyed. It has to go before the next case is
        // written, or it would overwrite that text.
        DropWindow();
    }
}

TEST_F(UiTest, HugeAndGarbledBoundsAreThoseOfTheProgram) {
    // A number too large for 32 bits still counts as too large, not as garbage: the result is the
    // upper bound, not the default.
    WriteFileText("[Undo]\nSteps=999999999\nMegaBytes=99999999999\n");
    EXPECT_EQ(LoadUndoLimits().Steps, MaxUndoSteps);
    EXPECT_EQ(LoadUndoLimits().MegaBytes, MaxUndoMegaBytes);
    WriteFileText("[Undo]\nSteps=2147483647\nMegaBytes=2147483647\n");
    EXPECT_EQ(LoadUndoLimits().Steps, MaxUndoSteps);
    EXPECT_EQ(LoadUndoLimits().MegaBytes, MaxUndoMegaBytes);
    // 12345 is no dock area of Qt, so the panel goes to the bottom.
    WriteFileText("[fRas]\nProblemsArea=12345\n");
    NewWindow();
    auto* dock = W<TProblemsPanel>("dkProblems");
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(Win->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
}

TEST_F(UiTest, ASettingsFileThatIsAFolderIsSaidOnce) {
    // The path of the file itself is created as a folder, so neither reading nor writing can
    // succeed.
    std::filesystem::create_directories(SettingsFilePath());
    NewWindow();
    // From here on, loads, saves and setAll() keep meeting the same failure, yet only one warning
    // may be shown for all of them.
    SaveLastFile("/x/a.rsp");
    EXPECT_EQ(LoadLastFile(), "");
    A("mPlusPg")->setChecked(!A("mPlusPg")->isChecked());
    SaveFormPos(Win.get());
    Win->setAll();
    SaveLastFile("/x/b.rsp");
    Win->setAll();
    ASSERT_EQ(Dlg->Warnings.size(), 1) << Dlg->Warnings.join('\n').toStdString();
    EXPECT_TRUE(Dlg->Warnings[0].startsWith("Не удалось прочитать или записать файл настроек "))
        << Dlg->Warnings[0].toStdString();
    EXPECT_TRUE(Dlg->Warnings[0].contains("это папка, а не файл"))
        << Dlg->Warnings[0].toStdString();
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    // The window goes while the folder still stands: it writes its settings on destruction, and
    // after the removal that would leave a file behind.
    DropWindow();
    std::filesystem::remove_all(SettingsFilePath());
}

TEST_F(UiTest, ASettingsFolderThatCannotBeWrittenIsSaidOnce) {
    const std::filesystem::path folder = std::filesystem::path(SettingsFilePath()).parent_path();
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    // Permission bits do not bind a privileged user such as root. If the probe file can be
    // created, the failure can't be staged and the test is skipped.
    const bool writable = std::ofstream((folder / "probe").string()).good();
    if (writable) {
        std::filesystem::remove(folder / "probe");
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "the folder's permissions do not hold for this user";
    }
    NewWindow();
    SaveLastFile("/x/a.rsp");
    SaveLastFile("/x/b.rsp");
    Win->setAll();
    // Write access is given back before the assertions, because a failed ASSERT leaves the test at
    // once and the folder would stay locked for whoever cleans it up.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    ASSERT_EQ(Dlg->Warnings.size(), 1) << Dlg->Warnings.join('\n').toStdString();
    EXPECT_TRUE(Dlg->Warnings[0].contains("нельзя записывать")) << Dlg->Warnings[0].toStdString();
}

// A settings file that is a link (kept with the user's other dotfiles) stays
// one: the file it names gets the new contents.
TEST_F(UiTest, ASettingsFileThatIsALinkIsWrittenThrough) {
    const std::string real = Tmp.File("real.ini");
    // The key already in the target shows that saving merges with the old contents: y=1 must still
    // be there beside the new path.
    std::ofstream(real) << "[x]\ny=1\n";
    std::filesystem::create_directories(std::filesystem::path(SettingsFilePath()).parent_path());
    std::filesystem::create_symlink(real, SettingsFilePath());
    SaveLastFile("/x/a.rsp");
    // A save that renames a new file over the path would put a plain file in place of the link and
    // leave real.ini as it was.
    EXPECT_TRUE(std::filesystem::is_symlink(SettingsFilePath()));
    EXPECT_EQ(LoadLastFile(), "/x/a.rsp");
    std::ifstream in(real);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("/x/a.rsp"), std::string::npos);
    EXPECT_NE(text.find("y=1"), std::string::npos);
    // Removes the link only; std::filesystem::remove does not follow it to the target.
    std::filesystem::remove(SettingsFilePath());
}

} // namespace
