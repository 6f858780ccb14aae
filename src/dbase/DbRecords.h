#pragma once
// Plain records of the institution database's tables, one per table, holding
// the fields the schedule reads. Texts are code page 1251 fields as wide as the
// table declares them, so an over-long stored text arrives cut; a NULL arrives
// as an empty text or 0.
//
// The codes that link the tables or name a row in a message also come as
// stored (the ...Stored fields: UTF-8, uncut), because two codes that differ
// only past their field's width, or only in letters code page 1251 lacks,
// read alike once cut. The links between the tables compare the stored
// codes; a record made by hand (no stored code) is linked by its field.

#include "model/TStr.h"

#include <string>

// "Kadry.DB": one member of staff.
struct TDbPrep {
    TStr<7> KodL;
    TStr<25> F;
    TStr<20> I;
    TStr<20> O;
    TStr<2> Kategory;
    TStr<1> Arhiv;
    TStr<50> Predmet;
    std::string KodLStored;
};

// "Suz.DB": one speciality.
struct TDbSuz {
    TStr<14> KodSuz;
    TStr<30> NameSuz;
    int GrCount = 0;
    TStr<1> Arhiv;
    std::string KodSuzStored;
};

// "Budper.DB": one study period of a speciality.
struct TDbBudPer {
    TStr<14> KodSuz;
    int YearNum = 0;
    int PerNum = 0;
    int UcNedMax = 0;
    int PredHour = 0;
    std::string KodSuzStored;
};

// "Grups.DB": one group of a speciality.
struct TDbGroup {
    TStr<14> KodSuz;
    TStr<7> KodGr;
    int PeapCount = 0;
    TStr<1> Arhiv;
    std::string KodGrStored;
};

// "PredPer.DB": one subject of a study period.
struct TDbPredPer {
    TStr<14> KodSp;
    int YearNum = 0;
    int PerNum = 0;
    TStr<14> KodPred;
    TStr<50> NamePred;
    int Hour = 0;
    std::string KodSpStored;
    std::string KodPredStored;
};

// "PlanZan.DB": one planned lesson of a subject.
struct TDbPlanZan {
    TStr<14> KodSp;
    TStr<14> KodPred;
    int KodZan = 0;
    int Hour = 0;
    int YearNum = 0;
    int PerNum = 0;
    int NedNum = 0;
};

// "Room.db": one room. VText is the capacity as stored when it is no number
// (empty for a number or a NULL), so that the import can say what it read.
struct TDbRoom {
    TStr<10> No;
    TStr<20> Name;
    int V = 0;
    std::string NoStored;
    std::string VText;
};

// "Pasport.DB": the institution's passport, as the report headers show it.
struct TPasport {
    TStr<30> City;
    TStr<60> NameSS;
};
