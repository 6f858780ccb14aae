/*
 * Shows one stream with its groups, teacher and rooms, and stores the changes on "OK". The
 * constructor fills the fields from the schedule's tables and connects the signals afterwards. Ok
 * copies the stream's record, changes the copy and hands it back, then compares the stored room
 * entries with the list and deletes or adds just the differences. The teacher combo and the table
 * Prep share one order, which ShowPrep and Ok use to turn an index into a teacher.
 */
#include "ui/editors/EditPotok.h"

#include "model/Raspisaniy.h"
#include "ui/editors/EditorText.h"
#include "ui/editors/RoomChooser.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TwoListChooser.h"
#include "ui/widgets/TypeAhead.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const QString NoGroups = QStringLiteral("Группы в поток пока не включены");
const QString NoPrep = QStringLiteral("Преподаватель потока не назначен");

} // namespace

TfEditPotok::TfEditPotok(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fEditPotok");
    setWindowTitle("Редактирование свойств потока");
    // With CurPotok out of range Stream stays 0: the stream's fields remain blank and Ok closes
    // without storing anything.
    if (ras.CurPotok >= 1 && ras.CurPotok <= ras.PotokCount)
        Stream = ras.CurPotok;

    lbName = NewLabel("lbName", QString(), this);
    MaroonLabel(lbName, true);
    meAlias = new QLineEdit(this);
    meAlias->setObjectName("meAlias");
    meAlias->setMaxLength(5);

    auto* gbGr = new QGroupBox("Группы потока", this);
    gbGr->setObjectName("gbGrPot");
    stGrPot = NewLabel("stGrPot", QString(), gbGr);
    stGrPot->setWordWrap(true);
    (new QVBoxLayout(gbGr))->addWidget(stGrPot);

    auto* gbPrep = new QGroupBox("Преподаватель потока", this);
    gbPrep->setObjectName("gbPrepPot");
    cbFamily = new QComboBox(gbPrep);
    cbFamily->setObjectName("cbFamily");
    FindAsYouType(cbFamily);
    lbKat = NewLabel("lbKat", "?", gbPrep);
    lbIO = NewLabel("lbIO", NoPrep, gbPrep);
    {
        auto* v = new QVBoxLayout(gbPrep);
        v->addWidget(cbFamily);
        v->addWidget(lbIO);
        v->addWidget(lbKat);
    }

    Label2 = NewLabel("Label2", "Список возможных мест проведения занятий потока", this);
    Rooms = NewRoomChooser("Занятия потока можно проводить только в этих аудиториях",
                           "Список аудиторий расписания", this);
    Rooms->Guard = [this](const std::function<void()>& f) { Run(f); };

    auto* buttons = new TButtonRow(this);
    sbOk = buttons->AddOk();
    sbCancel = buttons->AddCancel();
    sbHelp = buttons->AddHelp();

    auto* head = new QGridLayout;
    head->addWidget(CaptionLabel("Название:", this), 0, 0);
    head->addWidget(lbName, 0, 1);
    head->addWidget(CaptionLabel("Кратко:", this), 0, 2);
    head->addWidget(meAlias, 0, 3);
    head->setColumnStretch(1, 1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(gbGr, 1);
    boxes->addWidget(gbPrep, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(head);
    lay->addLayout(boxes);
    lay->addWidget(Label2);
    lay->addWidget(Rooms, 1);
    lay->addWidget(buttons);

    // The names go in unsorted, in table order, so item i is teacher i + 1. ShowPrep and Ok depend
    // on this; sorting the items would assign wrong teachers.
    for (int p = 1; p <= Ras.PrepCount; ++p)
        cbFamily->addItem(FromCp(Ras.PrepFIO(Ras.Prep[static_cast<size_t>(p)].Kod)));
    // A combo box selects its first item by itself when it is filled. Without this reset a stream
    // with no teacher would show teacher 1, and "OK" would store that one.
    cbFamily->setCurrentIndex(-1);

    if (Stream > 0) {
        const TPotokRec& s = Ras.Potok[static_cast<size_t>(Stream)];
        lbName->setText(FromCp(s.Name));
        meAlias->setText(FromCp(s.Alias));
        const int own = s.Prep.Empty() ? -1 : Ras.FindPrep(s.Prep);
        if (own >= 1)
            cbFamily->setCurrentIndex(own - 1);
        // Called directly because cbFamily's signal is not connected yet at this point.
        ShowPrep();

        // The groups: distinct groups of the stream's main lessons, in list order.
        QStringList groups;
        for (int k = 1; k <= Ras.ZanCount(); ++k) {
            const TZanRec& z = Ras.Zan[k];
            if (z.Potok == s.Name && !groups.contains(FromCp(z.Gr), Qt::CaseInsensitive))
                groups << FromCp(z.Gr);
        }
        // A comma and a space follow each group, the last one too: groups A and B are shown as "A,
        // B, ".
        QString text;
        for (const QString& g : groups)
            text += g + ", ";
        stGrPot->setText(groups.isEmpty() ? NoGroups : text);

        // The entries taken are those owned by the stream with no subject and number 0. Ok repeats
        // this test when it collects the stored rooms, so the two must change together: a wider
        // test in Ok alone would delete entries that the list never showed.
        QStringList chosen;
        for (int e = 1; e <= Ras.PosAudCount; ++e) {
            const TPosAudRec& a = Ras.PosAud[static_cast<size_t>(e)];
            if (a.Owner == s.Name && a.Pred.Empty() && a.Num == 0)
                chosen << FromCp(a.Aud);
        }
        ShowRooms(*Rooms, chosen, Ras);
    }

    connect(cbFamily, &QComboBox::currentIndexChanged, this, [this] { ShowPrep(); });
    connect(Rooms, &TTwoListChooser::Changed, this, [this] { SetButtons(); });
    OnClick(sbOk, [this] { Ok(); });
    SetButtons();
    resize(620, 480);
}

void TfEditPotok::ShowPrep() {
    // An index of -1 (nothing chosen) gives p = 0, which falls into the branch that shows the
    // placeholders.
    const int p = cbFamily->currentIndex() + 1;
    if (p < 1 || p > Ras.PrepCount) {
        lbKat->setText("?");
        lbIO->setText(NoPrep);
        return;
    }
    const TPrepRec& t = Ras.Prep[static_cast<size_t>(p)];
    lbKat->setText("Категория: " + FromCp(t.Kat));
    lbIO->setText(FromCp(t.Imya) + " " + FromCp(t.Otch));
}

void TfEditPotok::SetButtons() {
    EnableRoomButtons(*Rooms, true);
}

void TfEditPotok::Ok() {
    // The count is tested again at the click, so a Stream beyond the present end of the table is
    // not used as an index.
    if (Stream == 0 || Stream > Ras.PotokCount) {
        accept();
        return;
    }
    // The name is not editable here, so s.Name in the copy still matches the owner of the room
    // entries handled below.
    TPotokRec s = Ras.Potok[static_cast<size_t>(Stream)];
    s.Alias = ToCp(meAlias->text());
    const int p = cbFamily->currentIndex() + 1;
    // Without a chosen item the code becomes empty, which takes the teacher away from the stream.
    s.Prep = p >= 1 && p <= Ras.PrepCount ? Ras.Prep[static_cast<size_t>(p)].Kod : TStr<14>();
    Ras.EditPotokRec(s); // every lesson of the stream takes its teacher

    // The stored rooms against the list: the ones dropped go, the new ones are
    // appended in list order, the kept ones keep their entries and places.
    std::vector<TStr<10>> stored;
    // The rooms are gathered before the first DelPosAud, so this loop does not walk the table
    // while entries are being removed from it.
    for (int e = 1; e <= Ras.PosAudCount; ++e) {
        const TPosAudRec& a = Ras.PosAud[static_cast<size_t>(e)];
        if (a.Owner == s.Name && a.Pred.Empty() && a.Num == 0)
            stored.push_back(a.Aud);
    }
    // The texts are converted to the type of the stored rooms, so both sides of the comparison
    // have the same encoding and length limit.
    std::vector<TStr<10>> wanted;
    for (const QString& room : Rooms->SrcItems())
        wanted.emplace_back(ToCp(room));
    TPosAudRec entry;
    entry.Owner = s.Name;
    // Stored A, B, C against a list of A, C, D: this loop deletes B, the next one adds D, and A
    // and C are not touched. The one entry object serves both loops, with just its room changing.
    for (const TStr<10>& room : stored)
        if (std::find(wanted.begin(), wanted.end(), room) == wanted.end()) {
            entry.Aud = room;
            Ras.DelPosAud(entry);
        }
    for (const TStr<10>& room : wanted)
        if (std::find(stored.begin(), stored.end(), room) == stored.end()) {
            entry.Aud = room;
            Ras.AddPosAud(entry);
        }
    accept();
}
