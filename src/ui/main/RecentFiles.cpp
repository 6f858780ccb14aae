/*
 * Keeps the list of recent paths in the settings and turns it into menu items. Adding and removing
 * both read the stored list, edit it in memory and write it back whole, so no copy is cached here
 * between calls. A menu shows the list as it was when filled and must be filled again after a
 * change.
 */
#include "ui/main/RecentFiles.h"

#include "ui/main/FenmarUnit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString Section = QStringLiteral("RecentFiles");

QString Key(int i) {
    return Section + "/File" + QString::number(i + 1);
}

// One spelling per file, so that "a/../x.rsp" and "x.rsp" are one entry.
QString Normal(const QString& path) {
    // Works on the text of the path, so the file need not exist; a relative path is taken from the
    // current folder.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void StoreRecentFiles(const QStringList& files) {
    TSettingsFile s;
    // Runs over all the slots: when three files become two, File3 is removed and cannot come back
    // at the next load.
    for (int i = 0; i < MaxRecentFiles; ++i) {
        if (i < files.size())
            s.setValue(Key(i), files[i]);
        else
            s.remove(Key(i));
    }
}

} // namespace

QStringList LoadRecentFiles() {
    TSettingsFile s;
    QStringList files;
    // An empty slot is skipped, not taken as the end: File1 and File3 alone still give two
    // entries.
    for (int i = 0; i < MaxRecentFiles; ++i) {
        const QString f = s.value(Key(i)).toString();
        if (!f.isEmpty() && !files.contains(f))
            files << f;
    }
    return files;
}

void AddRecentFile(const QString& path) {
    if (path.isEmpty())
        return;
    const QString file = Normal(path);
    QStringList files = LoadRecentFiles();
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    StoreRecentFiles(files);
}

void RemoveRecentFile(const QString& path) {
    QStringList files = LoadRecentFiles();
    files.removeAll(Normal(path));
    StoreRecentFiles(files);
}

void FillRecentMenu(QMenu* menu, const std::function<void(const QString&)>& open) {
    menu->clear();
    const QStringList files = LoadRecentFiles();
    if (files.isEmpty()) {
        menu->addAction("(нет)")->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        // The number is the item's accelerator; a file name's own '&' stays a letter.
        QString caption = QString("&%1 %2").arg(i + 1).arg(QString(file).replace('&', "&&"));
        QAction* a = menu->addAction(caption);
        a->setObjectName("mRecentFile" + QString::number(i + 1));
        a->setToolTip(file);
        // The lambda copies open and file, because the list is gone by the time the item is
        // clicked.
        QObject::connect(a, &QAction::triggered, menu, [open, file] { open(file); });
    }
}
