#pragma once
// Small schedules for the optimizer, move and buffer tests, made with the
// shared builder; the short positional helpers are this folder's shorthand.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/RasBuilder.h"

#include <memory>
#include <string>

namespace optimfix {

// One week; Monday and Tuesday with `hours` working hours each (teaching
// limits as large as the hours), the other days free. The week limit is the
// sum of the days.
inline std::unique_ptr<TRaspisaniy> MakeRas(int hours = 4, int weeks = 1) {
    auto ras = std::make_unique<TRaspisaniy>();
    TRasBuilder(*ras).New().Grid(weeks, 2, hours, hours, 2 * hours);
    return ras;
}

inline void AddGr(TRaspisaniy& ras, const std::string& name) {
    TRasBuilder(ras).Group({.Name = name});
}

inline void AddPrep(TRaspisaniy& ras, const std::string& kod, const std::string& fam = "Иванов") {
    TRasBuilder(ras).Teacher({.Kod = kod, .Fam = fam, .Imya = "Иван", .Otch = "Ильич"});
}

inline void AddAud(TRaspisaniy& ras, const std::string& kod,
                   const std::string& name = "Лекционная") {
    TRasBuilder(ras).Room({.Kod = kod, .Name = name});
}

// The stream's alias is the first five letters of its name.
inline void AddPotok(TRaspisaniy& ras, const std::string& name, const std::string& prep) {
    TRasBuilder(ras).Stream({.Name = name, .Alias = U8(Cp(name).substr(0, 5)), .Prep = prep});
}

inline void AddPosAud(TRaspisaniy& ras, const std::string& owner, const std::string& pred, int num,
                      const std::string& aud) {
    TRasBuilder(ras).PosAud(owner, pred, num, {aud});
}

// The engine's tests name a lesson's fields in this order.
inline TZanRec Lesson(const std::string& gr, const std::string& pred, int num = 1, int pg = 1,
                      const std::string& prep = "", const std::string& potok = "", int hours = 1,
                      TTimePos time = UndefinedTime, bool fix = false,
                      const std::string& aud = "") {
    return LessonRecord({.Gr = gr,
                         .Pred = pred,
                         .Num = num,
                         .Pg = pg,
                         .Prep = prep,
                         .Aud = aud,
                         .Time = time,
                         .Hours = hours,
                         .Potok = potok,
                         .Fix = fix});
}

// Stores the lesson with its time, room and fixed mark (appending it).
template <class... A> TZanRec Put(TRaspisaniy& ras, const A&... a) {
    const TZanRec z = Lesson(a...);
    ras.SetZan(z);
    return z;
}

// The stored lesson with the key of z.
inline TZanRec Stored(const TRaspisaniy& ras, const TZanRec& z) {
    return StoredZan(ras, z);
}

inline TTimePos At(int ned, int day, int hour) {
    return TTimePos{ned, day, hour};
}

} // namespace optimfix
