/*
 * Works out the path a file dialog opens at. The open and save variants both build on DialogStart,
 * which falls back to NewScheduleFolder when the current file's folder is gone, and that in turn
 * tries the program's folder with FolderWritable.
 */
#include "ui/main/FileFolders.h"

#include "dbase/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

bool FolderWritable(const QString& dir) {
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    // The X's are replaced to give an unused name, and the destructor removes the probe file
    // again.
    QTemporaryFile probe(QDir(dir).filePath("tavrilo-XXXXXX.tmp"));
    return probe.open();
}

QString NewScheduleFolder(const QString& programDir) {
    if (FolderWritable(programDir))
        return QDir::cleanPath(programDir);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty()) {
        QDir().mkpath(docs);
        return QDir::cleanPath(docs);
    }
    return QDir::homePath();
}

QString NewScheduleFolder() {
    return NewScheduleFolder(QCoreApplication::applicationDirPath());
}

QString DialogStart(const QString& currentFile) {
    const QFileInfo f(currentFile);
    // An empty path is ruled out by itself, because its folder would resolve to the working
    // directory, which exists.
    if (!currentFile.isEmpty() && f.absoluteDir().exists())
        return f.absoluteFilePath();
    const QString name = f.fileName().isEmpty() ? QStringLiteral("Неизвестный.rsp") : f.fileName();
    return QDir(NewScheduleFolder()).filePath(name);
}

QString OpenDialogStart(const QString& currentFile, bool anyRecentFile) {
    const QFileInfo f(currentFile);
    // Both sides are cleaned paths, so a doubled or trailing slash cannot make equal folders
    // differ.
    const bool startSchedule =
        !f.exists() && QDir::cleanPath(f.absolutePath()) == NewScheduleFolder();
    const QString demo = DemoScheduleFolder();
    if (anyRecentFile || !startSchedule || demo.isEmpty())
        return DialogStart(currentFile);
    return QDir(demo).filePath(QStringLiteral("demo.rsp"));
}

QString SaveDialogStart(const QString& currentFile) {
    QString start = DialogStart(currentFile);
    if (FolderWritable(QFileInfo(start).absolutePath()))
        return start;
    return QDir(NewScheduleFolder()).filePath(QFileInfo(start).fileName());
}
