#pragma once
// Load tables by lesson type (element t for type t, element 0 the sum of all
// types). The document is only read: a stream lesson counts once, under its
// stream's teacher (load/StreamView.h). In a typical schedule a main lesson counts Hours times the
// week count of its subject; additional lessons count in typical schedules only. Texts are code
// page 1251. plain: the literal computation (linear lookups and the literal stream refresh), the
// reference for tests and benchmarks.

#include "load/NagrTypes.h"

#include <string>
#include <string_view>
#include <vector>

class TRaspisaniy;

// The whole schedule: Vsego, Raspr (lessons with an existing teacher), Ost.
TNagrTable NagrAll(const TRaspisaniy& ras, bool plain = false);

// One teacher (or AllPrepText for every teacher) on the subject (gr, kod) and
// subgroup pg; with an empty kod, every lesson of the teacher. Vsego, Prov,
// Plan (placed before planDate), NeProv. NagrPrep takes the document's stored
// reference date.
TNagrTable NagrPrepOn(const TRaspisaniy& ras, double planDate, std::string_view prep,
                      std::string_view gr, std::string_view kod, int pg, bool plain = false);
TNagrTable NagrPrep(const TRaspisaniy& ras, std::string_view prep, std::string_view gr,
                    std::string_view kod, int pg, bool plain = false);

// The arguments of one NagrPrep table (code page 1251).
struct TNagrQuery {
    std::string Prep, Gr, Kod;
    int Pg = 0;
};
// The NagrPrep tables of several queries, in their order, each equal to its
// NagrPrep: the lessons are read once for all of them (the rows of a teacher
// or of a subject in the load distribution dialog).
std::vector<TNagrTable> NagrPrepMany(const TRaspisaniy& ras, const std::vector<TNagrQuery>& queries,
                                     bool plain = false);

// One group on the subject kod and subgroup pg; with an empty kod, every
// lesson of the group. The teacher does not matter. Figures as NagrPrep.
TNagrTable NagrGrOn(const TRaspisaniy& ras, double planDate, std::string_view gr,
                    std::string_view kod, int pg, bool plain = false);
TNagrTable NagrGr(const TRaspisaniy& ras, std::string_view gr, std::string_view kod, int pg,
                  bool plain = false);
