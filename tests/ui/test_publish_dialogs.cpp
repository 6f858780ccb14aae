// The window's publication commands: "Настройки → Расписание звонков" writes
// the bells the command-line tool reads, "Файл → Опубликовать..." writes the
// site with a progress bar and opens it in the browser.

#include "UiSupport.h"

#include "model/DateTime.h"
#include "support/RasBuilder.h"
#include "ui/main/Ras1.h"
#include "ui/print/Publish.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

template <class T> T* In(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class PublishDialogs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
        TRasBuilder b(Win->R1());
        b.New(false).Grid(2, 6, 8, 8, 48).StartDate(DateFromCivil(2026, 9, 1));
        b.Group("ИС-11").Teacher({.Kod = "P1", .Fam = "Иванов"}).Room({.Kod = "101"});
        b.Subject({.Gr = "ИС-11", .Kod = "МАТ", .Name = "Математика", .Ned = 2});
        b.Place({.Gr = "ИС-11", .Pred = "МАТ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 2}});
    }

    static void SetCell(QDialog& d, int row, int column, const QString& text) {
        In<QTableWidget>(d, "tblBells")->item(row, column)->setText(text);
    }
};

TEST_F(PublishDialogs, TheBellsDialogRefusesOverlapsAndWritesTheSettingsSection) {
    Dlg->Scripts.push_back([](QDialog& d) {
        auto* table = In<QTableWidget>(d, "tblBells");
        EXPECT_EQ(table->rowCount(), 12) << "the default bells";
        EXPECT_EQ(table->item(0, 0)->text(), "08:30");
        SetCell(d, 1, 0, "09:00"); // the second hour starts inside the first
        In<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), QDialog::Rejected) << "a refusal keeps the dialog open";
        SetCell(d, 1, 0, "09:25");
        In<QPushButton>(d, "btnDelHour")->click();
        In<QLineEdit>(d, "eTimeZone")->setText("Europe/Samara");
        In<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    A("mBells")->trigger();
    ASSERT_EQ(Dlg->Executed, QStringList{"TfBells"});
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(Dlg->Errors[0].contains("2-й час начинается (09:00) раньше, чем кончается 1-й час"))
        << Dlg->Errors[0].toStdString();
    QSettings s(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
    EXPECT_EQ(s.value("Bells/Hour2").toString(), "09:25-10:05");
    EXPECT_TRUE(s.contains("Bells/Hour11"));
    EXPECT_FALSE(s.contains("Bells/Hour12"));
    EXPECT_EQ(s.value("Bells/TimeZone").toString(), "Europe/Samara");
}

TEST_F(PublishDialogs, PublishWritesTheSiteShowsProgressAndOpensTheIndex) {
    const fs::path folder = fs::path(Tmp.Path) / "сайт";
    QList<QUrl> opened;
    Dlg->Scripts.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfPublish&>(d);
        dialog.OpenInBrowser = [&](const QUrl& url) {
            opened << url;
            return true;
        };
        EXPECT_EQ(In<QDateEdit>(d, "deFrom")->date(), QDate(2026, 8, 31));
        EXPECT_EQ(In<QDateEdit>(d, "deTo")->date(), QDate(2026, 9, 13));
        EXPECT_FALSE(In<QPushButton>(d, "btnOpenBrowser")->isEnabled());
        In<QLineEdit>(d, "eFolder")->setText(QString::fromStdString(folder.string()));
        In<QLineEdit>(d, "eTitle")->setText("Колледж");
        In<QPushButton>(d, "btnPublish")->click();
        auto* bar = In<QProgressBar>(d, "pbPublish");
        EXPECT_EQ(bar->maximum(), 7); // index, and page and feed of 1 group, 1 teacher, 1 room
        EXPECT_EQ(bar->value(), 7);
        EXPECT_TRUE(In<QLabel>(d, "lResult")->text().contains("Опубликовано страниц: 3"));
        In<QPushButton>(d, "btnOpenBrowser")->click();
    });
    A("mPublish")->trigger();
    ASSERT_EQ(Dlg->Executed, QStringList{"TfPublish"});
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    EXPECT_TRUE(fs::exists(folder / "index.html"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0],
              QUrl::fromLocalFile(QString::fromStdString((folder / "index.html").string())));
}

TEST_F(PublishDialogs, PublishIntoAFileShowsTheRefusalAndWritesNothing) {
    const fs::path file = fs::path(Tmp.Path) / "занято";
    std::ofstream(file) << "x";
    Dlg->Scripts.push_back([&](QDialog& d) {
        In<QLineEdit>(d, "eFolder")->setText(QString::fromStdString(file.string()));
        In<QPushButton>(d, "btnPublish")->click();
        EXPECT_FALSE(In<QPushButton>(d, "btnOpenBrowser")->isEnabled());
    });
    A("mPublish")->trigger();
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(Dlg->Errors[0].contains("не папка")) << Dlg->Errors[0].toStdString();
    EXPECT_EQ(fs::file_size(file), 1U);
}

} // namespace
