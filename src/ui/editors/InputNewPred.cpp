/*
 * Turns a few totals into a subject record and its first lessons. The constructor fills the lists
 * from the schedule data and wires the controls: a change of the three numbers reruns Figures, a
 * change of the teaching mode reruns Mode, and the normalising button runs Order. Divides is the
 * shared test behind both the button's visibility and the loop in Order. Ok reads the widgets,
 * adds the subject with AddPred and then passes MakePredZan a lesson template that carries the new
 * subject's code.
 */
#include "ui/editors/InputNewPred.h"

#include "model/Raspisaniy.h"
#include "model/TextUtil.h"
#include "ui/editors/EditorText.h"
#include "ui/main/Dialogs.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TypeAhead.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// These texts also mark a field as untouched: Ok stops on the name preset and replaces the alias
// preset with part of the code. They must fit the fields' length limits, or the shortened text
// would no longer compare equal.
const QString NamePreset = QStringLiteral("Полное название предмета(до 50 букв)");
const QString AliasPreset = QStringLiteral("7 букв");

QSpinBox* Spin(const QString& name, int min, int max, int value, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    // The range comes before the value because a new spin box spans 0 to 99 and setValue clamps to
    // the current range.
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QLabel* Named(const QString& name, const QString& text, QWidget* parent) {
    auto* l = CaptionLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A figure in general format with at most five significant digits.
QString Figure(double v) {
    return QLocale().toString(v, 'g', 5);
}

// Items sorted by their text, each carrying its key.
void FillSorted(QComboBox* cb, std::vector<std::pair<QString, QString>> items) {
    // Only the texts are compared, by the rules of the user's locale; plain code order could
    // misplace some letters.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& [text, key] : items)
        cb->addItem(text, key);
}

} // namespace

TfInputNewPred::TfInputNewPred(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent,
                               std::string group)
    : TRasDialog(ras, dialogs, parent), Gr(std::move(group)) {
    setObjectName("fInputNewPred");
    setWindowTitle("Расписание - Ввод нового предмета");
    setModal(true);

    LGr = Named("LGr", FromCp(Gr), this);
    LSuz = Named("LSuz", FromCp(ras.GrSuzName(Gr)), this);
    MaroonLabel(LGr, false);
    MaroonLabel(LSuz, false);
    const QString weeks = QString::number(ras.NedCount);
    LZagl = Named("LZagl",
                  ras.Typical ? "Расписание типовое, периодичность -" + weeks + "нед."
                              : "Расписание сквозное, продолжительность -" + weeks + "нед.",
                  this);
    {
        QFont f = LZagl->font();
        f.setBold(true);
        f.setUnderline(true);
        LZagl->setFont(f);
    }

    eName = new QLineEdit(NamePreset, this);
    eName->setObjectName("eName");
    eName->setMaxLength(50);
    eAlias = new QLineEdit(AliasPreset, this);
    eAlias->setObjectName("eAlias");
    eAlias->setMaxLength(7);
    seHour = Spin("seHour", 1, 1000, 1, this);
    // Cycles times weeks per cycle may not exceed MaxNed, hence the division. The inner max avoids
    // dividing by zero weeks, and the outer one keeps the range from being empty. A through
    // schedule has exactly one cycle.
    const int cycles = ras.Typical ? std::max(1, MaxNed / std::max(1, ras.NedCount)) : 1;
    // The preset of 20 cycles is clamped by the spin box when fewer fit. In a through schedule the
    // field is disabled at 1, so formulas that divide by it still hold.
    seNed = Spin("seNed", 1, cycles, ras.Typical ? 20 : 1, this);
    SetFieldEnabled(seNed, ras.Typical);
    lblAllZan = Named("lblAllZan", "", this);
    lblZanPer = Named("lblZanPer", "", this);
    lblHourPer = Named("lblHourPer", "", this);
    lblZanPer->setEnabled(ras.Typical);
    lblHourPer->setEnabled(ras.Typical);
    sbOrder = new QToolButton(this);
    sbOrder->setObjectName("sbOrder");
    sbOrder->setAutoRaise(true);
    sbOrder->setText("!");
    sbOrder->setToolTip("Нормализовать продолжительность занятий");
    seTypeHour = Spin("seTypeHour", 1, 10, std::clamp(ras.DefHours, 1, 10), this);

    cbTypeZan = new QComboBox(this);
    cbTypeZan->setObjectName("cbTypeZan");
    cbTypeZan->setEditable(true);
    cbTypeZan->setInsertPolicy(QComboBox::NoInsert);
    {
        std::vector<std::pair<QString, QString>> types;
        for (int t = 1; t <= ras.TZCount; ++t)
            types.emplace_back(FromCp(ras.TypeZan[static_cast<size_t>(t)].Name),
                               FromCp(ras.TypeZan[static_cast<size_t>(t)].Alias));
        FillSorted(cbTypeZan, std::move(types));
        // Sets the text without selecting an entry; that is enough because Ok looks the type up by
        // its text.
        cbTypeZan->setEditText(FromCp(ras.DefTZ.Name));
    }
    LPrep = Named("LPrep", "Основной преподаватель:", this);
    cbPrep = new QComboBox(this);
    cbPrep->setObjectName("cbPrep");
    FindAsYouType(cbPrep);
    {
        std::vector<std::pair<QString, QString>> preps;
        for (int p = 1; p <= ras.PrepCount; ++p) {
            const TPrepRec& t = ras.Prep[static_cast<size_t>(p)];
            preps.emplace_back(FromCp(ras.PrepFIO(t.Kod)), FromCp(t.Kod));
        }
        FillSorted(cbPrep, std::move(preps));
        // Clears the automatic selection of the first teacher, so that none is assigned unless the
        // user picks one.
        cbPrep->setCurrentIndex(-1);
    }
    auto* gbMode = new QGroupBox("Основной способ ведения занятий", this);
    gbMode->setObjectName("gbMode");
    rbGr = new QRadioButton("Группа", gbMode);
    rbGr->setObjectName("rbGr");
    rbPt = new QRadioButton("Поток", gbMode);
    rbPt->setObjectName("rbPt");
    rbPg = new QRadioButton("По подгруппам", gbMode);
    rbPg->setObjectName("rbPg");
    rbGr->setChecked(true);
    cbPt = new QComboBox(gbMode);
    cbPt->setObjectName("cbPt");
    FindAsYouType(cbPt);
    {
        std::vector<std::pair<QString, QString>> streams;
        for (int p = 1; p <= ras.PotokCount; ++p)
            streams.emplace_back(FromCp(ras.Potok[static_cast<size_t>(p)].Name),
                                 FromCp(ras.Potok[static_cast<size_t>(p)].Name));
        FillSorted(cbPt, std::move(streams));
    }
    sePg = Spin("sePg", 1, 5, 1, gbMode);
    {
        auto* g = new QGridLayout(gbMode);
        g->addWidget(rbGr, 0, 0);
        g->addWidget(rbPt, 1, 0);
        g->addWidget(cbPt, 1, 1);
        g->addWidget(rbPg, 2, 0);
        g->addWidget(sePg, 2, 1);
    }

    const TOkCancelHelp closing = OkCancelHelp(this);
    sbOk = closing.Ok;
    sbCancel = closing.Cancel;
    sbHelp = closing.Help;

    auto* head = new QGridLayout;
    head->addWidget(CaptionLabel("Группа:", this), 0, 0);
    head->addWidget(LGr, 0, 1);
    head->addWidget(CaptionLabel("Специальность:", this), 0, 2);
    head->addWidget(LSuz, 0, 3);
    head->setColumnStretch(3, 1);

    auto* form = new QGridLayout;
    int r = 0;
    form->addWidget(CaptionLabel("Название: ", this), r, 0);
    form->addWidget(eName, r++, 1, 1, 3);
    form->addWidget(CaptionLabel("Сокращенное название для расписания: ", this), r, 0);
    form->addWidget(eAlias, r++, 1);
    form->addWidget(CaptionLabel("Всего часов:", this), r, 0);
    form->addWidget(seHour, r, 1);
    form->addWidget(sbOrder, r++, 2);
    form->addWidget(CaptionLabel("Всего циклов периодичности:", this), r, 0);
    form->addWidget(seNed, r++, 1);
    form->addWidget(CaptionLabel("Общее количество занятий:", this), r, 0);
    form->addWidget(lblAllZan, r++, 1);
    form->addWidget(CaptionLabel("Кол-во занятий за 1 цикл периодичности:", this), r, 0);
    form->addWidget(lblZanPer, r++, 1);
    form->addWidget(CaptionLabel("Кол-во часов  за 1 цикл периодичность:", this), r, 0);
    form->addWidget(lblHourPer, r++, 1);
    form->addWidget(CaptionLabel("Типовая продолжительность занятия, час:", this), r, 0);
    form->addWidget(seTypeHour, r++, 1);
    form->addWidget(CaptionLabel("Основной вид занятий:", this), r, 0);
    form->addWidget(cbTypeZan, r++, 1, 1, 3);
    form->addWidget(LPrep, r, 0);
    form->addWidget(cbPrep, r++, 1, 1, 3);
    form->setColumnStretch(3, 1);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(head);
    lay->addWidget(LZagl);
    lay->addLayout(form);
    lay->addWidget(gbMode);
    lay->addLayout(closing.Row);

    for (QSpinBox* s : {seHour, seNed, seTypeHour})
        connect(s, &QSpinBox::valueChanged, this, [this] { Figures(); });
    for (QRadioButton* b : {rbGr, rbPt, rbPg})
        connect(b, &QRadioButton::toggled, this, [this] { Mode(); });
    connect(sbOrder, &QToolButton::clicked, this, [this] { Order(); });
    OnClick(sbOk, [this] { Ok(); });

    eName->setFocus();
    eName->selectAll();
    // The starting values were set before the signals were connected, so the labels and the
    // enabling are brought in line by hand once.
    Figures();
    Mode();
}

bool TfInputNewPred::Divides() const {
    const int h = seHour->value(), l = seTypeHour->value(), c = seNed->value();
    // Both tests are needed, since integer division hides a remainder. With 2-hour lessons and 6
    // cycles, 36 hours pass: 18 lessons, 3 per cycle. 37 hours also give 18 after division and are
    // caught only by the first test; 34 hours give 17 lessons and fail the second.
    return h % l == 0 && (h / l) % c == 0;
}

void TfInputNewPred::Figures() {
    // Taken as doubles so that uneven figures show their fraction: 35 hours in 2-hour lessons over
    // 5 cycles give 17.5 lessons and 3.5 per cycle.
    const double h = seHour->value(), l = seTypeHour->value(), c = seNed->value();
    const double all = h / l;
    const bool typical = Ras.Typical;
    lblAllZan->setText(Figure(all));
    lblZanPer->setText(Figure(typical ? all / c : all));
    lblHourPer->setText(Figure(typical ? h / c : h));
    sbOrder->setVisible(!Divides());
}

void TfInputNewPred::Mode() {
    // Changing the mode fires toggled for the button going off as well as the one going on. Mode
    // depends only on the present button states, so the repeated call does no harm.
    const bool stream = rbPt->isChecked();
    SetFieldEnabled(cbPt, stream);
    SetFieldEnabled(sePg, rbPg->isChecked());
    LPrep->setEnabled(!stream);
    SetFieldEnabled(cbPrep, !stream);
}

void TfInputNewPred::Order() {
    // Steps up one hour at a time to the nearest fit: with 2-hour lessons and 4 cycles, 30 becomes
    // 32, which is 16 lessons, 4 per cycle. The maximum ends the loop when no fit exists below it.
    // Each setValue also triggers Figures, which refreshes the labels and hides the button once
    // the numbers divide.
    while (!Divides() && seHour->value() < seHour->maximum())
        seHour->setValue(seHour->value() + 1);
}

void TfInputNewPred::Ok() {
    const QString full = eName->text();
    // A missing name returns without accept, so the dialog stays open for the user to fill it in.
    if (full.isEmpty() || full == NamePreset)
        return;
    const int h = seHour->value(), l = seTypeHour->value(), c = seNed->value();
    TPredRec p;
    p.Gr = Gr;
    p.Name = ToCp(full);
    const std::string kod = MakeCode(p.Name.View());
    p.Kod = kod;
    // The short name typed, or else the first seven characters of the code:
    // three letters of the name and four digits.
    const QString alias = eAlias->text();
    p.Alias = alias.isEmpty() || alias == AliasPreset ? kod.substr(0, 7) : ToCp(alias);
    // The subject's length is stored in weeks, not cycles: 5 cycles of 2 weeks give 10.
    p.Ned = Ras.Typical ? c * Ras.NedCount : Ras.NedCount;
    Ras.AddPred(p);

    // A template for the lessons, tied to the subject by group and code. For 36 hours in 2-hour
    // lessons over 5 cycles its count is 36 / 2 / 5 = 3, and the remaining 3 lessons are dropped;
    // running Order first avoids such a loss where a fit exists.
    TZanRec t;
    t.Gr = Gr;
    t.Pred = p.Kod;
    // The whole part of the lessons per cycle (of all lessons in a through schedule).
    t.Num = Ras.Typical ? h / l / c : h / l;
    t.Hours = l;
    t.TZ = Ras.TypeZanAlias(ToCp(cbTypeZan->currentText()));
    // A teacher is taken only when the text equals the selected entry in full. A partly typed name
    // leaves the template without one.
    if (cbPrep->currentIndex() >= 0 &&
        cbPrep->currentText() == cbPrep->itemText(cbPrep->currentIndex()))
        t.Prep = ToCp(cbPrep->currentData().toString());
    if (rbPt->isChecked())
        t.Potok = ToCp(cbPt->currentText());
    // The subgroup number field counts only in subgroup mode; otherwise the value is 1, whatever
    // the disabled field shows.
    t.Pg = rbPg->isChecked() ? sePg->value() : 1;
    Ras.MakePredZan(t);
    accept();
}
