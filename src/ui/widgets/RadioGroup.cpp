/*
 * Shows a titled set of exclusive radio buttons, using each item's index as its button id so that
 * selection, lookup and the click signal share one number.
 */
#include "ui/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items,
                         int columns, QWidget* parent)
    : QGroupBox(caption, parent), Buttons(new QButtonGroup(this)) {
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    const int cols = columns < 1 ? 1 : columns;
    // Rounds up: 7 items in 3 columns give 3 rows, and item 4 lands in row 1, column 1.
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(name + "_" + QString::number(i));
        Buttons->addButton(b, i);
        // Items run down the first column, then the next, as in a radio group.
        grid->addWidget(b, i % rows, i / rows);
    }
    connect(Buttons, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
}

// Gives -1 while nothing is checked.
int TRadioGroup::ItemIndex() const {
    return Buttons->checkedId();
}

// An unknown index leaves the selection alone. Clicked is not emitted, as idClicked reports only
// clicks.
void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* b = Buttons->button(index))
        b->setChecked(true);
}

int TRadioGroup::Count() const {
    return static_cast<int>(Buttons->buttons().size());
}
