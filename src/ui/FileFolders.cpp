/*
 * Chooses where schedule files go by trying the disk: the program's folder first, then documents,
 * then home. DialogStart uses that choice only when the current file's folder cannot serve.
 */
#include "ui/FileFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

bool FolderWritable(const QString& dir) {
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    // Qt fills in the X's with a unique name and deletes the probe when it goes out of scope.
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
    if (!currentFile.isEmpty() && f.absoluteDir().exists())
        return f.absoluteFilePath();
    // A file from a vanished folder keeps its name.
    const QString name = f.fileName().isEmpty() ? QStringLiteral("Неизвестный.rsp") : f.fileName();
    return QDir(NewScheduleFolder()).filePath(name);
}
