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
// refused by the lookup (kMomentOutOfRange), so the number must keep its
// size: it is held only at the int range, not at the usual million. The date
// parts are clamped further on either way.
int combo_number(const std::string& text) { return typed_whole_number(text, static_cast<double>(INT_MAX)); }

}  // namespace

bool lookup_city_and_correct(int& year, int& month, int& day, int& hour, int& minute,
                             const std::string& city, std::string& result,
                             const std::string& database_path, std::string& year_text,
                             std::string& month_text, std::string& day_text,
                             std::string& hour_text, std::string& minute_text) {
    if (month < 1 || month > 12) {
        result = kMonthOutOfRange;
        return false;
    }
    if (day < 1 || day > 31) {
        result = kDayOutOfRange;
        return false;
    }
    if (!within(year) || !within(hour) || !within(minute)) {
        result = kMomentOutOfRange;
        return false;
    }

    const CityLookup found = find_city(database_path, city);
    if (found.status == CityStatus::failed) {
        result = std::string(kDatabaseFailedPrefix) + found.error;
        return false;
    }
    if (found.status == CityStatus::not_found) return false;
    if (!std::isfinite(found.longitude) || std::fabs(found.longitude) > kLongitudeLimit) {
        result = kLongitudeOutOfRange;
        return false;
    }

    apply_true_solar_time(year, month, day, hour, minute, found.longitude);
    result = kLookupSuccess;
    year_text = to_text(year);
    month_text = to_text(month);
    day_text = to_text(day);
    hour_text = to_text(hour);
    minute_text = to_text(minute);
    return true;
}

Calibration calibrate_panel(const PanelMoment& panel, const std::string& city,
                            const std::string& database_path) {
    Calibration out;
    const int hour = combo_number(panel.hour);
    const int minute = combo_number(panel.minute);
    int y = 0, m = 0, d = 0;

    if (panel.solar) {
        // The date is clamped into a real one; hour and minute stay as typed.
        DateTime moment = make_date_time(combo_number(panel.year), combo_number(panel.month),
                                         combo_number(panel.day), hour, minute);
        y = year_of(moment);
        m = month_of(moment);
        d = day_of(moment);
    } else {
        const LunarDate lunar{combo_number(panel.year), combo_number(panel.month), combo_number(panel.day),
                              panel.leap};
        const std::optional<DateTime> solar = lunar_to_solar(lunar);
        if (!solar) return out;
        DateTime moment = make_date_time(year_of(*solar), month_of(*solar), day_of(*solar), hour, minute);
        y = year_of(moment);
        m = month_of(moment);
        d = day_of(moment);
    }

    int h = hour, mi = minute;
    std::string result;
    Calibration texts;
    if (!lookup_city_and_correct(y, m, d, h, mi, city, result, database_path, texts.year,
                                 texts.month, texts.day, texts.hour, texts.minute) ||
        result != kLookupSuccess) {
        out.database_failed = result.rfind(kDatabaseFailedPrefix, 0) == 0;
        return out;
    }

    if (!panel.solar) {
        // Back to the lunar calendar from the corrected Gregorian day.
        DateTime corrected = make_date_time(combo_number(texts.year), combo_number(texts.month),
                                            combo_number(texts.day));
        const std::optional<LunarDate> lunar = solar_to_lunar(corrected);
        if (!lunar) return out;
        texts.year = to_text(lunar->year);
        texts.month = to_text(lunar->month);
        texts.day = to_text(lunar->day);
        texts.leap = lunar->leap;
    }
    texts.corrected = true;
    return texts;
}

}  // namespace qv
