#include "solartime/core/calibration.h"

#include <climits>
#include <cmath>
#include <optional>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "solartime/core/city_db.h"
#include "solartime/core/true_solar_time.h"

namespace qv {
namespace {

// Wider than any real year, hour or minute, narrow enough that the shift and
// the carries stay inside an int.
constexpr int kMomentLimit = 1'000'000;
// 240 s per degree: a million degrees is still a shift an int can hold.
constexpr double kLongitudeLimit = 1'000'000.0;

bool within(int v) { return v >= -kMomentLimit && v <= kMomentLimit; }

// A combo text as a whole number. An hour or minute past a million is
// refused by the lookup (moment_out_of_range), so the number must keep its
// size: it is held only at the int range, not at the usual million. The date
// parts are clamped further on either way.
int combo_number(const std::string& text) { return typed_whole_number(text, static_cast<double>(INT_MAX)); }

// The date of a moment clamped into a real one, with hour and minute as given.
Moment clamped(int year, int month, int day, int hour, int minute) {
    const DateTime m = make_date_time(year, month, day, hour, minute);
    return {year_of(m), month_of(m), day_of(m), hour, minute};
}

}  // namespace

CityCorrection correct_at_city(const Moment& gregorian, const std::string& city,
                               const std::string& database_path) {
    CityCorrection out;
    if (gregorian.month < 1 || gregorian.month > 12) {
        out.status = CalibrationStatus::month_out_of_range;
        return out;
    }
    if (gregorian.day < 1 || gregorian.day > 31) {
        out.status = CalibrationStatus::day_out_of_range;
        return out;
    }
    if (!within(gregorian.year) || !within(gregorian.hour) || !within(gregorian.minute)) {
        out.status = CalibrationStatus::moment_out_of_range;
        return out;
    }

    const CityLookup found = find_city(database_path, city);
    if (found.status == CityStatus::failed) {
        out.status = CalibrationStatus::database_unusable;
        out.database_error = found.error;
        return out;
    }
    if (found.status == CityStatus::not_found) {
        out.status = CalibrationStatus::city_not_found;
        return out;
    }
    if (!std::isfinite(found.longitude) || std::fabs(found.longitude) > kLongitudeLimit) {
        out.status = CalibrationStatus::longitude_out_of_range;
        return out;
    }

    Moment m = gregorian;
    apply_true_solar_time(m.year, m.month, m.day, m.hour, m.minute, found.longitude);
    out.status = CalibrationStatus::corrected;
    out.moment = m;
    return out;
}

Calibration calibrate_panel(const PanelMoment& panel, const std::string& city,
                            const std::string& database_path) {
    Calibration out;
    const int hour = combo_number(panel.hour);
    const int minute = combo_number(panel.minute);

    Moment gregorian;
    if (panel.solar) {
        // The date is clamped into a real one; hour and minute stay as typed.
        gregorian = clamped(combo_number(panel.year), combo_number(panel.month), combo_number(panel.day), hour, minute);
    } else {
        const LunarDate lunar{combo_number(panel.year), combo_number(panel.month), combo_number(panel.day),
                              panel.leap};
        const std::optional<DateTime> solar = lunar_to_solar(lunar);
        if (!solar) {
            out.status = CalibrationStatus::lunar_date_missing;
            return out;
        }
        gregorian = clamped(year_of(*solar), month_of(*solar), day_of(*solar), hour, minute);
    }

    const CityCorrection c = correct_at_city(gregorian, city, database_path);
    if (c.status != CalibrationStatus::corrected) {
        out.status = c.status;
        return out;
    }

    Moment answer = c.moment;
    if (!panel.solar) {
        // Back to the lunar calendar from the corrected Gregorian day.
        const std::optional<LunarDate> lunar =
            solar_to_lunar(make_date_time(answer.year, answer.month, answer.day));
        if (!lunar) {
            out.status = CalibrationStatus::outside_calendar;
            return out;
        }
        answer.year = lunar->year;
        answer.month = lunar->month;
        answer.day = lunar->day;
        out.leap = lunar->leap;
    }
    out.status = CalibrationStatus::corrected;
    out.moment = answer;
    return out;
}

}  // namespace qv
