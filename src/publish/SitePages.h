#pragma once
// The HTML pages of a site (UTF-8): the index with its links and search box,
// and the week-by-week timetable of one group, teacher or room.

#include "publish/Site.h"

#include <string>

std::string IndexPage(const TSite& site, const std::string& version);
std::string OwnerPage(const TSite& site, const TSitePage& page, const std::string& version);
