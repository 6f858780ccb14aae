#include "ui/main/LongRun.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace {

constexpr qint64 MinInterval = 100; // ms between two pictures of a run

bool IsInput(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool Within(const QObject* o, const QObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

} // namespace

TLongRun::TLongRun(QWidget& window, QWidget& area) : QObject(&window), Window(window) {
    btStop = new QPushButton("Стоп", &area);
    btStop->setObjectName("btStop");
    btStop->setToolTip("Остановить оптимизацию");
    btStop->setFocusPolicy(Qt::NoFocus);
    // Under the progress bars (at 20 and 32, 10 high), at the left.
    btStop->setGeometry(0, 44, 80, 24);
    btStop->show();
    connect(btStop, &QPushButton::clicked, this, [this] { Stop = true; });
    qApp->installEventFilter(this);
}

TLongRun::~TLongRun() {
    qApp->removeEventFilter(this);
    delete btStop;
}

void TLongRun::Pump() {
    if (Since.isValid() && Since.elapsed() < Interval)
        return;
    PumpNow();
}

void TLongRun::PaintOnlyWhenPumped(QWidget* w) {
    w->setUpdatesEnabled(false);
    Held.emplace_back(w);
}

void TLongRun::PumpNow() {
    QElapsedTimer took;
    took.start();
    for (const QPointer<QWidget>& w : Held)
        if (w)
            w->setUpdatesEnabled(true);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (const QPointer<QWidget>& w : Held)
        if (w)
            w->setUpdatesEnabled(false);
    // A slow picture (a large grid) comes less often, so that painting takes
    // at most a tenth of the run.
    Interval = std::max(MinInterval, 9 * took.elapsed());
    Since.start();
}

bool TLongRun::eventFilter(QObject* watched, QEvent* event) {
    // The window cannot be closed under the run.
    if (event->type() == QEvent::Close && watched == &Window) {
        event->ignore();
        return true;
    }
    if (!IsInput(event->type()) || Within(watched, btStop))
        return false;
    // A dialog opened under the run (a question of the run) keeps its input.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && Within(watched, modal))
        return false;
    // The window's widgets and its menus are its children, and so are the
    // actions whose shortcuts would start another command.
    return Within(watched, &Window);
}
