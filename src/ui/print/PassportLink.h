#pragma once
// The reports' passport read from the window's institution database: nothing
// while the program works stand-alone or the passport table cannot be read.

#include "reports/Passport.h"

class TfRas;

class TDbPassportSource : public TPassportSource {
public:
    explicit TDbPassportSource(TfRas& window) : Window(window) {}
    std::optional<TPassport> OpenPassport() override;

private:
    TfRas& Window;
};
