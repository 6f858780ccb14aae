#pragma once
// TEnterFocus: on the field it is installed on, Enter moves the focus to the
// next control of the dialog (the key is consumed, so it does not close the
// dialog), and Shift+Up or Shift+Down moves it to the previous or next
// control. Other keys behave as usual.
//
//     TEnterFocus::Install(cbGr);

#include <QObject>

class QWidget;

class TEnterFocus : public QObject {
    Q_OBJECT
public:
    static TEnterFocus* Install(QWidget* field);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TEnterFocus(QWidget* field);
};
