/*
 * Turns short test descriptions into schedule records, converting their texts on the way, and puts
 * them into the document the builder refers to. Grid and list steps return the builder, so calls
 * chain; the lesson calls return the record instead, which can serve as a key for Stored. For the
 * reference lists, the possible rooms and RepeatWeek, the mode decides between writing arrays and
 * counts directly and calling the document's operations. LessonDefaults affects only lessons built
 * after it.
 */
#include "support/RasBuilder.h"

#include "model/Cp1251.h"

#include <cstddef>

TRasBuilder& TRasBuilder::New(bool typical) {
    Ras.NewRas(typical);
    return *this;
}

// Each week is reset before it is filled, so nothing of an earlier grid survives in it, dates
// included. Grid(2, 6, 8, 4, 36) gives weeks 1 and 2 six days of 8 hours and leaves day 7 at its
// default.
TRasBuilder& TRasBuilder::Grid(int weeks, int days, int hours, int dayLimit, int weekLimit) {
    Ras.NedCount = weeks;
    for (int n = 1; n <= weeks; ++n) {
        TNedRec& w = Ras.Ned[static_cast<std::size_t>(n)];
        w = TNedRec{};
        w.AH = weekLimit;
        for (int d = 1; d <= days; ++d)
            w.Days[d] = TDayRec{hours, dayLimit, 0};
    }
    Ras.RecalcSetka();
    return *this;
}

TRasBuilder& TRasBuilder::RepeatWeek(int weeks) {
    const TNedRec first = Ras.Ned[1];
    if (!Direct()) {
        // The operation dates the new week after the last one itself.
        for (int n = Ras.NedCount + 1; n <= weeks; ++n)
            Ras.AddNed(first);
        return *this;
    }
    Ras.NedCount = weeks;
    for (int n = 2; n <= weeks; ++n) {
        TNedRec& w = Ras.Ned[static_cast<std::size_t>(n)];
        w = first;
        // Seven days per step: week 3 gets the dates of week 1 plus 14.
        for (int d = 1; d <= 7; ++d)
            w.Days[d].Date = first.Days[d].Date + 7 * (n - 1);
    }
    Ras.RecalcSetka();
    return *this;
}

TRasBuilder& TRasBuilder::DayHours(int week, std::initializer_list<int> hours) {
    TNedRec& w = Ras.Ned[static_cast<std::size_t>(week)];
    int d = 1;
    // Days count from 1, so the list may hold at most seven values; {8, 8, 6} fills days 1 to 3
    // and the loop below zeroes 4 to 7.
    for (int h : hours)
        w.Days[d++].WH = h;
    for (; d <= 7; ++d)
        w.Days[d].WH = 0;
    Ras.RecalcSetka();
    return *this;
}

TRasBuilder& TRasBuilder::StartDate(double date) {
    Ras.SetStartDate(date);
    Ras.RecalcSetka();
    return *this;
}

TRasBuilder& TRasBuilder::Group(const TGroup& g) {
    TGrRec r;
    r.Name = Cp(g.Name);
    r.SuzName = Cp(g.SuzName);
    r.SuzKod = Cp(g.SuzKod);
    // The lists are 1-based: the count goes up first, so the first group lands in slot 1 and the
    // count equals the last used index.
    if (Direct())
        Ras.Gr[static_cast<std::size_t>(++Ras.GrCount)] = r;
    else
        Ras.AddGr(r);
    return *this;
}

TRasBuilder& TRasBuilder::Teacher(const TTeacher& t) {
    TPrepRec r;
    r.Kod = Cp(t.Kod);
    r.Fam = Cp(t.Fam);
    r.Imya = Cp(t.Imya);
    r.Otch = Cp(t.Otch);
    r.Alias = Cp(t.Alias);
    r.Kat = Cp(t.Kat);
    r.Preds = Cp(t.Preds);
    if (Direct())
        Ras.Prep[static_cast<std::size_t>(++Ras.PrepCount)] = r;
    else
        Ras.SetPrepRec(r);
    return *this;
}

TRasBuilder& TRasBuilder::Room(const TRoom& a) {
    TAudRec r;
    r.KodAud = Cp(a.Kod);
    r.Name = Cp(a.Name);
    r.Alias = Cp(a.Alias);
    r.V = a.V;
    if (Direct())
        Ras.Aud[static_cast<std::size_t>(++Ras.AudCount)] = r;
    else
        Ras.AddAud(r);
    return *this;
}

TRasBuilder& TRasBuilder::Subject(const TSubject& s) {
    TPredRec r;
    r.Gr = Cp(s.Gr);
    r.Kod = Cp(s.Kod);
    r.Name = Cp(s.Name);
    r.Alias = Cp(s.Alias);
    r.Ned = s.Ned;
    if (Direct())
        Ras.Pred[static_cast<std::size_t>(++Ras.PredCount)] = r;
    else
        Ras.AddPred(r);
    return *this;
}

TRasBuilder& TRasBuilder::Stream(const TStream& s) {
    TPotokRec r;
    r.Name = Cp(s.Name);
    r.Alias = Cp(s.Alias);
    r.Prep = Cp(s.Prep);
    if (Direct())
        Ras.Potok[static_cast<std::size_t>(++Ras.PotokCount)] = r;
    else
        Ras.AddPotok(r);
    return *this;
}

TRasBuilder& TRasBuilder::PosAud(const std::string& owner, const std::string& pred, int num,
                                 const std::vector<std::string>& rooms) {
    TPosAudRec key;
    key.Owner = Cp(owner);
    key.Pred = Cp(pred);
    key.Num = num;
    // Direct mode adds one record per room after those already there, so the order of the argument
    // is the stored order. The operation gets the whole list for the key in one call.
    if (Direct()) {
        for (const std::string& aud : rooms) {
            TPosAudRec& e = Ras.PosAud[static_cast<std::size_t>(++Ras.PosAudCount)];
            e = key;
            e.Aud = Cp(aud);
        }
        return *this;
    }
    TAudCodeList list;
    for (const std::string& aud : rooms)
        list.emplace_back(Cp(aud));
    Ras.SetPosAudList(key, list);
    return *this;
}

TRasBuilder& TRasBuilder::LessonDefaults(const std::string& gr, const std::string& pred, int hours,
                                         const std::string& tz) {
    DefGr = gr;
    DefPred = pred;
    DefHours = hours;
    DefTZ = tz;
    return *this;
}

TZanRec LessonRecord(const TLesson& l) {
    TZanRec z = LessonKey(l.Gr.value_or(""), l.Pred.value_or(""), l.Num, l.Pg);
    z.Hours = l.Hours.value_or(1);
    z.TZ = Cp(l.TZ.value_or("Зан"));
    z.Prep = Cp(l.Prep);
    z.Aud = Cp(l.Aud);
    z.Potok = Cp(l.Potok);
    z.Time = l.Time;
    z.Fix = l.Fix;
    z.History = l.History;
    return z;
}

TZanRec StoredZan(const TRaspisaniy& ras, const TZanRec& key) {
    // Found lessons have indexes from 1; anything lower means no match.
    const int k = ras.FindZan(key);
    return k >= 1 ? ras.Zan[k] : TZanRec{};
}

// Fills all four optional fields, so the fallbacks in LessonRecord no longer matter here. Only a
// field left out takes a default: a Gr given as an empty string stays empty.
TZanRec TRasBuilder::Record(const TLesson& l) const {
    TLesson full = l;
    full.Gr = l.Gr.value_or(DefGr);
    full.Pred = l.Pred.value_or(DefPred);
    full.Hours = l.Hours.value_or(DefHours);
    full.TZ = l.TZ.value_or(DefTZ);
    return LessonRecord(full);
}

// Returns the record as built, not as read back; Stored shows what the document kept.
TZanRec TRasBuilder::Place(const TLesson& l) {
    const TZanRec z = Record(l);
    Ras.SetZan(z);
    return z;
}

TZanRec TRasBuilder::Append(const TLesson& l) {
    const TZanRec z = Record(l);
    Ras.Zan.Append(z);
    return z;
}

TZanRec TRasBuilder::PlaceDop(const TLesson& l) {
    const TZanRec z = Record(l);
    Ras.SetDopZan(z);
    return z;
}

TZanRec TRasBuilder::AppendDop(const TLesson& l) {
    const TZanRec z = Record(l);
    Ras.DopZan.Append(z);
    return z;
}

TZanRec TRasBuilder::Stored(const std::string& gr, const std::string& pred, int num, int pg) const {
    return Stored(LessonKey(gr, pred, num, pg));
}

TZanRec TRasBuilder::Stored(const TZanRec& key) const {
    return StoredZan(Ras, key);
}
