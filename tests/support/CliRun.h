#pragma once
// Runs the command-line tool in-process and captures its output.

#include "Cli.h"

#include <sstream>
#include <string>
#include <vector>

struct TCliRun {
    int Code;
    std::string Out, Err;
};

inline TCliRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}
