// The main window's section of the user guide for F1.

#include "ui/help/Help.h"
#include "ui/main/Ras1.h"

#include <algorithm>

QString TfRas::HelpSection() const {
    // The guide has one section per view, named like the view's menu item.
    static const char* const views[] = {"mViewGroup", "mViewPrep", "mViewAud"};
    const int mode = std::clamp(Ras->ViewMode, 0, 2);
    return HelpSectionAt(focusWidget(), this, views[mode]);
}
