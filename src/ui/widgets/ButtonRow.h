#pragma once
// TButtonRow: the row (or column) of closing buttons of a dialog, centred:
//
//     auto* row = new TButtonRow(this);
//     QPushButton* ok = row->AddOk();   // sbOk "OK"; its action is the dialog's own
//     row->AddCancel();                 // sbCancel "Отмена": closes, rejected
//     row->AddHelp();                   // sbHelp "Справка": the user guide
//
// AddClose gives an "OK" that only closes the dialog (accepted); Add any other
// button with its own name and caption. The row is centred, or set to the
// end (Qt::AlignRight, or Qt::AlignBottom for a column). No button is the default one (so that
// Enter in a field does not close the dialog) unless the dialog makes it so.

#include <QWidget>

class QBoxLayout;
class QDialog;
class QPushButton;

class TButtonRow : public QWidget {
    Q_OBJECT
public:
    explicit TButtonRow(QDialog* dialog, Qt::Orientation orientation = Qt::Horizontal,
                        Qt::Alignment alignment = Qt::AlignCenter);

    // A button named name, added after the others.
    QPushButton* Add(const QString& name, const QString& caption);
    // sbOk "OK" without an action of its own.
    QPushButton* AddOk();
    // sbOk "OK" that closes the dialog as accepted.
    QPushButton* AddClose();
    // sbCancel "Отмена" that closes the dialog as rejected.
    QPushButton* AddCancel();
    // sbHelp "Справка", which opens the user guide at the dialog's section
    // (in a TRasDialog; elsewhere it has no action).
    QPushButton* AddHelp();

private:
    QDialog* Dialog;
    // A centred row ends with a stretch, after its buttons.
    bool Centred;
    QBoxLayout* Lay;
};
