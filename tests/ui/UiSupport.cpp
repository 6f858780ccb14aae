/*
 * Gives the whole run one application whose settings live in a temporary directory, and gives each
 * window test a clean settings file and, when it asks, a main window with scripted dialogs.
 */
#include "UiSupport.h"

#include "ui/main/FenmarUnit.h"

#include <QSettings>

QApplication& TestApp() {
    // QApplication keeps references to argc and argv, so they must outlive it.
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(SettingsDir()));
        QSettings::setPath(SettingsFormat(), QSettings::UserScope,
                           QString::fromStdString(SettingsDir()));
        return a;
    }();
    return *app;
}

const std::string& SettingsDir() {
    static TTempDir dir;
    return dir.Path;
}

std::string SettingsFilePath() {
    return SettingsDir() + "/tavrilo/tavrilo.ini";
}

void UiTest::SetUp() {
    TestApp();
    std::error_code ec;
    // The error code overload does not throw when there is no file yet.
    std::filesystem::remove(SettingsFilePath(), ec);
}

void UiTest::TearDown() {
    Win.reset();
}

TfRas& UiTest::NewWindow() {
    Win.reset();
    auto d = std::make_unique<TScriptedDialogs>();
    // Taken before the move, after which the window owns the dialogs.
    Dlg = d.get();
    Win = std::make_unique<TfRas>(std::move(d));
    Win->FirstActivate = false;
    return *Win;
}
