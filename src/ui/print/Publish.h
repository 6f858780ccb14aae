#pragma once
// "Опубликовать расписание" (TfPublish), the file menu's "Опубликовать...":
// the schedule as a static web site with calendar feeds (publish/Publish.h),
// with the bells of the settings file.
//
//   eFolder         the site's folder (preset: "<schedule>_сайт" beside the schedule)
//   eTitle          the site's title
//   deFrom, deTo    the period, within the schedule's own
//   pbPublish       the files written of all
//   lResult         what was published, or nothing yet
//   btnPublish      publishes; a refusal shows its message and writes nothing
//   btnOpenBrowser  "Открыть в браузере": the site's index, once published
//   btnClose        closes
//   btnHelp         the guide's section on publication

#include "ui/widgets/RasDialog.h"

#include <QUrl>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TfPublish : public TRasDialog {
    Q_OBJECT
public:
    TfPublish(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // Opens a page in the desktop's browser; tests replace it.
    std::function<bool(const QUrl&)> OpenInBrowser;

private:
    void Publish();
    void OpenSite();

    QLineEdit* eFolder;
    QLineEdit* eTitle;
    QDateEdit* deFrom;
    QDateEdit* deTo;
    QProgressBar* pbPublish;
    QLabel* lResult;
    QPushButton* btnOpenBrowser;
    QString Index; // the index page written last
};

void RunPublishDialog(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
