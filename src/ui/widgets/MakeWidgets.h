#pragma once
// Small makers of the named widgets the dialogs are built from, so that every
// dialog names and sets them up the same way (tests find them by objectName).

#include <QString>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// A push button named name that never becomes the default one on focus (so
// that Enter in a field does not press it).
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent);

// A label named name showing text.
QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent);

// The unnamed label of a field's caption beside it ("Неделя", "Часов:").
QLabel* CaptionLabel(const QString& text, QWidget* parent);

// An empty label named name in a bold font, for a figure filled in later.
QLabel* BoldLabel(const QString& name, QWidget* parent);

// A group box captioned caption holding content alone.
QGroupBox* Box(const QString& caption, QWidget* content, QWidget* parent);

// The closing buttons of an input dialog: sbOk "OK" (the default button, so
// Enter accepts; its action is the dialog's own), sbCancel "Отмена" (closes
// the dialog as rejected) and sbHelp "Справка" (the user guide at the dialog's
// section, in a TRasDialog), right-aligned in
// Row, which the dialog puts into its layout.
struct TOkCancelHelp {
    QPushButton* Ok;
    QPushButton* Cancel;
    QPushButton* Help;
    QHBoxLayout* Row;
};
TOkCancelHelp OkCancelHelp(QDialog* dialog);
