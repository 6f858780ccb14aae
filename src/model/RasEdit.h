#pragma once
// TRasEdit: the edit scope. Every operation that changes the schedule runs
// inside one; scopes nest, and only the outermost one reports, once, when it
// ends. A dialog session opens one scope for its whole life, so that what the
// dialog changed between opening and closing is one step:
//
//     TRasEdit step(ras, "изменение сетки часов");
//
// The name is the step's Russian name (UTF-8) as the undo menu shows it.

#include <string>

class TRaspisaniy;

class TRasEdit {
public:
    TRasEdit(TRaspisaniy& ras, std::string name);
    ~TRasEdit();
    TRasEdit(const TRasEdit&) = delete;
    TRasEdit& operator=(const TRasEdit&) = delete;

private:
    TRaspisaniy& Ras;
    std::string Name;
};
