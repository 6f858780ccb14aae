/*
 * Edits a private copy of the lesson types: the constructor fills the grid, the NoRoom set and the
 * list of CB from the schedule, and Ok writes them back. The short names in grid column 1 tie the
 * three together, since CB lists them and NoRoom is keyed by them. NewRow, DeleteRow and Standard
 * change the grid and then call SetCb, so that CB follows its rows.
 */
#include "ui/editors/SetTypeZan.h"

#include "model/ConstraintCsv.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/EnterGrid.h"
#include "ui/widgets/MakeWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The grid holds at most this many rows, its title row included.
constexpr int MaxTypeRows = 100;

// The standard lesson types: full name, short name.
const char* const StandardTypes[][2] = {{"Обычное занятие", "Зан"},
                                        {"Семинар", "Сем"},
                                        {"Лабораторная работа", "Лаб"},
                                        {"Коллоквиум", "Клк"},
                                        {"Деловая игра", "Дел"},
                                        {"Консультация", "Кон"},
                                        {"Зачет", "Зчт"},
                                        {"Контрольная работа", "Кнр"},
                                        {"Экзамен", "Экз"},
                                        {"Экзамен повторный", "Эк2"},
                                        {"Открытое занятие", "ОЗн"},
                                        {"Дополнитель.занятие", "ДЗн"},
                                        {"Лекция", "Лек"}};

} // namespace

TfSetTypeZan::TfSetTypeZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TGridListDialog(ras, dialogs, parent) {
    setObjectName("fSetTypeZan");
    setWindowTitle("Список типов учебных занятий");

    CB = new QComboBox(this);
    CB->setObjectName("CB");
    CB->setEditable(true);
    // Without NoInsert, pressing Enter in the editable box would add the typed text as an item,
    // and the list would no longer match the grid's rows.
    CB->setInsertPolicy(QComboBox::NoInsert);
    CB->lineEdit()->setMaxLength(3);
    CB->setMaxVisibleItems(20);
    CB->setMinimumWidth(80);
    auto* main = new QHBoxLayout;
    main->addWidget(CaptionLabel("Основной тип занятия:", this));
    main->addWidget(CB);
    main->addStretch();

    sg = new TEnterGrid("sg", {"Тип занятия", "Кратко"}, this);
    sg->SetDesignWidths({123, 40});
    sg->setMinimumSize(sg->columnWidth(0) + sg->columnWidth(1) + 24, 340);
    QList<QStringList> rows;
    // TypeZan is counted from 1 and the grid from 0, so type 1 becomes the first entry of rows.
    for (int k = 1; k <= Ras.TZCount; ++k)
        rows << QStringList{FromCp(Ras.TypeZan[k].Name), FromCp(Ras.TypeZan[k].Alias)};
    Show(rows);

    for (const std::string& alias : Ras.Constraints.NoRoomTZ)
        NoRoom.insert(FromCp(alias));
    cbNoRoom = new QCheckBox("без аудитории", this);
    cbNoRoom->setObjectName("cbNoRoom");
    cbNoRoom->setToolTip("занятия этого типа не нуждаются в аудитории");
    // The signal is clicked and not toggled: ShowNoRoom calls setChecked on each change of row,
    // and that must not write back into NoRoom.
    connect(cbNoRoom, &QCheckBox::clicked, this, [this](bool on) {
        const int r = sg->currentRow();
        if (r < 0 || r >= sg->rowCount())
            return;
        if (on)
            NoRoom.insert(sg->Cell(r, 1));
        else
            NoRoom.remove(sg->Cell(r, 1));
    });
    connect(sg, &QTableWidget::currentCellChanged, this, [this] { ShowNoRoom(); });
    ShowNoRoom();

    TButtonRow* buttons = ListButtons();

    auto* body = new QHBoxLayout;
    body->addWidget(sg, 1);
    body->addWidget(buttons);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(main);
    lay->addLayout(body, 1);
    lay->addWidget(cbNoRoom);

    SetCb();
    CB->setCurrentText(FromCp(Ras.DefTZ.Alias));
}

// With no current row currentRow() is -1; the box is then disabled and unchecked, and the && keeps
// Cell from being asked for that row.
void TfSetTypeZan::ShowNoRoom() {
    const int r = sg->currentRow();
    const bool row = r >= 0 && r < sg->rowCount();
    cbNoRoom->setEnabled(row);
    cbNoRoom->setChecked(row && NoRoom.contains(sg->Cell(r, 1)));
}

void TfSetTypeZan::SetCb() {
    // The text is saved first because clear() empties the edit line and the first addItem puts its
    // own text there. It goes back last, so a typed name survives even when no row carries it.
    const QString text = CB->currentText();
    const QSignalBlocker quiet(CB);
    CB->clear();
    for (int r = 0; r < sg->rowCount(); ++r)
        CB->addItem(sg->Cell(r, 1));
    CB->setCurrentText(text);
}

void TfSetTypeZan::NewRow() {
    // The title row counts too: 98 rows give 99 and one more is allowed, 99 rows give 100 and the
    // method returns.
    if (sg->rowCount() + 1 >= MaxTypeRows)
        return;
    sg->AppendRow({"Новый тип", "Нтп"});
    SetCb();
}

void TfSetTypeZan::DeleteRow() {
    const int r = sg->currentRow();
    if (r < 0 || r >= sg->rowCount())
        return;
    // The main type is what CB shows now, perhaps typed a moment ago, not the one stored in the
    // schedule. The throw comes before the grid is touched.
    if (sg->Cell(r, 1) == CB->currentText())
        throw ERasError("Удалять основной тип занятий нельзя!");
    sg->RemoveRowAt(r);
    SetCb();
}

void TfSetTypeZan::Standard() {
    QList<QStringList> rows;
    for (const auto& t : StandardTypes)
        rows << QStringList{t[0], t[1]};
    sg->SetRows(rows);
    sg->SelectRow(sg->rowCount() - 1);
    sg->setFocus();
    SetCb();
    // Set after SetCb, which would keep the previous text; this is the short name of the first
    // standard type, so the main type has a row.
    CB->setCurrentText("Зан");
}

void TfSetTypeZan::Ok() {
    std::vector<TTypeZanRec> types;
    for (int r = 0; r < sg->rowCount(); ++r) {
        TTypeZanRec t;
        t.Name = ToCp(sg->Cell(r, 0));
        t.Alias = ToCp(sg->Cell(r, 1));
        types.push_back(t);
    }
    Ras.SetTypeZanList(ToCp(CB->currentText()), types);
    TConstraints c = Ras.Constraints;
    c.NoRoomTZ.clear();
    // NoRoom can still hold names of rows since deleted or renamed, so the constraint is built
    // again from the rows being stored and such leftovers drop out.
    for (const TTypeZanRec& t : types)
        if (NoRoom.contains(FromCp(t.Alias)))
            c.NoRoomTZ.insert(t.Alias.Str());
    if (!(c == Ras.Constraints))
        SetConstraints(Ras, std::move(c), StepName::NoRoomLessons);
    accept();
}
