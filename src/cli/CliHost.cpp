/*
 * Writes warnings to the error stream, flushing after each one.
 */
#include "CliHost.h"

#include <ostream>

void TCliHost::Warn(const std::string& text) {
    Err << text << "\n";
    Err.flush();
}
