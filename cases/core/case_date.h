#pragma once
// The date texts of the case records: the list shows a birth moment as
// 1990年5月10日12时30分, the file keeps it as naive 1990-05-10 12:30:00 text
// (no time zone can move it), and one parser reads both back.
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace qv {

// A birth moment as the panel's boxes give it. A lunar case keeps its lunar
// year, month and day exactly as entered, and a lunar date need not exist in
// the Gregorian calendar (the 30th of month 2), so it is held as plain
// numbers, never as a DateTime. The default is the moment an unreadable text
// gives: 100-01-01 00:00:00.
struct BirthMoment {
    int year = kFirstDateYear, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const BirthMoment&, const BirthMoment&) = default;
};

// Which month lengths a date text is checked against.
enum class DateRule {
    gregorian,  // the day within its Gregorian month
    lunar,      // any day 1..30: whether the lunar month has it is the calendar's to say
};

// Reads year (up to four digits), month, day, hour, minute and second (up to
// two digits each), each optionally followed by its own sign (年 月 日 时 分)
// or one of - / . : (after the day also a blank); absent time parts are 0;
// the text then ends, or ends with 秒. Full-width digits and signs count as
// ASCII. Accepted only with every part in range (year 100..9999, month 1..12,
// the day by the rule, hour 0..23, minute and second 0..59).
bool parse_birth_moment(std::string_view text, DateRule rule, BirthMoment& out);
// The parsed moment, or 100-01-01 00:00:00 for an empty or rejected text.
BirthMoment to_birth_moment(std::string_view text, DateRule rule);

// 1990年5月10日12时30分: the time parts as far as they are not zero, as a
// DateTime is shown.
std::string listed_moment_text(const BirthMoment& m);
// The form the case file stores: "YYYY-MM-DD HH:MM:SS", zero-padded.
std::string stored_moment_text(const BirthMoment& m);

// Whether the lunar date of a moment (as parsed by DateRule::lunar) is a real
// day; the leap flag counts only for that year's leap month. A year the
// calendar does not cover is held to the Gregorian month lengths.
bool lunar_birth_date_exists(const BirthMoment& m, bool leap);

// The same texts for a Gregorian DateTime.
bool parse_date_time(std::string_view text, DateTime& out);
DateTime to_date_time(std::string_view text);
std::string stored_moment_text(DateTime d);

}  // namespace qv
