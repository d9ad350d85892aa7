#pragma once
// The calendar facts the four-pillars report asks for, behind one seam so a
// report can be built from fixed pillars and term moments as well as from
// the calendar service. Names and sound elements come from the pairs
// themselves (platform/core/sexagenary.h), not through the seam; the lunar
// date typed reaches the Gregorian calendar in the reading of the panel
// (platform/core/birth_reading.h), before the report.
#include <optional>

#include "platform/core/calendar.h"

namespace qv {

class ReportCalendar {
public:
    virtual ~ReportCalendar() = default;
    virtual std::optional<LunarDate> solar_to_lunar(DateTime date) const = 0;
    virtual std::optional<FourPillars> four_pillars(DateTime moment) const = 0;
    virtual std::optional<DateTime> solar_term_moment(int year, int n) const = 0;
    virtual std::optional<int> solar_term_on_lunar_date(const LunarDate& lunar) const = 0;
};

// The program's calendar service (platform/core/calendar.h).
const ReportCalendar& service_calendar();

}  // namespace qv
