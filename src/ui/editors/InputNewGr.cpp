/*
 * Collects a name, a speciality and, on request, a source curriculum, and adds a group from them.
 * The constructor builds both lists from the existing groups and sets the starting state;
 * SetInherit keeps the source list in step with the check box. Ok builds the group record, adds
 * it, and then asks SourceGroup which group's curriculum to copy into it.
 */
#include "ui/editors/InputNewGr.h"

#include "model/Raspisaniy.h"
#include "model/TextUtil.h"
#include "ui/editors/EditorText.h"
#include "ui/main/Dialogs.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TypeAhead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString Preset = QStringLiteral("Новая");

} // namespace

TfInputNewGr::TfInputNewGr(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fInputNewGr");
    setWindowTitle("ТАВРИЛО - Расписание - Создание новой группы");
    setModal(true);

    Label1 = NewLabel("Label1", "Введите название новой группы:", this);
    eGr = new QLineEdit(this);
    eGr->setObjectName("eGr");
    eGr->setMaxLength(7);
    Label4 = NewLabel("Label4", "( до 7 символов)", this);
    Label2 = NewLabel("Label2", "Специальность новой группы:", this);
    cbSuz = new QComboBox(this);
    cbSuz->setObjectName("cbSuz");
    cbSuz->setEditable(true);
    cbSuz->setInsertPolicy(QComboBox::NoInsert);
    cbSuz->lineEdit()->setMaxLength(30);
    cbYes = new QCheckBox("Наследовать учебный план     ", this);
    cbYes->setObjectName("cbYes");
    lUp = NewLabel("lUp", "Учебный план наследовать от:", this);
    cbUp = new QComboBox(this);
    cbUp->setObjectName("cbUp");
    cbUp->setEditable(true);
    cbUp->setInsertPolicy(QComboBox::NoInsert);
    cbUp->lineEdit()->setMaxLength(30);
    FindAsYouType(cbUp);

    const TOkCancelHelp closing = OkCancelHelp(this);
    sbOk = closing.Ok;
    sbCancel = closing.Cancel;
    sbHelp = closing.Help;

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(eGr, 0, 1);
    grid->addWidget(Label4, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cbSuz, 1, 1, 1, 2);
    grid->addWidget(cbYes, 2, 0, 1, 3);
    grid->addWidget(lUp, 3, 0);
    grid->addWidget(cbUp, 3, 1, 1, 2);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addLayout(closing.Row);

    // The distinct speciality texts of the groups, blanks skipped, compared
    // without regard to case.
    QStringList specialities;
    for (int g = 1; g <= ras.GrCount; ++g) {
        const QString s = FromCp(ras.Gr[static_cast<size_t>(g)].SuzName);
        if (s.trimmed().isEmpty() || specialities.contains(s, Qt::CaseInsensitive))
            continue;
        specialities << s;
    }
    cbSuz->addItems(specialities);
    // One entry per group, "name (speciality)", sorted; the group name rides along.
    std::vector<std::pair<QString, QString>> sources;
    for (int g = 1; g <= ras.GrCount; ++g) {
        const TGrRec& gr = ras.Gr[static_cast<size_t>(g)];
        sources.emplace_back(FromCp(gr.Name) + " (" + FromCp(gr.SuzName) + ")", FromCp(gr.Name));
    }
    std::sort(sources.begin(), sources.end());
    // The text is cut to the 30 characters the edit line accepts. A longer entry would be
    // shortened there, and the exact search in SourceGroup would then miss it. The full group name
    // travels as item data, so the cut does not touch it.
    for (const auto& [text, name] : sources)
        cbUp->addItem(text.left(30), name);
    // A combo box selects its first entry as items are added, so the selection and text are
    // cleared to leave no source chosen by default.
    cbUp->setCurrentIndex(-1);
    cbUp->setEditText(QString());

    eGr->setText(Preset);
    cbSuz->setEditText(Preset);
    cbYes->setChecked(false);
    // The toggled signal is connected further down, so the initial enabling has to be set by this
    // direct call.
    SetInherit();
    eGr->setFocus();
    eGr->selectAll();

    connect(cbYes, &QCheckBox::toggled, this, [this] { SetInherit(); });
    OnClick(sbOk, [this] { Ok(); });
}

void TfInputNewGr::SetInherit() {
    const bool on = cbYes->isChecked();
    lUp->setEnabled(on);
    SetFieldEnabled(cbUp, on);
}

std::string TfInputNewGr::SourceGroup() const {
    const QString text = cbUp->currentText();
    if (text.isEmpty())
        return {};
    const int i = cbUp->findText(text, Qt::MatchExactly);
    // A listed entry shows the speciality too, so the group's name comes from the item data and
    // not from the text.
    if (i >= 0)
        return ToCp(cbUp->itemData(i).toString());
    // A group's name typed alone.
    const std::string typed = ToCp(text.trimmed());
    // Groups are numbered from 1, so a result below 1 means the typed name is unknown and counts
    // as no source.
    return Ras.FindGr(typed) >= 1 ? typed : std::string();
}

void TfInputNewGr::Ok() {
    // The dialog closes also when the group is refused; the error box says why.
    struct TCloser {
        TfInputNewGr* D;
        ~TCloser() { D->accept(); }
    } closer{this};
    // Declared after closer and therefore destroyed before it: the busy guard is gone by the time
    // accept runs, on every return path.
    TBusyGuard busy(Ras.GetHost());
    const std::string name = ToCp(eGr->text());
    // An empty name adds nothing, yet closer still closes the dialog.
    if (name.empty())
        return;
    TGrRec g;
    g.Name = name;
    const std::string suz = ToCp(cbSuz->currentText());
    g.SuzName = suz;
    g.SuzKod = MakeCode(suz);
    g.PeapCount = 0;
    Ras.AddGr(g);
    // The source text is ignored while the box is off, even if a group was picked earlier. An
    // empty result means that no curriculum is copied.
    const std::string from = cbYes->isChecked() ? SourceGroup() : std::string();
    if (!from.empty())
        Ras.CopyGrUp(g.Name.View(), from);
}
