#pragma once
// Publication of a schedule as a static web site with calendar feeds:
//
//   FOLDER/index.html              title, period, links to every page, search
//   FOLDER/group-….html, .ics      one page and one feed per group,
//   FOLDER/teacher-….html, .ics    per teacher
//   FOLDER/room-….html, .ics       and per room
//
// Every file is replaced atomically (SaveFileSafely). Nothing else in the
// folder is touched: pages of groups that are gone stay until removed by hand.

#include "publish/BuildSite.h"

#include <functional>
#include <string>
#include <vector>

class TRaspisaniy;

struct TPublishRequest {
    std::string Folder; // UTF-8 path; created when missing
    TSiteRequest Site;
    long long StampUtc = 0; // the publication's time, seconds since 1970
    std::string Version;    // the program's version, for the footer and PRODID
};

struct TPublishResult {
    std::vector<std::string> Files; // names written, in the folder
    int Pages = 0;                  // groups, teachers and rooms
    int Events = 0;                 // events of all feeds
};

// done of total files written; called before the first and after each.
using TPublishProgress = std::function<void(int done, int total)>;

// Checks everything first (bells, dates, the folder: not a file, can be
// written) and throws ERasError with nothing written; then writes the site.
TPublishResult PublishSite(const TRaspisaniy& ras, const TPublishRequest& request,
                           const TPublishProgress& progress = {});
