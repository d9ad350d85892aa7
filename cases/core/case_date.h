#pragma once
// The date texts of the case records: the list shows a birth moment as
// 1990年5月10日12时30分, the file keeps it as naive 1990-05-10 12:30:00 text
// (no time zone can move it), and one parser reads both back.
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace qv {

// Reads year (up to four digits), month, day, hour, minute and second (up to
// two digits each), each optionally followed by its own sign (年 月 日 时 分)
// or one of - / . : (after the day also a blank); absent time parts are 0;
// the text then ends, or ends with 秒. Full-width digits and signs count as
// ASCII. Accepted only with every part in range (year 100..9999, the day
// within its Gregorian month).
bool parse_date_time(std::string_view text, DateTime& out);
// The parsed moment, or 100-01-01 00:00:00 for an empty or rejected text.
DateTime to_date_time(std::string_view text);

// The form the case file stores: "YYYY-MM-DD HH:MM:SS", zero-padded.
std::string stored_moment_text(DateTime d);

}  // namespace qv
