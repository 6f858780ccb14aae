#pragma once
// A small schedule built in code for the load tests: a few groups, teachers,
// streams and subjects; lessons are appended to the store as given.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

#include <memory>
#include <string>

// A lesson built by named setters: L("321", "Мат", 1).Prep("P1").Potok("П1").
class L {
public:
    L(const std::string& gr, const std::string& pred, int num = 1) {
        Z.Gr = Cp(gr);
        Z.Pred = Cp(pred);
        Z.Num = num;
        Z.Hours = 1;
        Z.TZ = Cp("Зан");
        Z.Pg = 1;
        Z.Time = UndefinedTime;
    }
    L& Hours(int h) { return Z.Hours = h, *this; }
    L& TZ(const std::string& t) { return Z.TZ = Cp(t), *this; }
    L& Prep(const std::string& p) { return Z.Prep = Cp(p), *this; }
    L& Potok(const std::string& p) { return Z.Potok = Cp(p), *this; }
    L& Pg(int pg) { return Z.Pg = pg, *this; }
    L& At(int ned, int day, int hour) { return Z.Time = TTimePos{ned, day, hour}, *this; }
    L& History() { return Z.History = true, *this; }
    TZanRec Z;
};

class TLoadFixture {
public:
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();

    explicit TLoadFixture(bool typical = false, int weeks = 1) {
        Ras->NewRas(typical);
        Ras->NedCount = weeks;
        for (int n = 2; n <= weeks; ++n) {
            Ras->Ned[n] = Ras->Ned[1];
            for (int d = 1; d <= 7; ++d)
                Ras->Ned[n].Days[d].Date = Ras->Ned[1].Days[d].Date + 7 * (n - 1);
        }
    }

    void Prep(const std::string& kod, const std::string& fam, const std::string& imya,
              const std::string& otch) {
        TPrepRec& p = Ras->Prep[++Ras->PrepCount];
        p = TPrepRec{};
        p.Kod = Cp(kod);
        p.Fam = Cp(fam);
        p.Imya = Cp(imya);
        p.Otch = Cp(otch);
    }
    void Potok(const std::string& name, const std::string& prep) {
        TPotokRec& p = Ras->Potok[++Ras->PotokCount];
        p = TPotokRec{};
        p.Name = Cp(name);
        p.Prep = Cp(prep);
    }
    void Pred(const std::string& gr, const std::string& kod, const std::string& alias, int ned) {
        TPredRec& p = Ras->Pred[++Ras->PredCount];
        p = TPredRec{};
        p.Gr = Cp(gr);
        p.Kod = Cp(kod);
        p.Name = Cp(alias);
        p.Alias = Cp(alias);
        p.Ned = ned;
    }
    // Returns the lesson's position in its list.
    int Zan(const L& l) {
        Ras->Zan.Append(l.Z);
        return Ras->ZanCount();
    }
    int Dop(const L& l) {
        Ras->DopZan.Append(l.Z);
        return Ras->DopZanCount();
    }

    int Type(const std::string& alias) const { return Ras->FindTypeZan(Cp(alias)); }
    double Date(int week, int day) const { return Ras->Ned[week].Days[day].Date; }
};

// A lesson key for the assignment operations.
inline TZanRec Key(const std::string& gr, const std::string& pred, int num, int pg,
                   const std::string& prep = "", const std::string& aud = "") {
    TZanRec k;
    k.Gr = Cp(gr);
    k.Pred = Cp(pred);
    k.Num = num;
    k.Pg = pg;
    k.Prep = Cp(prep);
    k.Aud = Cp(aud);
    return k;
}

inline std::string PrepOf(const TZanRec& z) {
    return U8(z.Prep);
}
