#pragma once
// Bulk deletions of lessons that keep the result of deleting them one by one
// with DelZan / DelDopZan, in one pass over each list.

#include "model/Raspisaniy.h"

#include <functional>

// Deletes every main lesson for which drop holds, together with the room
// lists that DelZan would delete with them (those of the group lessons:
// subgroup 1 or less, no stream). Returns how many lessons were deleted.
int DelZanWhere(TRaspisaniy& r, const std::function<bool(const TZanRec&)>& drop);

// Deletes every additional lesson for which drop holds.
int DelDopZanWhere(TRaspisaniy& r, const std::function<bool(const TZanRec&)>& drop);
