#include "model/RasEdit.h"

#include "model/Raspisaniy.h"

#include <set>
#include <utility>

TRasEdit::TRasEdit(TRaspisaniy& ras, const std::string& name) : Ras(ras) {
    Open(name, RcNone, false);
}

TRasEdit::TRasEdit(TRaspisaniy& ras, const std::string& name, unsigned kinds) : Ras(ras) {
    Open(name, kinds, true);
}

void TRasEdit::Open(const std::string& name, unsigned kinds, bool declared) {
    try {
        Ras.BeginEdit(name, kinds, declared);
    } catch (...) {
        // No memory for the step: the scope never opened, and the history
        // cannot be trusted with what follows.
        Ras.EndEdit();
        Ras.History.Clear();
        throw;
    }
}

TRasEdit::~TRasEdit() {
    Ras.EndEdit();
}

namespace {

// A step that names more lessons than this reports "many" instead of names.
constexpr size_t NamedLessonLimit = 64;

void AddLessonNames(const TZanJournal& j, TRasChange& ch, std::set<std::string> (&seen)[3]) {
    if (j.LessonCount() > NamedLessonLimit) {
        ch.ManyLessons = true;
        return;
    }
    j.ForEachLesson(
        [&](const TZanRec& z) {
            std::vector<std::string>* out[3] = {&ch.Groups, &ch.Teachers, &ch.Rooms};
            const std::string names[3] = {z.Gr.Str(), z.Prep.Str(), z.Aud.Str()};
            for (int i = 0; i < 3; ++i)
                if (!names[i].empty() && seen[i].insert(names[i]).second)
                    out[i]->push_back(names[i]);
        },
        NamedLessonLimit);
}

} // namespace

TRasChange StepChange(const TUndoStep& step, TRasChangeCause cause) {
    TRasChange ch;
    ch.Kinds = step.Kinds;
    ch.Cause = cause;
    ch.Name = step.Name;
    std::set<std::string> seen[3];
    AddLessonNames(step.Zan, ch, seen);
    AddLessonNames(step.DopZan, ch, seen);
    if (ch.ManyLessons) {
        ch.Groups.clear();
        ch.Teachers.clear();
        ch.Rooms.clear();
    }
    return ch;
}

void TRaspisaniy::BeginEdit(const std::string& name, unsigned kinds, bool declared) {
    if (EditDepth++ == 0) {
        OpenStep = std::make_unique<TUndoStep>();
        OpenStep->Name = name;
        OpenKinds = RcNone;
        OpenDocument = false;
        OpenInStep = HistoryInStep();
        OpenRecorded = UndoOn;
        if (OpenRecorded) {
            Zan.SetJournal(&OpenStep->Zan);
            DopZan.SetJournal(&OpenStep->DopZan);
        }
    }
    // A scope that does not say what it changes may change anything.
    if (!declared)
        NoteDataChange(RcNone);
    if (kinds & RcDocument) {
        // What the step did before is replaced with everything else.
        OpenDocument = true;
        OpenKinds |= RcDocument;
        Zan.SetJournal(nullptr);
        DopZan.SetJournal(nullptr);
        OpenStep->Data.reset();
    } else if (kinds & RcData) {
        NoteDataChange(kinds & RcData);
    }
}

void TRaspisaniy::NoteDataChange(unsigned kinds) {
    if (EditDepth == 0) {
        // A change outside every step cannot be undone, nor can the steps
        // before it any more.
        History.Clear();
        return;
    }
    OpenKinds |= kinds;
    if (OpenDocument || !OpenRecorded || OpenStep->Data)
        return;
    OpenStep->Data = std::make_unique<TRasData>(CompactCopy(*this));
}

void TRaspisaniy::RebuildGrid() {
    if (Editing()) {
        OpenKinds |= RcView;
        return;
    }
    TRasChange ch;
    ch.Kinds = RcView;
    Notify(ch);
}

void TRaspisaniy::SetUndoEnabled(bool on) {
    UndoOn = on;
    if (!on)
        History.Clear();
}

bool TRaspisaniy::HistoryInStep() const {
    return Zan.Version() == StepZanVersion && DopZan.Version() == StepDopVersion;
}

void TRaspisaniy::MarkHistoryInStep() {
    StepZanVersion = Zan.Version();
    StepDopVersion = DopZan.Version();
}

void TRaspisaniy::Notify(const TRasChange& change) noexcept {
    try {
        Host->Changed(change);
    } catch (...) {
        // The host shows its own errors; a report must never undo a step.
    }
}

void TRaspisaniy::EndEdit() noexcept {
    if (--EditDepth > 0)
        return;
    Zan.SetJournal(nullptr);
    DopZan.SetJournal(nullptr);
    std::unique_ptr<TUndoStep> step = std::move(OpenStep);
    if (!step)
        return; // the scope failed to open
    TRasChange ch;
    if (!OpenRecorded && !OpenDocument) {
        // Nothing was recorded: the report says what may have changed.
        ch.Kinds = RcLessons | OpenKinds;
        ch.Name = step->Name;
        ch.ManyLessons = true;
        MarkHistoryInStep();
        Notify(ch);
        return;
    }
    if (OpenDocument) {
        History.Clear();
        MarkHistoryInStep();
        ch.Kinds = RcDocument | RcLessons | RcData | (OpenKinds & RcView);
        ch.Cause = TRasChangeCause::Load;
        Notify(ch);
        return;
    }
    try {
        if (step->Data && SameContent(*step->Data, *this))
            step->Data.reset();
        for (TZanJournal* j : {&step->Zan, &step->DopZan})
            if (j->OnlySets())
                j->Compact();
        const bool lessons = !step->Zan.Empty() || !step->DopZan.Empty();
        if (!lessons && !step->Data) {
            // Nothing to undo: no step, and the undone steps stay.
            if (!OpenInStep)
                History.Clear();
            MarkHistoryInStep();
            if (OpenKinds & RcView) {
                ch.Kinds = RcView;
                Notify(ch);
            }
            return;
        }
        const unsigned data = OpenKinds & RcData;
        step->Kinds = (lessons ? unsigned(RcLessons) : 0u) |
                      (step->Data ? (data ? data : unsigned(RcData)) : 0u);
        ch = StepChange(*step, TRasChangeCause::Edit);
        ch.Kinds |= OpenKinds & RcView;
        if (!OpenInStep)
            History.Clear();
        History.Push(std::move(step));
    } catch (...) {
        // Out of memory for the step: the history cannot take it back.
        History.Clear();
        ch.Kinds |= RcLessons | RcData;
    }
    MarkHistoryInStep();
    Notify(ch);
}
