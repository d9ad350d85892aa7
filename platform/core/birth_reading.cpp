#include "platform/core/birth_reading.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace qv {
namespace {

// The parts of a birth in the order they are checked and told about.
struct Part {
    const char* name;  // as the user is told: 月份应在1到12之间
    int first, last;   // the range a part must lie in; a year has none
};
constexpr Part kYear{"年份", 0, 0};
constexpr Part kMonth{"月份", 1, 12};
constexpr Part kHour{"小时", 0, 23};
constexpr Part kMinute{"分钟", 0, 59};

std::string range_message(const char* name, int first, int last) {
    return std::string(name) + "应在" + to_text(first) + "到" + to_text(last) + "之间";
}

// A part read as a whole number, or why it is none. Held far outside every
// range while still a double, so a long digit string cannot overflow; a
// fraction is truncated toward zero, as every box reads one.
std::variant<int, BirthRefusal> read_part(const std::string& text, const Part& part) {
    const std::optional<double> v = whole_text_number(text);
    if (!v) {
        const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
        return BirthRefusal{std::string(part.name) + (blank ? "不能为空" : "应为数字")};
    }
    if (std::isnan(*v)) return BirthRefusal{std::string(part.name) + "应为数字"};
    const int n = static_cast<int>(std::trunc(std::clamp(*v, -kTypedNumberLimit, kTypedNumberLimit)));
    if (part.first != part.last && (n < part.first || n > part.last))
        return BirthRefusal{range_message(part.name, part.first, part.last)};
    return n;
}

// Whether the day exists in its month; a refusal saying why not otherwise.
std::optional<BirthRefusal> check_day(const TypedBirth& b) {
    if (b.solar) {
        if (b.day < 1 || b.day > 31) return BirthRefusal{range_message("日期", 1, 31)};
        if (b.day > days_in_month(b.year, b.month))
            return BirthRefusal{to_text(b.year) + "年" + to_text(b.month) + "月没有" + to_text(b.day) + "日"};
        return std::nullopt;
    }
    if (b.day < 1 || b.day > 30) return BirthRefusal{range_message("日期", 1, 30)};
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
        if (b.year < 100 || b.year > 9999) return std::nullopt;
        return make_date_time(b.year, b.month, b.day, b.hour, b.minute);
    }
    const std::optional<DateTime> day = lunar_to_solar(b.lunar());
    if (!day) return std::nullopt;
    return make_date_time(year_of(*day), month_of(*day), day_of(*day), b.hour, b.minute);
}

}  // namespace

BirthReading read_birth(const BirthTexts& texts) {
    TypedBirth b;
    b.solar = texts.solar;
    b.leap = texts.leap;
    struct Field {
        const std::string& text;
        const Part& part;
        int& into;
    };
    const Part day_part{"日期", 0, 0};  // its range depends on the month, checked below
    const Field fields[] = {{texts.year, kYear, b.year},   {texts.month, kMonth, b.month},
                            {texts.day, day_part, b.day},  {texts.hour, kHour, b.hour},
                            {texts.minute, kMinute, b.minute}};
    for (const Field& f : fields) {
        auto part = read_part(f.text, f.part);
        if (auto* refusal = std::get_if<BirthRefusal>(&part)) return std::move(*refusal);
        f.into = std::get<int>(part);
        if (&f.part == &day_part)
            if (std::optional<BirthRefusal> refusal = check_day(b)) return std::move(*refusal);
    }
    b.moment = moment_of(b);
    return b;
}

}  // namespace qv
