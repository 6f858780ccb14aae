#pragma once
// The print and export commands of the main window over a generated
// institution of nine groups and two weeks, with a script for the report
// selection dialog TfSetRezPrn.

#include "Generator.h"
#include "UiSupport.h"

#include <functional>
#include <string>

class ReportWindowTest : public UiTest {
protected:
    TRaspisaniy& Ras() { return Win->R1(); }
    // Creates the window over the institution of o with nine groups and two
    // weeks, its document named file when one is given, and shows it all.
    void OpenInstitution(TGenOptions o, const std::string& file = "");
    // A script for the selection dialog: optionally one week, then a button.
    static std::function<void(QDialog&)> Choose(int week, const char* button = "sbOk");
};
