#include "bazi/core/report_calendar.h"

namespace qv {
namespace {
class ServiceCalendar final : public ReportCalendar {
public:
    std::optional<LunarDate> solar_to_lunar(DateTime date) const override { return qv::solar_to_lunar(date); }
    std::optional<FourPillars> four_pillars(DateTime moment) const override { return qv::four_pillars(moment); }
    std::optional<DateTime> solar_term_moment(int year, int n) const override {
        return qv::solar_term_moment(year, n);
    }
    std::optional<int> solar_term_on_lunar_date(const LunarDate& lunar) const override {
        return qv::solar_term_on_lunar_date(lunar);
    }
};
}  // namespace

const ReportCalendar& service_calendar() {
    static const ServiceCalendar c;
    return c;
}

}  // namespace qv
