// The main window's save into the schedule's own file, with its question
// about a file written by someone else meanwhile, and the mark beside the
// file that it is open in this window.

#include "ui/main/Ras1.h"
#include "ui/main/ScheduleLock.h"

#include <QFileInfo>

namespace {

QString ChangedOnDiskText(const QString& path) {
    return "Файл расписания - " + path +
           " изменён после того, как это окно его загрузило или сохранило: его записала "
           "другая копия программы или другая программа. Если перезаписать файл, эти изменения "
           "пропадут.";
}

enum TChangedAnswer { ChangedOverwrite = 0, ChangedSaveAs = 1, ChangedCancel = 2 };

} // namespace

bool TfRas::SaveCurrentFile() {
    const QString path = QString::fromStdString(Ras->FileName);
    if (Ras->FileChangedOnDisk()) {
        const int a = Dialogs().Choose(ChangedOnDiskText(path), {QStringLiteral("Перезаписать"),
                                                                 QStringLiteral("Сохранить как..."),
                                                                 QStringLiteral("Отмена")});
        if (a == ChangedSaveAs)
            return SaveAsCommand();
        if (a != ChangedOverwrite)
            return false;
    }
    Ras->SaveRas();
    StatusMessage(QStringLiteral("Записан файл ") + path);
    NoteRecentFile(path);
    FollowFileLock();
    return true;
}

void TfRas::FollowFileLock() {
    const QString path = QString::fromStdString(Ras->FileName);
    if (Lock && Lock->SchedulePath() == path)
        return;
    Lock.reset();
    if (!QFileInfo(path).isFile())
        return;
    Lock = std::make_unique<TScheduleLock>(path);
    if (const TLockOwner* other = Lock->Other())
        Dialogs().Warning(OpenElsewhereText(path, *other));
}
