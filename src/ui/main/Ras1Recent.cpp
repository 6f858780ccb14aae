// The main window's recent-files submenu: filled from the settings file,
// updated after each load and save.

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "ui/main/Ras1.h"
#include "ui/main/RecentFiles.h"

#include <QFileInfo>
#include <QMenu>

void TfRas::RefreshRecentMenu() {
    QMenu* menu = Menus.value("mRecentFiles");
    if (!menu)
        return;
    FillRecentMenu(menu, [this](const QString& path) {
        RunCommand([this, path] { OpenRecentCommand(path); }, false);
    });
}

void TfRas::OpenRecentCommand(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        RemoveRecentFile(path);
        RefreshRecentMenu();
        throw ERasError("Не найден файл - " + path.toStdString());
    }
    if (!OfferSave())
        return;
    Ras->LoadRas(path.toStdString(), false); // reports the new document, which refreshes the window
    NoteRecentFile(path);
    FollowFileLock();
}

void TfRas::NoteRecentFile(const QString& path) {
    if (Ras->FileName != path.toStdString())
        return;
    AddRecentFile(path);
    RefreshRecentMenu();
}
