#pragma once
// One builder of schedules for every test folder: the hour grid, groups,
// teachers, rooms, subjects, streams, possible rooms and lessons, the texts
// given in UTF-8 and stored as code page 1251.
//
//   TRaspisaniy ras;
//   TRasBuilder b(ras);
//   b.New().Group("ИС-11").Teacher({.Kod = "P1", .Fam = "Иванов"}).Room({.Kod = "101"});
//   b.Place({.Gr = "ИС-11", .Pred = "МАТ", .Prep = "P1", .Time = {1, 1, 1}});
//
// Records are appended to the lists as given (no sorting, no checks, no change
// notification), which lets a test build any state, broken ones included. A
// builder made with TRasBuilder::TMode::Operations goes through the document's
// own operations instead (AddGr, SetPrepRec, AddAud, AddPred, AddPotok,
// SetPosAudList, AddNed), as a window test's user would: sorted, checked,
// reported and undoable.

#include "model/Raspisaniy.h"
#include "support/LessonKey.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// A lesson as a test writes it. Group, subject, hours and lesson type left
// out take the builder's defaults (TRasBuilder::LessonDefaults).
struct TLesson {
    std::optional<std::string> Gr{}, Pred{};
    int Num = 1;
    int Pg = 1;
    std::string Prep{}, Aud{};
    TTimePos Time{};
    std::optional<int> Hours{};
    std::string Potok{};
    bool Fix = false;
    bool History = false;
    std::optional<std::string> TZ{};
};

// The lesson record of l; left out are group and subject (empty), hours (1)
// and the lesson type ("Зан").
TZanRec LessonRecord(const TLesson& l);
// The stored main lesson with the key of key; an empty record when there is none.
TZanRec StoredZan(const TRaspisaniy& ras, const TZanRec& key);

class TRasBuilder {
public:
    enum class TMode { Direct, Operations };

    explicit TRasBuilder(TRaspisaniy& ras, TMode mode = TMode::Direct) : Ras(ras), Mode(mode) {}

    // ---- hour grid ---------------------------------------------------------
    // Every step leaves the grid's totals recomputed (RecalcSetka).
    // A new empty document of the given type (the default grid of NewRas).
    TRasBuilder& New(bool typical = false);
    // `weeks` weeks whose days 1..days have `hours` working hours each with
    // the teaching limit dayLimit; weekLimit teaching hours a week.
    TRasBuilder& Grid(int weeks, int days, int hours, int dayLimit, int weekLimit);
    // Weeks 2..weeks copy week 1, each one a week later.
    TRasBuilder& RepeatWeek(int weeks);
    // The working hours of Monday..Sunday of one week (missing days get 0);
    // teaching limits above them are lowered to them.
    TRasBuilder& DayHours(int week, std::initializer_list<int> hours);
    TRasBuilder& StartDate(double date);

    // ---- reference lists ---------------------------------------------------
    struct TGroup {
        std::string Name{}, SuzName{}, SuzKod{};
    };
    struct TTeacher {
        std::string Kod{}, Fam{}, Imya{}, Otch{}, Alias{}, Kat{}, Preds{};
    };
    struct TRoom {
        std::string Kod{}, Name{}, Alias{};
        int V = 0;
    };
    struct TSubject {
        std::string Gr{}, Kod{}, Name{}, Alias{};
        int Ned = 0;
    };
    struct TStream {
        std::string Name{}, Alias{}, Prep{};
    };
    TRasBuilder& Group(const TGroup& g);
    TRasBuilder& Group(const char* name) { return Group(TGroup{.Name = name}); }
    TRasBuilder& Teacher(const TTeacher& t);
    TRasBuilder& Room(const TRoom& r);
    TRasBuilder& Subject(const TSubject& s);
    TRasBuilder& Stream(const TStream& s);
    // The possible rooms of a lesson number, in priority order.
    TRasBuilder& PosAud(const std::string& owner, const std::string& pred, int num,
                        const std::vector<std::string>& rooms);

    // ---- lessons -----------------------------------------------------------
    // Group, subject, hours and type of the lessons that leave them out.
    TRasBuilder& LessonDefaults(const std::string& gr, const std::string& pred, int hours,
                                const std::string& tz);
    // The lesson record, not stored.
    TZanRec Record(const TLesson& l) const;
    // Stores the main lesson by its key (SetZan: replaces a lesson of the
    // same key, else appends), with its time, room and marks.
    TZanRec Place(const TLesson& l);
    // Appends the lesson to the main list as given (a second one of a key too).
    TZanRec Append(const TLesson& l);
    TZanRec PlaceDop(const TLesson& l);
    TZanRec AppendDop(const TLesson& l);
    // The stored main lesson of the key; an empty record when there is none.
    TZanRec Stored(const std::string& gr, const std::string& pred, int num, int pg) const;
    TZanRec Stored(const TZanRec& key) const;

    TRaspisaniy& Ras;

private:
    bool Direct() const { return Mode == TMode::Direct; }
    TMode Mode;
    std::string DefGr{}, DefPred{};
    int DefHours = 1;
    std::string DefTZ = "Зан";
};
