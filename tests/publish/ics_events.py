#!/usr/bin/python3
"""Reads an iCalendar file with python3-icalendar and prints its time zones
and events, one per line, tab-separated, for the publication tests:

    ZONE  tzid
    EVENT uid  start  end  utc-offset  tzid  interval  count  summary  location  description
          status  exdates  sequence

exdates: the excluded dates, YYYY-MM-DD, separated by ",".

Line breaks inside values are printed as "|"."""
import sys

import icalendar


def text(value):
    return str(value).replace("\n", "|")


def exdates(event):
    value = event.get("EXDATE")
    if value is None:
        return ""
    lists = value if isinstance(value, list) else [value]
    return ",".join(d.dt.strftime("%Y-%m-%d") for l in lists for d in l.dts)


def main(path):
    with open(path, "rb") as f:
        cal = icalendar.Calendar.from_ical(f.read())
    for zone in cal.walk("VTIMEZONE"):
        print("ZONE\t" + str(zone["TZID"]))
    for e in cal.walk("VEVENT"):
        rule = e.get("RRULE")
        interval = rule.get("INTERVAL", [1])[0] if rule else 1
        count = rule.get("COUNT", [1])[0] if rule else 1
        start, end = e["DTSTART"].dt, e["DTEND"].dt
        offset = start.strftime("%z")
        print("\t".join([
            "EVENT", text(e["UID"]), start.strftime("%Y-%m-%dT%H:%M"),
            end.strftime("%Y-%m-%dT%H:%M"), offset, text(e["DTSTART"].params.get("TZID", "")),
            str(interval), str(count), text(e["SUMMARY"]), text(e.get("LOCATION", "")),
            text(e.get("DESCRIPTION", "")), text(e.get("STATUS", "")), exdates(e),
            text(e.get("SEQUENCE", ""))]))


if __name__ == "__main__":
    main(sys.argv[1])
