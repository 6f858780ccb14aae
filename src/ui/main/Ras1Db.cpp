// The main window's link to the institution database: the connection at
// start and the connected state the import buttons ask for.

#include "ui/main/Ras1Db.h"

#include "dbase/dmRas.h"
#include "ui/main/FenmarUnit.h"

bool TfRas::DbConnected() const {
    return dm_Ras && dm_Ras->IsConnected();
}

Tdm_Ras* ConnectedDataModule(const QWidget* widget) {
    for (const QObject* o = widget; o; o = o->parent())
        if (const auto* window = qobject_cast<const TfRas*>(o))
            return window->DbConnected() ? window->DataModule() : nullptr;
    return nullptr;
}

TDbConfig UserDbConfig() {
    TSettingsFile settings;
    return ReadDbConfig(settings);
}

void StartDataModule(TfRas& window, Tdm_Ras& dm, const TDbConfig& config) {
    window.SetDataModule(&dm);
    dm.ConnectInBackground(config, [&window](const QString& problem) {
        if (!problem.isEmpty())
            window.Dialogs().Error(QString::fromUtf8(Tdm_Ras::NoServerMessage));
    });
}
