#pragma once
// The bell times in the user's settings file, section "Bells":
//
//     [Bells]
//     Hour1=08:30-09:15          ; one key per teaching hour, from 1 on
//     Hour2=09:20-10:05
//     TimeZone=Europe/Moscow     ; empty or missing: the system's zone
//
// Without Hour1 the default bells are used (publish/Bells.h). The desktop
// program edits the section; tavrilo-cli publish reads it.

#include "publish/Bells.h"

class QSettings;

// Throws ERasError when a value is not of the form HH:MM-HH:MM.
TBells ReadBellsConfig(QSettings& settings);
void WriteBellsConfig(QSettings& settings, const TBells& bells);
// The section of the user's settings file (~/.config/tavrilo/tavrilo.ini).
TBells ReadUserBellsConfig();
