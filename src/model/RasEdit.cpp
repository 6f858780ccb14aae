#include "model/RasEdit.h"

#include "model/Raspisaniy.h"

#include <utility>

// For now a scope only names the step; the journal and the undo history are
// built on it.
TRasEdit::TRasEdit(TRaspisaniy& ras, std::string name) : Ras(ras), Name(std::move(name)) {}

TRasEdit::~TRasEdit() = default;
