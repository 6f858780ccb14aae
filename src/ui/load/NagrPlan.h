#pragma once
// TNagrPlan: the figures of the load planning dialog, computed without any
// widget. The grid of lesson cells (up to 200 subjects by 800 lesson numbers)
// is not filled in advance: the refresh sorts the lessons into their cells in
// one pass, and a cell's text is built when it is asked for, so that a view
// builds only the cells it shows. Texts are code page 1251.

#include "load/NagrTypes.h"
#include "load/TextKeys.h"
#include "model/Records.h"

#include <string>
#include <unordered_map>
#include <vector>

class TRaspisaniy;
class TZanList;

class TNagrPlan {
public:
    explicit TNagrPlan(const TRaspisaniy& ras) : Ras(ras) {}

    // Recomputes everything from the lesson lists: the subjects' hour
    // summaries, the lesson cells of both lists, the teachers' load and the
    // sums. Only reads: stream lessons as the load counts them (load/StreamView.h).
    void Refresh();

    // The largest lesson number of the main and of the additional list.
    int OsnNums() const { return Osn.Nums; }
    int DopNums() const { return Dop.Nums; }
    // PredNagr of subject record r (1..PredCount) as of the last refresh.
    const TPredNagr& Summary(int r) const { return Summaries[static_cast<size_t>(r)]; }
    // The teachers of the lessons of subject r with number n, "teacher, " one
    // after another in list order (main: the alias, additional: the code;
    // "?" without a teacher).
    std::string OsnCell(int r, int n) const;
    std::string DopCell(int r, int n) const;
    // The length in characters of the longest cell of lesson number n.
    int OsnChars(int n) const { return Osn.Chars[static_cast<size_t>(n)]; }
    int DopChars(int n) const { return Dop.Chars[static_cast<size_t>(n)]; }
    // Hours of lesson type t (1..TZCount) given by teacher p (1..PrepCount),
    // and the sum of p's types.
    int PrepHours(int p, int t) const;
    int PrepTotal(int p) const { return PrepSums[static_cast<size_t>(p)]; }

    int OsnAll = 0, OsnRaspr = 0, DopAll = 0, DopRaspr = 0, PrepAll = 0;

private:
    // The lessons of one list sorted into cells (subject row, lesson number):
    // the positions of the lessons of cell c are Lessons[Start[c]..Start[c+1]).
    struct TCells {
        int Nums = 0;
        std::vector<int> Start;
        std::vector<int> Lessons;
        std::vector<int> Chars; // Chars[n], n = 1..Nums
    };
    void SortIntoCells(const TZanList& list, bool main, TCells& cells);
    std::string Piece(const TZanRec& z, bool main) const;
    std::string Cell(const TZanList& list, const TCells& cells, bool main, int r, int n) const;
    int PrepIndex(const TStr<14>& kod) const;
    // The hours a main lesson counts here: scaled to the subject's week count
    // in a typical schedule.
    int PlanHours(const TZanRec& z, int r) const;

    const TRaspisaniy& Ras;
    std::vector<TPredNagr> Summaries;
    std::vector<int> RowOf; // subject record of each lesson, per list (refresh only)
    TCells Osn, Dop;
    std::vector<int> PrepLoad; // (p - 1) * TZCount + (t - 1)
    std::vector<int> PrepSums;
    std::unordered_map<TTextKey<14>, int, TPackedHash> Preps;
};
