#pragma once
// Works out the site of a schedule: the period (the schedule's own, or the
// part of it the request names), and every group's, teacher's and room's
// lessons with their dates and bell times.

#include "publish/Site.h"

#include <optional>
#include <string>

class TRaspisaniy;

struct TSiteRequest {
    std::string Title;              // UTF-8
    std::optional<double> From, To; // day numbers; the schedule's period when absent
    TBells Bells;
};

// Throws ERasError, before anything is written, when the bells are not in
// order, the dates fall outside the schedule's period or run backwards, or a
// placed lesson stands in an hour the bells do not cover.
TSite BuildSite(const TRaspisaniy& ras, const TSiteRequest& request);

// "01.09.2026".
std::string DateText(double date);
// "2026-09-01".
std::string IsoDateText(double date);
