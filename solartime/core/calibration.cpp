/*
 * Turns a birth panel's typed date and time into the moment to write back after correcting it to
 * true solar time. calibrate_panel reads the birth, takes its Gregorian moment, and hands it to
 * correct_at_city. correct_at_city looks the city up, maps the lookup's result to a status, and
 * shifts the moment at the city's longitude. On a lunar panel, the corrected day then goes back
 * through the lunar calendar. Each failure returns at once with its status and a default moment.
 */
#include "solartime/core/calibration.h"

#include <optional>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "solartime/core/city_db.h"
#include "solartime/core/true_solar_time.h"

namespace qv {

CityCorrection correct_at_city(DateTime gregorian, const std::string& city, const std::string& database_path) {
    CityCorrection out;
    const CityLookup found = find_city(database_path, city);
    // Each CityStatus maps to one CalibrationStatus; only found goes on.
    switch (found.status) {
        case CityStatus::found: break;
        case CityStatus::no_name: out.status = CalibrationStatus::no_city; return out;
        case CityStatus::not_found: out.status = CalibrationStatus::city_not_found; return out;
        case CityStatus::failed: out.status = CalibrationStatus::database_unusable; return out;
    }
    if (!found.longitude_valid) {
        out.status = CalibrationStatus::longitude_out_of_range;
        return out;
    }
    // The latitude plays no part in the shift, yet a row with an unusable one corrects nothing.
    if (!found.latitude_valid) {
        out.status = CalibrationStatus::latitude_out_of_range;
        return out;
    }

    const DateParts p = split(gregorian);
    Moment m{p.year, p.month, p.day, p.hour, p.minute};
    // At 116.4°E the longitude offset alone is round((120 − 116.4) × 240) = −864 s, before the
    // day's equation of time is added.
    apply_true_solar_time(m.year, m.month, m.day, m.hour, m.minute, found.longitude);
    out.status = CalibrationStatus::corrected;
    out.moment = m;
    return out;
}

Calibration calibrate_panel(const PanelMoment& panel, const std::string& city,
                            const std::string& database_path) {
    Calibration out;
    BirthReading reading = read_birth(panel);
    if (auto* refusal = std::get_if<BirthRefusal>(&reading)) {
        out.status = CalibrationStatus::birth_refused;
        out.refusal = std::move(refusal->message);
        return out;
    }
    const TypedBirth& birth = std::get<TypedBirth>(reading);
    if (!birth.moment) {
        // No moment means a year outside 100..9999 on the Gregorian road, or a lunar date the
        // calendar lacks.
        out.status = birth.solar ? CalibrationStatus::moment_out_of_range : CalibrationStatus::lunar_date_missing;
        return out;
    }
    const CityCorrection c = correct_at_city(*birth.moment, city, database_path);
    if (c.status != CalibrationStatus::corrected) {
        out.status = c.status;
        return out;
    }

    Moment answer = c.moment;
    // Only the date converts back; the corrected hour and minute stay as they are.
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
        // Only this road sets leap; elsewhere it stays false.
        out.leap = lunar->leap;
    }
    out.status = CalibrationStatus::corrected;
    out.moment = answer;
    return out;
}

}  // namespace qv
