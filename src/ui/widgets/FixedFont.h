#pragma once
// A font whose characters all have one width, for lists whose lines are
// columns of characters.

#include <QFont>

// The system's fixed font when it really is of fixed pitch; otherwise the
// first installed monospace family of a short list of common ones, then any
// family the font database knows as fixed pitch. A system whose "monospace"
// names a proportional font (other fonts installed, a changed configuration)
// would shift every column.
QFont FixedPitchFont();
