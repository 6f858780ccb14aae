/*
 * Lines up a dialog's buttons in a box layout, held in place by stretches. Add makes the button
 * for each of the other methods, which supply its name and caption and, where there is one, its
 * action.
 */
#include "ui/widgets/ButtonRow.h"

#include "ui/widgets/RasDialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

// An alignment without the right or bottom flag counts as centred, Qt::AlignLeft included.
TButtonRow::TButtonRow(QDialog* dialog, Qt::Orientation orientation, Qt::Alignment alignment)
    : QWidget(dialog), Dialog(dialog), Centred(!(alignment & (Qt::AlignRight | Qt::AlignBottom))) {
    setObjectName("ButtonRow");
    Lay = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    Lay->setContentsMargins(0, 0, 0, 0);
    // The buttons go after the first stretch, and before the second one in a
    // centred row.
    Lay->addStretch();
    if (Centred)
        Lay->addStretch();
}

QPushButton* TButtonRow::Add(const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // The last item of a centred row is its closing stretch: with two stretches and one button the
    // count is 3, and the next button goes in at 2.
    Lay->insertWidget(Centred ? Lay->count() - 1 : Lay->count(), b);
    return b;
}

QPushButton* TButtonRow::AddOk() {
    return Add("sbOk", "OK");
}

QPushButton* TButtonRow::AddClose() {
    QPushButton* b = AddOk();
    connect(b, &QPushButton::clicked, Dialog, &QDialog::accept);
    return b;
}

QPushButton* TButtonRow::AddCancel() {
    QPushButton* b = Add("sbCancel", "Отмена");
    connect(b, &QPushButton::clicked, Dialog, &QDialog::reject);
    return b;
}

QPushButton* TButtonRow::AddHelp() {
    QPushButton* b = Add("sbHelp", "Справка");
    if (auto* d = qobject_cast<TRasDialog*>(Dialog))
        d->ConnectHelp(b);
    return b;
}
