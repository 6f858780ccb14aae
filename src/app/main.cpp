// The desktop program: the application object with its error handler, the
// main window, the data module of the institution database, and the message
// loop. "tavrilo --version" prints the version and ends before any window or
// display is needed.

#include "Version.h"
#include "dbase/dmRas.h"
#include "ui/main/Icons.h"
#include "ui/main/Ras1.h"
#include "ui/main/Ras1Db.h"
#include "ui/main/RasApplication.h"

#include <cstring>
#include <iostream>

namespace {

bool AsksForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (AsksForVersion(argc, argv)) {
        std::cout << "tavrilo " << TAVRILO_VERSION << "\n";
        return 0;
    }
    TRasApplication app(argc, argv);
    app.setApplicationVersion(TAVRILO_VERSION);
    app.setDesktopFileName(TAVRILO_APP_ID);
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
