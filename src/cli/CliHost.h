#pragma once
// The host of the documents the command-line tool loads: nothing to confirm
// (the default answers), warnings written to the error stream.

#include "model/RaspHost.h"

#include <iosfwd>

class TCliHost : public TRaspHost {
public:
    explicit TCliHost(std::ostream& err) : Err(err) {}
    // The text (UTF-8) on a line of its own.
    void Warn(const std::string& text) override;

private:
    std::ostream& Err;
};
