/*
 * Shows the schedule's streams in a read-only table and lets the user create, edit, delete or
 * clear them. The schedule holds the data and the table is only a picture of it, rebuilt from
 * scratch by SetAllSP after each action. The action buttons and a double click go through Act,
 * which runs the action under Guarded and then refreshes. Streams are numbered from 1 in the
 * schedule and rows from 0 in the table, so SelectedStream and SetAllSP convert between the two.
 */
#include "ui/SetPotok.h"

#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "ui/EditPotok.h"
#include "ui/EditorSession.h"
#include "ui/EditorText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// New compares the answer with the same word to recognise an untouched preset, so the two must
// change together.
const QString NewPreset = QStringLiteral("New");

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

// The flags leave out editing. The table takes ownership of the item and deletes the one it
// replaces, so a refresh leaks nothing.
QTableWidgetItem* Cell(const QString& text) {
    auto* i = new QTableWidgetItem(text);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

} // namespace

TfSetPotoks::TfSetPotoks(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Ras(ras), Dlg(dialogs) {
    setObjectName("fSetPotoks");
    setWindowTitle("Редактирование учебных потоков");
    setModal(true);

    LZagl = new QLabel(this);
    LZagl->setObjectName("LZagl");
    sgPot = new QTableWidget(this);
    sgPot->setObjectName("sgPot");
    sgPot->setColumnCount(4);
    sgPot->setHorizontalHeaderLabels({"Название", "Кратко", "Преподаватель", "Возможные аудитории"});
    const int widths[] = {80, 39, 80, 279};
    for (int c = 0; c < 4; ++c)
        sgPot->setColumnWidth(c, widths[c]);
    sgPot->horizontalHeader()->setStretchLastSection(true);
    sgPot->verticalHeader()->hide();
    sgPot->verticalHeader()->setDefaultSectionSize(20);
    sgPot->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPot->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPot->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgPot->setMinimumSize(482, 240);

    sbNew = Button("sbNew", "Новый", this);
    sbEdit = Button("sbEdit", "Свойства", this);
    sbDel = Button("sbDel", "Удалить", this);
    sbClear = Button("sbClear", "Очистить", this);
    sbOk = Button("sbOk", "OK", this);
    sbHelp = Button("sbHelp", "Справка", this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {sbNew, sbEdit, sbDel, sbClear})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(sbOk);
    buttons->addWidget(sbHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(LZagl);
    lay->addWidget(sgPot, 1);
    lay->addLayout(buttons);

    connect(sbNew, &QPushButton::clicked, this, [this] { Act([this] { New(); }); });
    connect(sbEdit, &QPushButton::clicked, this, [this] { Act([this] { Edit(); }); });
    connect(sgPot, &QTableWidget::cellDoubleClicked, this, [this] { Act([this] { Edit(); }); });
    connect(sbDel, &QPushButton::clicked, this, [this] { Act([this] { Del(); }); });
    connect(sbClear, &QPushButton::clicked, this, [this] { Act([this] { Ras.ClearPotok(); }); });
    connect(sbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(sgPot, &QTableWidget::itemSelectionChanged, this, [this] { SetButtons(); });

    // Must come last: it fills the label and the table and switches the buttons, which all have to
    // exist by now.
    SetAllSP();
}

template <class F> void TfSetPotoks::Act(F&& action) {
    // An ERasError thrown by an action, such as New's for a bad name, passes through Guarded. The
    // refresh follows once Guarded returns, so the table also shows what a partly completed action
    // changed.
    Guarded(Dlg, action);
    SetAllSP();
}

void TfSetPotoks::SetAllSP() {
    // Without this, rebuilding the rows would fire itemSelectionChanged and run SetButtons on a
    // half-filled table. It is called once at the end instead.
    const bool blocked = sgPot->blockSignals(true);
    LZagl->setText("Всего потоков в расписании: " + QString::number(Ras.PotokCount));
    // Read before the row count changes, since shrinking the table can move the current row.
    const int keep = sgPot->currentRow();
    sgPot->setRowCount(Ras.PotokCount);
    for (int p = 1; p <= Ras.PotokCount; ++p) {
        const TPotokRec& s = Ras.Potok[static_cast<size_t>(p)];
        QString rooms;
        for (int e = 1; e <= Ras.PosAudCount; ++e) {
            const TPosAudRec& a = Ras.PosAud[static_cast<size_t>(e)];
            // Rooms are tied to a stream by its name, not its number. Only entries with no subject
            // and a zero Num count; each adds its name and a comma, as in "101,204,".
            if (a.Owner == s.Name && a.Pred.Empty() && a.Num == 0)
                rooms += QCp(a.Aud) + ",";
        }
        const int r = p - 1;
        sgPot->setItem(r, 0, Cell(QCp(s.Name)));
        sgPot->setItem(r, 1, Cell(QCp(s.Alias)));
        sgPot->setItem(r, 2, Cell(QCp(Ras.PrepFIO(s.Prep))));
        sgPot->setItem(r, 3, Cell(rooms));
    }
    // The row number is kept, not the stream: deleting row 1 of three selects the former third
    // stream, while deleting row 2 leaves keep = 2 with two streams, so nothing is selected.
    if (keep >= 0 && keep < Ras.PotokCount)
        sgPot->selectRow(keep);
    else
        sgPot->setCurrentCell(-1, -1);
    sgPot->blockSignals(blocked);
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

int TfSetPotoks::SelectedStream() const {
    const int r = sgPot->currentRow() + 1;
    // A current cell can exist without a selection, so both are checked; 0 is free to mean "none"
    // because streams start at 1.
    return sgPot->selectionModel()->hasSelection() && r >= 1 && r <= Ras.PotokCount ? r : 0;
}

void TfSetPotoks::New() {
    if (Ras.PotokCount >= MaxPotok)
        return;
    const QString answer = Dlg.InputBox("Создание нового учебного потока",
                                        "Введите название потока (до 10 символов)", NewPreset);
    // The first ten characters, blanks trimmed.
    std::string name = CpQ(answer).substr(0, 10);
    // A name of blanks only ends up empty: the first search finds nothing and erases everything,
    // then npos + 1 wraps to 0 in the second erase.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name == "New")
        return;
    if (name.empty() || name == "N")
        throw ERasError("Не буду создавать поток для человека, не могущего придумать название");
    TPotokRec s;
    s.Name = name;
    // The short name is the first five characters of the trimmed name; a shorter name is taken
    // whole.
    s.Alias = name.substr(0, 5);
    Ras.AddPotok(s);
}

void TfSetPotoks::Edit() {
    if (Ras.PotokCount == 0)
        return;
    const int p = SelectedStream();
    // With no row selected the last stream is opened. CurPotok tells the editor which one to work
    // on, so it is set before the session starts.
    Ras.CurPotok = p > 0 ? p : Ras.PotokCount;
    RunEditorSession<TfEditPotok>(Ras, Dlg, this, EditorStep::Stream);
}

void TfSetPotoks::Del() {
    const int p = SelectedStream();
    if (p == 0)
        return;
    Ras.DelPotok(Ras.Potok[static_cast<size_t>(p)].Name.Str());
}
