#pragma once
// The per-user settings file and a few text helpers of the dialogs.
//
// The settings file is an INI file, ~/.config/tavrilo/tavrilo.ini (Qt's user
// configuration location; tests move it with QSettings::setPath). It holds the
// placement of each window and the check marks of its menu items, in a section
// named after the window's objectName, the last schedule file and the locale
// variable. A missing file or key gives the defaults.

#include "engine/Quality.h"

#include <QSettings>
#include <QString>

#include <functional>

class QComboBox;
class QListWidget;
class QWidget;

// The settings file's format: INI text with names and values in UTF-8 as
// they are, escaped only where they would end a line, a key or a value.
QSettings::Format SettingsFormat();

// The user's settings file, opened for one read or write: its changes are
// written when it goes (by the toolkit's atomic save: a fresh temporary file,
// synced, then put in the file's place, through a link to the file it names).
// A file that could not be read or written then is reported through the
// settings warning.
class TSettingsFile : public QSettings {
public:
    TSettingsFile();
    ~TSettingsFile() override;
    TSettingsFile(const TSettingsFile&) = delete;
    TSettingsFile& operator=(const TSettingsFile&) = delete;
};

// Where a settings file that cannot be read or written is reported (the main
// window's warnings): once from each call on, so a user sees one message, not
// one per window or menu. Empty: nowhere.
void SetSettingsWarning(std::function<void(const QString&)> warn);

// Placement ("Left", "Top"; "Height", "Width" for a sizeable window) and the
// check mark of every named menu item of the window, under its section.
void SaveFormPos(QWidget* form);
// The property of a menu item's action that says whether it is checked when
// the settings file holds no mark for it yet.
inline constexpr const char* CheckedByDefaultProperty = "checkedByDefault";
// Reads them back (defaults: the current values, no check mark but for an
// item checked by default, CheckedByDefaultProperty), then
// LoadLocale. A size is kept between the window's minimum and maximum and
// within the screens, a position keeps the window on them; a value that is
// not a number gives the default.
void LoadFormPos(QWidget* form);

void SaveLastFile(const QString& path);
QString LoadLastFile();

// The word the institution uses for a group ("Класс" by default).
QString& sGrName();
// Writes sGrName, reads it back with the default "Класс".
void LoadLocale();

// Whether one of the items equals text, ignoring the case of Latin letters only.
bool ComboHasText(const QString& text, const QComboBox* combo);
bool ListHasText(const QString& text, const QListWidget* list);

// The bounds of the undo history, section "Undo": "Steps" (default 100) and
// "MegaBytes" (default 256). A value below 1 step or below 0 megabytes, or
// not a number, gives the default; one above MaxUndoSteps or MaxUndoMegaBytes
// gives that bound.
constexpr int MaxUndoSteps = 10000;
constexpr int MaxUndoMegaBytes = 4096;
struct TUndoLimits {
    int Steps = 100;
    int MegaBytes = 256;
};
TUndoLimits LoadUndoLimits();

// The improvement pass of the window, section "Improve": "Seconds", its time
// limit (default 10; a value outside 0.1 to 3600 gives the default), and
// "Seed", its seed (default 1), so that a run is repeated exactly; the
// objective's quality keys (Order, TeacherGapsPerDay, GroupsNoGaps,
// GroupDayHours, TeacherDayHours: engine/Quality.h), each keeping its default
// when its value does not fit.
struct TImproveSettings {
    double Seconds = 10;
    unsigned Seed = 1;
    TQualitySettings Quality;
};
TImproveSettings LoadImproveSettings();
