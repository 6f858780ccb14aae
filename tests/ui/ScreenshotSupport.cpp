/*
 * Prepares a generated document to be pictured, and turns a widget into an image file by showing
 * it, letting it paint and grabbing it.
 */
#include "ScreenshotSupport.h"

#include "Generator.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

TRaspisaniy& Screenshots::Generated() {
    NewWindow();
    TGenOptions o = TinyInstance();
    o.Weeks = 6;
    o.Teachers = 24;
    o.Rooms = 12;
    GenerateInstitution(Win->R1(), o);
    return Win->R1();
}

void SaveShot(QWidget& w, const char* name) {
    const QString dir = QStringLiteral(TAVRILO_BUILD_DIR "/screenshots");
    QDir().mkpath(dir);
    w.show();
    // The pending show and paint events are handled here, as the tests run no event loop.
    QApplication::processEvents();
    const QPixmap pm = w.grab();
    ASSERT_FALSE(pm.isNull());
    EXPECT_TRUE(pm.save(dir + "/" + name));
}

void SaveShotNormal(QWidget& w, const char* name, QSize size) {
    // The maximised state is dropped first, so that the size applies to the normal window.
    w.setWindowState(Qt::WindowNoState);
    if (size.isValid())
        w.resize(size);
    SaveShot(w, name);
}
