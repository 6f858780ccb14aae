#pragma once
// The program's start of the institution database link: right after the main
// window, the data module connects as the settings file's section
// "bdEducation" says (the demo database on a new installation). It connects
// in the background, so that the window shows and works at once however long
// the database takes; the imports stay disabled until it is connected. When
// it cannot connect, the error box says "К серверу не подключиться, работаем
// автономно!" and the program goes on stand-alone.

#include "dbase/DbConfig.h"
#include "ui/main/Ras1.h"

class Tdm_Ras;

// The section of the program's settings file.
TDbConfig UserDbConfig();
// Hands the data module to the window and starts its connection; the error
// box follows from the event loop when it fails (dm.Connecting() tells
// whether that is still open).
void StartDataModule(TfRas& window, Tdm_Ras& dm, const TDbConfig& config);
// The connected data module of the main window that widget belongs to (its
// nearest TfRas ancestor); null when there is none or it is not connected,
// which is when the dialogs keep "Импорт.." disabled.
Tdm_Ras* ConnectedDataModule(const QWidget* widget);
