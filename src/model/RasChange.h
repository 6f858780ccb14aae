#pragma once
// The typed change notification: what one step (or an undo or redo of one)
// changed in the document, reported to the host once, when the outermost edit
// scope ends. The window repaints from it instead of being told only "rebuild".

#include <string>
#include <vector>

// What changed; a step may change several of these.
enum TRasChangeKind : unsigned {
    RcNone = 0,
    RcLessons = 1u << 0,   // main or additional lessons
    RcLists = 1u << 1,     // groups, teachers, categories, rooms, streams, lesson types
    RcHourGrid = 1u << 2,  // weeks, days, hours, dates
    RcCurricula = 1u << 3, // subjects and possible rooms
    RcDocument = 1u << 4,  // the whole document (a file loaded, a new schedule)
    RcView = 1u << 5,      // only the way it is shown (view mode); no step
    // Reference data: a scope declaring one of these keeps a copy of it.
    RcData = RcLists | RcHourGrid | RcCurricula,
};

// How a change came about.
enum class TRasChangeCause { Edit, Undo, Redo, Load };

struct TRasChange {
    unsigned Kinds = RcNone;
    TRasChangeCause Cause = TRasChangeCause::Edit;
    // The step's name (UTF-8); empty for a load and a view change.
    std::string Name;
    // For lesson changes: the names of the groups, teachers and rooms whose
    // lessons changed (before and after the change, code page 1251), when
    // there are few; ManyLessons says that too many changed to list them.
    std::vector<std::string> Groups, Teachers, Rooms;
    bool ManyLessons = false;

    bool Has(unsigned kind) const { return (Kinds & kind) != 0; }
};
