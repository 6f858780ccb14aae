#pragma once
// Small schedules built in code for the optimizer, move and buffer tests.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

#include <memory>
#include <string>

namespace optimfix {

// One week; Monday and Tuesday with `hours` working hours each (teaching
// limits as large as the hours), the other days free. The week limit is the
// sum of the days.
inline std::unique_ptr<TRaspisaniy> MakeRas(int hours = 4, int weeks = 1) {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(false);
    ras->NedCount = weeks;
    for (int w = 1; w <= weeks; ++w) {
        TNedRec& n = ras->Ned[w];
        n = TNedRec{};
        for (int d = 1; d <= 2; ++d)
            n.Days[d] = TDayRec{hours, hours, 0};
        n.AH = 2 * hours;
    }
    ras->RecalcSetka();
    return ras;
}

inline void AddGr(TRaspisaniy& ras, const std::string& name) {
    ras.Gr[++ras.GrCount].Name = Cp(name);
}

inline void AddPrep(TRaspisaniy& ras, const std::string& kod, const std::string& fam = "Иванов") {
    TPrepRec& p = ras.Prep[++ras.PrepCount];
    p.Kod = Cp(kod);
    p.Fam = Cp(fam);
    p.Imya = Cp("Иван");
    p.Otch = Cp("Ильич");
}

inline void AddAud(TRaspisaniy& ras, const std::string& kod,
                   const std::string& name = "Лекционная") {
    TAudRec& a = ras.Aud[++ras.AudCount];
    a.KodAud = Cp(kod);
    a.Name = Cp(name);
}

inline void AddPotok(TRaspisaniy& ras, const std::string& name, const std::string& prep) {
    TPotokRec& p = ras.Potok[++ras.PotokCount];
    p.Name = Cp(name);
    p.Alias = Cp(name).substr(0, 5);
    p.Prep = Cp(prep);
}

inline void AddPosAud(TRaspisaniy& ras, const std::string& owner, const std::string& pred, int num,
                      const std::string& aud) {
    TPosAudRec& e = ras.PosAud[++ras.PosAudCount];
    e.Owner = Cp(owner);
    e.Pred = Cp(pred);
    e.Num = num;
    e.Aud = Cp(aud);
}

inline TZanRec Lesson(const std::string& gr, const std::string& pred, int num = 1, int pg = 1,
                      const std::string& prep = "", const std::string& potok = "", int hours = 1,
                      TTimePos time = UndefinedTime, bool fix = false,
                      const std::string& aud = "") {
    TZanRec z;
    z.Gr = Cp(gr);
    z.Pred = Cp(pred);
    z.Num = num;
    z.Pg = pg;
    z.Hours = hours;
    z.TZ = Cp("Зан");
    z.Prep = Cp(prep);
    z.Potok = Cp(potok);
    z.Time = time;
    z.Fix = fix;
    z.Aud = Cp(aud);
    return z;
}

// Stores the lesson with its time, room and fixed mark (appending it).
template <class... A> TZanRec Put(TRaspisaniy& ras, const A&... a) {
    const TZanRec z = Lesson(a...);
    ras.SetZan(z);
    return z;
}

// The stored lesson with the key of z.
inline TZanRec Stored(const TRaspisaniy& ras, const TZanRec& z) {
    const int k = ras.FindZan(z);
    return k > 0 ? ras.Zan[k] : TZanRec{};
}

inline TTimePos At(int ned, int day, int hour) {
    return TTimePos{ned, day, hour};
}

} // namespace optimfix
