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

// The lesson record (type "Зан", one hour unless given), not stored.
inline TZanRec Lesson(const TLesson& l) {
    return LessonRecord(l);
}

// Stores the lesson with its time, room and fixed mark (appending it).
inline TZanRec Put(TRaspisaniy& ras, const TLesson& l) {
    return TRasBuilder(ras).Place(l);
}

// The stored lesson with the key of z.
inline TZanRec Stored(const TRaspisaniy& ras, const TZanRec& z) {
    return StoredZan(ras, z);
}

inline TTimePos At(int ned, int day, int hour) {
    return TTimePos{ned, day, hour};
}

} // namespace optimfix
