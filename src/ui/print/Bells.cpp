/*
 * Lets the user edit the teaching hours and the time zone as text and stores them in the settings.
 * The dialog keeps no bells of its own: Show writes a set of bells into the widgets, and Edited
 * parses them back whenever they are needed. The constructor shows the stored bells, AddHour goes
 * through Edited and Show, and Save parses and checks before it writes. An error thrown on that
 * way leaves the settings as they were and the dialog open.
 */
#include "ui/print/Bells.h"

#include "dbase/BellsConfig.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "publish/IcsFeed.h"
#include "ui/main/FenmarUnit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// QSettings cannot be copied, so the object has to be returned directly as a temporary, which
// C++17 builds in the caller's variable.
QSettings WindowSettings() {
    return QSettings(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TfBells::TfBells(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("TfBells");
    setWindowTitle("Расписание звонков");
    auto* layout = new QVBoxLayout(this);
    tblBells = new QTableWidget(0, 2, this);
    tblBells->setObjectName("tblBells");
    tblBells->setHorizontalHeaderLabels({"Начало", "Конец"});
    tblBells->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblBells->setMinimumHeight(280);
    layout->addWidget(tblBells);

    auto* rows = new QHBoxLayout;
    auto* add = Button("btnAddHour", "Добавить час", this);
    auto* del = Button("btnDelHour", "Удалить час", this);
    auto* defaults = Button("btnDefaults", "По умолчанию", this);
    rows->addWidget(add);
    rows->addWidget(del);
    rows->addWidget(defaults);
    layout->addLayout(rows);

    auto* zoneRow = new QHBoxLayout;
    auto* zoneLabel = new QLabel("Часовой пояс:", this);
    eTimeZone = new QLineEdit(this);
    eTimeZone->setObjectName("eTimeZone");
    // An empty field stands for the system's zone, so the hint names the zone that will then
    // apply.
    eTimeZone->setPlaceholderText("системный (" + QString::fromUtf8(QTimeZone::systemTimeZoneId()) +
                                  ")");
    zoneLabel->setBuddy(eTimeZone);
    zoneRow->addWidget(zoneLabel);
    zoneRow->addWidget(eTimeZone, 1);
    layout->addLayout(zoneRow);

    auto* buttons = new QHBoxLayout;
    auto* ok = Button("btnOk", "OK", this);
    auto* cancel = Button("btnCancel", "Отмена", this);
    auto* help = Button("btnHelp", "Справка", this);
    ok->setDefault(true);
    ConnectHelp(help);
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    OnClick(add, [this] { AddHour(); });
    OnClick(del, [this] {
        // The last remaining row is never deleted.
        if (tblBells->rowCount() > 1)
            tblBells->setRowCount(tblBells->rowCount() - 1);
    });
    OnClick(defaults, [this] { Show(DefaultBells()); });
    OnClick(ok, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QSettings s = WindowSettings();
    // The defaults come first: when reading throws, the assignment does not take place and bells
    // still holds them for Show.
    TBells bells = DefaultBells();
    Run([&] { bells = ReadBellsConfig(s); });
    Show(bells);
}

void TfBells::Show(const TBells& bells) {
    // Rows beyond the new count are dropped with their cells; in the others setItem deletes the
    // old item and takes over the new one.
    tblBells->setRowCount(static_cast<int>(bells.Hours.size()));
    for (int r = 0; r < tblBells->rowCount(); ++r) {
        const TBell& b = bells.Hours[static_cast<size_t>(r)];
        tblBells->setVerticalHeaderItem(r, new QTableWidgetItem(QString("%1 ч").arg(r + 1)));
        tblBells->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(ClockText(b.Start))));
        tblBells->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(ClockText(b.End))));
    }
    eTimeZone->setText(QString::fromStdString(bells.TimeZone));
}

// Starts from the edited text, not from the stored bells, so changes not yet saved survive. A time
// that cannot be parsed throws before the table is touched.
void TfBells::AddHour() {
    TBells bells = Edited();
    // Times are minutes from midnight. After a last hour ending at 15:50 (950) the new one runs
    // from 960 to 1005, that is 16:00 to 16:45; an empty list starts at 8:30.
    const int start = bells.Hours.empty() ? 8 * 60 + 30 : bells.Hours.back().End + 10;
    // The new hour must end before midnight: a last end of 23:04 still allows 23:14 to 23:59,
    // while 23:05 would reach 1440 and is refused. Taking the 10 off again gives the last end for
    // the message.
    if (start + 45 >= 24 * 60)
        throw ERasError("После " + ClockText(start - 10) + " часа не добавить: сутки кончаются");
    bells.Hours.push_back({start, start + 45});
    Show(bells);
}

TBells TfBells::Edited() const {
    TBells bells;
    for (int r = 0; r < tblBells->rowCount(); ++r) {
        const auto cell = [&](int c) {
            // A cell without an item has a null pointer and reads as empty text, which is left to
            // ParseBell to judge.
            const QTableWidgetItem* item = tblBells->item(r, c);
            return item ? item->text().trimmed().toStdString() : std::string();
        };
        bells.Hours.push_back(ParseBell(cell(0) + "-" + cell(1), r + 1));
    }
    bells.TimeZone = eTimeZone->text().trimmed().toStdString();
    return bells;
}

void TfBells::Save() {
    // Parsing and both checks come before the settings are opened for writing, so a refused set is
    // never stored in part.
    const TBells bells = Edited();
    CheckBells(bells);
    IcsZoneOf(bells, NowDateTime()); // refuses a zone the time-zone database does not know
    QSettings s = WindowSettings();
    WriteBellsConfig(s, bells);
    accept();
}

void RunBellsDialog(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent) {
    TfBells dialog(ras, dialogs, parent);
    dialogs.Exec(dialog);
}
