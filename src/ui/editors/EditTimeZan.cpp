/*
 * Edits the place and time of one lesson, with a box for each of its subgroups. The constructor
 * copies the lesson and its row and fills the boxes; a change of week or day runs SetHourBounds,
 * which limits the hour to the length of that day. Ok collects the fields into a second copy and
 * passes each position to CheckLessonOrder, which throws on a conflict with another lesson of the
 * subject. The dialog's own row and outcome are replaced after these checks have passed.
 */
#include "ui/editors/EditTimeZan.h"

#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "model/TimeUtil.h"
#include "ui/editors/EditorText.h"
#include "ui/main/Dialogs.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TypeAhead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// No upper bound of the hour while the week or the day is not chosen.
constexpr int AnyHour = 99;

// The starting value is forced into 0..max, so a negative part of an unplaced position shows as 0.
QSpinBox* Spin(const QString& name, int max, int value, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(0, max);
    s->setValue(std::clamp(value, 0, max));
    return s;
}

// A count outside 1..MaxSubgroups is read as one subgroup, so the result can be used as a bound
// for the arrays indexed by subgroup.
int SubgroupsOf(const TUpRow& r) {
    return r.MaxPg >= 1 && r.MaxPg <= MaxSubgroups ? r.MaxPg : 1;
}

} // namespace

// Row numbers are the required order: rows before k must lie earlier than p and rows after it
// later. Row k itself is skipped, so the subgroups of one lesson are not compared with each other
// here. The first conflict found ends the test with an exception.
void CheckLessonOrder(const TUpRows& rows, int count, int k, const TTimePos& p) {
    if (!p.Defined())
        return;
    const int n = std::min(count, MaxUpRows);
    for (int j = 1; j <= n; ++j) {
        if (j == k)
            continue;
        const TUpRow& r = rows[static_cast<size_t>(j)];
        for (int s = 1; s <= SubgroupsOf(r); ++s) {
            const TTimePos& q = r.Time[s];
            if (!q.Defined())
                continue;
            // For k = 3, a row 2 placed later than p gives c > 0 and the first message, and a row
            // 4 placed earlier gives c < 0 and the second. Equal times are refused on either side
            // of k.
            const int c = CompareTime(q, p); // 1: q later than p
            if (j < k && c > 0)
                throw ERasError("Занятия должны проводиться последовательно!");
            if (j > k && c < 0)
                throw ERasError("Раньше надо проводить занятие");
            if (c == 0)
                throw ERasError("Занятия не могут проводиться в один момент!(" +
                                U8(TimeText(p, 0)) + ")");
        }
    }
}

// The lesson and the row are copied, but the tables are held by reference: they must outlive the
// dialog, and Ok checks against their contents at the time of the click.
TfEditTimeZan::TfEditTimeZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent,
                             const TZanRec& lesson, const TUpRow& row, const TUpTables& tables)
    : TRasDialog(ras, dialogs, parent), Zan(lesson), Up(row), Tables(tables) {
    setObjectName("fEditTimeZan");
    setWindowTitle("Место и время занятия");
    setModal(true);
    // Nothing is written unless "OK" says so.
    Zan.Hours = 0;

    auto label = [this](const QString& name, const QString& text) {
        auto* l = CaptionLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    lGr = label("lGr", FromCp(Zan.Gr));
    lPred = label("lPred", FromCp(Ras.PredName(Zan.Gr, Zan.Pred)));
    lZan = label("lZan", QString::number(Zan.Num));
    lHour = label("lHour", QString::number(Up.Hours));
    lPot = label("lPot", "Поток:");
    lPotName = label("lPotName", FromCp(Up.Potok));
    for (QLabel* l : {lGr, lPred, lZan, lHour, lPotName})
        MaroonLabel(l, false);
    lPotName->setVisible(!Up.Potok.Empty());
    lPot->setEnabled(!Up.Potok.Empty());

    auto* head = new QGridLayout;
    head->addWidget(CaptionLabel("Группа:", this), 0, 0);
    head->addWidget(lGr, 0, 1);
    head->addWidget(CaptionLabel("Предмет:", this), 0, 2);
    head->addWidget(lPred, 0, 3);
    head->addWidget(CaptionLabel("Занятие:", this), 1, 0);
    head->addWidget(lZan, 1, 1);
    head->addWidget(CaptionLabel("Часы:", this), 1, 2);
    head->addWidget(lHour, 1, 3);
    head->addWidget(lPot, 2, 0);
    head->addWidget(lPotName, 2, 1);
    head->setColumnStretch(3, 1);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(head);

    // The room list: the lesson's possible rooms, sorted.
    QStringList rooms;
    // The clamp keeps the index inside PosAud whatever count the row holds.
    for (int i = 1; i <= std::clamp(Up.PosAudCount, 0, MaxUpPosAud); ++i)
        rooms << FromCp(Up.PosAud[i]);
    rooms.sort();

    const int shown = Shown();
    // Boxes are made for MaxSubgroups subgroups and the surplus is hidden, so no widget pointer
    // from 1 up stays null.
    for (int k = 1; k <= MaxSubgroups; ++k) {
        const QString n = QString::number(k);
        gb[k] = new QGroupBox(n + ".-" + FromCp(Ras.PrepFIO(Up.Prep[k])), this);
        gb[k]->setObjectName("gb" + n);
        cb[k] = new QCheckBox("Фиксировать", gb[k]);
        cb[k]->setObjectName("cb" + n);
        cb[k]->setChecked(Up.Fix[k]);
        cbAud[k] = new QComboBox(gb[k]);
        cbAud[k]->setObjectName("cbAud" + n);
        cbAud[k]->setEditable(true);
        cbAud[k]->setInsertPolicy(QComboBox::NoInsert);
        cbAud[k]->lineEdit()->setMaxLength(10);
        cbAud[k]->addItems(rooms);
        FindAsYouType(cbAud[k]);
        // Set after the items are added, because filling the box selects its first room. It also
        // lets a stored room show that is not among the possible ones.
        cbAud[k]->setEditText(FromCp(Up.Aud[k]));
        const TTimePos& t = Up.Time[k];
        seNed[k] = Spin("seNed" + n, Ras.NedCount, t.Ned, gb[k]);
        seDay[k] = Spin("seDay" + n, 7, t.Day, gb[k]);
        seHour[k] = Spin("seHour" + n, AnyHour, t.Hour, gb[k]);
        auto* g = new QGridLayout(gb[k]);
        g->addWidget(cb[k], 0, 0);
        g->addWidget(CaptionLabel("Аудитория:", gb[k]), 0, 1);
        g->addWidget(cbAud[k], 0, 2, 1, 3);
        g->addWidget(CaptionLabel("Неделя", gb[k]), 1, 0);
        g->addWidget(seNed[k], 1, 1);
        g->addWidget(CaptionLabel("День", gb[k]), 1, 2);
        g->addWidget(seDay[k], 1, 3);
        g->addWidget(CaptionLabel("Час", gb[k]), 1, 4);
        g->addWidget(seHour[k], 1, 5);
        gb[k]->setVisible(k <= shown);
        lay->addWidget(gb[k]);
        // SetHourBounds reads the fields of the shown subgroups together, some of which do not
        // exist yet during this loop. The values are therefore set before connecting, and no
        // signal arrives until the loop has finished.
        for (QSpinBox* s : {seNed[k], seDay[k]})
            connect(s, &QSpinBox::valueChanged, this, [this] { SetHourBounds(); });
    }
    SetHourBounds();
    // The bounds may have cut the stored hour; show it again where it fits.
    for (int k = 1; k <= shown; ++k)
        seHour[k]->setValue(std::max(0, Up.Time[k].Hour));

    const TOkCancelHelp closing = OkCancelHelp(this);
    sbOk = closing.Ok;
    sbCancel = closing.Cancel;
    sbHelp = closing.Help;
    lay->addStretch();
    lay->addLayout(closing.Row);

    OnClick(sbOk, [this] { Ok(); });
    // The height follows the boxes shown.
    adjustSize();
}

int TfEditTimeZan::Shown() const {
    return SubgroupsOf(Up);
}

void TfEditTimeZan::SetHourBounds() {
    for (int k = 1; k <= Shown(); ++k) {
        const int w = seNed[k]->value();
        const int d = seDay[k]->value();
        int max = AnyHour;
        // Week or day 0 means not chosen, and the bound stays at AnyHour. Otherwise the day's
        // length counts, and lowering the maximum also lowers the value: hour 6 on a day of 4
        // hours becomes 4, and on a day of 0 hours it becomes 0.
        if (w >= 1 && d >= 1 && w <= Ras.NedCount && d <= 7)
            max = Ras.Ned[static_cast<size_t>(w)].Days[d].WH;
        seHour[k]->setMaximum(std::max(0, max));
    }
}

void TfEditTimeZan::Ok() {
    // The fields go into a local row first. If a check below throws, Up and the outcome keep their
    // former values.
    TUpRow row = Up;
    for (int k = 1; k <= Shown(); ++k) {
        TTimePos t{seNed[k]->value(), seDay[k]->value(), seHour[k]->value()};
        // A position that does not count as defined is replaced as a whole, so a week without a
        // day, for example, is not stored half filled.
        if (!t.Defined())
            t = UndefinedTime;
        row.Time[k] = t;
        row.Aud[k] = ToCp(cbAud[k]->currentText());
        row.Fix[k] = cb[k]->isChecked();
    }
    // Zan.Num serves as the row number k, so the lesson's old position in the table does not
    // conflict with its new one.
    for (int k = 1; k <= Shown(); ++k)
        CheckLessonOrder(Tables.UpZan, Tables.UpZanCount, Zan.Num, row.Time[k]);
    Up = row;
    Zan.Hours = 1;
    accept();
}
