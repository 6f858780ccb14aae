// Differential test of the lesson store's indexes: two identical generated
// schedules get the same random edits through every lesson-changing operation;
// after each edit every query is asked of the first one through the indexes and
// of the second one by plain scans, and the answers must be identical. Each edit
// is one undo step, and undo and redo are among the edits: playing a step back
// or forward must keep every index exact too.

#include "Generator.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

#include "engine/History.h"
#include "engine/Occupancy.h"
#include "engine/Placement.h"
#include "engine/Rooms.h"
#include "model/Cp1251.h"
#include "model/RasEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>

namespace {

// Keeps two documents with equal content side by side: one answers through the lesson list's
// indexes, the other has PlainScan set, and a difference between their answers fails the test.
// TDiff draws a random edit, applies it to both, then compares lists, returned results and
// queries; RunEdits drives that loop. The Same overloads define equality for the answer types.
// Further tests work on bare lists, where an index rebuilt by Assign must equal one grown by
// Append, and SetMany must equal single Set calls.
bool Same(const TZanRec& a, const TZanRec& b) {
    return SameZanKey(a, b) && a.Hours == b.Hours && a.TZ == b.TZ && a.Prep == b.Prep &&
           a.Potok == b.Potok && a.Time == b.Time && a.Aud == b.Aud && a.Fix == b.Fix &&
           a.History == b.History;
}

// ZanIndex is compared along with the visible contents, so both ways of answering must find the
// lesson at the same list position, not merely an equal one.
bool Same(const TCellGr& a, const TCellGr& b) {
    if (!(a.Gr == b.Gr) || a.Ned != b.Ned || a.Day != b.Day || a.Hour != b.Hour ||
        !(a.Pred == b.Pred) || !(a.PredAlias == b.PredAlias) || !(a.PredName == b.PredName) ||
        a.Num != b.Num || a.Hours != b.Hours || !(a.TZ == b.TZ) || !(a.Potok == b.Potok) ||
        a.MaxPg != b.MaxPg)
        return false;
    for (int s = 0; s < CellSlots; ++s)
        if (!(a.PrepAlias[s] == b.PrepAlias[s]) || a.PrepFIO[s] != b.PrepFIO[s] ||
            !(a.Prep[s] == b.Prep[s]) || !(a.AudAlias[s] == b.AudAlias[s]) ||
            !(a.Aud[s] == b.Aud[s]) || a.Fix[s] != b.Fix[s] || a.History[s] != b.History[s] ||
            a.ZanIndex[s] != b.ZanIndex[s])
            return false;
    return true;
}

bool Same(const TCellPrep& a, const TCellPrep& b) {
    if (a.Count != b.Count)
        return false;
    // Entries run from 1 to Count; whatever lies beyond Count is ignored and may differ.
    for (int i = 1; i <= a.Count; ++i) {
        const TCellPrepEntry &x = a.Entry[i], &y = b.Entry[i];
        if (!(x.GrOrPotok == y.GrOrPotok) || !(x.PredAlias == y.PredAlias) ||
            !(x.PredName == y.PredName) || x.Num != y.Num || !(x.AudAlias == y.AudAlias) ||
            x.Fix != y.Fix)
            return false;
    }
    return true;
}

bool Same(const TCellAud& a, const TCellAud& b) {
    if (a.Count != b.Count)
        return false;
    // As for teachers, the order of the entries counts: the same lessons listed in another order
    // are a difference.
    for (int i = 1; i <= a.Count; ++i) {
        const TCellAudEntry &x = a.Entry[i], &y = b.Entry[i];
        if (!(x.GrOrPotok == y.GrOrPotok) || !(x.PrepAlias == y.PrepAlias) ||
            !(x.PredAlias == y.PredAlias) || !(x.PredName == y.PredName) ||
            x.PrepFIO != y.PrepFIO || x.Fix != y.Fix)
            return false;
    }
    return true;
}

bool Same(const TGrStat& a, const TGrStat& b) {
    return a.Total == b.Total && a.TimeErr == b.TimeErr && a.AudErr == b.AudErr &&
           a.PrepErr == b.PrepErr && a.Ready == b.Ready;
}
bool Same(const TZanStat& a, const TZanStat& b) {
    return a.Count == b.Count && a.Hours == b.Hours && a.Errors == b.Errors;
}
// Lets Expect handle plain number answers, such as list positions and hour sums, in the same way
// as records.
bool Same(int a, int b) {
    return a == b;
}
// Order matters here too, so an index has to return its lessons in the order the scan meets them.
bool Same(const std::vector<TZanRec>& a, const std::vector<TZanRec>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i]))
            return false;
    return true;
}

std::string Describe(const TTimePos& t) {
    return std::to_string(t.Ned) + "," + std::to_string(t.Day) + "," + std::to_string(t.Hour);
}

// Holds the two documents and the one random generator that feeds them. Names, lessons and
// positions are drawn from the first document only, which works because both hold the same lists
// as long as no difference has been found.
class TDiff {
public:
    TDiff(const TGenOptions& opt, uint32_t seed) : Rng(seed) {
        for (TRaspisaniy* r : {&A(), &B()}) {
            GenerateInstitution(*r, opt);
            r->SetHost(&Host);
        }
        // Set after both documents are generated from the same options, so that they start equal
        // and differ only in how they answer.
        B().PlainScan = true;
    }

    TRaspisaniy& A() { return *Ia; }
    TRaspisaniy& B() { return *Ib; }

    // One random edit applied to both documents in the same way.
    void Edit() {
        // Values 0 to 99 choose a lesson edit and 100 to 111 a history move: 103 is an undo, 109 a
        // redo.
        const int op = Pick(112);
        std::ostringstream what;
        if (op >= 100) {
            const bool undo = op < 107;
            // Has to be read before the loop, since the undo itself changes whether there is a
            // step left to take back.
            UndoneSteps += undo && A().CanUndo() ? 1 : 0;
            for (TRaspisaniy* r : {&A(), &B()}) {
                if (undo)
                    r->Undo();
                else
                    r->Redo();
            }
            LastEdit = undo ? "Undo" : "Redo";
            // Undo and redo bypass Both on purpose of the step logic: Both would open a new edit
            // step around them.
            return;
        }
        // A branch whose list condition fails passes its number on to the later ones. With a full
        // list, 3 ends up in SetZan; with an empty one, 30 ends up in RemoveIf.
        if (op < 15 && A().ZanCount() < MaxZan) {
            const TZanRec z = RandomLesson();
            Both([&](TRaspisaniy& r) { r.AddZan(z); });
            what << "AddZan";
        } else if (op < 20 && A().ZanCount() < MaxZan) {
            const TZanRec z = RandomLesson();
            // Goes straight to the lesson list, while AddZan above goes through the document, so
            // both ways of adding are exercised.
            Both([&](TRaspisaniy& r) { r.Zan.Append(z); });
            what << "Append";
        } else if (op < 40 && A().ZanCount() > 0) {
            const TZanRec z = Mutate(A().Zan[1 + Pick(A().ZanCount())]);
            Both([&](TRaspisaniy& r) { r.SetZan(z); });
            what << "SetZan";
        } else if (op < 55 && A().ZanCount() > 0) {
            const int k = 1 + Pick(A().ZanCount());
            // One time in four the whole record is replaced, otherwise a single field, so the
            // index has to cope with many names changing at once as well as with one.
            const TZanRec z = Pick(4) == 0 ? RandomLesson() : Mutate(A().Zan[k]);
            Both([&](TRaspisaniy& r) { r.Zan.Set(k, z); });
            what << "Set " << k;
        } else if (op < 62 && A().ZanCount() > 0) {
            const TZanRec z = A().Zan[1 + Pick(A().ZanCount())];
            Both([&](TRaspisaniy& r) { r.DelZan(z); });
            what << "DelZan";
        } else if (op < 67 && A().ZanCount() > 0) {
            const int k = 1 + Pick(A().ZanCount());
            Both([&](TRaspisaniy& r) { r.Zan.Delete(k); });
            what << "Delete " << k;
        } else if (op < 69) {
            const int num = 1 + Pick(12);
            Both([&](TRaspisaniy& r) {
                r.Zan.RemoveIf([&](const TZanRec& z) { return z.Num == num && z.Pg != 1; });
            });
            what << "RemoveIf";
        } else if (op < 71) {
            std::vector<TZanRec> all;
            // Collects the lessons backwards and drops about one in ten, so that Assign has to
            // rebuild the index for new positions throughout.
            for (int k = A().ZanCount(); k >= 1; --k)
                if (Pick(10) != 0)
                    all.push_back(A().Zan[k]);
            Both([&](TRaspisaniy& r) { r.Zan.Assign(all); });
            what << "Assign";
        } else if (op < 72) {
            // Only the first document is saved and both load that file, which gives them the same
            // content again.
            A().FileName = Dir.File("a.rsp");
            A().SaveRas();
            Both([&](TRaspisaniy& r) {
                // Both runs this lambda once for each document, so one answer is queued for each
                // load.
                Host.YesNoCancelAnswers.push_back(TAnswer::No);
                r.LoadRas(Dir.File("a.rsp"));
            });
            what << "LoadRas";
        } else if (op < 82 && A().ZanCount() > 0) {
            const TZanRec z = A().Zan[1 + Pick(A().ZanCount())];
            const TTimePos t = RandomPos();
            const bool strict = Pick(2) == 0;
            Both([&](TRaspisaniy& r) {
                // Pushes one result for each document, the first document's first; Compare relies
                // on these neighbouring pairs. The choice of function is drawn outside the lambda
                // so that both make the same call.
                Results.push_back(strict ? PlaceZan(r, z, t) : TryPlaceZan(r, z, t));
            });
            what << (strict ? "PlaceZan " : "TryPlaceZan ") << Describe(t);
        } else if (op < 90 && A().ZanCount() > 0) {
            TZanRec z = A().Zan[1 + Pick(A().ZanCount())];
            // One time in three the record passed in carries a time that its stored lesson need
            // not have.
            if (Pick(3) == 0)
                z.Time = RandomPos();
            const bool stream = Pick(2) == 0;
            Both([&](TRaspisaniy& r) {
                Results.push_back(stream ? AssignAudPotok(r, z) : AssignAud(r, z));
            });
            what << "AssignAud";
        } else if (op < 93) {
            const std::string gr = RandomGr();
            Both([&](TRaspisaniy& r) { AssignAudGr(r, gr); });
            what << "AssignAudGr";
        } else if (op < 96) {
            const std::string gr = Pick(3) == 0 ? "" : RandomGr();
            // The two positions are drawn independently, so the end can lie before the beginning
            // and either can be undefined.
            const TTimePos b = RandomPos(), e = RandomPos();
            const int mode = Pick(3);
            Both([&](TRaspisaniy& r) { HistoryMark(r, gr, b, e, mode); });
            what << "HistoryMark";
        } else if (A().ZanCount() > 0) {
            // Marks change no index.
            const int k = 1 + Pick(A().ZanCount());
            Both([&](TRaspisaniy& r) { r.Zan.SetMark(k, 7); });
            what << "SetMark";
        }
        // Stays empty when no branch applied, for example with 97 on an empty list.
        LastEdit = what.str();
    }

    // The lists must be equal, then every query at random places.
    void Compare() {
        // A failed assertion leaves only this method; RunEdits then sees the failure and stops the
        // loop.
        ASSERT_EQ(A().ZanCount(), B().ZanCount()) << LastEdit;
        for (int k = 1; k <= A().ZanCount(); ++k)
            ASSERT_TRUE(Same(A().Zan[k], B().Zan[k])) << LastEdit << " lesson " << k;
        // Steps by two over the pairs pushed by Both. An edit without a result leaves the list
        // empty and the loop does nothing.
        for (size_t i = 0; i + 1 < Results.size(); i += 2)
            ASSERT_EQ(Results[i], Results[i + 1]) << LastEdit;
        Results.clear();
        for (int q = 0; q < 12; ++q) {
            const TTimePos t = RandomPos();
            const std::string gr = RandomGr(), prep = RandomPrep(), aud = RandomAud();
            const std::string ctx = LastEdit + " at " + Describe(t);
            Expect("GetCellGr " + ctx, [&](TRaspisaniy& r) { return GetCellGr(r, gr, t); });
            Expect("GetCellPrep " + ctx, [&](TRaspisaniy& r) { return GetCellPrep(r, prep, t); });
            Expect("GetCellAud " + ctx, [&](TRaspisaniy& r) { return GetCellAud(r, aud, t); });
            const int pg = Pick(4);
            Expect("FindZanAt " + ctx, [&](TRaspisaniy& r) { return FindZanAt(r, gr, pg, t); });
            Expect("GrHoursDay " + ctx, [&](TRaspisaniy& r) { return GrHoursDay(r, gr, t); });
            Expect("GrHoursNed " + ctx, [&](TRaspisaniy& r) { return GrHoursNed(r, gr, t); });
            // The queries below need an existing lesson to start from, and Pick(0) would divide by
            // zero.
            if (A().ZanCount() == 0)
                continue;
            TZanRec z = A().Zan[1 + Pick(A().ZanCount())];
            // Half of the time the record differs from its stored lesson in one field, so the
            // queries are also asked about lessons that may not be in the list.
            if (Pick(2) == 0)
                z = Mutate(z);
            Expect("CheckPlace " + ctx, [&](TRaspisaniy& r) { return CheckPlace(r, z, t); });
            // The order of the subject's lessons is reached and refuses.
            Orders += CheckPlace(A(), z, t) == PcOrder ? 1 : 0;
            Expect("CheckPlacePotok " + ctx,
                   [&](TRaspisaniy& r) { return CheckPlacePotok(r, z, t); });
            Expect("PotokZanList " + ctx, [&](TRaspisaniy& r) { return r.PotokZanList(z); });
            // The room query takes no position of its own, so the time is set on a copy and z
            // stays unchanged for FindZan.
            TZanRec at = z;
            at.Time = t;
            Expect("HasNoFreeAud " + ctx, [&](TRaspisaniy& r) { return HasNoFreeAud(r, at); });
            Expect("FindZan " + ctx, [&](TRaspisaniy& r) { return r.FindZan(z); });
        }
        const std::string gr = RandomGr(), prep = RandomPrep(), aud = RandomAud();
        Expect("GrStat " + LastEdit, [&](TRaspisaniy& r) { return GrStat(r, gr); });
        Expect("PrepStat " + LastEdit, [&](TRaspisaniy& r) { return PrepStat(r, prep); });
        Expect("AudStat " + LastEdit, [&](TRaspisaniy& r) { return AudStat(r, aud); });
        // The figures of every teacher and room at once, as the grid's corner
        // counts them, against the plain scan's of each.
        const std::vector<TZanStat> preps = AllPrepStats(A()), auds = AllAudStats(A());
        // The results are read at positions 1 to PrepCount, in step with the teacher list, so
        // element 0 belongs to no teacher here.
        for (int p = 1; p <= A().PrepCount; ++p)
            EXPECT_TRUE(Same(preps[static_cast<size_t>(p)], PrepStat(B(), B().Prep[p].Kod)))
                << "AllPrepStats " << LastEdit << " teacher " << p;
        for (int a = 1; a <= A().AudCount; ++a)
            EXPECT_TRUE(Same(auds[static_cast<size_t>(a)], AudStat(B(), B().Aud[a].KodAud)))
                << "AllAudStats " << LastEdit << " room " << a;
    }

    // Every key a linear search would find, the index finds too.
    void CompareFind() {
        for (int k = 1; k <= A().ZanCount(); ++k) {
            // The lowest matching position is the expected answer. If lessons 4 and 9 share a key,
            // searching with lesson 9 must give 4. Lesson k matches itself, so the search ends at
            // k at the latest.
            int first = -1;
            for (int j = 1; j <= k && first < 0; ++j)
                if (SameZanKey(A().Zan[j], A().Zan[k]))
                    first = j;
            ASSERT_EQ(A().FindZan(A().Zan[k]), first) << LastEdit;
        }
    }

    // Counts the CheckPlace answers PcOrder, taken from the first document. RunEdits requires at
    // least one, as otherwise the order rule would have gone untested.
    int OrderRefusals() const { return Orders; }
    // How many undo edits found a step to take back.
    int Undos() const { return UndoneSteps; }

private:
    // Gives 0 to n - 1, so n must be positive. Each call advances the shared generator, and adding
    // or moving one changes everything drawn afterwards for the same seed.
    int Pick(int n) { return static_cast<int>(Rng() % static_cast<uint32_t>(n)); }

    // Each document makes the edit as one step.
    template <class Fn> void Both(Fn fn) {
        // fn runs twice, first on the indexed document and then on the scanning one. It must not
        // draw random numbers, or the two would get different edits. The step object is destroyed
        // at the end of each pass, before the next document's step begins.
        for (TRaspisaniy* r : {&A(), &B()}) {
            TRasEdit step(*r, "правка", RcLessons);
            fn(*r);
        }
    }
    template <class Fn> void Expect(const std::string& what, Fn query) {
        // The type the query returns selects the Same overload, so a query with a new answer type
        // needs an overload of its own.
        EXPECT_TRUE(Same(query(A()), query(B()))) << what;
    }

    std::string RandomGr() {
        // About one draw in twenty uses this fixed name instead of one from the group list.
        if (Pick(20) == 0)
            return Cp("НЕТ-1");
        return A().Gr[1 + Pick(A().GrCount)].Name.Str();
    }
    std::string RandomPrep() {
        if (Pick(20) == 0)
            return "";
        // Only the first 8 teachers are drawn, so that many lessons share one and clashes are
        // frequent.
        return A().Prep[1 + Pick(std::min(A().PrepCount, 8))].Kod.Str();
    }
    std::string RandomAud() {
        if (Pick(20) == 0)
            return "";
        // Rooms are narrowed further, to the first 6, for the same reason.
        return A().Aud[1 + Pick(std::min(A().AudCount, 6))].KodAud.Str();
    }
    std::string RandomPotok() {
        // At least half of the draws give no stream, so ordinary lessons and stream lessons are
        // mixed.
        if (A().PotokCount == 0 || Pick(2) == 0)
            return "";
        return A().Potok[1 + Pick(A().PotokCount)].Name.Str();
    }
    // Mostly real cells, sometimes the undefined position, the borders of
    // the grid or odd partial positions.
    TTimePos RandomPos() {
        // Nine of the twelve values reach the default, a cell in weeks 1 to NedCount, days 1 to 6
        // and hours 1 to 8. Case 1 gives each part from -1 to 1, and case 2 the last week or the
        // one after it, with days up to 8 and hours up to 9.
        switch (Pick(12)) {
        case 0:
            return UndefinedTime;
        case 1:
            return TTimePos{Pick(3) - 1, Pick(3) - 1, Pick(3) - 1};
        case 2:
            return TTimePos{A().NedCount + Pick(2), 1 + Pick(8), 1 + Pick(9)};
        default:
            return TTimePos{1 + Pick(A().NedCount), 1 + Pick(6), 1 + Pick(8)};
        }
    }
    TZanRec RandomLesson() {
        TZanRec z;
        z.Gr = RandomGr();
        const TPredRec& p = A().Pred[1 + Pick(A().PredCount)];
        // Three times in four the subject is taken from a lesson in the list, which makes longer
        // series and more lessons that depend on each other's order.
        z.Pred = Pick(4) == 0 ? p.Kod : A().Zan[1 + Pick(std::max(1, A().ZanCount()))].Pred;
        z.Num = 1 + Pick(12);
        if (Pick(30) == 0) // a number outside the subject's series
            z.Num = Pick(2) == 0 ? 0 : TZanIndex::MaxSeriesNum + 1;
        // Ranges from 0 to 6, and the hours below from 0 to 3, so lessons of zero hours occur as
        // well.
        z.Pg = Pick(7);
        z.Hours = Pick(4);
        z.Prep = RandomPrep();
        z.Aud = RandomAud();
        z.Potok = RandomPotok();
        z.Time = RandomPos();
        z.Fix = Pick(5) == 0;
        return z;
    }
    // Changes one field of its own copy and returns it; the caller's record is untouched. Except
    // for History, which is flipped, the new value is drawn at random and can equal the old one.
    TZanRec Mutate(TZanRec z) {
        switch (Pick(9)) {
        case 0:
            z.Gr = RandomGr();
            break;
        case 1:
            z.Prep = RandomPrep();
            break;
        case 2:
            z.Aud = RandomAud();
            break;
        case 3:
            z.Potok = RandomPotok();
            break;
        case 4:
            z.Num = 1 + Pick(12);
            break;
        case 5:
            z.Pg = Pick(7);
            break;
        case 6:
            z.Hours = Pick(4);
            break;
        case 7:
            z.History = !z.History;
            break;
        default:
            z.Time = RandomPos();
        }
        return z;
    }

    std::unique_ptr<TRaspisaniy> Ia = std::make_unique<TRaspisaniy>();
    std::unique_ptr<TRaspisaniy> Ib = std::make_unique<TRaspisaniy>();
    TScriptedHost Host;
    TTempDir Dir;
    std::mt19937 Rng;
    // Results of the placing and room edits, in pairs for the two documents, kept until the next
    // Compare checks and clears them.
    std::vector<int> Results;
    std::string LastEdit;
    int Orders = 0;
    int UndoneSteps = 0;
};

// Two weeks with ten lessons for a subject, most of them placed, put many lessons into few cells,
// so that clashes and order refusals come up often.
TGenOptions Crowded(uint32_t seed) {
    TGenOptions o = TinyInstance(seed);
    o.Weeks = 2;
    o.LessonsPerSubject = 10;
    o.Streams = 2;
    o.SubgroupShare = 40;
    o.PlacedShare = 70;
    return o;
}

TGenOptions Wider(uint32_t seed) {
    TGenOptions o = MediumInstance(seed);
    o.LessonsPerSubject = 8;
    o.PlacedShare = 60;
    return o;
}

void RunEdits(const TGenOptions& opt, uint32_t seed, int edits) {
    TDiff d(opt, seed);
    d.Compare();
    // Stops at the first failure, while LastEdit still names the edit that led to it; going on
    // would only report its consequences.
    for (int i = 0; i < edits && !::testing::Test::HasFailure(); ++i) {
        d.Edit();
        d.Compare();
        // This check compares lessons pairwise and grows with the square of the list, so it runs
        // after edits 0, 50, 100 and so on: 20 times in a run of 1000.
        if (i % 50 == 0)
            d.CompareFind();
    }
    // Guards against a run that passes without having reached these cases.
    EXPECT_GT(d.OrderRefusals(), 0);
    EXPECT_GT(d.Undos(), 0);
}

// Every answer of two indexes over equal lists, one rebuilt at once (Assign),
// one grown by Append: the names of the lessons, every week and day bucket
// including those outside the ranges, every key and series, the clash flags.
void ExpectSameIndex(const TZanList& a, const TZanList& b) {
    const TZanIndex &x = a.Index(), &y = b.Index();
    ASSERT_EQ(a.Count(), b.Count());
    for (int k = 1; k <= a.Count(); ++k) {
        const TZanRec& z = a[k];
        EXPECT_EQ(x.OfGr(z.Gr), y.OfGr(z.Gr)) << k;
        EXPECT_EQ(x.OfPrep(z.Prep), y.OfPrep(z.Prep)) << k;
        EXPECT_EQ(x.OfAud(z.Aud), y.OfAud(z.Aud)) << k;
        EXPECT_EQ(x.OfSubject(z.Gr, z.Pred), y.OfSubject(z.Gr, z.Pred)) << k;
        EXPECT_EQ(x.OfPotok(z.Potok, z.Num), y.OfPotok(z.Potok, z.Num)) << k;
        EXPECT_EQ(x.OfKey(z), y.OfKey(z)) << k;
        for (int ned = -1; ned <= MaxNed + 1; ++ned) {
            EXPECT_EQ(x.GrWeek(z.Gr, ned), y.GrWeek(z.Gr, ned));
            // Both start from the same value, so if just one index writes its hours the difference
            // shows, even when the returned flags agree.
            int hx = -1, hy = -1;
            EXPECT_EQ(x.GrWeekHours(z.Gr, ned, hx), y.GrWeekHours(z.Gr, ned, hy));
            EXPECT_EQ(hx, hy);
            for (int day = -1; day <= 8; ++day) {
                EXPECT_EQ(x.GrDay(z.Gr, ned, day), y.GrDay(z.Gr, ned, day));
                EXPECT_EQ(x.PrepDay(z.Prep, ned, day), y.PrepDay(z.Prep, ned, day));
                EXPECT_EQ(x.AudDay(z.Aud, ned, day), y.AudDay(z.Aud, ned, day));
                EXPECT_EQ(x.GrDayHours(z.Gr, ned, day, hx), y.GrDayHours(z.Gr, ned, day, hy));
                EXPECT_EQ(hx, hy);
            }
        }
        const TZanIndex::TSubjectLessons *sx = x.Subject(z.Gr, z.Pred),
                                         *sy = y.Subject(z.Gr, z.Pred);
        // Lesson k itself belongs to this subject, so both indexes must know it; the assertion
        // also protects the pointer uses below.
        ASSERT_TRUE(sx && sy);
        // Found among the group's own subjects, the same subject.
        EXPECT_EQ(x.Subject(x.GrId(z.Gr), z.Gr, z.Pred), sx) << k;
        EXPECT_EQ(y.Subject(y.GrId(z.Gr), z.Gr, z.Pred), sy) << k;
        EXPECT_EQ(sx->Pg1, sy->Pg1);
        for (int pg = 0; pg <= MaxSubgroups; ++pg) {
            // Equal sizes are asserted before the loop, because n runs over the first table and is
            // used on the second as well.
            ASSERT_EQ(sx->ByNum[pg].size(), sy->ByNum[pg].size());
            for (size_t n = 0; n < sx->ByNum[pg].size(); ++n) {
                const TZanIndex::TPositions *px = sx->ByNum[pg][n], *py = sy->ByNum[pg][n];
                // A number without lessons may be a null pointer, but then it must be null in
                // both; only after this is it enough to test one of them.
                ASSERT_EQ(px == nullptr, py == nullptr) << k << " " << pg << " " << n;
                if (px) {
                    EXPECT_EQ(*px, *py);
                }
            }
        }
        // The flags are asked for only where the time has them and the name is indexed; other
        // lessons are left out of this comparison.
        if (TZanIndex::HasClashFlags(z.Time)) {
            if (TZanIndex::Indexed(z.Prep)) {
                EXPECT_EQ(x.PrepClash(k), y.PrepClash(k)) << k;
            }
            if (TZanIndex::Indexed(z.Aud)) {
                EXPECT_EQ(x.AudClash(k), y.AudClash(k)) << k;
            }
        }
    }
}

// The hour masks of the index against a count of the list: for every lesson
// and each hour around its start, whether some lesson of its group, teacher
// and room covers the hour, where the index answers.
void ExpectTrueMasks(const TZanList& list) {
    const TZanIndex& x = list.Index();
    for (int k = 1; k <= list.Count(); ++k) {
        const TZanRec& z = list[k];
        if (!z.Time.Defined())
            continue;
        // Covers one hour before the start to two after it: a lesson at hour 3 is checked at 2, 3,
        // 4 and 5, so both edges of a short lesson are seen.
        for (int h = z.Time.Hour - 1; h <= z.Time.Hour + 2; ++h) {
            const TTimePos at{z.Time.Ned, z.Time.Day, h};
            bool gr = false, prep = false, aud = false;
            // Lesson k is counted too, so its own hours are covered even when nothing else stands
            // there.
            for (int j = 1; j <= list.Count(); ++j) {
                const TZanRec& o = list[j];
                const bool covers = ZanCovers(o, at);
                gr = gr || (covers && o.Gr == z.Gr);
                prep = prep || (covers && o.Prep == z.Prep);
                aud = aud || (covers && o.Aud == z.Aud);
            }
            // Shared by the three calls below. It is read only after a call has returned true,
            // which means that the index could answer for that cell.
            bool covered = false;
            if (!z.Gr.Empty() && x.GrCovered(x.GrId(z.Gr), at, covered)) {
                EXPECT_EQ(covered, gr) << k << " " << h;
            }
            if (!z.Prep.Empty() && x.PrepCovered(x.PrepId(z.Prep), at, covered)) {
                EXPECT_EQ(covered, prep) << k << " " << h;
            }
            if (!z.Aud.Empty() && x.AudCovered(x.AudId(z.Aud), at, covered)) {
                EXPECT_EQ(covered, aud) << k << " " << h;
            }
        }
    }
}

// The lessons of a generated crowded schedule with duplicate keys, keys
// outside the series, empty names and times outside the week and day ranges
// mixed in.
std::vector<TZanRec> MixedLessons() {
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, Crowded(9));
    std::vector<TZanRec> lessons;
    for (int k = 1; k <= ras->ZanCount(); ++k)
        lessons.push_back(ras->Zan[k]);
    // Duplicate keys, keys outside the series, empty names, times outside the
    // week and day ranges.
    std::mt19937 rng(3);
    // n is fixed before the first insertion, so the growing list does not lengthen the loop. The
    // step of 7 takes i % 5 through 0, 2, 4, 1, 3 and round again, so the kinds of odd lesson are
    // evenly mixed.
    for (size_t i = 0, n = lessons.size(); i < n; i += 7) {
        // Must be a copy: the insertion below can move the vector's storage, and the original has
        // to stay as it is for its key to occur twice.
        TZanRec z = lessons[rng() % n];
        switch (i % 5) {
        case 0:
            // Gives either 0 or one more than MaxSeriesNum, just outside the series at both ends.
            z.Num = static_cast<int>(rng() % 2) * (TZanIndex::MaxSeriesNum + 1);
            break;
        case 1:
            z.Pg = MaxSubgroups + 1;
            break;
        case 2:
            z.Prep = "";
            z.Aud = "";
            break;
        case 3:
            z.Time = TTimePos{MaxNed + 1, 2, 1};
            break;
        default:
            z.Time = TTimePos{1, 9, 1};
        }
        // Goes to a random place rather than the end, so odd lessons are spread among the ordinary
        // ones and duplicates can come before their originals.
        lessons.insert(lessons.begin() + static_cast<long>(rng() % lessons.size()), z);
    }
    return lessons;
}

} // namespace

TEST(OccupancyDiff, RebuildEqualsAppendingOneByOne) {
    std::vector<TZanRec> lessons = MixedLessons();
    TZanList rebuilt(static_cast<int>(lessons.size())), grown(static_cast<int>(lessons.size()));
    rebuilt.Assign(lessons);
    for (const TZanRec& z : lessons)
        grown.Append(z);
    ExpectSameIndex(rebuilt, grown);
    // A second rebuild over the first one, as loading another file does.
    std::reverse(lessons.begin(), lessons.end());
    rebuilt.Assign(lessons);
    // Emptying and refilling the list also tests that Clear leaves nothing of the earlier lessons
    // in the index.
    grown.Clear();
    for (const TZanRec& z : lessons)
        grown.Append(z);
    ExpectSameIndex(rebuilt, grown);
}

// A batch of changes, most of them releasing a lesson (some of those also
// leaving its room), the others moving, renaming or renumbering one, leaves
// the same index as the changes one by one, and the hour masks asked for
// before the batch are counted again where it changed them.
TEST(OccupancyDiff, ABatchOfChangesEqualsChangingOneByOne) {
    const std::vector<TZanRec> lessons = MixedLessons();
    const int n = static_cast<int>(lessons.size());
    TZanList batch(n), single(n);
    for (const TZanRec& z : lessons) {
        batch.Append(z);
        single.Append(z);
    }
    ExpectTrueMasks(batch);
    std::mt19937 rng(5);
    std::vector<int> ks;
    std::vector<TZanRec> recs;
    for (int k = 1; k <= n; ++k) {
        // About a quarter of the lessons are left alone, so the batch has to keep unchanged
        // entries right between changed ones.
        if (rng() % 4 == 0)
            continue;
        TZanRec z = batch[k];
        switch (rng() % 8) {
        case 0:
            // Few weeks, one day and four starting hours bring the moved lessons close together,
            // so that they clash and their hour masks overlap.
            z.Time = TTimePos{1 + static_cast<int>(rng() % 3), 2, 1 + static_cast<int>(rng() % 4)};
            break;
        case 1:
            // Takes the teacher of a random lesson while releasing this one, so the entry changes
            // its name and its time in a single step.
            z.Prep = batch[1 + static_cast<int>(rng() % static_cast<unsigned>(n))].Prep;
            z.Time = UndefinedTime;
            break;
        case 2:
            // Raising the number moves the lesson within its series, possibly onto a number
            // already taken or past the end.
            z.Num += 1;
            z.Time = UndefinedTime;
            break;
        case 3:
            z.Time = UndefinedTime;
            break;
        // Reached for 4 to 7, half of the changed lessons: the time and the room are both given
        // up.
        default:
            z.Time = UndefinedTime;
            z.Aud.Clear();
        }
        // Positions and records are parallel lists. Each position appears once, in rising order,
        // so no change in the batch overrides another.
        ks.push_back(k);
        recs.push_back(z);
    }
    batch.SetMany(ks, recs);
    // Applies the same changes in the same order, each updating the index by itself.
    for (size_t i = 0; i < ks.size(); ++i)
        single.Set(ks[i], recs[i]);
    ExpectSameIndex(batch, single);
    ExpectTrueMasks(batch);
}

TEST(OccupancyDiff, CrowdedSmallSchedules) {
    // The generator gets seeds 1 to 3 and the edits 101, 202 and 303, so each schedule has its own
    // sequence and a failure can be repeated.
    for (uint32_t seed = 1; seed <= 3; ++seed)
        RunEdits(Crowded(seed), seed * 101, 1000);
}

TEST(OccupancyDiff, MediumSchedule) {
    // Fewer edits than for the crowded schedules, on an instance built from the medium options.
    RunEdits(Wider(5), 77, 600);
}
