#pragma once
// The window's side of a long run (an optimization). The run keeps the
// user-interface thread to itself, so from inside it the window is repainted
// at a bounded rate, user input other than the "Стоп" button is held off (no
// command may change the schedule under the run), and the button asks the run
// to end between two of its steps.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <vector>

class QPushButton;
class QWidget;

class TLongRun : public QObject {
    Q_OBJECT
public:
    // The button lies on area (the grid, under its progress bars); input to
    // window and its children is held off while the run lasts.
    TLongRun(QWidget& window, QWidget& area);
    ~TLongRun() override;

    // Handles what is pending (paints, a click of "Стоп"), but only when the
    // last time lies far enough back: every 100 ms, and never spending more
    // than a tenth of the run's time on it.
    void Pump();
    // The same at once: the first picture of the run (the closed menu gone).
    void PumpNow();
    bool StopAsked() const { return Stop; }
    // A widget that changes at every step (a progress bar, which would paint
    // itself at once at each new value) and is painted only by the pumps.
    void PaintOnlyWhenPumped(QWidget* w);
    QPushButton* StopButton() const { return btStop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    QPushButton* btStop = nullptr;
    std::vector<QPointer<QWidget>> Held;
    QElapsedTimer Since;
    qint64 Interval = 100;
    bool Stop = false;
};
