#pragma once
// Load tables by lesson type (element t for type t, element 0 the sum of all
// types). Each first refreshes the stream marks, so that a stream lesson counts
// once. In a typical schedule a main lesson counts Hours times the week count
// of its subject; additional lessons count in typical schedules only.
// Texts are code page 1251. plain: the literal computation (linear lookups and
// the literal stream refresh), the reference for tests and benchmarks.

#include "load/NagrTypes.h"

#include <string_view>

class TRaspisaniy;

// The whole schedule: Vsego, Raspr (lessons with an existing teacher), Ost.
TNagrTable NagrAll(TRaspisaniy& ras, bool plain = false);

// One teacher (or AllPrepText for every teacher) on the subject (gr, kod) and
// subgroup pg; with an empty kod, every lesson of the teacher. Vsego, Prov,
// Plan (placed before ras.NagrDate), NeProv.
TNagrTable NagrPrep(TRaspisaniy& ras, std::string_view prep, std::string_view gr,
                    std::string_view kod, int pg, bool plain = false);

// One group on the subject kod and subgroup pg; with an empty kod, every
// lesson of the group. The teacher does not matter. Figures as NagrPrep.
TNagrTable NagrGr(TRaspisaniy& ras, std::string_view gr, std::string_view kod, int pg,
                  bool plain = false);
