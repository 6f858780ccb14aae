// The program's start of the institution database link: connected to the
// configured database, or stand-alone after the error box.

#include "UiSupport.h"

#include "dbase/dmRas.h"
#include "ui/FenmarUnit.h"
#include "ui/Ras1Db.h"

#include <QSettings>

TEST_F(UiTest, MissingDatabaseFileShowsTheStandAloneMessage) {
    NewWindow();
    const std::string missing = Tmp.File("institution.sqlite");
    Tdm_Ras dm("ui_test_missing");
    EXPECT_FALSE(StartDataModule(*Win, dm, SqliteConfig(QString::fromStdString(missing))));
    EXPECT_EQ(Dlg->Errors, QStringList{"К серверу не подключиться, работаем автономно!"});
    EXPECT_FALSE(Win->DbConnected());
    EXPECT_EQ(Win->DataModule(), &dm);
    EXPECT_FALSE(std::filesystem::exists(missing));
    // Everything else works: the window refreshes and opens a new schedule.
    Win->setAll();
    Win->SetDataModule(nullptr);
    EXPECT_FALSE(Win->DbConnected());
}

TEST_F(UiTest, SettingsSectionNamesTheDatabase) {
    NewWindow();
    // A new installation: no section, the demo database.
    EXPECT_EQ(UserDbConfig().Driver, "QSQLITE");
    EXPECT_EQ(UserDbConfig().Database, DemoDatabasePath());
    Tdm_Ras demo("ui_test_demo");
    EXPECT_TRUE(StartDataModule(*Win, demo, UserDbConfig()));
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    EXPECT_TRUE(Win->DbConnected());
    Win->SetDataModule(nullptr);
    {
        QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        s.setValue("bdEducation/Driver", "QPSQL");
        s.setValue("bdEducation/Service", "college");
    }
    const TDbConfig config = UserDbConfig();
    EXPECT_EQ(config.Driver, "QPSQL");
    EXPECT_EQ(config.Service, "college");
}
