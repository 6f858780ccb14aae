/*
 * Builds an empty schedule, finds records by key, derives display texts from them, edits the two
 * lesson lists, drops possible rooms, sorts reference lists and recomputes the hour totals. Lists
 * count from 1, and a search gives an index or -1, which the display methods turn into an empty
 * text. Methods that change lessons, sort or recount open a TRasEdit first, so nested calls such
 * as SetZan into AddZan merge into one undo step and one report. The room removals open no scope:
 * they announce the change through NoteDataChange and need a caller's scope to be undoable. An
 * index holds only until its list is next sorted or shortened.
 */
#include "model/Raspisaniy.h"
#include "model/RasEdit.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/StepNames.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <climits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Index of the first element 1..count whose key equals the cut key, or -1.
template <class Array, class KeyOf>
int FindIn(const Array& list, int count, std::string_view key, KeyOf keyOf) {
    // Element 0 is never looked at, the first of several equal keys wins, and a count of 0 gives
    // -1.
    for (int i = 1; i <= count; ++i)
        if (keyOf(list[i]) == key)
            return i;
    return -1;
}
// Overload resolution prefers this more specialised form for a TRefList, so groups, rooms,
// teachers and streams use the list's own search, while the arrays of categories and lesson types
// take the scan above.
template <class T, int Cap, class KeyOf>
int FindIn(const TRefList<T, Cap>& list, int count, std::string_view key, KeyOf keyOf) {
    return list.Find(count, key, keyOf);
}

// The records 1..count in the Russian alphabetical order of their keys, records
// of equal keys in the order they had: the order of repeated neighbour swaps
// by CompareRu, found with each key's collation key made once, so that a list
// sorted after every added record stays quick at its full capacity.
template <class Array, class KeyOf> void SortByRu(Array& list, int count, KeyOf keyOf) {
    // At is the record's index before the sort; the entries are sorted instead of the records,
    // which are copied once at the end.
    struct TEntry {
        std::string Collation;
        std::string Key;
        int At;
    };
    std::vector<TEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        std::string key(keyOf(list[i]));
        // Braced initialisers are evaluated left to right, so the collation key is made from key
        // before the move empties it.
        entries.push_back({RuSortKey(key), std::move(key), i});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        // Keys that collate alike but differ in their bytes are ordered by the bytes; only
        // identical keys are left to the stable sort.
        if (a.Collation != b.Collation)
            return a.Collation < b.Collation;
        return a.Key < b.Key;
    });
    // The records are gathered in a second vector because writing straight into the list would
    // destroy some still to be read: for the order 3, 1, 2 the first write would put record 3 over
    // record 1.
    std::vector<std::remove_cvref_t<decltype(list[1])>> sorted;
    sorted.reserve(entries.size());
    for (const TEntry& e : entries)
        sorted.push_back(list[e.At]);
    for (int i = 1; i <= count; ++i)
        list[i] = sorted[static_cast<size_t>(i - 1)];
}

} // namespace

// All members have their initial values by now, including Host, which points at DefaultHost, so
// the edit scope inside InitRas can open and report.
TRaspisaniy::TRaspisaniy() {
    InitRas();
}

// ---- creation ------------------------------------------------------------------

void TRaspisaniy::ClearBuf() {
    // The time is taken from NoTime, so a caller that changes NoTime afterwards has to set
    // BufZan.Time again, as InitRas does.
    BufZan = TZanRec{};
    BufZan.Num = -1;
    BufZan.Hours = 0;
    BufZan.Pg = 0;
    BufZan.Time = NoTime;
    BufZan.Fix = false;
    BufZan.History = false;
}

void TRaspisaniy::InitRas() {
    // A new schedule is no step of the undo history; it starts a new one.
    TRasEdit init(*this, "", RcDocument);
    // The scope opened above stays open to the end of the method, so the nested recount and grid
    // rebuild add no report of their own; the host hears once, when everything below is set.
    ClearBuf();
    NoTime = UndefinedTime;
    BufZan.Time = NoTime;
    PlusPg = true;
    PlusPgAuto = true;

    AudCount = 0;
    Zan.Clear();
    DopZan.Clear();
    GrCount = 0;
    PrepCount = 0;
    PredCount = 0;
    NedCount = 1;
    Constraints = TConstraints{};

    // Week 1 starts on the Monday on or before 1 September of this year.
    const int year = CivilFromDate(NowDateTime()).Year;
    const double sept1 = DateFromCivil(year, 9, 1);
    // With days numbered from Monday as 1, a 1 September on a Thursday (4) goes back 3 days to 29
    // August, and one on a Monday stays.
    const double monday = sept1 - (DayOfWeek(sept1) - 1);
    StartDate = monday;
    SetkaLinkDate = true;

    TNedRec& w = Ned[1];
    w = TNedRec{};
    // RecalcSetka sums WH again from the days but only ever lowers AH, so 30 must be given here.
    // It agrees with the loop below: six days with a limit of 5, and six days of 8 hours for the
    // 48.
    w.AH = 30;
    w.WH = 48;
    for (int d = 1; d <= 7; ++d) {
        w.Days[d].Date = monday + (d - 1);
        w.Days[d].WH = d <= 6 ? 8 : 0;
        w.Days[d].AH = d <= 6 ? 5 : 0;
    }

    DefHours = 1;

    static const char* types[13][2] = {{"Зан", "Обычное занятие"},
                                       {"Сем", "Семинар"},
                                       {"Лаб", "Лабораторная работа"},
                                       {"Клк", "Коллоквиум"},
                                       {"Дел", "Деловая игра"},
                                       {"Кон", "Консультация"},
                                       {"Зчт", "Зачет"},
                                       {"Кнр", "Контрольная работа"},
                                       {"Экз", "Экзамен"},
                                       {"Эк2", "Экзамен повторный"},
                                       {"ОЗн", "Открытое занятие"},
                                       {"ДЗн", "Дополнитель.занятие"},
                                       {"Лек", "Лекция"}};
    TZCount = 13;
    for (int i = 0; i < 13; ++i) {
        TypeZan[i + 1].Alias = Cp(types[i][0]);
        TypeZan[i + 1].Name = Cp(types[i][1]);
    }
    // This is a copy: a later change to TypeZan[1] does not reach DefTZ.
    DefTZ = TypeZan[1];

    KatCount = 3;
    Kat[1].Name = Cp("Бк");
    Kat[2].Name = Cp("1");
    Kat[3].Name = Cp("2");

    // Needs NedCount and week 1 filled in, since it derives AllAH and AllWH from them.
    RecalcSetka();
    ViewMode = 0;
    RebuildGrid();

    ChangedAt = NowDateTime();
    Version = "16";
    // The name is fixed here from the folder known at this moment. During construction none has
    // been told yet, so it lies in "."; SetProgramDir does not rename it later.
    FileName = NewFileName();
    ShowDetails = false;
}

std::string TRaspisaniy::NewFileName() const {
    const std::filesystem::path dir =
        ProgramFolder.empty() ? std::filesystem::path(".") : ProgramFolder;
    return (dir / (U8(MakeCode(Cp("Вар"))) + ".rsp")).string();
}

void TRaspisaniy::NewRas(bool typical) {
    // Set before InitRas, whose closing scope reports to the host, so that the host already sees
    // the new flag.
    Typical = typical;
    InitRas();
}

void TRaspisaniy::SetViewMode(int mode) {
    // The view is session state, so no step is opened and nothing is noted for undo; RebuildGrid
    // alone tells the host.
    ViewMode = mode;
    RebuildGrid();
}

// ---- lookups ---------------------------------------------------------------------

int TRaspisaniy::FindGr(std::string_view name) const {
    // The name is cut to 7 characters before comparing, so longer names that agree in those find
    // the same group. The other lookups cut to their own key's length in the same way.
    return FindIn(Gr, GrCount, CutKey<7>(name), [](const TGrRec& r) { return r.Name.View(); });
}
int TRaspisaniy::FindAud(std::string_view kodAud) const {
    return FindIn(Aud, AudCount, CutKey<10>(kodAud),
                  [](const TAudRec& r) { return r.KodAud.View(); });
}
int TRaspisaniy::FindPrep(std::string_view kod) const {
    return FindIn(Prep, PrepCount, CutKey<14>(kod), [](const TPrepRec& r) { return r.Kod.View(); });
}
int TRaspisaniy::FindKat(std::string_view name) const {
    return FindIn(Kat, KatCount, CutKey<15>(name), [](const TKatRec& r) { return r.Name.View(); });
}
int TRaspisaniy::FindPotok(std::string_view name) const {
    return FindIn(Potok, PotokCount, CutKey<10>(name),
                  [](const TPotokRec& r) { return r.Name.View(); });
}
int TRaspisaniy::FindTypeZan(std::string_view alias) const {
    return FindIn(TypeZan, TZCount, CutKey<3>(alias),
                  [](const TTypeZanRec& r) { return r.Alias.View(); });
}
int TRaspisaniy::FindTypeZanByName(std::string_view name) const {
    return FindIn(TypeZan, TZCount, CutKey<20>(name),
                  [](const TTypeZanRec& r) { return r.Name.View(); });
}
namespace {

// A subject's key: the length of its group, its group and its code.
std::string PredKey(const TPredRec& p) {
    // The length keeps group and code apart: group "A1" with code "2" and group "A" with code "12"
    // would both give "A12", but their first bytes, 2 and 1, differ.
    std::string key(1, static_cast<char>(p.Gr.Length()));
    key += p.Gr.View();
    key += p.Kod.View();
    return key;
}

} // namespace

int TRaspisaniy::FindPred(const TPredRec& p) const {
    return Pred.Find(PredCount, PredKey(p), PredKey);
}
int TRaspisaniy::FindPosAud(const TPosAudRec& p) const {
    // All four fields must match, so the same lesson key with another room is a different entry.
    for (int i = 1; i <= PosAudCount; ++i) {
        const TPosAudRec& e = PosAud[i];
        if (e.Num == p.Num && e.Owner == p.Owner && e.Pred == p.Pred && e.Aud == p.Aud)
            return i;
    }
    return -1;
}

bool TRaspisaniy::GetZan(int k, TZanRec& z) const {
    if (k < 1 || k > ZanCount())
        return false;
    z = Zan[k];
    return true;
}

// ---- display values ----------------------------------------------------------------

std::string TRaspisaniy::PrepFIO(std::string_view kod) const {
    const int i = FindPrep(kod);
    if (i < 0)
        return "";
    const TPrepRec& p = Prep[i];
    std::string s = p.Fam.Str();
    // One byte is one letter because model texts are in code page 1251. substr(0, 1) of an empty
    // name is empty and does not throw, which leaves just the dot.
    s += p.Imya.View().substr(0, 1);
    s += '.';
    s += p.Otch.View().substr(0, 1);
    s += '.';
    return s;
}
std::string TRaspisaniy::PrepAlias(std::string_view kod) const {
    const int i = FindPrep(kod);
    return i < 0 ? "" : Prep[i].Alias.Str();
}
std::string TRaspisaniy::PredName(std::string_view gr, std::string_view kod) const {
    // Only Gr and Kod need filling, as PredKey reads no other field.
    TPredRec key;
    key.Gr = gr;
    key.Kod = kod;
    const int i = FindPred(key);
    return i < 0 ? "" : Pred[i].Name.Str();
}
std::string TRaspisaniy::PredAlias(std::string_view gr, std::string_view kod) const {
    TPredRec key;
    key.Gr = gr;
    key.Kod = kod;
    const int i = FindPred(key);
    return i < 0 ? "" : Pred[i].Alias.Str();
}
std::string TRaspisaniy::TypeZanName(std::string_view alias) const {
    const int i = FindTypeZan(alias);
    return i < 0 ? "" : TypeZan[i].Name.Str();
}
std::string TRaspisaniy::TypeZanAlias(std::string_view name) const {
    const int i = FindTypeZanByName(name);
    return i < 0 ? "" : TypeZan[i].Alias.Str();
}
std::string TRaspisaniy::GrSuzName(std::string_view name) const {
    const int i = FindGr(name);
    return i < 0 ? "" : Gr[i].SuzName.Str();
}
std::string TRaspisaniy::PotokPrep(std::string_view name) const {
    const int i = FindPotok(name);
    return i < 0 ? "" : Potok[i].Prep.Str();
}
TAudRec TRaspisaniy::GetAud(std::string_view kodAud) const {
    const int i = FindAud(kodAud);
    return i < 0 ? TAudRec{} : Aud[i];
}
void TRaspisaniy::SetCurPrep(std::string_view kod) {
    const int i = FindPrep(kod);
    // For an unknown code only Kod is emptied; the other fields keep their former values, so an
    // empty Kod is what tells that no teacher is chosen.
    if (i < 0)
        CurPrep.Kod.Clear();
    else
        CurPrep = Prep[i];
}

// ---- lesson lists ------------------------------------------------------------------

void TRaspisaniy::AddZan(const TZanRec& z) {
    TRasEdit edit(*this, StepName::AddLesson, RcLessons);
    if (Zan.Full())
        throw ERasError("Нет памяти для размещения \"кирпичей\" учебного плана");
    // A new lesson starts unplaced whatever the caller passes: time, room, fixed mark and history
    // mark are dropped from a copy, and z stays as it was.
    TZanRec c = z;
    c.Time = NoTime;
    c.Aud.Clear();
    c.Fix = false;
    c.History = false;
    Zan.Append(c);
}

void TRaspisaniy::SetZan(const TZanRec& z) {
    TRasEdit edit(*this, StepName::ChangeLesson, RcLessons);
    int k = FindZan(z);
    if (k < 0) {
        AddZan(z);
        // AddZan appends at the end, so the new lesson is the last one. It also stripped the
        // placement, which the Set below restores by writing z whole. If the list is full, AddZan
        // throws and Set is not reached.
        k = ZanCount();
    }
    Zan.Set(k, z);
}

void TRaspisaniy::DelZan(const TZanRec& z) {
    TRasEdit edit(*this, StepName::DeleteLesson, RcLessons);
    const int k = FindZan(z);
    if (k < 0)
        return;
    // The decision rests on the stored record, not on the caller's z, and a copy is used because
    // the list changes below.
    const TZanRec stored = Zan[k];
    // Possible rooms are keyed by group, subject and number without a subgroup, so deleting a
    // lesson of subgroup 2 or higher leaves the entries it shares with the others. A stream lesson
    // leaves them too.
    if (stored.Pg <= 1 && stored.Potok.Empty())
        DelPosAudOfZan(stored);
    Zan.Delete(k);
}

void TRaspisaniy::AddDopZan(const TZanRec& z) {
    TRasEdit edit(*this, StepName::AddExtraLesson, RcLessons);
    if (DopZan.Full())
        throw ERasError("Нет памяти для размещения дополнительных \"кирпичей\" учебного плана");
    // Unlike AddZan, this keeps the Fix and History marks of z.
    TZanRec c = z;
    c.Time = NoTime;
    c.Aud.Clear();
    DopZan.Append(c);
}

void TRaspisaniy::SetDopZan(const TZanRec& z) {
    TRasEdit edit(*this, StepName::ChangeExtraLesson, RcLessons);
    int k = FindDopZan(z);
    if (k < 0) {
        AddDopZan(z);
        k = DopZanCount();
    }
    DopZan.Set(k, z);
}

void TRaspisaniy::DelDopZan(const TZanRec& z) {
    TRasEdit edit(*this, StepName::DeleteExtraLesson, RcLessons);
    const int k = FindDopZan(z);
    if (k >= 0)
        DopZan.Delete(k);
}

std::vector<TZanRec> TRaspisaniy::PotokZanList(const TZanRec& z) const {
    std::vector<TZanRec> list;
    if (z.Potok.Empty())
        return list;
    // z goes first even if it is not in the list, and it counts towards MaxPotokZan. Lessons of
    // its own group are skipped below, so it is not listed twice.
    list.push_back(z);
    auto take = [&](int k) {
        const TZanRec& o = Zan[k];
        if (o.Potok == z.Potok && o.Num == z.Num && !(o.Gr == z.Gr))
            list.push_back(o);
        return static_cast<int>(list.size()) < MaxPotokZan;
    };
    // The store's stream index holds every candidate in list order.
    if (PlainScan) {
        // Both branches pass their candidates through take, so the scan and the index apply the
        // same conditions and the same limit.
        for (int k = 1; k <= ZanCount(); ++k)
            if (!take(k))
                break;
    } else {
        for (const int k : Zan.Index().OfPotok(z.Potok, z.Num))
            if (!take(k))
                break;
    }
    return list;
}

// ---- possible rooms ------------------------------------------------------------------

template <class Drop> void TRaspisaniy::RemovePosAudIf(Drop drop) {
    // Finding the first match before anything else lets a call that removes nothing return without
    // NoteDataChange, which would copy the reference data or, outside a scope, clear the history.
    int first = 1;
    while (first <= PosAudCount && !drop(PosAud[first]))
        ++first;
    if (first > PosAudCount)
        return;
    // Has to come before the first write, because the undo copy must hold the list as it was.
    NoteDataChange(RcCurricula);
    int out = first;
    for (int in = first; in <= PosAudCount; ++in) {
        if (drop(PosAud[in]))
            continue;
        // Kept entries move down in order, and out never passes in, so no unread entry is
        // overwritten. Dropping B from A, B, C, D starts at 2, moves C to 2 and D to 3, and leaves
        // out at 4, a count of 3. The predicate must not refer to elements of PosAud, since these
        // shift during the pass.
        if (out != in)
            PosAud[out] = PosAud[in];
        ++out;
    }
    PosAudCount = out - 1;
}

void TRaspisaniy::DelPosAudOfZan(const TZanRec& z) {
    // Every room of the lesson's key goes, as Aud is not compared. Entries owned by another name,
    // such as a stream, stay.
    RemovePosAudIf([&](const TPosAudRec& e) {
        return e.Num == z.Num && e.Owner.View() == CutKey<10>(z.Gr.View()) && e.Pred == z.Pred;
    });
}

void TRaspisaniy::DelPosAudOfAud(std::string_view kodAud) {
    const auto key = CutKey<10>(kodAud);
    RemovePosAudIf([&](const TPosAudRec& e) { return e.Aud.View() == key; });
}

void TRaspisaniy::DelPosAudOfOwner(std::string_view name) {
    const auto key = CutKey<10>(name);
    RemovePosAudIf([&](const TPosAudRec& e) { return e.Owner.View() == key; });
}

// ---- sorting ---------------------------------------------------------------------------

void TRaspisaniy::SortGr() {
    // Declaring RcLists has the reference data copied before the sort. When the order turns out
    // unchanged, the comparison at the end of the scope finds equal content and no step is left.
    TRasEdit edit(*this, StepName::SortGroups, RcLists);
    SortByRu(Gr, GrCount, [](const TGrRec& g) { return g.Name.View(); });
}
void TRaspisaniy::SortAud() {
    TRasEdit edit(*this, StepName::SortRooms, RcLists);
    SortByRu(Aud, AudCount, [](const TAudRec& a) { return a.KodAud.View(); });
}
void TRaspisaniy::SortPrep() {
    TRasEdit edit(*this, StepName::SortTeachers, RcLists);
    SortByRu(Prep, PrepCount, [](const TPrepRec& p) { return p.Kod.View(); });
}
void TRaspisaniy::SortKat() {
    TRasEdit edit(*this, StepName::SortCategories, RcLists);
    SortByRu(Kat, KatCount, [](const TKatRec& k) { return k.Name.View(); });
}

// ---- hour grid totals ------------------------------------------------------------------

void TRaspisaniy::RecalcSetka() {
    TRasEdit edit(*this, StepName::RecountHourGrid, RcHourGrid);
    // A week's teaching limit has no lower bound (a file or the editor may
    // give any integer); forty of them are summed without wrapping.
    long long allAH = 0;
    AllWH = 0;
    for (int n = 1; n <= NedCount; ++n) {
        TNedRec& w = Ned[n];
        // The stored total is ignored and built again from the days.
        w.WH = 0;
        for (int d = 1; d <= 7; ++d) {
            TDayRec& day = w.Days[d];
            // The day is capped before its hours are added, and the week only after all seven,
            // when its total is complete. A day of 4 hours with a limit of 5 gets 4; a week of 48
            // hours with a limit of 50 gets 48. Lowering a day's limit does not lower the week's
            // by itself.
            if (day.AH > day.WH)
                day.AH = day.WH;
            w.WH += day.WH;
        }
        if (w.AH > w.WH)
            w.AH = w.WH;
        allAH += w.AH;
        AllWH += w.WH;
    }
    // Two weeks with a limit of -2000000000 sum to -4000000000, which does not fit an int and is
    // stored as INT_MIN.
    AllAH = static_cast<int>(std::clamp<long long>(allAH, INT_MIN, INT_MAX));
}
