// The program's start of the institution database link: connected to the
// configured database, or stand-alone after the error box.

#include "UiSupport.h"

#include "dbase/dmRas.h"
#include "support/SilentServer.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/Ras1Db.h"

#include <QSettings>

#include <fstream>

namespace {

// Runs the event loop until the data module's connection has its outcome.
void WaitForConnection(const Tdm_Ras& dm) {
    while (dm.Connecting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 100);
}

} // namespace

TEST_F(UiTest, MissingDatabaseFileShowsTheStandAloneMessage) {
    NewWindow();
    const std::string missing = Tmp.File("institution.sqlite");
    Tdm_Ras dm("ui_test_missing");
    StartDataModule(*Win, dm, SqliteConfig(QString::fromStdString(missing)));
    WaitForConnection(dm);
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
    StartDataModule(*Win, demo, UserDbConfig());
    WaitForConnection(demo);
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

// A PostgreSQL host that takes the connection and never answers: the window
// is up and working while the module waits, and after the connect timeout the
// program goes on stand-alone with the usual message.
TEST_F(UiTest, ASilentDatabaseServerNeverHoldsUpTheWindow) {
    NewWindow();
    TSilentServer server;
    ASSERT_NE(server.Port, 0);
    const std::string services = Tmp.File("pg_service.conf");
    std::ofstream(services) << server.ServiceFile();
    const QByteArray oldServices = qgetenv("PGSERVICEFILE");
    qputenv("PGSERVICEFILE", QByteArray::fromStdString(services));
    TDbConfig config = ServiceConfig("silent");
    config.ConnectTimeout = 2; // libpq's shortest
    Tdm_Ras dm("ui_test_silent");
    StartDataModule(*Win, dm, config);
    // The call came back while the server still says nothing.
    EXPECT_TRUE(dm.Connecting());
    EXPECT_FALSE(Win->DbConnected());
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    Win->setAll();
    WaitForConnection(dm);
    EXPECT_EQ(Dlg->Errors, QStringList{"К серверу не подключиться, работаем автономно!"});
    EXPECT_FALSE(Win->DbConnected());
    Win->SetDataModule(nullptr);
    if (oldServices.isNull())
        qunsetenv("PGSERVICEFILE");
    else
        qputenv("PGSERVICEFILE", oldServices);
}
