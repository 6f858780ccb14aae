/*
 * Fills the new window's document with a generated institution before the window is refreshed to
 * show it, and prepares scripts that answer the report dialog later.
 */
#include "ReportWindowFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

void ReportWindowTest::OpenInstitution(TGenOptions o, const std::string& file) {
    NewWindow();
    o.Groups = 9;
    o.Weeks = 2;
    GenerateInstitution(Ras(), o);
    if (!file.empty())
        Ras().FileName = file;
    Win->setAll();
}

std::function<void(QDialog&)> ReportWindowTest::Choose(int week, const char* button) {
    // The captures are copies because the script runs after Choose has returned; a week of 0
    // leaves the dialog's own choice of weeks.
    return [week, button](QDialog& d) {
        if (week > 0) {
            d.findChild<QRadioButton*>("rbNedNum")->click();
            d.findChild<QSpinBox*>("seNed")->setValue(week);
        }
        d.findChild<QPushButton*>(button)->click();
    };
}
