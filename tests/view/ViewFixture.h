#pragma once
// A small schedule for the grid tests, made with the shared builder: groups,
// teachers, rooms, subjects and lessons placed where a test needs them. Texts
// are given in UTF-8 and stored as code page 1251.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/RasBuilder.h"

#include <memory>
#include <string>

struct TViewDoc {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TRasBuilder B{*Ras};

    // The grid tests' shorthand, in the order their cells show the fields.
    void Group(const std::string& name) { B.Group({.Name = name}); }
    void Teacher(const std::string& kod, const std::string& alias, const std::string& fam = "",
                 const std::string& imya = "", const std::string& otch = "") {
        B.Teacher({.Kod = kod, .Fam = fam, .Imya = imya, .Otch = otch, .Alias = alias});
    }
    void Room(const std::string& kod, const std::string& alias, const std::string& name = "") {
        B.Room({.Kod = kod, .Name = name, .Alias = alias});
    }
    void Stream(const std::string& name, const std::string& alias = "") {
        B.Stream({.Name = name, .Alias = alias});
    }
    void Subject(const std::string& gr, const std::string& kod, const std::string& alias,
                 const std::string& name = "") {
        B.Subject({.Gr = gr, .Kod = kod, .Name = name, .Alias = alias, .Ned = 1});
    }
    // Stores the main lesson by its key.
    TZanRec Lesson(const TLesson& l) { return B.Place(l); }
};
