#include "platform/core/birth_reading.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace qv {
namespace {

struct Range {
    int first, last;
};

std::string range_message(const char* name, Range r) {
    return std::string(name) + "应在" + to_text(r.first) + "到" + to_text(r.last) + "之间";
}

// One part read as a whole number into `into`, or why it is none: empty, no
// number, or (when it has one) outside its range. Held far outside every
// range while still a double, so a long digit string cannot overflow; a
// fraction is truncated toward zero, as every box reads one.
std::optional<BirthRefusal> read_part(const std::string& text, const char* name, int& into,
                                      std::optional<Range> range = std::nullopt) {
    const std::optional<double> v = whole_text_number(text);
    if (!v) {
        return BirthRefusal{std::string(name) + (trim_blanks(text).empty() ? "不能为空" : "应为数字")};
    }
    into = static_cast<int>(std::trunc(std::clamp(*v, -kTypedNumberLimit, kTypedNumberLimit)));
    if (range && (into < range->first || into > range->last)) return BirthRefusal{range_message(name, *range)};
    return std::nullopt;
}

// Whether the day exists in its month; a refusal saying why not otherwise.
std::optional<BirthRefusal> check_day(const TypedBirth& b) {
    if (b.solar) {
        if (b.day < 1 || b.day > 31) return BirthRefusal{range_message("日期", {1, 31})};
        // A year without dates has no month lengths either: such a year is
        // out of range, which the users of the reading say in their own
        // words, never a month of a year the user did not type.
        if (!year_has_dates(b.year)) return std::nullopt;
        if (b.day > days_in_month(b.year, b.month))
            return BirthRefusal{to_text(b.year) + "年" + to_text(b.month) + "月没有" + to_text(b.day) + "日"};
        return std::nullopt;
    }
    if (b.day < 1 || b.day > 30) return BirthRefusal{range_message("日期", {1, 30})};
    // Outside the lunar calendar no month's length is known: such a date is
    // out of range, which the users of the reading say in their own words.
    const std::optional<int> leap_month = leap_month_of(b.year);
    if (!leap_month) return std::nullopt;
    const bool leap = b.leap && *leap_month == b.month;
    const std::optional<int> days = lunar_month_days(b.year, b.month, leap);
    if (days && b.day > *days)
        return BirthRefusal{"农历" + to_text(b.year) + "年" + lunar_month_name(b.month, leap) + "没有" + to_text(b.day) +
                            "日"};
    return std::nullopt;
}

// The Gregorian moment of a birth whose parts all exist.
std::optional<DateTime> moment_of(const TypedBirth& b) {
    if (b.solar) {
        if (!year_has_dates(b.year)) return std::nullopt;
        return make_date_time(b.year, b.month, b.day, b.hour, b.minute);
    }
    const std::optional<DateTime> day = lunar_to_solar(b.lunar());
    if (!day) return std::nullopt;
    const DateParts d = split(*day);
    return make_date_time(d.year, d.month, d.day, b.hour, b.minute);
}

}  // namespace

BirthReading read_birth(const BirthTexts& t) {
    TypedBirth b;
    b.solar = t.solar;
    b.leap = t.leap;
    // Part by part, in the order of the boxes: the first that is wrong is told.
    std::optional<BirthRefusal> refusal = read_part(t.year, "年份", b.year);
    if (!refusal) refusal = read_part(t.month, "月份", b.month, Range{1, 12});
    if (!refusal) refusal = read_part(t.day, "日期", b.day);
    if (!refusal) refusal = check_day(b);
    if (!refusal) refusal = read_part(t.hour, "小时", b.hour, Range{0, 23});
    if (!refusal) refusal = read_part(t.minute, "分钟", b.minute, Range{0, 59});
    if (refusal) return std::move(*refusal);
    b.moment = moment_of(b);
    return b;
}

}  // namespace qv
