#pragma once
// The calendar facts the four-pillars report asks for, behind one seam so a
// report can be built from fixed pillars and term moments as well as from
// the calendar service.
#include <string>
#include <string_view>

#include "platform/core/calendar.h"

namespace qv {

class ReportCalendar {
public:
    virtual ~ReportCalendar() = default;
    virtual bool lunar_to_solar(const LunarDate& lunar, DateTime& out) const = 0;
    virtual bool solar_to_lunar(DateTime date, LunarDate& out) const = 0;
    virtual bool four_pillar_numbers(DateTime moment, FourPillars& out) const = 0;
    virtual std::string sexagenary_name(int n) const = 0;
    virtual std::string nayin_name(std::string_view pair) const = 0;
    virtual DateTime solar_term_moment(int year, int n) const = 0;
    virtual std::string solar_term_on_lunar_date(const LunarDate& lunar, int* n) const = 0;
};

// The program's calendar service (platform/core/calendar.h).
const ReportCalendar& service_calendar();

}  // namespace qv
