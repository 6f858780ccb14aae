/*
 * Gathers a folder, a title and a period in a dialog, hands them with the bells settings to
 * PublishSite and shows the counts it returns. The constructor presets the form from the schedule;
 * Publish reads the fields at each press and leaves the index path in Index, which OpenSite later
 * gives to the browser. The open button keeps that order: it is enabled after PublishSite has
 * returned and disabled again when the next run begins.
 */
#include "ui/print/Publish.h"

#include "Version.h"
#include "dbase/BellsConfig.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "publish/Period.h"
#include "publish/Publish.h"
#include "ui/main/FenmarUnit.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QDate QDateOf(double date) {
    const TCivilDate c = CivilFromDate(date);
    return {c.Year, c.Month, c.Day};
}

double DateOf(const QDate& d) {
    return DateFromCivil(d.year(), d.month(), d.day());
}

// The range is set after the value, and QDateEdit pulls a date outside it to the nearer end, so
// neither field can hold a date outside the schedule's period.
QDateEdit* DateField(const char* name, const TPeriod& period, double value, QWidget* parent) {
    auto* e = new QDateEdit(QDateOf(value), parent);
    e->setObjectName(name);
    e->setCalendarPopup(true);
    e->setDisplayFormat("dd.MM.yyyy");
    e->setDateRange(QDateOf(period.From), QDateOf(period.To));
    return e;
}

// A schedule "/a/plan.v2.ras" gives "/a/plan.v2_сайт", since completeBaseName drops just the last
// suffix. A schedule without a file name has no folder of its own, so its site goes under the home
// folder.
QString DefaultFolder(const TRaspisaniy& ras) {
    if (ras.FileName.empty())
        return QDir::home().filePath("сайт-расписания");
    const QFileInfo file(QString::fromStdString(ras.FileName));
    return file.absolutePath() + "/" + file.completeBaseName() + "_сайт";
}

} // namespace

TfPublish::TfPublish(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("TfPublish");
    setWindowTitle("Опубликовать расписание");
    // OpenSite calls this without testing it, so a replacement must be callable too.
    OpenInBrowser = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    const TPeriod period = SchedulePeriod(ras);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    eFolder = new QLineEdit(DefaultFolder(ras), this);
    eFolder->setObjectName("eFolder");
    eFolder->setMinimumWidth(360);
    eTitle = new QLineEdit("Расписание занятий", this);
    eTitle->setObjectName("eTitle");
    deFrom = DateField("deFrom", period, period.From, this);
    deTo = DateField("deTo", period, period.To, this);
    form->addRow("Папка сайта:", eFolder);
    form->addRow("Заголовок:", eTitle);
    form->addRow("С:", deFrom);
    form->addRow("По:", deTo);
    layout->addLayout(form);

    pbPublish = new QProgressBar(this);
    pbPublish->setObjectName("pbPublish");
    pbPublish->setValue(0);
    layout->addWidget(pbPublish);
    lResult = new QLabel(this);
    lResult->setObjectName("lResult");
    lResult->setWordWrap(true);
    layout->addWidget(lResult);

    auto* buttons = new QHBoxLayout;
    auto* publish = new QPushButton("Опубликовать", this);
    publish->setObjectName("btnPublish");
    publish->setDefault(true);
    btnOpenBrowser = new QPushButton("Открыть в браузере", this);
    btnOpenBrowser->setObjectName("btnOpenBrowser");
    // Index is empty until the first publication, so there is nothing to open yet.
    btnOpenBrowser->setEnabled(false);
    auto* close = new QPushButton("Закрыть", this);
    close->setObjectName("btnClose");
    auto* help = new QPushButton("Справка", this);
    help->setObjectName("btnHelp");
    ConnectHelp(help);
    buttons->addWidget(publish);
    buttons->addWidget(btnOpenBrowser);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    OnClick(publish, [this] { Publish(); });
    OnClick(btnOpenBrowser, [this] { OpenSite(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// The old result is cleared before any work. If PublishSite throws, the label stays empty and the
// open button disabled, so an earlier site is not taken for the result of this run.
void TfPublish::Publish() {
    btnOpenBrowser->setEnabled(false);
    lResult->clear();
    pbPublish->setValue(0);
    TPublishRequest request;
    request.Folder = eFolder->text().trimmed().toStdString();
    request.Site.Title = eTitle->text().trimmed().toStdString();
    request.Site.From = DateOf(deFrom->date());
    request.Site.To = DateOf(deTo->date());
    QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
    request.Site.Bells = ReadBellsConfig(s);
    request.StampUtc = QDateTime::currentSecsSinceEpoch();
    request.Version = TAVRILO_VERSION;
    // The maximum is set before the value because QProgressBar ignores a value outside its range:
    // for 120 of 300 the bar must already reach 300. User input is held back while events are
    // processed, so the bar repaints but a second press cannot start Publish inside itself.
    const TPublishResult r = PublishSite(Ras, request, [this](int done, int total) {
        pbPublish->setMaximum(total);
        pbPublish->setValue(done);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Uses the same trimmed folder text as the request, so the path matches the folder that was
    // published to.
    Index = QDir(eFolder->text().trimmed()).filePath("index.html");
    lResult->setText(QString("Опубликовано страниц: %1, событий в календарях: %2. Сайт: %3")
                         .arg(r.Pages)
                         .arg(r.Events)
                         .arg(Index));
    btnOpenBrowser->setEnabled(true);
}

void TfPublish::OpenSite() {
    if (!OpenInBrowser(QUrl::fromLocalFile(Index)))
        throw ERasError("Не удалось открыть сайт в браузере: " + Index.toStdString());
}

void RunPublishDialog(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent) {
    TfPublish dialog(ras, dialogs, parent);
    dialogs.Exec(dialog);
}
