#pragma once
// A titled group of radio buttons addressed by item index, laid out in one or
// more columns. The buttons are named <group name>_<index>.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                QWidget* parent);

    int ItemIndex() const;
    void SetItemIndex(int index);
    int Count() const;

signals:
    // A click on an item (also on the one already checked).
    void Clicked(int index);

private:
    QButtonGroup* Buttons;
};
