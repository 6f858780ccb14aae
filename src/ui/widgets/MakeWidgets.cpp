/*
 * Builds the small widgets dialogs are made of and hands them back as plain pointers, which belong
 * to the Qt parent passed in.
 */
#include "ui/widgets/MakeWidgets.h"

#include "ui/widgets/ButtonRow.h"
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
    b->setAutoDefault(false);
    return b;
}

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* CaptionLabel(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QLabel* BoldLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Changing a copy of the label's own font keeps its family and size; only the weight differs.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The layout reparents content to the box, so the box then deletes it.
QGroupBox* Box(const QString& caption, QWidget* content, QWidget* parent) {
    auto* g = new QGroupBox(caption, parent);
    (new QVBoxLayout(g))->addWidget(content);
    return g;
}

TOkCancelHelp OkCancelHelp(QDialog* dialog) {
    TOkCancelHelp b{};
    auto* row = new TButtonRow(dialog, Qt::Horizontal, Qt::AlignRight);
    b.Ok = row->AddOk();
    b.Ok->setDefault(true);
    b.Cancel = row->AddCancel();
    b.Help = row->AddHelp();
    // This layout has no parent yet; it gets an owner only when the dialog adds it to its own
    // layout.
    b.Row = new QHBoxLayout;
    b.Row->setContentsMargins(0, 0, 0, 0);
    b.Row->addWidget(row);
    return b;
}
