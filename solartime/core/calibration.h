#pragma once
// The 校准 road of a birth panel: look the birth city up, correct the panel's
// moment to true solar time and give back the moment to write into the panel.
#include <string>

#include "platform/core/birth_texts.h"

namespace qv {

// Why a calibration did or did not correct the moment. Each failure leaves
// the panel as it was; the page decides what to tell the user.
enum class CalibrationStatus {
    corrected,
    city_not_found,
    // The database could not be opened or read, or is not a city database:
    // whether it knows the city is not known.
    database_unusable,
    month_out_of_range,  // outside 1..12, refused before the database is touched
    day_out_of_range,    // outside 1..31, likewise
    // Values no birth moment has; refused so the arithmetic cannot overflow.
    moment_out_of_range,
    longitude_out_of_range,  // not finite, or a shift too large to carry
    lunar_date_missing,      // the panel's lunar date is not in the calendar
    outside_calendar,        // corrected to a day the lunar calendar lacks
};

// A Gregorian (or, on the lunar road's answer, lunar) date and clock time.
struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    bool operator==(const Moment&) const = default;
};

struct CityCorrection {
    CalibrationStatus status = CalibrationStatus::city_not_found;
    Moment moment;               // the corrected moment; meaningful only when corrected
    std::string database_error;  // the library's words when the database is unusable
};

// Looks the city up in the database at database_path and, when a row of
// exactly that name exists, corrects the Gregorian moment to true solar time
// at its longitude.
CityCorrection correct_at_city(const Moment& gregorian, const std::string& city,
                               const std::string& database_path);

// A birth panel's date and time as its combo boxes show them.
using PanelMoment = BirthTexts;

// What to write back: the moment in the panel's own calendar and, on the
// lunar road, the leap flag of the corrected lunar date.
struct Calibration {
    CalibrationStatus status = CalibrationStatus::city_not_found;
    Moment moment;      // meaningful only when corrected
    bool leap = false;  // likewise
    bool corrected() const { return status == CalibrationStatus::corrected; }
};

// Both roads. Gregorian: the date is clamped into a real date (4月31日 is
// April 30), hour and minute are taken as typed (truncated, not clamped).
// Lunar: the lunar date goes to the Gregorian calendar, is corrected there
// and comes back as a lunar date; a lunar date that does not exist, or a
// corrected date outside the calendar, corrects nothing.
Calibration calibrate_panel(const PanelMoment& panel, const std::string& city,
                            const std::string& database_path);

}  // namespace qv
