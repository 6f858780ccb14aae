#pragma once
// The one table of the main window's commands, a row per command: its
// caption, tool tip, glyph, shortcuts, whether it carries a check mark, when
// it is enabled, what it runs, and the object names of the places it appears
// in: its menu item, its tool button, its items in the grid's popup menus.
//
// A command is one QAction, shared by its menu item and its tool button. A
// popup item that shows the command under a caption of its own is a QAction of
// its own (a caption belongs to a QAction), which runs the same command and is
// enabled with it.
//
// The layouts say where the commands go: the menu bar, each menu, the tool
// bar and each popup menu is a list of names. A name the table does not hold
// is a programming error and raises std::invalid_argument.

#include <QString>

#include <vector>

class TfRas;

// When a command is enabled. The window works the conditions out in one loop:
// those of the whole window at every refresh, those of a popup's subject (the
// clicked group, the clicked lesson) when that popup opens.
enum class TWhen {
    Always,
    Never,          // shown but does nothing: always disabled
    Work,           // there are lessons and teachers
    WorkWithRooms,  // ... and rooms
    Print,          // there are lessons and a report to print
    Groups,         // there are groups
    GroupsToShow,   // not the groups view, and there are groups
    TeachersToShow, // not the teachers view, and there are teachers
    RoomsToShow,    // not the rooms view, and there are rooms
    CanUndo,
    CanRedo,
    // the group of the column header's popup
    CurriculumEditor, // the curriculum editor is there to open
    GroupRoomLeft,    // the group list can take one more
    // the lesson of the lesson popup
    Lesson,     // the clicked cell holds a lesson
    LessonRoom, // ... that has a room
};

// Whose facts a condition needs: the window's, or a popup's subject.
enum class TWhenSubject { Window, GroupColumn, Lesson };
TWhenSubject SubjectOf(TWhen when);

// What runs a command.
enum class TSource {
    Table,   // Handler, connected when the window is built
    Builder, // the window's builders connect it (zoom, colours, the legend, the
             // search, the problems panel) or read its check mark
    Module,  // a dialog's module connects it (TfRas::WireCommand); disabled until then
};

// A popup item of a command with its own caption.
struct TPopupItem {
    const char* Name;
    const char* Caption;
};

struct TActionDef {
    const char* Name;    // the command's name, its menu item's object name
    const char* Caption; // the menu item's caption
    const char* Shortcut = "";
    const char* Button = ""; // the object name of its tool button
    const char* Hint = "";   // the tool button's tip
    const char* Glyph = "";  // the letters of the tool button's icon
    bool Checkable = false;
    // Checked when the settings file has no mark of its own for it yet.
    bool CheckedByDefault = false;
    bool Menu = false; // a menu or submenu rather than an item
    TWhen When = TWhen::Always;
    TSource Source = TSource::Builder;
    void (*Handler)(TfRas&) = nullptr;
    // After the handler the window refreshes always, not only when the
    // document reported a change.
    bool AlwaysRefresh = false;
    std::vector<TPopupItem> PopupItems;

    // The makers of the rows' columns, so that a row reads as one line.
    TActionDef& Tool(const char* button, const char* hint, const char* glyph);
    TActionDef& Enabled(TWhen when);
    TActionDef& Does(void (*handler)(TfRas&));
    TActionDef& DoesAndRefreshes(void (*handler)(TfRas&));
    TActionDef& FromModule();
    TActionDef& InPopup(const char* name, const char* caption);
    TActionDef& OnByDefault();
};

const std::vector<TActionDef>& ActionTable();
// The row of a command by any of its object names (menu item, tool button,
// popup item); raises std::invalid_argument when there is none.
const TActionDef& ActionDef(const QString& name);
bool HasActionDef(const QString& name);

// The places: "mmGlobal" the menu bar, "tbTools" the tool bar, then each menu
// and popup by its name. An entry is a command's name (a popup item's own name
// for one shown with its own caption), a menu's name, or "-", a separator. A
// menu without a layout is filled by its builder.
struct TMenuLayout {
    const char* Name;
    std::vector<const char*> Entries;
};
const std::vector<TMenuLayout>& MenuLayouts();
// The layout named name; null when there is none.
const TMenuLayout* MenuLayout(const QString& name);
