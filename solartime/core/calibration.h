#pragma once
// The 校准 road of a birth panel: look the birth city up, correct the panel's
// moment to true solar time and give back the moment to write into the panel.
#include <string>

#include "platform/core/birth_reading.h"
#include "platform/core/birth_texts.h"
#include "platform/core/datetime.h"

namespace qv {

// Why a calibration did or did not correct the moment. Each failure leaves
// the panel as it was; the page decides what to tell the user.
enum class CalibrationStatus {
    corrected,
    // The panel's texts are no birth moment; Calibration::refusal says why.
    birth_refused,
    // The city box holds nothing but blanks.
    no_city,
    city_not_found,
    // The database could not be opened or read, or is not a city database:
    // whether it knows the city is not known.
    database_unusable,
    // A Gregorian year without dates (outside 100..9999).
    moment_out_of_range,
    // The city's row holds no longitude a place can have (or no such
    // latitude): nothing is corrected by it.
    longitude_out_of_range,
    latitude_out_of_range,
    lunar_date_missing,  // the panel's lunar date lies outside the calendar
    outside_calendar,    // corrected to a day the lunar calendar lacks
};

// A Gregorian (or, on the lunar road's answer, lunar) date and clock time.
struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    bool operator==(const Moment&) const = default;
};

struct CityCorrection {
    CalibrationStatus status = CalibrationStatus::city_not_found;
    Moment moment;  // the corrected moment; meaningful only when corrected
};

// Looks the city up in the database at database_path and, when a row of
// that name (blanks around it aside) exists with coordinates a place can
// have, corrects the Gregorian moment to true solar time at its longitude.
// The moment is a birth's, as read_birth gives it: a day that exists.
CityCorrection correct_at_city(DateTime gregorian, const std::string& city, const std::string& database_path);

// A birth panel's date and time as its combo boxes show them.
using PanelMoment = BirthTexts;

// What to write back: the moment in the panel's own calendar and, on the
// lunar road, the leap flag of the corrected lunar date.
struct Calibration {
    CalibrationStatus status = CalibrationStatus::city_not_found;
    Moment moment;      // meaningful only when corrected
    bool leap = false;  // likewise
    std::string refusal;  // what is wrong with the birth, when birth_refused
    bool corrected() const { return status == CalibrationStatus::corrected; }
};

// Both roads, from the birth as read_birth reads it: a text that is no
// birth moment (4月31日, hour 24, an empty year) corrects nothing. Gregorian:
// the moment is corrected as it stands. Lunar: the lunar date goes to the
// Gregorian calendar, is corrected there and comes back as a lunar date; a
// lunar date outside the calendar, or a corrected date outside it, corrects
// nothing.
Calibration calibrate_panel(const PanelMoment& panel, const std::string& city,
                            const std::string& database_path);

}  // namespace qv
