// The desktop program: the application object with its error handler, the
// main window, the data module of the institution database, and the message
// loop.

#include "dbase/dmRas.h"
#include "ui/Icons.h"
#include "ui/Ras1.h"
#include "ui/Ras1Db.h"
#include "ui/RasApplication.h"

int main(int argc, char** argv) {
    TRasApplication app(argc, argv);
    app.setWindowIcon(AppIcon());
    TfRas fRas;
    app.SetDialogs(&fRas.Dialogs());
    Tdm_Ras dm_Ras;
    StartDataModule(fRas, dm_Ras, UserDbConfig());
    fRas.show();
    const int rc = app.exec();
    fRas.SetDataModule(nullptr);
    app.SetDialogs(nullptr);
    return rc;
}
