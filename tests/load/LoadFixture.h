#pragma once
// A schedule for the load tests made with the shared builder: a new document
// of the given type and number of weeks; the tests add teachers, streams and
// subjects through B and append lessons to the store as given.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/RasBuilder.h"

#include <memory>
#include <string>

class TLoadFixture {
public:
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TRasBuilder B{*Ras};

    explicit TLoadFixture(bool typical = false, int weeks = 1) { B.New(typical).RepeatWeek(weeks); }

    // Appends the lesson; returns its position in its list.
    int Zan(const TLesson& l) {
        B.Append(l);
        return Ras->ZanCount();
    }
    int Dop(const TLesson& l) {
        B.AppendDop(l);
        return Ras->DopZanCount();
    }

    int Type(const std::string& alias) const { return Ras->FindTypeZan(Cp(alias)); }
    double Date(int week, int day) const { return Ras->Ned[week].Days[day].Date; }
};

// A lesson key for the assignment operations (hours and type left empty).
inline TZanRec Key(const std::string& gr, const std::string& pred, int num, int pg,
                   const std::string& prep = "", const std::string& aud = "") {
    TZanRec k = LessonKey(gr, pred, num, pg);
    k.Prep = Cp(prep);
    k.Aud = Cp(aud);
    return k;
}

inline std::string PrepOf(const TZanRec& z) {
    return U8(z.Prep);
}
