#pragma once
// The lesson buffer: one lesson held aside to be exchanged with another lesson
// of the same group. Emptying it is TRaspisaniy::ClearBuf.

#include "model/Raspisaniy.h"

#include <string>
#include <vector>

// Puts x into the empty buffer, or exchanges the start times of x and the
// buffer's lesson when both belong to one group (x then becomes the buffer's
// content). A record that is not a stored lesson is never stored.
void SwapBuf(TRaspisaniy& ras, const TZanRec& x);
// The buffer's description for the information panel, one UTF-8 text per line.
std::vector<std::string> BufText(const TRaspisaniy& ras);
