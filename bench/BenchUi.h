#pragma once
// What the dialog benchmarks share: a dialogs object that never asks, the
// application object they need, and the long subject that fills a dialog's
// tables at full capacity.

#include "Generator.h"
#include "model/Raspisaniy.h"
#include "ui/main/Dialogs.h"

#include <QApplication>

#include <memory>
#include <optional>

// The dialogs object of a benchmark: nothing is ever asked.
class TSilentDialogs : public TDialogs {
public:
    void Error(const QString&) override {}
    bool ConfirmOkCancel(const QString&) override { return false; }
    TAnswer AskYesNoCancel(const QString&) override { return TAnswer::Cancel; }
    std::optional<QString> OpenFileName(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> SaveFileName(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    int Exec(QDialog&) override { return 0; }
    void OpenHelp(const QUrl&) override {}
};

// The application object of the benchmark named name, off screen unless the
// platform is set; name must live as long as the program.
inline std::unique_ptr<QApplication> MakeApp(char* name) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// The generator options of a schedule with room for the long subject.
inline TGenOptions LongSubjectOptions() {
    TGenOptions o = FullInstance();
    o.LessonsPerSubject = 400; // room for the long subject below
    return o;
}

// Gives the first subject MaxUpRows lesson numbers (two hours each, the main
// lesson type, the first teacher) in place of its lessons; returns the
// lesson made.
inline TZanRec MakeLongSubject(TRaspisaniy& ras) {
    const TPredRec p = ras.Pred[1];
    ras.DelPredZan(p);
    TZanRec t;
    t.Gr = p.Gr;
    t.Pred = p.Kod;
    t.Num = MaxUpRows;
    t.Pg = 1;
    t.Hours = 2;
    t.TZ = ras.DefTZ.Alias;
    t.Prep = ras.Prep[1].Kod;
    ras.MakePredZan(t);
    return t;
}
