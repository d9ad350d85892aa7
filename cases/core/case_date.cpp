#include "cases/core/case_date.h"

#include <cstdio>
#include <initializer_list>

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

}  // namespace

bool parse_date_time(std::string_view text, DateTime& out) {
    const std::string folded = fold_full_width(text);
    Reader r(folded);
    const int year = r.digits(4);
    r.separator("年");
    const int month = r.digits(2);
    r.separator("月");
    const int day = r.digits(2);
    r.separator("日", true);
    const int hour = r.digits(2);
    r.separator("时");
    const int minute = r.digits(2);
    r.separator("分");
    const int second = r.digits(2);
    const std::string_view rest = r.rest();
    if (!rest.empty() && rest != "秒") return false;
    if (year < 100 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > days_in_month(year, month)) return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    out = join(year, month, day, hour, minute, second);
    return true;
}

DateTime to_date_time(std::string_view text) {
    DateTime d;
    if (parse_date_time(text, d)) return d;
    return DateTime(kMinDateTime);
}

std::string stored_moment_text(DateTime d) {
    const DateParts p = split(d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buf;
}

}  // namespace qv
