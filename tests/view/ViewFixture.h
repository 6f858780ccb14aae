#pragma once
// A small schedule built in code for the grid tests: groups, teachers, rooms,
// subjects and lessons placed where a test needs them. Texts are given in
// UTF-8 and stored as code page 1251.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/LessonKey.h"

#include <memory>
#include <string>

struct TViewDoc {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();

    void Group(const std::string& name) {
        TGrRec& g = Ras->Gr[static_cast<size_t>(++Ras->GrCount)];
        g = TGrRec{};
        g.Name = Cp(name);
    }
    void Teacher(const std::string& kod, const std::string& alias, const std::string& fam = "",
                 const std::string& imya = "", const std::string& otch = "") {
        TPrepRec& p = Ras->Prep[static_cast<size_t>(++Ras->PrepCount)];
        p = TPrepRec{};
        p.Kod = Cp(kod);
        p.Alias = Cp(alias);
        p.Fam = Cp(fam);
        p.Imya = Cp(imya);
        p.Otch = Cp(otch);
    }
    void Room(const std::string& kod, const std::string& alias, const std::string& name = "") {
        TAudRec& a = Ras->Aud[static_cast<size_t>(++Ras->AudCount)];
        a = TAudRec{};
        a.KodAud = Cp(kod);
        a.Alias = Cp(alias);
        a.Name = Cp(name);
    }
    void Stream(const std::string& name, const std::string& alias = "") {
        TPotokRec& s = Ras->Potok[static_cast<size_t>(++Ras->PotokCount)];
        s = TPotokRec{};
        s.Name = Cp(name);
        s.Alias = Cp(alias);
    }
    void Subject(const std::string& gr, const std::string& kod, const std::string& alias,
                 const std::string& name = "") {
        TPredRec& p = Ras->Pred[static_cast<size_t>(++Ras->PredCount)];
        p = TPredRec{};
        p.Gr = Cp(gr);
        p.Kod = Cp(kod);
        p.Alias = Cp(alias);
        p.Name = Cp(name);
        p.Ned = 1;
    }

    struct TLesson {
        std::string Gr{}, Pred{};
        int Num = 1;
        int Pg = 1;
        std::string Prep{}, Aud{};
        TTimePos Time{};
        int Hours = 1;
        std::string Potok{};
        bool Fix = false;
        bool History = false;
        std::string TZ = "Зан";
    };
    TZanRec Lesson(const TLesson& l) {
        TZanRec z = LessonKey(l.Gr, l.Pred, l.Num, l.Pg);
        z.Hours = l.Hours;
        z.TZ = Cp(l.TZ);
        z.Prep = Cp(l.Prep);
        z.Aud = Cp(l.Aud);
        z.Potok = Cp(l.Potok);
        z.Time = l.Time;
        z.Fix = l.Fix;
        z.History = l.History;
        Ras->SetZan(z);
        return z;
    }
};
