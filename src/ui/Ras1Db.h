#pragma once
// The program's start of the institution database link: right after the main
// window, the data module connects as the settings file's section
// "bdEducation" says (the demo database on a new installation). When it
// cannot, the error box says "К серверу не подключиться, работаем автономно!"
// and the program goes on stand-alone: the imports stay disabled.

#include "dbase/DbConfig.h"
#include "ui/Ras1.h"

class Tdm_Ras;

// The section of the program's settings file.
TDbConfig UserDbConfig();
// Hands the data module to the window and connects it; answers whether it connected.
bool StartDataModule(TfRas& window, Tdm_Ras& dm, const TDbConfig& config);
// The connected data module of the main window that widget belongs to (its
// nearest TfRas ancestor); null when there is none or it is not connected,
// which is when the dialogs keep "Импорт.." disabled.
Tdm_Ras* ConnectedDataModule(const QWidget* widget);
