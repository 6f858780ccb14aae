// The settings file: placement and check marks across a restart, the last
// file, the locale variable and the list helpers.

#include "UiSupport.h"
#include "model/Cp1251.h"
#include "ui/main/BeginWork.h"
#include "ui/main/FenmarUnit.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QSettings>

TEST_F(UiTest, SettingsLiveInTheirOwnIniFile) {
    SaveLastFile("/x/y.rsp");
    // The file is looked for right after the call: saving must put it on the disk before
    // returning, not at exit.
    EXPECT_TRUE(std::filesystem::exists(SettingsFilePath()));
    EXPECT_EQ(LoadLastFile(), "/x/y.rsp");
}

// The file is plain INI text in UTF-8: its sections and keys are the
// program's own names, readable as they are.
TEST_F(UiTest, SettingsFileHoldsItsNamesAsTheyAre) {
    SaveLastFile("/x/Расписание.rsp");
    // An empty name makes the next LoadLocale() act as the first call of a run, which writes the
    // default name that is looked for in the file below.
    sGrName().clear();
    LoadLocale();
    NewWindow();
    A("mPlusPg")->setChecked(true);
    // The check marks are written when the window is destroyed, so the file can be read only after
    // this.
    DropWindow();
    QFile f(QString::fromStdString(SettingsFilePath()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* line : {"[Последний файл]", "Последний файл=/x/Расписание.rsp",
                             "[Переменные определяющие локализацию]", "sGrName=Класс", "[fRas]",
                             "mPlusPg=1", "mPlusPgAuto=0"})
        EXPECT_TRUE(text.split('\n').contains(QString::fromUtf8(line))) << line;
    // Qt's own INI format writes key characters outside Latin-1 as %U and four hex digits. Finding
    // none shows that the Cyrillic names were not escaped that way.
    EXPECT_FALSE(text.contains("%U")) << text.toStdString();
    // Read back as written.
    EXPECT_EQ(LoadLastFile(), "/x/Расписание.rsp");
    NewWindow();
    EXPECT_TRUE(A("mPlusPg")->isChecked());
}

TEST_F(UiTest, LastFileIsEmptyWithoutSettings) {
    // A missing file or key is no error: the result is an empty text.
    EXPECT_EQ(LoadLastFile(), "");
}

TEST_F(UiTest, LocaleIsKlassAtTheFirstCallWhateverTheFileHeld) {
    {
        // The block destroys the writer, which flushes its value, before LoadLocale() opens the
        // settings.
        QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        s.setValue(QStringLiteral("Переменные определяющие локализацию/sGrName"), "Группа");
    }
    sGrName().clear();
    // With the name empty, the stored "Группа" is not taken over: the call sets "Класс" and writes
    // it back over the stored value, as the second reader checks.
    LoadLocale();
    EXPECT_EQ(sGrName(), "Класс");
    QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
    EXPECT_EQ(s.value(QStringLiteral("Переменные определяющие локализацию/sGrName")).toString(),
              "Класс");
}

TEST_F(UiTest, ComboAndListCompareIgnoringLatinCaseOnly) {
    QComboBox cb;
    cb.addItem("ABC");
    cb.addItem("Физика");
    // Latin letters match in either case, but Cyrillic ones must agree exactly. The whole entry is
    // compared, so the beginning "ab" does not find "ABC".
    EXPECT_TRUE(ComboHasText("abc", &cb));
    EXPECT_TRUE(ComboHasText("Физика", &cb));
    EXPECT_FALSE(ComboHasText("физика", &cb));
    EXPECT_FALSE(ComboHasText("ab", &cb));
    QListWidget lw;
    lw.addItem("Ис-11");
    EXPECT_TRUE(ListHasText("Ис-11", &lw));
    EXPECT_FALSE(ListHasText("ИС-11", &lw));
}

TEST_F(UiTest, CheckMarksAndPlacementSurviveARestart) {
    NewWindow();
    A("mPlusPg")->setChecked(false);
    A("mPlusPgAuto")->setChecked(true);
    // Triggered rather than set, because setChecked() does not emit triggered(). This one choice
    // checks mNoOrder and also mNoAHDay, mNoAHNed and mErNoControl, while mNoAud and mNoPrep stay
    // off; setAll() then gives ErLevel 4.
    A("mNoOrder")->trigger();
    Win->move(33, 44);
    Win->resize(700, 500);
    DropWindow(); // the window writes its settings when destroyed

    NewWindow();
    EXPECT_FALSE(A("mPlusPg")->isChecked());
    EXPECT_TRUE(A("mPlusPgAuto")->isChecked());
    EXPECT_FALSE(A("mNoAud")->isChecked());
    EXPECT_FALSE(A("mNoPrep")->isChecked());
    for (const char* n : {"mNoOrder", "mNoAHDay", "mNoAHNed", "mErNoControl"})
        EXPECT_TRUE(A(n)->isChecked()) << n;
    EXPECT_EQ(Win->pos(), QPoint(33, 44));
    EXPECT_EQ(Win->size(), QSize(700, 500));
    Win->setAll();
    EXPECT_EQ(Win->ErLevel, 4);
    EXPECT_FALSE(Win->R1().PlusPg);
    EXPECT_TRUE(Win->R1().PlusPgAuto);
}

TEST_F(UiTest, CheckMarksAreWrittenAsOneOrZeroUnderTheWindowsSection) {
    NewWindow();
    A("mPlusPg")->setChecked(true);
    A("mPlusPgAuto")->setChecked(false);
    DropWindow();
    QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
    // The raw text is compared, since QSettings would store a bool as "true" or "false" and
    // toBool() would accept either form.
    EXPECT_EQ(s.value("fRas/mPlusPg").toString(), "1");
    EXPECT_EQ(s.value("fRas/mPlusPgAuto").toString(), "0");
    // Every named menu item has its key: the menus of the menu bar, their
    // submenus and the popup menus as well.
    for (const char* n : {"mFile", "N16", "mHandEdit", "mPrn", "mErNoControl", "pm00_ViewGr",
                          "pmGrZan_History", "pmGr0_Print"})
        EXPECT_EQ(s.value(QString("fRas/") + n).toString(), "0") << n;
    EXPECT_TRUE(s.contains("fRas/Left"));
    EXPECT_TRUE(s.contains("fRas/Height"));
}

TEST_F(UiTest, AWindowWithoutAStoredPositionIsPlacedByThePlatform) {
    NewWindow();
    // Qt sets WA_Moved once a widget is given a position by code. A top-level window without it is
    // placed by the platform, so the attribute tells whether a stored position was applied.
    EXPECT_FALSE(Win->testAttribute(Qt::WA_Moved));
    {
        TfBeginWork d(*Win);
        EXPECT_FALSE(d.testAttribute(Qt::WA_Moved)); // centred over the main window
    }
    // A stored position is taken back as the frame's position.
    {
        QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        s.setValue("fBeginWork/Left", 120);
        s.setValue("fBeginWork/Top", 80);
    }
    // A new dialog is made because the position is read while it is being built; the earlier one
    // was made before the values were stored.
    TfBeginWork d(*Win);
    EXPECT_TRUE(d.testAttribute(Qt::WA_Moved));
    EXPECT_EQ(d.pos(), QPoint(120, 80));
    // A fixed dialog border: the size is not read.
    EXPECT_EQ(d.size(), d.minimumSize());
}

TEST_F(UiTest, TheUndoHistoryTakesItsBoundsFromTheSettingsFile) {
    NewWindow();
    EXPECT_EQ(Win->R1().UndoHistory().MaxSteps(), 100u);
    // The setting counts megabytes and the history counts bytes: 256 << 20 is 268435456, and the 3
    // stored below becomes 3145728.
    EXPECT_EQ(Win->R1().UndoHistory().MaxBytes(), size_t(256) << 20);
    {
        QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        s.setValue("Undo/Steps", 7);
        s.setValue("Undo/MegaBytes", 3);
    }
    // The bounds are read when a window is built, so each change of the file needs a new window to
    // take effect.
    NewWindow();
    EXPECT_EQ(Win->R1().UndoHistory().MaxSteps(), 7u);
    EXPECT_EQ(Win->R1().UndoHistory().MaxBytes(), size_t(3) << 20);
    {
        QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        // Zero steps and a text that is no number both give the defaults, 100 steps and 256
        // megabytes, rather than a history that holds nothing.
        s.setValue("Undo/Steps", 0);
        s.setValue("Undo/MegaBytes", "много");
    }
    NewWindow();
    EXPECT_EQ(Win->R1().UndoHistory().MaxSteps(), 100u);
    EXPECT_EQ(Win->R1().UndoHistory().MaxBytes(), size_t(256) << 20);
}
