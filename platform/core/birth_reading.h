#pragma once
// The one reading of a birth panel's date and time. Every user of a panel
// (the four-pillars and Zi Wei casts, a palace press, the flow entry, 校准 and
// 保存) reads the typed texts through read_birth, so a text that one of them
// refuses none of them takes, and none of them casts a moment the user did
// not type.
#include <optional>
#include <string>
#include <variant>

#include "platform/core/birth_texts.h"
#include "platform/core/calendar.h"
#include "platform/core/datetime.h"

namespace qv {

// A birth moment as typed, each part one that exists: a month 1..12, a day
// its month has in the panel's calendar, an hour 0..23 and a minute 0..59.
// The year is any whole number: whether a calendar can serve it is for the
// user of the reading to judge, with its own message.
struct TypedBirth {
    bool solar = true;
    // 是否闰月 as ticked. It counts only when the month is the year's leap
    // month; on any other month the ordinary month of that number is meant.
    bool leap = false;
    // In the panel's own calendar: the lunar year, month and day for a lunar
    // date.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The Gregorian moment, seconds 0. None when the date lies beyond what
    // can be converted: a Gregorian year outside 100..9999, a lunar date
    // outside the lunar calendar.
    std::optional<DateTime> moment;

    LunarDate lunar() const { return LunarDate{year, month, day, leap}; }
};

// Why a panel's texts are no birth moment, in the words the user is shown
// ("月份应在1到12之间", "2023年2月没有31日", "年份不能为空").
struct BirthRefusal {
    std::string message;
};

using BirthReading = std::variant<TypedBirth, BirthRefusal>;

// Each text is read as a number when the whole of it is one, blanks around it
// aside ("12.9" is read as 12, as every box reads a fraction); the first part
// that is empty, no number or out of its range refuses the reading.
BirthReading read_birth(const BirthTexts& texts);

}  // namespace qv
