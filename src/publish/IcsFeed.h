#pragma once
// The iCalendar feed (RFC 5545) of one group, teacher or room: one event per
// lesson, with a weekly recurrence rule where a typical schedule repeats it,
// its times in the institution's zone (TZID with the zone's VTIMEZONE).

#include "publish/Site.h"

#include <string>

struct TIcsZone {
    std::string Id;        // IANA name
    std::string Component; // BEGIN:VTIMEZONE .. END:VTIMEZONE, folded, CR LF
};

// The zone of the bells (the system's when they name none) with its rules
// from the given date on. Throws ERasError for a name the time-zone database
// does not know.
TIcsZone IcsZoneOf(const TBells& bells, double from);

// stampUtc: the publication's time, seconds since 1970 (the events' DTSTAMP).
std::string OwnerFeed(const TSite& site, const TSitePage& page, const TIcsZone& zone,
                      long long stampUtc, const std::string& version);
