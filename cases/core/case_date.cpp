#include "cases/core/case_date.h"

#include <cstdio>
#include <optional>

#include "platform/core/calendar.h"
#include "platform/core/text.h"

namespace qv {
namespace {

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    int digits(int max_count) {
        int v = 0;
        for (int n = 0; n < max_count && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; ++n, ++i_)
            v = v * 10 + (s_[i_] - '0');
        return v;
    }

    // An optional separator: the part's own sign, or one of - / . :
    void separator(std::string_view sign, bool blank_too = false) {
        if (!sign.empty() && s_.substr(i_, sign.size()) == sign) {
            i_ += sign.size();
            return;
        }
        if (i_ >= s_.size()) return;
        const char c = s_[i_];
        if (c == '-' || c == '/' || c == '.' || c == ':' || (blank_too && c == ' ')) ++i_;
    }

    std::string_view rest() const { return s_.substr(i_); }

private:
    std::string_view s_;
    size_t i_ = 0;
};

// No lunar month is longer.
constexpr int kLongestLunarMonth = 30;

}  // namespace

bool parse_birth_moment(std::string_view text, DateRule rule, BirthMoment& out) {
    const std::string folded = fold_full_width(text);
    Reader r(folded);
    BirthMoment m;
    m.year = r.digits(4);
    r.separator("年");
    m.month = r.digits(2);
    r.separator("月");
    m.day = r.digits(2);
    r.separator("日", true);
    m.hour = r.digits(2);
    r.separator("时");
    m.minute = r.digits(2);
    r.separator("分");
    m.second = r.digits(2);
    const std::string_view rest = r.rest();
    if (!rest.empty() && rest != "秒") return false;
    if (!year_has_dates(m.year) || m.month < 1 || m.month > 12) return false;
    const int longest = rule == DateRule::lunar ? kLongestLunarMonth : days_in_month(m.year, m.month);
    if (m.day < 1 || m.day > longest) return false;
    if (m.hour > 23 || m.minute > 59 || m.second > 59) return false;
    out = m;
    return true;
}

BirthMoment to_birth_moment(std::string_view text, DateRule rule) {
    BirthMoment m;
    if (parse_birth_moment(text, rule, m)) return m;
    return BirthMoment{};
}

std::string listed_moment_text(const BirthMoment& m) {
    std::string s = to_text(m.year) + "年" + to_text(m.month) + "月" + to_text(m.day) + "日";
    if (m.second != 0)
        s += to_text(m.hour) + "时" + to_text(m.minute) + "分" + to_text(m.second) + "秒";
    else if (m.minute != 0)
        s += to_text(m.hour) + "时" + to_text(m.minute) + "分";
    else if (m.hour != 0)
        s += to_text(m.hour) + "时";
    return s;
}

std::string stored_moment_text(const BirthMoment& m) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour, m.minute,
                  m.second);
    return buf;
}

bool lunar_birth_date_exists(const BirthMoment& m, bool leap) {
    if (m.month < 1 || m.month > 12 || m.day < 1 || m.day > kLongestLunarMonth) return false;
    const std::optional<int> leap_of_year = leap_month_of(m.year);
    if (!leap_of_year) return m.day <= days_in_month(m.year, m.month);
    if (lunar_to_solar(LunarDate{m.year, m.month, m.day, leap})) return true;
    // The last lunar months run past the calendar's last solar day; their
    // lengths are known all the same.
    const std::optional<int> days = lunar_month_days(m.year, m.month, leap && *leap_of_year == m.month);
    return days && m.day <= *days;
}

bool parse_date_time(std::string_view text, DateTime& out) {
    BirthMoment m;
    if (!parse_birth_moment(text, DateRule::gregorian, m)) return false;
    out = join(m.year, m.month, m.day, m.hour, m.minute, m.second);
    return true;
}

DateTime to_date_time(std::string_view text) {
    DateTime d;
    if (parse_date_time(text, d)) return d;
    return DateTime(kMinDateTime);
}

std::string stored_moment_text(DateTime d) {
    const DateParts p = split(d);
    return stored_moment_text(BirthMoment{p.year, p.month, p.day, p.hour, p.minute, p.second});
}

}  // namespace qv
