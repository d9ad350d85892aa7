#include "bazi/core/report_calendar.h"

namespace qv {
namespace {
class ServiceCalendar final : public ReportCalendar {
public:
    bool lunar_to_solar(const LunarDate& lunar, DateTime& out) const override { return qv::lunar_to_solar(lunar, out); }
    bool solar_to_lunar(DateTime date, LunarDate& out) const override { return qv::solar_to_lunar(date, out); }
    bool four_pillar_numbers(DateTime moment, FourPillars& out) const override {
        return qv::four_pillar_numbers(moment, out);
    }
    std::string sexagenary_name(int n) const override { return qv::sexagenary_name(n); }
    std::string nayin_name(std::string_view pair) const override { return qv::nayin_name(pair); }
    DateTime solar_term_moment(int year, int n) const override { return qv::solar_term_moment(year, n); }
    std::string solar_term_on_lunar_date(const LunarDate& lunar, int* n) const override {
        return qv::solar_term_on_lunar_date(lunar, n);
    }
};
}  // namespace

const ReportCalendar& service_calendar() {
    static const ServiceCalendar c;
    return c;
}

}  // namespace qv
