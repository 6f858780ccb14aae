#pragma once
// The objective's quality settings of `improve` and `quality`: section
// [Improve] of the user's settings file (the one the desktop program keeps),
// each overridden by its option when given.

#include "engine/Quality.h"

#include <CLI/CLI.hpp>

#include <string>

struct TQualityArgs {
    std::string Order;
    int TeacherGaps = -1;
    int GroupDayHours = -1;
    int TeacherDayHours = -1;
    bool NoGroupGaps = false;

    void Declare(CLI::App& cmd);
    // The settings file's values with the options given on top; a value that
    // does not fit is refused (ERasError).
    TQualitySettings Settings() const;
};

// The settings of section [Improve] of the user's settings file; a value that
// does not fit is refused (ERasError).
TQualitySettings UserQualitySettings();
