#pragma once
// TRaspisaniy: the schedule document. It holds the hour grid, the reference
// lists, the curricula, the lessons with their placement, the possible-rooms
// list, the lesson buffer and a few view and editing settings. Texts inside it
// are code page 1251 (see Cp1251.h); lists are 1-based arrays with counts.
//
// The engine and the load computations are functions in their own folders that
// take the document; this class never includes them. Everything the document
// needs from a user interface goes through its host (RaspHost.h).

#include "model/FileStamp.h"
#include "model/RasChange.h"
#include "model/RasData.h"
#include "model/RaspHost.h"
#include "model/Records.h"
#include "model/UndoHistory.h"
#include "model/ZanList.h"

#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

//
// Everything the schedule file holds besides the two lesson lists is the value
// TRasData (RasData.h), which this class derives from. Every change runs inside
// an edit scope (RasEdit.h): the outermost scope makes one undo step and
// reports it to the host once (RasChange.h).

class TPosAudIndex;
class TRasEdit;

// The curriculum editor's tables of the subject it edits: one row per lesson
// number (1-based, the counts say how many are in use), the main lessons in
// UpZan and the additional ones in UpDop. The editor owns them; the document
// loads them from its lessons and writes them back (UpTables.cpp).
struct TUpTables {
    int UpZanCount = 0;
    TUpRows UpZan;
    int UpDopCount = 0;
    TUpRows UpDop;
};

class TRaspisaniy : public TRasData {
public:
    TRaspisaniy();
    TRaspisaniy(const TRaspisaniy&) = delete;
    TRaspisaniy& operator=(const TRaspisaniy&) = delete;

    // ---- host ----------------------------------------------------------------
    void SetHost(TRaspHost* host) { Host = host ? host : &DefaultHost; }
    TRaspHost& GetHost() { return *Host; }

    // ---- data (the rest is TRasData) -----------------------------------------
    std::string Version = "16";
    std::string FileName; // full path, UTF-8 (a file-system path, not a model text)
    // The header version of the schedule file last loaded: 0 for the older
    // header, else the number its second line gives; -1 before any load.
    int LoadedVersion = -1;
    // The file as the last load or save left it.
    TFileStamp DiskStamp;

    TZanList Zan{MaxZan};
    TZanList DopZan{MaxDopZan};
    int ZanCount() const { return Zan.Count(); }
    int DopZanCount() const { return DopZan.Count(); }

    TZanRec BufZan;
    bool ShowDetails = false;
    TTimePos NoTime = UndefinedTime;
    int DefHours = 1;
    double NagrDate = 0;
    bool PlusPg = true;
    bool PlusPgAuto = true;

    // The occupancy queries answer by scanning the whole lesson list instead of
    // the store's indexes (differential tests and benchmark baselines).
    bool PlainScan = false;
    // The order check and the optimizer's walk read a subject's lessons number
    // by number instead of the store's tree of their starts (differential
    // tests and benchmark baselines).
    bool WalkSeries = false;
    // The possible-room index of a running optimization (engine/PosAudIndex.h).
    // The list itself is written directly in many places, so no index of it is
    // kept up to date; a run installs one only while nothing else changes the
    // list, and removes it when it ends. Null otherwise.
    const TPosAudIndex* PosAudIdx = nullptr;
    // The pseudo-random source of the room choice; seed it for reproducible runs.
    std::mt19937 Rng{20010901u};

    // ---- creation --------------------------------------------------------------
    void InitRas();
    void NewRas(bool typical);
    // The folder a new schedule's file is named in. The program tells it (the
    // core does not look for its own executable): the desktop program passes
    // its own folder, or the user's documents folder when its own cannot take
    // a file. Until told, the working folder.
    void SetProgramDir(std::filesystem::path dir) { ProgramFolder = std::move(dir); }
    const std::filesystem::path& ProgramDir() const { return ProgramFolder; }
    // The file of a new schedule: MakeCode("Вар") + ".rsp" in that folder
    // (UTF-8, like FileName).
    std::string NewFileName() const;
    void ClearBuf();
    void PutBuf(const TZanRec& z) { BufZan = z; }
    void SetViewMode(int mode);
    // The grid must be rebuilt although no content changed (the view): told
    // to the host at once, or with the step of the open scope.
    void RebuildGrid();

    // ---- edit steps and undo (RasEdit.cpp, RasUndo.cpp) ------------------------
    // Whether an edit scope is open.
    bool Editing() const { return EditDepth > 0; }
    // Reference data of the given kinds (RcLists, RcHourGrid, RcCurricula) is
    // about to change: the open step keeps a copy of it first. Every write of
    // reference data is preceded by this (the operations do it themselves).
    void NoteDataChange(unsigned kinds);
    TUndoHistory& UndoHistory() { return History; }
    const TUndoHistory& UndoHistory() const { return History; }
    bool CanUndo() const { return History.CanUndo(); }
    bool CanRedo() const { return History.CanRedo(); }
    // The Russian names of the steps an undo and a redo would take back or
    // make again (UTF-8), empty when there is none.
    std::string UndoName() const { return History.UndoName(); }
    std::string RedoName() const { return History.RedoName(); }
    // Take back the last step, or make the last undone step again; nothing
    // when there is none. Refused while a scope is open.
    void Undo();
    void Redo();
    // Without the history the steps are reported but not recorded (a run of
    // the command-line tool, or the baseline of a benchmark); switching it
    // off forgets the steps recorded so far.
    void SetUndoEnabled(bool on);
    bool UndoEnabled() const { return UndoOn; }

    // ---- lookups (index 1..Count, or -1) -------------------------------------
    int FindGr(std::string_view name) const;
    int FindAud(std::string_view kodAud) const;
    int FindPrep(std::string_view kod) const;
    int FindKat(std::string_view name) const;
    int FindPotok(std::string_view name) const;
    int FindTypeZan(std::string_view alias) const;
    int FindTypeZanByName(std::string_view name) const;
    int FindPred(const TPredRec& p) const;
    int FindZan(const TZanRec& z) const { return Zan.Find(z); }
    int FindDopZan(const TZanRec& z) const { return DopZan.Find(z); }
    int FindPosAud(const TPosAudRec& p) const;

    // Copy of lesson k into z when 1 <= k <= count; otherwise z is left unchanged.
    bool GetZan(int k, TZanRec& z) const;

    // ---- display values (empty when not found) --------------------------------
    std::string PrepFIO(std::string_view kod) const;
    std::string PrepAlias(std::string_view kod) const;
    std::string PredName(std::string_view gr, std::string_view kod) const;
    std::string PredAlias(std::string_view gr, std::string_view kod) const;
    std::string TypeZanName(std::string_view alias) const;
    std::string TypeZanAlias(std::string_view name) const;
    std::string GrSuzName(std::string_view name) const;
    std::string PotokPrep(std::string_view name) const;
    TAudRec GetAud(std::string_view kodAud) const;
    void SetCurPrep(std::string_view kod);

    // ---- lesson lists ----------------------------------------------------------
    void AddZan(const TZanRec& z);
    void SetZan(const TZanRec& z);
    void DelZan(const TZanRec& z);
    void AddDopZan(const TZanRec& z);
    void SetDopZan(const TZanRec& z);
    void DelDopZan(const TZanRec& z);
    // The lesson itself, then every main lesson of another group with the same
    // stream and number, in list order (at most 50); empty without a stream.
    std::vector<TZanRec> PotokZanList(const TZanRec& z) const;

    // ---- possible rooms used by the deletions --------------------------------
    void DelPosAudOfZan(const TZanRec& z);
    void DelPosAudOfAud(std::string_view kodAud);
    void DelPosAudOfOwner(std::string_view name);

    // ---- sorting (case-sensitive Russian alphabetical order) ------------------
    void SortGr();
    void SortAud();
    void SortPrep();
    void SortKat();

    // ---- hour grid totals ------------------------------------------------------
    void RecalcSetka();

    // ---- the schedule file -----------------------------------------------------
    // Writes the document to FileName. Throws ERasError when the file cannot be
    // written; the previous file then stays as it was. version 0 writes a
    // schedule without constraints in version 16, one with them in 17; an
    // explicit 16 leaves the constraints out and warns through the host.
    void SaveRas(int version = 0);
    // Replaces the document by the file at path (UTF-8), after offering to save
    // a schedule that has lessons (unless the caller has done so already). On
    // any error the document stays as it was, apart from the emptied buffer.
    void LoadRas(const std::string& path, bool offerSave = true);
    // Whether FileName was written by someone else since this document loaded
    // or saved it (FileStamp.h); false for a file it has not read or written.
    bool FileChangedOnDisk() const;

    // ---- hour grid operations (HourGrid.cpp) ---------------------------------
    void AddNed(const TNedRec& week);
    void EditNed(const TNedRec& week, int number);
    void DelNed();
    void SetStartDate(double date);
    // The position a grid row shows: (week, day, 0) for a day's header row,
    // (week, day, hour) for an hour row, NoTime outside the grid.
    TTimePos RowToTime(int row) const;
    // The next hour of the grid after pos; NoTime after the last one.
    TTimePos NextTime(const TTimePos& pos) const;

    // ---- reference lists and curricula ---------------------------------------
    // Every operation checks before it changes anything, keeps its list sorted
    // where the list is sorted, cascades to the lessons and possible rooms that
    // name the changed record and ends with the grid-rebuild notification.
    // Destructive ones ask the host first; a Cancel raises the cancellation.

    // ---- rooms (RefAud.cpp) ----------------------------------------------------
    void AddAud(const TAudRec& room);
    void EditAud(const TAudRec& room);
    void DelAud(std::string_view kodAud);

    // ---- groups (RefGroups.cpp) ------------------------------------------------
    void AddGr(const TGrRec& group);
    // As AddGr, but an existing group is left as it is without an error.
    void AddGrQuiet(const TGrRec& group);
    void DelGr(std::string_view name);
    // Deletes the group's main lessons (with the room lists of its group
    // lessons) and its additional lessons.
    void DelGrZan(std::string_view name);
    // Replaces every lesson of an existing group by the given ones, unplaced.
    // At the lesson capacity the adding stops part-way.
    void SetGrZan(std::string_view name, const std::vector<TZanRec>& lessons);
    void ImportGr(const TGrRec& group, const std::vector<TZanRec>& lessons);

    // ---- teachers, categories, lesson types (RefPrep.cpp, RefKatTypes.cpp) ---
    void SetPrepRec(const TPrepRec& teacher);
    void DelPrep(std::string_view kod);
    void SetKatList(const std::vector<std::string>& names);
    void SetTypeZanList(std::string_view defAlias, const std::vector<TTypeZanRec>& types);

    // ---- streams (RefPotok.cpp) ------------------------------------------------
    void AddPotok(const TPotokRec& stream);
    // Stores the stream record of that name; every lesson of the stream, in
    // both lists, takes its teacher.
    void EditPotokRec(const TPotokRec& stream);
    // Every lesson of the stream name, in both lists, takes the stream's
    // teacher (empty when no stream has that name). A stream lesson is taught
    // by the stream's teacher in every group; the operations that change a
    // stream's teacher or a lesson's stream call this inside their step.
    void GiveStreamTeacher(const TStr<10>& name);
    void DelPotok(std::string_view name);
    void ClearPotok();

    // ---- possible rooms (RefPosAud.cpp) ----------------------------------------
    // A key is an entry's (Owner, Pred, Num); its Aud is not looked at.
    void AddPosAud(const TPosAudRec& entry);
    void DelPosAud(const TPosAudRec& entry);
    void DelPosAudOfKey(const TPosAudRec& key);
    // The key's rooms in priority order, at most 100, each room once.
    TAudCodeList PosAudList(const TPosAudRec& key) const;
    // Replaces the key's rooms; at the list's capacity the adding stops part-way.
    void SetPosAudList(const TPosAudRec& key, const TAudCodeList& rooms);

    // ---- subjects (Curriculum.cpp) -------------------------------------------
    void AddPred(const TPredRec& subject);
    void EditPred(const TPredRec& subject);
    void DelPred(const TPredRec& subject);
    // Appends template.Num lessons of template.Pg subgroups each, by number
    // and within a number by subgroup. Stops part-way at the lesson capacity.
    void MakePredZan(const TZanRec& lessonTemplate);
    void DelPredZan(const TPredRec& subject);
    void DelPredDopZan(const TPredRec& subject);
    TGrUpSum GrUpSum(std::string_view name) const;
    // Copies the curriculum of fromName (lessons with their placement,
    // additional lessons, subjects, possible rooms) to newName.
    void CopyGrUp(std::string_view newName, std::string_view fromName);

    // ---- curriculum editor tables (UpTables.cpp) -------------------------------
    // Load the subject's lessons into the tables (every row; the counts are
    // the caller's).
    void ZanToUp(const TPredRec& subject, TUpTables& up) const;
    void DopToUp(const TPredRec& subject, TUpTables& up) const;
    // Write the tables back as the subject's lessons; stop part-way at the
    // lesson capacities. The additional rows' subgroup counts are normalised
    // on the way (a stream row or one without valid subgroups has one).
    void UpToZan(const TPredRec& subject, const TUpTables& up);
    void UpDopToZan(const TPredRec& subject, TUpTables& up);
    // Append a copy of row a (or an empty row); return the new count, or a
    // when the lesson list or the table is full.
    int AddUpZan(TUpTables& up, int a) const;
    int AddUpDop(TUpTables& up, int a) const;
    static int DelUpZan(TUpTables& up, int i);
    static int DelUpDop(TUpTables& up, int i);
    // mode 0: nothing; 1: row i := row; -1: every row takes the row's type,
    // stream, rooms, subgroups and teachers, then row i := row.
    static void SetUpZan(TUpTables& up, int i, const TUpRow& row, int mode);
    static void SetUpDop(TUpTables& up, int i, const TUpRow& row, int mode);

    // Runs a probe that takes lessons out of the lists and puts them back
    // exactly as they were (a placement check of a lesson at its own position
    // or elsewhere): the undo history stays in step with the lists when it was
    // before. Answers what the probe answers.
    template <class F> auto Probe(F&& probe) -> decltype(probe()) {
        const bool inStep = HistoryInStep();
        if constexpr (std::is_void_v<decltype(probe())>) {
            probe();
            if (inStep)
                MarkHistoryInStep();
        } else {
            auto result = probe();
            if (inStep)
                MarkHistoryInStep();
            return result;
        }
    }

private:
    std::filesystem::path ProgramFolder;

    friend class TRasEdit;
    // The state of the open scopes (RasEdit.cpp).
    void BeginEdit(const std::string& name, unsigned kinds, bool declared);
    void EndEdit() noexcept;
    void Notify(const TRasChange& change) noexcept;
    // The lesson lists are as the history's last step, undo or redo left them.
    bool HistoryInStep() const;
    void MarkHistoryInStep();

    int EditDepth = 0;
    std::unique_ptr<TUndoStep> OpenStep;
    unsigned OpenKinds = RcNone; // declared and noted kinds of the open step
    bool OpenDocument = false;   // the open step replaces the whole document
    bool OpenInStep = true;      // the history matched the lists when it opened
    bool OpenRecorded = true;    // the open step is recorded
    bool UndoOn = true;
    TUndoHistory History;
    unsigned long long StepZanVersion = 0, StepDopVersion = 0;

    // Removes every possible-room entry for which the predicate holds, in one pass.
    template <class Drop> void RemovePosAudIf(Drop drop);

    TRaspHost DefaultHost;
    TRaspHost* Host = &DefaultHost;
};
