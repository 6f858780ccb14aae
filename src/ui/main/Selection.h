#pragma once
// TSelection: what the main window has selected in the grid, for the commands
// of its popups, keys and drags to work on: the clicked lesson (on an empty
// cell the cell's group and time; on a group's column header only the
// group). It is the window's own state: the document does not hold it, the
// schedule file does not store it and no undo step records it. The current
// teacher and stream stay the document's (CurPrep, CurPotok), which the
// schedule file stores.

#include "model/Records.h"

struct TSelection {
    TZanRec Lesson;

    // Only a group is selected, from its column header.
    void SelectGroup(const TStr<7>& gr) {
        Lesson = TZanRec{};
        Lesson.Gr = gr;
    }
};
