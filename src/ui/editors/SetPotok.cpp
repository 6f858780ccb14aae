/*
 * Shows the streams of the schedule in a table and starts the actions on them. The table model
 * holds no data: it reads names, aliases and teachers from Ras on demand, while the room texts
 * come from Rooms, which SetAllSP() computes beforehand. Actions change Ras directly, and the
 * refresh that follows rebuilds Rooms, reloads the table and sets the buttons. Streams are
 * numbered from 1, and 0 stands for no selection.
 */
#include "ui/editors/SetPotok.h"

#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/editors/EditPotok.h"
#include "ui/editors/EditorText.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/EditorSession.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/RasListModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// New() compares the answer with the literal "New", so the two must change together; otherwise an
// untouched preset would become a stream name.
const QString NewPreset = QStringLiteral("New");

} // namespace

TfSetPotoks::TfSetPotoks(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fSetPotoks");
    setWindowTitle("Редактирование учебных потоков");
    setModal(true);

    LZagl = NewLabel("LZagl", QString(), this);
    // The row count is also limited by Rooms, because CellText() indexes it by stream number. If a
    // fourth stream has been added while Rooms still holds 4 entries (the blank one and three
    // streams), three rows are reported until the next SetAllSP().
    auto* model = new TRasListModel(
        {"Название", "Кратко", "Преподаватель", "Возможные аудитории"},
        [this] { return std::min<int>(Ras.PotokCount, static_cast<int>(Rooms.size()) - 1); },
        [this](int p, int column) { return CellText(p, column); }, this);
    sgPot = new TListTable("sgPot", model, {80, 39, 80, 279}, this);
    FitTitleWidths(sgPot);
    sgPot->setMinimumSize(482, 240);

    sbNew = Button("sbNew", "Новый", this);
    sbEdit = Button("sbEdit", "Свойства", this);
    sbDel = Button("sbDel", "Удалить", this);
    sbClear = Button("sbClear", "Очистить", this);
    auto* closing = new TButtonRow(this, Qt::Horizontal, Qt::AlignRight);
    sbOk = closing->AddClose();
    sbHelp = closing->AddHelp();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {sbNew, sbEdit, sbDel, sbClear})
        buttons->addWidget(b);
    buttons->addWidget(closing, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(LZagl);
    lay->addWidget(sgPot, 1);
    lay->addLayout(buttons);

    OnClick(sbNew, [this] { New(); });
    OnClick(sbEdit, [this] { Edit(); });
    connect(sgPot, &QTableView::doubleClicked, this, [this] { Act([this] { Edit(); }); });
    OnClick(sbDel, [this] { Del(); });
    OnClick(sbClear, [this] { Ras.ClearPotok(); });
    connect(sgPot->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SetButtons(); });

    SetAllSP();
}

void TfSetPotoks::Refresh() {
    SetAllSP();
}

void TfSetPotoks::SetAllSP() {
    LZagl->setText("Всего потоков в расписании: " + QString::number(Ras.PotokCount));
    // The blank entry 0 lets Rooms be indexed by the 1-based stream number.
    Rooms = QStringList{QString()};
    for (int p = 1; p <= Ras.PotokCount; ++p) {
        const TPotokRec& s = Ras.Potok[static_cast<size_t>(p)];
        QString rooms;
        for (int e = 1; e <= Ras.PosAudCount; ++e) {
            const TPosAudRec& a = Ras.PosAud[static_cast<size_t>(e)];
            // Only rooms recorded for the stream as a whole count, those with no subject and
            // lesson number 0. Each is followed by a comma, so two rooms read "101,102,".
            if (a.Owner == s.Name && a.Pred.Empty() && a.Num == 0)
                rooms += FromCp(a.Aud) + ",";
        }
        Rooms << rooms;
    }
    // Rooms must be complete before the reload, since the model takes its row count and last
    // column from it. The buttons come last because they depend on the table's selection.
    sgPot->Reload();
    SetButtons();
}

void TfSetPotoks::SetButtons() {
    const bool any = Ras.PotokCount > 0;
    const bool selected = SelectedStream() > 0;
    sgPot->setEnabled(any);
    sbNew->setEnabled(Ras.PotokCount < MaxPotok);
    sbEdit->setEnabled(any && selected);
    sbDel->setEnabled(any && selected);
    sbClear->setEnabled(any);
}

QString TfSetPotoks::CellText(int p, int column) const {
    const TPotokRec& s = Ras.Potok[static_cast<size_t>(p)];
    switch (column) {
    case 0:
        return FromCp(s.Name);
    case 1:
        return FromCp(s.Alias);
    case 2:
        return FromCp(Ras.PrepFIO(s.Prep));
    default:
        return Rooms[p];
    }
}

// A current row alone is not enough: without a selection the result is 0, which keeps "Свойства"
// and "Удалить" disabled.
int TfSetPotoks::SelectedStream() const {
    const int p = sgPot->CurrentItem();
    return sgPot->selectionModel()->hasSelection() && p >= 1 && p <= Ras.PotokCount ? p : 0;
}

void TfSetPotoks::New() {
    if (Ras.PotokCount >= MaxPotok)
        return;
    const QString answer = Dlg.InputBox("Создание нового учебного потока",
                                        "Введите название потока (до 10 символов)", NewPreset);
    // The first ten characters, blanks trimmed.
    std::string name = ToCp(answer).substr(0, 10);
    // The cut to ten came before this trimming, so leading blanks use up places: "  Physics101"
    // becomes "Physics1". A name of blanks only ends up empty and is refused below.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name == "New")
        return;
    if (name.empty() || name == "N")
        throw ERasError("Не буду создавать поток для человека, не могущего придумать название");
    TPotokRec s;
    s.Name = name;
    s.Alias = name.substr(0, 5);
    Ras.AddPotok(s);
}

void TfSetPotoks::Edit() {
    if (Ras.PotokCount == 0)
        return;
    const int p = SelectedStream();
    // The stream editor edits CurPotok.
    TKeepValue<int> current(Ras.CurPotok);
    // Without a selected row the last stream is opened: with 4 streams and p equal to 0, CurPotok
    // becomes 4.
    Ras.CurPotok = p > 0 ? p : Ras.PotokCount;
    RunEditorSession<TfEditPotok>(Ras, Dlg, this, StepName::Stream);
}

void TfSetPotoks::Del() {
    const int p = SelectedStream();
    if (p == 0)
        return;
    Ras.DelPotok(Ras.Potok[static_cast<size_t>(p)].Name.Str());
}
