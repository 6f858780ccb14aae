/*
 * Moves texts between two list widgets, which are themselves the only store of the items. A button
 * click goes through Guard to MoveSelected or MoveAll; these choose source and target by
 * direction, give the rows one at a time to MoveOne and close with Finish, after a refusal too.
 * MoveUp and MoveDown reorder SrcList alone and bypass OnMove.
 */
#include "ui/widgets/TwoListChooser.h"

#include "model/TextUtil.h"
#include "ui/widgets/CpText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* MoveButton(const QString& name, const QString& glyph, const QString& hint,
                        QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph);
    b->setToolTip(hint);
    b->setMinimumWidth(32);
    return b;
}

QListWidget* NewList(const QString& name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

} // namespace

TTwoListChooser::TTwoListChooser(const TOptions& options, QWidget* parent)
    : QWidget(parent), Opt(options) {
    setObjectName("TwoListChooser");
    // Holds calls SameKey without a test, so it needs a function from the start; OnMove may stay
    // empty, as MoveOne tests it.
    SameKey = [](const QString& a, const QString& b) { return a == b; };

    SrcGroup = new QGroupBox(Opt.SrcTitle, this);
    SrcList = NewList("SrcList", SrcGroup);
    auto* srcLay = new QVBoxLayout(SrcGroup);
    srcLay->setContentsMargins(4, 4, 4, 4);
    srcLay->addWidget(SrcList, 1);
    DstGroup = new QGroupBox(Opt.DstTitle, this);
    DstList = NewList("DstList", DstGroup);
    auto* dstLay = new QVBoxLayout(DstGroup);
    dstLay->setContentsMargins(4, 4, 4, 4);
    dstLay->addWidget(DstList, 1);

    const QStringList h = Opt.Hints;
    // A short or empty Hints list is allowed: buttons past its end get an empty tool tip.
    auto hint = [&h](int i) { return i < h.size() ? h[i] : QString(); };
    auto* column = new QVBoxLayout;
    column->addStretch();
    // Without Reorder sbUp and sbDown stay null, so users of these fields must test them.
    if (Opt.Reorder) {
        sbUp = MoveButton("sbUp", "▲", {}, this);
        sbDown = MoveButton("sbDown", "▼", {}, this);
        column->addWidget(sbUp);
        column->addWidget(sbDown);
        column->addSpacing(12);
        connect(sbUp, &QToolButton::clicked, this, [this] { Guard([this] { MoveUp(); }); });
        connect(sbDown, &QToolButton::clicked, this, [this] { Guard([this] { MoveDown(); }); });
    }
    IncludeBtn = MoveButton("IncludeBtn", ">", hint(0), this);
    IncAllBtn = MoveButton("IncAllBtn", ">>", hint(1), this);
    ExcludeBtn = MoveButton("ExcludeBtn", "<", hint(2), this);
    ExAllBtn = MoveButton("ExAllBtn", "<<", hint(3), this);
    for (QToolButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        column->addWidget(b);
    column->addStretch();

    // Guard is read at the click, so a handler assigned after construction still takes effect.
    connect(IncludeBtn, &QToolButton::clicked, this,
            [this] { Guard([this] { MoveSelected(TDir::ToDst); }); });
    connect(IncAllBtn, &QToolButton::clicked, this,
            [this] { Guard([this] { MoveAll(TDir::ToDst); }); });
    connect(ExcludeBtn, &QToolButton::clicked, this,
            [this] { Guard([this] { MoveSelected(TDir::ToSrc); }); });
    connect(ExAllBtn, &QToolButton::clicked, this,
            [this] { Guard([this] { MoveAll(TDir::ToSrc); }); });

    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(SrcGroup, 1);
    lay->addLayout(column);
    lay->addWidget(DstGroup, 1);
}

namespace {

QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

QStringList TTwoListChooser::SrcItems() const {
    return Items(SrcList);
}

QStringList TTwoListChooser::DstItems() const {
    return Items(DstList);
}

// Loading bypasses OnMove and SameKey and does not emit Changed; duplicates in items are kept.
void TTwoListChooser::SetSrcItems(const QStringList& items) {
    SrcList->clear();
    for (const QString& s : items)
        AddItem(SrcList, s);
}

void TTwoListChooser::SetDstItems(const QStringList& items) {
    DstList->clear();
    for (const QString& s : items)
        AddItem(DstList, s);
}

bool TTwoListChooser::Sorted(const QListWidget* list) const {
    return list == SrcList ? Opt.SrcSorted : Opt.DstSorted;
}

void TTwoListChooser::AddItem(QListWidget* list, const QString& text) {
    int at = list->count();
    if (Sorted(list)) {
        // The scan passes items that are less than or equal to the new one, so equal texts keep
        // their order of arrival. With А and В in the list, Б passes А, stops at В and goes in at
        // 1. This relies on the list being in order already.
        const std::string key = ToCp(text);
        at = 0;
        while (at < list->count() && CompareRu(ToCp(list->item(at)->text()), key) <= 0)
            ++at;
    }
    list->insertItem(at, text);
}

bool TTwoListChooser::Holds(const QListWidget* list, const QString& text) const {
    for (int i = 0; i < list->count(); ++i)
        if (SameKey(list->item(i)->text(), text))
            return true;
    return false;
}

int TTwoListChooser::GetFirstSelection(const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            return i;
    return -1;
}

// Rows outside the list are clamped: of three items, row 5 selects row 2 and row -1 selects row 0.
// An empty list is left without a selection.
void TTwoListChooser::SetItem(QListWidget* list, int row) {
    list->clearSelection();
    if (list->count() == 0)
        return;
    if (row < 0)
        row = 0;
    if (row >= list->count())
        row = list->count() - 1;
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void TTwoListChooser::MoveOne(QListWidget* from, QListWidget* to, int row, TDir dir) {
    // The text is copied first because the item is deleted at the end. OnMove runs before either
    // list changes, so a refusal leaves this item where it was.
    const QString text = from->item(row)->text();
    if (OnMove)
        OnMove(text, dir);
    if (!Holds(to, text))
        AddItem(to, text);
    // takeItem hands the item over to the caller, who must delete it. It leaves the source even
    // when the target already held its key and nothing was added.
    delete from->takeItem(row);
}

void TTwoListChooser::Finish(QListWidget* from, int firstSelected) {
    from->setFocus();
    // The selection is settled before Changed goes out, so that listeners see the final state.
    SetItem(from, firstSelected);
    emit Changed();
}

void TTwoListChooser::MoveSelected(TDir dir) {
    QListWidget* from = Source(dir);
    const int first = GetFirstSelection(from);
    if (first < 0)
        return;
    try {
        // Going from the end keeps the numbers of the rows still to be visited: with rows 1 and 3
        // selected, taking 3 out leaves 1 in place. In an unsorted target the items arrive in
        // reverse, А and Б as Б and А.
        for (int row = from->count() - 1; row >= 0; --row)
            if (from->item(row)->isSelected())
                MoveOne(from, Target(dir), row, dir);
    } catch (...) {
        // Items may have moved before the refusal, so the source is tidied and Changed emitted
        // before the exception goes on to the caller.
        Finish(from, first);
        throw;
    }
    Finish(from, first);
}

void TTwoListChooser::MoveAll(TDir dir) {
    QListWidget* from = Source(dir);
    const int first = GetFirstSelection(from);
    // Each item leaves the source as it moves, so that after a refusal the
    // source holds exactly the items that did not move.
    try {
        // Row 0 is taken again and again; MoveOne either removes it or throws, so the loop ends.
        // If the third item is refused, two have moved and the refused one is now row 0.
        while (from->count() > 0)
            MoveOne(from, Target(dir), 0, dir);
    } catch (...) {
        Finish(from, first);
        throw;
    }
    Finish(from, first);
}

void TTwoListChooser::MoveUp() {
    // Without a selection row 0 is assumed, which cannot go up, so nothing moves; Changed is
    // emitted all the same.
    int row = GetFirstSelection(SrcList);
    if (row < 0)
        row = 0;
    if (row >= 1 && row < SrcList->count()) {
        QListWidgetItem* item = SrcList->takeItem(row);
        SrcList->insertItem(row - 1, item);
        SetItem(SrcList, row - 1);
    }
    emit Changed();
}

void TTwoListChooser::MoveDown() {
    int row = GetFirstSelection(SrcList);
    if (row < 0)
        row = 0;
    // Taking the item out shifts the later ones up, so inserting at row + 1 puts it one place
    // lower: А Б В with row 0 becomes Б В and then Б А В. Without a selection the first item
    // moves.
    if (row + 1 < SrcList->count()) {
        QListWidgetItem* item = SrcList->takeItem(row);
        SrcList->insertItem(row + 1, item);
        SetItem(SrcList, row + 1);
    }
    emit Changed();
}
