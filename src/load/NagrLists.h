#pragma once
// The subject and teacher lists of the load dialogs, reports and the main
// window's curriculum tree. Each only reads the document, takes a stream
// lesson's teacher from its stream and skips stream copies (Mark 1,
// load/StreamView.h). Lists are cleared first; texts are code page 1251;
// numbers travel as decimal text. plain: the literal computation (rows
// de-duplicated by scanning the rows built so far), the reference for tests
// and benchmarks.

#include "load/NagrTypes.h"

#include <string_view>

class TRaspisaniy;

// One row per distinct (subject code, group, subgroup) of the lessons of a
// teacher (every lesson when prep is empty), main lessons first, in the order
// of each row's first lesson. Display text: short name,group(pg)(stream).
void PredListPrep(const TRaspisaniy& ras, std::string_view prep, TStrings& preds, TStrings& grs,
                  TStrings& pgs, TStrings& texts, bool plain = false);

// One row per distinct (subject code, subgroup) of the lessons of a group.
// Display text: short name,(pg)(stream).
void PredListGr(const TRaspisaniy& ras, std::string_view gr, TStrings& preds, TStrings& pgs,
                TStrings& texts, bool plain = false);

// The distinct teachers of the lessons of subject kod of group gr, subgroup
// pg: display names (NoPrepText for lessons without a teacher) and codes.
void PrepListPred(const TRaspisaniy& ras, std::string_view kod, std::string_view gr, int pg,
                  TStrings& names, TStrings& preps, bool plain = false);

// One line per main lesson of subject kod of group gr, subgroup pg, in list
// order: "Num-teacher время:week,day,hour" with the placement as stored.
void ZanListText(const TRaspisaniy& ras, std::string_view gr, std::string_view kod, int pg,
                 TStrings& lines, bool plain = false);
