#pragma once
// The one table of the main window's actions: every menu, menu item, tool
// button and popup item, with its caption, hint, shortcuts, glyph and whether
// it carries a check mark. The window builds its menus, tool bar and popups
// from it by name, and connects commands to the names; a name the table does
// not hold is a programming error and raises std::invalid_argument.

#include <QString>

#include <vector>

struct TActionDef {
    const char* Name;
    const char* Caption;
    const char* Hint = "";     // tool tip of a tool button
    const char* Shortcut = ""; // shortcuts separated by "; "
    const char* Glyph = "";    // the letters of a tool button's icon
    bool Checkable = false;
    bool Menu = false; // a menu or submenu rather than an item
};

const std::vector<TActionDef>& ActionTable();
// The row of a name; raises std::invalid_argument when there is none.
const TActionDef& ActionDef(const QString& name);
bool HasActionDef(const QString& name);
