/*
 * Builds named widgets and hands them back; those made with a parent belong to it, while the Row
 * of OkCancelHelp has none until the dialog takes it into its layout.
 */
#include "ui/widgets/MakeWidgets.h"

#include "ui/widgets/RasDialog.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // A push button inside a QDialog is auto-default unless told otherwise, so Enter could press
    // it once it had the focus.
    b->setAutoDefault(false);
    return b;
}

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* BoldLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QGroupBox* Box(const QString& caption, QWidget* content, QWidget* parent) {
    // The layout is installed on g, so adding content makes g its parent.
    auto* g = new QGroupBox(caption, parent);
    (new QVBoxLayout(g))->addWidget(content);
    return g;
}

TOkCancelHelp OkCancelHelp(QDialog* dialog) {
    TOkCancelHelp b{};
    b.Ok = new QPushButton("OK", dialog);
    b.Ok->setObjectName("sbOk");
    b.Ok->setDefault(true);
    b.Cancel = Button("sbCancel", "Отмена", dialog);
    b.Help = Button("sbHelp", "Справка", dialog);
    // In a plain QDialog the cast gives null and the help button stays unconnected.
    if (auto* d = qobject_cast<TRasDialog*>(dialog))
        d->ConnectHelp(b.Help);
    QObject::connect(b.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    b.Row = new QHBoxLayout;
    b.Row->addStretch();
    b.Row->addWidget(b.Ok);
    b.Row->addWidget(b.Cancel);
    b.Row->addWidget(b.Help);
    return b;
}
