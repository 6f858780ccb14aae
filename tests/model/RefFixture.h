#pragma once
// Records and readers shared by the document tests: operation arguments
// built from UTF-8 texts, a raised error's message, list contents as texts.

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "support/RasBuilder.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reftest {

inline TGrRec Group(const char* utf8Name) {
    TGrRec g;
    g.Name = Cp(utf8Name);
    g.SuzName = Cp("Программирование");
    return g;
}

inline TZanRec Lesson(const char* gr, const char* pred, int num, int pg = 1) {
    return LessonRecord({.Gr = gr, .Pred = pred, .Num = num, .Pg = pg});
}

inline TPosAudRec Entry(const char* owner, const char* pred, int num, const char* aud) {
    TPosAudRec e;
    e.Owner = Cp(owner);
    e.Pred = Cp(pred);
    e.Num = num;
    e.Aud = Cp(aud);
    return e;
}

// The message of the ERasError f raises, or "<no error>".
inline std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const ERasError& e) {
        return e.what();
    }
    return "<no error>";
}

inline std::vector<std::string> Names(const TRaspisaniy& r) {
    std::vector<std::string> v;
    for (int i = 1; i <= r.GrCount; ++i)
        v.push_back(U8(r.Gr[i].Name));
    return v;
}

// Possible-room entries as "owner/pred/num/aud" in list order.
inline std::vector<std::string> Entries(const TRaspisaniy& r) {
    std::vector<std::string> v;
    for (int i = 1; i <= r.PosAudCount; ++i) {
        const TPosAudRec& e = r.PosAud[static_cast<size_t>(i)];
        v.push_back(U8(e.Owner) + "/" + U8(e.Pred) + "/" + std::to_string(e.Num) + "/" + U8(e.Aud));
    }
    return v;
}

// Main (or additional) lessons as "gr/pred/num/pg" in list order.
inline std::vector<std::string> Keys(const TZanList& list) {
    std::vector<std::string> v;
    for (int k = 1; k <= list.Count(); ++k) {
        const TZanRec& z = list[k];
        v.push_back(U8(z.Gr) + "/" + U8(z.Pred) + "/" + std::to_string(z.Num) + "/" +
                    std::to_string(z.Pg));
    }
    return v;
}

class Doc : public ::testing::Test {
protected:
    std::unique_ptr<TRaspisaniy> R = std::make_unique<TRaspisaniy>();
    TScriptedHost Host;
    void SetUp() override { R->SetHost(&Host); }
    void Confirm(bool ok) { Host.OkCancelAnswers.push_back(ok); }
    // Main lesson appended with every field as given (time, room, teacher...).
    void Put(const TZanRec& z) { R->SetZan(z); }
    void PutDop(const TZanRec& z) { R->SetDopZan(z); }
};

} // namespace reftest
