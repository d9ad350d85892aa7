#pragma once
// The 校准 road of a birth panel: look the birth city up, correct the panel's
// moment to true solar time and give back the texts to write into the panel.
#include <string>

#include "platform/core/birth_texts.h"

namespace qv {

inline constexpr const char* kLookupSuccess = "真";
inline constexpr const char* kMonthOutOfRange = "月份超出范围";
inline constexpr const char* kDayOutOfRange = "日数超出范围";
inline constexpr const char* kDatabaseFailedPrefix = "数据库出错:";
// Values no birth moment has; refused so the arithmetic cannot overflow.
inline constexpr const char* kMomentOutOfRange = "时间超出范围";
inline constexpr const char* kLongitudeOutOfRange = "经度超出范围";

// Looks the city up in the database at database_path and, when a row of
// exactly that name exists, corrects year..minute to true solar time at its
// longitude, sets result to "真", writes the corrected values as plain
// decimal texts and answers true. A month outside 1..12 or a day outside
// 1..31 is refused before the database is touched. When the database cannot
// be opened or queried, result becomes "数据库出错:" and the library's words;
// when it has no such city, result is left as it was. On every failure the
// numbers and texts are left untouched.
bool lookup_city_and_correct(int& year, int& month, int& day, int& hour, int& minute,
                             const std::string& city, std::string& result,
                             const std::string& database_path, std::string& year_text,
                             std::string& month_text, std::string& day_text,
                             std::string& hour_text, std::string& minute_text);

// A birth panel's date and time as its combo boxes show them.
using PanelMoment = BirthTexts;

// What to write back: the five texts in the panel's own calendar and, on the
// lunar road, the leap flag of the corrected lunar date.
struct Calibration {
    bool corrected = false;
    // Not corrected because the city database could not be opened or read,
    // or is not a city database: whether it knows the city is not known.
    bool database_failed = false;
    std::string year, month, day, hour, minute;
    bool leap = false;
};

// Both roads. Gregorian: the date is clamped into a real date (4月31日 is
// April 30), hour and minute are taken as typed (truncated, not clamped).
// Lunar: the lunar date goes to the Gregorian calendar, is corrected there
// and comes back as a lunar date; a lunar date that does not exist, or a
// corrected date outside the calendar, corrects nothing.
Calibration calibrate_panel(const PanelMoment& panel, const std::string& city,
                            const std::string& database_path);

}  // namespace qv
