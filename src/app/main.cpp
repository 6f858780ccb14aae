// The desktop program: the application object with its error handler, the
// main window, and the message loop.

#include "ui/Icons.h"
#include "ui/Ras1.h"
#include "ui/RasApplication.h"

int main(int argc, char** argv) {
    TRasApplication app(argc, argv);
    app.setWindowIcon(AppIcon());
    TfRas fRas;
    app.SetDialogs(&fRas.Dialogs());
    fRas.show();
    const int rc = app.exec();
    app.SetDialogs(nullptr);
    return rc;
}
