/*
 * Searches a short, ordered list of folders for a data file and answers the first match as a clean
 * absolute path. The disk is looked at again on each call.
 */
#include "dbase/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList DataFolderCandidates() {
    QStringList folders;
    // applicationDirPath needs a living application object; without one only the build tree's
    // folder is searched.
    if (QCoreApplication::instance())
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" +
                                   QStringLiteral(TAVRILO_DATA_FROM_BIN));
    folders << QStringLiteral(TAVRILO_BUILD_DATA);
    return folders;
}

QString DataFile(const QString& name) {
    for (const QString& folder : DataFolderCandidates()) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

QString DemoScheduleFolder() {
    const QString demo = DataFile(QStringLiteral("demo.rsp"));
    return demo.isEmpty() ? QString() : QFileInfo(demo).absolutePath();
}
