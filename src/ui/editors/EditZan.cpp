/*
 * Edits the properties of one lesson: hours, type, way of teaching, teachers and possible rooms.
 * The dialog works on its own copies of the lesson and its row, and nothing here writes to the
 * schedule. The three radio buttons decide which fields are usable: SetButtons enables them after
 * each change, and Ok reads the same buttons to choose which fields to take over. The lesson's
 * Hours field brings a kind marker in and carries the outcome out.
 */
#include "ui/editors/EditZan.h"

#include "model/Raspisaniy.h"
#include "model/TextUtil.h"
#include "ui/editors/EditorText.h"
#include "ui/editors/RoomChooser.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TwoListChooser.h"
#include "ui/widgets/TypeAhead.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

QComboBox* Combo(const QString& name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// CompareRu gets code page text, so both strings are converted for each comparison. The list is
// taken by value and the caller's own is not reordered.
QStringList SortedRu(QStringList items) {
    std::sort(items.begin(), items.end(),
              [](const QString& a, const QString& b) { return CompareRu(ToCp(a), ToCp(b)) < 0; });
    return items;
}

// A room list is enabled or not; it has the window colour only when enabled
// and holding rooms.
void SetRoomList(QListWidget* list, bool enabled) {
    list->setEnabled(enabled);
    QPalette p = list->palette();
    const QPalette& app = QApplication::palette();
    // Both colours come from the application's palette, not the list's own, which this function
    // has overwritten; that way the normal background returns when the list is enabled again.
    p.setColor(QPalette::Base, enabled && list->count() > 0 ? app.color(QPalette::Base)
                                                            : app.color(QPalette::Window));
    list->setPalette(p);
}

} // namespace

TfEditZan::TfEditZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, const TZanRec& lesson,
                     const TUpRow& row)
    : TRasDialog(ras, dialogs, parent), Zan(lesson), Up(row) {
    setObjectName("fEditZan");
    setWindowTitle("Редактирование свойств занятия");
    // The kind marker, then nothing to write unless "OK" says so.
    Marker = Zan.Hours;
    // Marker has to be taken before this reset, since the same field is reused for the outcome.
    // After a cancel it is still 0.
    Zan.Hours = 0;

    lbGr = NewLabel("lbGr", FromCp(Zan.Gr), this);
    lbPredmet = NewLabel("lbPredmet", FromCp(Ras.PredName(Zan.Gr, Zan.Pred)), this);
    QString num = QString::number(Zan.Num);
    // In a typical schedule lesson 3 is shown as "3(Осн)" when the marker is 0 and as "3(Доп)"
    // otherwise.
    if (Ras.Typical)
        num += Marker == 0 ? "(Осн)" : "(Доп)";
    lbNumZan = NewLabel("lbNumZan", num, this);
    for (QLabel* l : {lbGr, lbPredmet, lbNumZan})
        MaroonLabel(l, true);

    auto* gbNum = new QGroupBox("Номер, продолжительность и тип занятия", this);
    gbNum->setObjectName("gbNum");
    seHour = new QSpinBox(gbNum);
    seHour->setObjectName("seHour");
    seHour->setRange(0, 24);
    // Hours outside the range are pulled into it: a stored 30 shows as 24, and "OK" then stores
    // 24.
    seHour->setValue(std::clamp(Up.Hours, 0, 24));
    cbTypeZAn = Combo("cbTypeZAn", gbNum);
    {
        QStringList types;
        for (int t = 1; t <= Ras.TZCount; ++t)
            types << FromCp(Ras.TypeZan[static_cast<size_t>(t)].Name);
        // Types, like the streams below, may be sorted because Ok reads them back by text. The
        // teachers are read back by position and must not be.
        cbTypeZAn->addItems(SortedRu(types));
        cbTypeZAn->setEditText(FromCp(Ras.TypeZanName(Up.TZ)));
    }
    {
        auto* g = new QHBoxLayout(gbNum);
        g->addWidget(CaptionLabel("№", gbNum));
        g->addWidget(lbNumZan);
        lbNumZan->setParent(gbNum);
        g->addSpacing(8);
        g->addWidget(CaptionLabel("часы", gbNum));
        g->addWidget(seHour);
        g->addSpacing(8);
        g->addWidget(CaptionLabel("Тип", gbNum));
        g->addWidget(cbTypeZAn, 1);
    }

    auto* gbWay = new QGroupBox("Способ ведения занятия", this);
    gbWay->setObjectName("gbWay");
    rbGr = new QRadioButton("Группа", gbWay);
    rbGr->setObjectName("rbGr");
    rbPt = new QRadioButton("Поток", gbWay);
    rbPt->setObjectName("rbPt");
    rbPg = new QRadioButton("По подгруппам", gbWay);
    rbPg->setObjectName("rbPg");
    cbPt = Combo("cbPt", gbWay);
    cbPt->lineEdit()->setMaxLength(10);
    {
        QStringList streams;
        for (int p = 1; p <= Ras.PotokCount; ++p)
            streams << FromCp(Ras.Potok[static_cast<size_t>(p)].Name);
        cbPt->addItems(SortedRu(streams));
        FindAsYouType(cbPt);
        // Set after filling, which selects the first stream by itself; a lesson without a stream
        // thus shows an empty field.
        cbPt->setEditText(FromCp(Up.Potok));
    }
    sePg = new QSpinBox(gbWay);
    sePg->setObjectName("sePg");
    sePg->setRange(0, MaxSubgroups);
    sePg->setValue(std::clamp(Up.MaxPg, 0, MaxSubgroups));
    {
        auto* g = new QGridLayout(gbWay);
        g->addWidget(rbGr, 0, 0);
        g->addWidget(rbPt, 1, 0);
        g->addWidget(cbPt, 1, 1);
        g->addWidget(rbPg, 2, 0);
        g->addWidget(sePg, 2, 1);
    }

    auto* gbPrep = new QGroupBox("Преподаватели подгрупп", this);
    gbPrep->setObjectName("gbPrep");
    {
        QStringList preps;
        // Table order is kept, so item i is teacher i + 1, as ChosenPrep expects.
        for (int p = 1; p <= Ras.PrepCount; ++p)
            preps << FromCp(Ras.PrepFIO(Ras.Prep[static_cast<size_t>(p)].Kod));
        auto* g = new QGridLayout(gbPrep);
        const char* const captions[] = {"", "Основной", "2-", "3-", "4-", "5-"};
        for (int k = 1; k <= MaxSubgroups; ++k) {
            cbPrep[k] = Combo("cbPrep" + QString::number(k), gbPrep);
            cbPrep[k]->addItems(preps);
            FindAsYouType(cbPrep[k]);
            // A known teacher is selected by index, which tells apart two teachers with the same
            // name. For a code not in the table just the text is set; if it matches no item,
            // ChosenPrep gives 0 and Ok leaves the stored code alone.
            const int own = Ras.FindPrep(Up.Prep[k]);
            if (own >= 1)
                cbPrep[k]->setCurrentIndex(own - 1);
            else
                cbPrep[k]->setEditText(FromCp(Ras.PrepFIO(Up.Prep[k])));
            g->addWidget(CaptionLabel(captions[k], gbPrep), k - 1, 0);
            g->addWidget(cbPrep[k], k - 1, 1);
        }
    }

    Label2 = NewLabel("Label2", "Список возможных мест проведения данного занятия", this);
    Rooms = NewRoomChooser("Данное занятие  можно проводить только в этих аудиториях",
                           "Общий список аудиторий расписания", this);
    Rooms->sbUp->setToolTip("Поднять аудиторию ВВЕРХ - увеличить актуальность");
    Rooms->sbDown->setToolTip("Опустить аудиторию ВНИЗ - снизить актуальность");
    Rooms->Guard = [this](const std::function<void()>& f) { Run(f); };
    {
        QStringList chosen;
        // The rooms are shown in stored order, unsorted, because their order is their preference
        // and Ok saves it from the list.
        for (int i = 1; i <= std::clamp(Up.PosAudCount, 0, MaxUpPosAud); ++i)
            chosen << FromCp(Up.PosAud[i]);
        ShowRooms(*Rooms, chosen, Ras);
    }

    auto* gbRes = new QGroupBox("Результаты редактирования", this);
    gbRes->setObjectName("gbRes");
    cbCopy = new QCheckBox("Копировать на другие занятия предмета", gbRes);
    cbCopy->setObjectName("cbCopy");
    cbCopy->setChecked(false);
    auto* buttons = new TButtonRow(this);
    sbOk = buttons->AddOk();
    sbCancel = buttons->AddCancel();
    sbHelp = buttons->AddHelp();
    {
        auto* g = new QHBoxLayout(gbRes);
        g->addWidget(cbCopy);
        g->addStretch();
        g->addWidget(buttons);
    }

    auto* head = new QHBoxLayout;
    head->addWidget(CaptionLabel("Группа:", this));
    head->addWidget(lbGr);
    head->addSpacing(16);
    head->addWidget(CaptionLabel("Предмет:", this));
    head->addWidget(lbPredmet, 1);
    auto* middle = new QHBoxLayout;
    auto* leftCol = new QVBoxLayout;
    leftCol->addWidget(gbNum);
    leftCol->addWidget(gbWay);
    middle->addLayout(leftCol);
    middle->addWidget(gbPrep, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(head);
    lay->addLayout(middle);
    lay->addWidget(Label2);
    lay->addWidget(Rooms, 1);
    lay->addWidget(gbRes);

    // The way the lesson is taught.
    if (Up.MaxPg > 1)
        rbPg->setChecked(true);
    else if (!Up.Potok.Empty())
        rbPt->setChecked(true);
    else
        rbGr->setChecked(true);

    // Connected after the starting way is set, so SetButtons does not run during the setup.
    // Switching from one way to another fires twice, once for the button going off and once for
    // the one going on; SetButtons derives everything from the present state, so the repeat does
    // no harm.
    for (QRadioButton* b : {rbGr, rbPt, rbPg})
        connect(b, &QRadioButton::toggled, this, [this] { SetButtons(); });
    connect(sePg, &QSpinBox::valueChanged, this, [this] { SetButtons(); });
    connect(Rooms, &TTwoListChooser::Changed, this, [this] { SetButtons(); });
    OnClick(sbOk, [this] { Ok(); });

    // The first state has to be set by hand, as no signal was connected when the buttons were
    // checked.
    SetButtons();
    resize(720, 560);
}

// A stream lesson takes its teacher from the stream and leaves its rooms as they are, so the room
// lists and the teacher fields are disabled for it. The stream name and the number of subgroups
// are each enabled just for their own way.
void TfEditZan::SetButtons() {
    const bool stream = rbPt->isChecked();
    const bool subgroups = rbPg->isChecked();
    SetRoomList(Rooms->SrcList, !stream);
    SetRoomList(Rooms->DstList, !stream);
    EnableRoomButtons(*Rooms, !stream);
    SetFieldEnabled(cbPrep[1], !stream);
    // With 3 subgroups chosen, fields 2 and 3 are enabled and 4 and 5 disabled. Field 1 is handled
    // apart, since it also serves a lesson taught to the whole group.
    for (int k = 2; k <= MaxSubgroups; ++k)
        SetFieldEnabled(cbPrep[k], subgroups && k <= sePg->value());
    SetFieldEnabled(cbPt, stream);
    SetFieldEnabled(sePg, subgroups);
}

// Gives the number of the teacher in the table, counted from 1, or 0 when the text is no teacher's
// name.
int TfEditZan::ChosenPrep(const QComboBox* list) const {
    const QString text = list->currentText();
    int i = list->currentIndex();
    // In an editable box the index can lag behind the text, for example after setEditText. The
    // index is trusted while its item has the text shown; searching first would turn the second of
    // two namesakes into the first.
    if (i < 0 || list->itemText(i) != text)
        i = list->findText(text, Qt::MatchExactly);
    return i >= 0 && i < Ras.PrepCount ? i + 1 : 0;
}

void TfEditZan::Ok() {
    // The outcome is 1 for this lesson alone and -1 when the copy to the subject's other lessons
    // is asked for; 0 stays reserved for a cancel.
    const int mode = cbCopy->isChecked() ? -1 : 1;
    Up.Hours = seHour->value();
    Up.TZ = Ras.TypeZanAlias(ToCp(cbTypeZAn->currentText()));
    // A result of 0 leaves the former code in place, so an empty or unknown name does not remove a
    // teacher.
    auto takePrep = [this](int k) {
        if (const int p = ChosenPrep(cbPrep[k]))
            Up.Prep[k] = Ras.Prep[static_cast<size_t>(p)].Kod;
    };
    if (rbPt->isChecked()) {
        Up.Potok = ToCp(cbPt->currentText());
        // Looked up after Potok is set, since the teacher belongs to the newly chosen stream, not
        // to the former one.
        Up.Prep[1] = Ras.PotokPrep(Up.Potok);
        Up.MaxPg = 0;
    } else if (rbPg->isChecked()) {
        Up.MaxPg = sePg->value();
        // Entries above MaxPg are not touched and keep their former codes, so MaxPg has to be
        // respected by whoever reads Prep.
        for (int k = 1; k <= Up.MaxPg; ++k)
            takePrep(k);
        // The three ways exclude one another: a stream name left here would make a lesson without
        // subgroups open as a stream lesson.
        Up.Potok.Clear();
    } else {
        takePrep(1);
        Up.Potok.Clear();
        Up.MaxPg = 0;
    }
    if (!rbPt->isChecked()) {
        // The possible rooms in their order in the list.
        const QStringList rooms = Rooms->SrcItems();
        // Rooms beyond MaxUpPosAud are cut off at the end of the list, where the least preferred
        // ones stand.
        Up.PosAudCount = std::min<int>(static_cast<int>(rooms.size()), MaxUpPosAud);
        // The loop runs over the whole array to clear the rest: going from 4 rooms to 2 fills
        // places 1 and 2 and empties 3 and 4.
        for (int i = 1; i <= MaxUpPosAud; ++i)
            Up.PosAud[i] = i <= Up.PosAudCount ? TStr<10>(ToCp(rooms[i - 1])) : TStr<10>();
    }
    Zan.Hours = mode;
    accept();
}
