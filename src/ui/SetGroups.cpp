#include "ui/SetGroups.h"

#include "model/Raspisaniy.h"
#include "ui/EditorSession.h"
#include "ui/EditorText.h"
#include "ui/InputNewGr.h"
#include "ui/SetUp.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString ClearQuestion =
    QStringLiteral("Своим резким движением Вы удаляете прямо всех и всюду? Круто!");

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QTableWidgetItem* Cell(const QString& text) {
    auto* i = new QTableWidgetItem(text);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

} // namespace

TfSetGroups::TfSetGroups(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Ras(ras), Dlg(dialogs) {
    setObjectName("fSetGroups");
    setWindowTitle("ТАВРИЛО - Расписание - Редактирование списка групп");
    setModal(true);

    lAllGr = new QLabel(this);
    lAllGr->setObjectName("lAllGr");
    LGroups = new QLabel("Список групп в расписании", this);
    LGroups->setObjectName("LGroups");
    sgGrRas = new QTableWidget(this);
    sgGrRas->setObjectName("sgGrRas");
    sgGrRas->setColumnCount(5);
    sgGrRas->setHorizontalHeaderLabels({"Группа", "Пред.", "уч.час", "доп.час", "Специальность"});
    const int widths[] = {50, 33, 39, 39, 196};
    for (int c = 0; c < 5; ++c)
        sgGrRas->setColumnWidth(c, widths[c]);
    sgGrRas->verticalHeader()->hide();
    sgGrRas->verticalHeader()->setDefaultSectionSize(20);
    sgGrRas->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgGrRas->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGrRas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGrRas->setMinimumSize(366 - 100, 300);

    sbNew = Button("sbNew", "Новая", this);
    sbEdit = Button("sbEdit", "Учебн.план", this);
    sbDel = Button("sbDel", "Удалить", this);
    sbClear = Button("sbClear", "Очистить", this);
    sbImport = Button("sbImport", "Импорт..", this);
    sbOk = Button("sbOk", "OK", this);
    sbHelp = Button("sbHelp", "Справка", this);

    auto* left = new QVBoxLayout;
    left->addWidget(lAllGr);
    left->addWidget(LGroups);
    left->addWidget(sgGrRas, 1);
    auto* right = new QVBoxLayout;
    for (QPushButton* b : {sbNew, sbEdit, sbDel, sbClear, sbImport})
        right->addWidget(b);
    right->addStretch();
    right->addWidget(sbOk);
    right->addWidget(sbHelp);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(right);

    connect(sbNew, &QPushButton::clicked, this, [this] { Act([this] { New(); }); });
    connect(sbEdit, &QPushButton::clicked, this, [this] { Act([this] { Edit(); }); });
    connect(sgGrRas, &QTableWidget::cellDoubleClicked, this,
            [this] { Act([this] { Edit(); }); });
    connect(sbDel, &QPushButton::clicked, this, [this] { Act([this] { Del(); }); });
    connect(sbClear, &QPushButton::clicked, this, [this] { Act([this] { Clear(); }); });
    connect(sbOk, &QPushButton::clicked, this, &QDialog::accept);

    resize(366 + 160, 420);
    setAll();
}

template <class F> void TfSetGroups::Act(F&& action) {
    Guarded(Dlg, action);
    setAll();
}

void TfSetGroups::setAll() {
    lAllGr->setText("Всего учебных групп: " + QString::number(Ras.GrCount));
    const int keep = sgGrRas->currentRow();
    sgGrRas->setRowCount(Ras.GrCount);
    for (int g = 1; g <= Ras.GrCount; ++g) {
        const TGrRec& gr = Ras.Gr[static_cast<size_t>(g)];
        const TGrUpSum s = Ras.GrUpSum(gr.Name);
        const int r = g - 1;
        sgGrRas->setItem(r, 0, Cell(QCp(gr.Name)));
        sgGrRas->setItem(r, 1, Cell(QString::number(s.KolPred)));
        sgGrRas->setItem(r, 2, Cell(QString::number(s.HourZan)));
        sgGrRas->setItem(r, 3, Cell(QString::number(s.HourDop)));
        sgGrRas->setItem(r, 4, Cell(QCp(gr.SuzName)));
    }
    if (keep >= 0 && keep < Ras.GrCount)
        sgGrRas->selectRow(keep);
    const bool any = Ras.GrCount > 0;
    sbNew->setEnabled(Ras.GrCount < MaxGr);
    sbEdit->setEnabled(any);
    sbDel->setEnabled(any);
    sbClear->setEnabled(any);
    // The import comes with the institution database.
    sbImport->setEnabled(false);
}

int TfSetGroups::SelectedGroup() {
    if (Ras.GrCount == 0)
        return 0;
    int r = sgGrRas->currentRow() + 1;
    if (r < 1 || r > Ras.GrCount) {
        r = 1;
        sgGrRas->selectRow(0);
    }
    return r;
}

void TfSetGroups::New() {
    if (Ras.GrCount >= MaxGr)
        return;
    RunEditorSession<TfInputNewGr>(Ras, Dlg, this, EditorStep::NewGroup);
}

void TfSetGroups::Edit() {
    const int g = SelectedGroup();
    if (g == 0)
        return;
    Ras.CurZan = TZanRec{};
    Ras.CurZan.Gr = Ras.Gr[static_cast<size_t>(g)].Name;
    RunEditorSession<TfSetUp>(Ras, Dlg, this, EditorStep::Curriculum);
}

void TfSetGroups::Del() {
    const int g = SelectedGroup();
    if (g == 0)
        return;
    Ras.DelGr(Ras.Gr[static_cast<size_t>(g)].Name.Str());
}

void TfSetGroups::Clear() {
    if (!Dlg.ConfirmOkCancel(ClearQuestion))
        return;
    // From the last group to the first; each deletion asks for itself, and a
    // Cancel there stops the clearing with the groups deleted so far gone.
    for (int g = Ras.GrCount; g >= 1; --g)
        Ras.DelGr(Ras.Gr[static_cast<size_t>(g)].Name.Str());
}
