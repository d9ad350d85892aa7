#pragma once
// A calendar whose facts a test fixes: pillars, lunar date, term moments and
// the term of the birth day. Sexagenary and sound-element names are the
// traditional ones so reports read as they would from the real service.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bazi/core/report_calendar.h"
#include "platform/core/datetime.h"

namespace qv::test {

inline const std::vector<std::string>& stem_list() {
    static const std::vector<std::string> s = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    return s;
}
inline const std::vector<std::string>& branch_list() {
    static const std::vector<std::string> b = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    return b;
}
inline std::string pair_name(int n) {
    if (n < 1 || n > 60) return "";
    return stem_list()[static_cast<size_t>((n - 1) % 10)] + branch_list()[static_cast<size_t>((n - 1) % 12)];
}
// Sound elements of the pairs 1-2, 3-4, .. 59-60.
inline const std::vector<std::string>& nayin_list() {
    static const std::vector<std::string> n = {
        "海中金", "炉中火", "大林木", "路傍土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
        "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
        "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};
    return n;
}
inline std::string pair_nayin(int n) { return n >= 1 && n <= 60 ? nayin_list()[static_cast<size_t>((n - 1) / 2)] : ""; }

// A stand-in moment for term n of a year: sectional terms on the 6th,
// middle terms on the 21st of their month, 小寒 and 大寒 in January.
inline DateTime synthetic_term(int year, int n) {
    if (n < 1 || n > 24) return join(100, 1, 1);
    const int month = n >= 23 ? 1 : (n + 1) / 2 + 1;
    return join(year, month, n % 2 == 1 ? 6 : 21, 12, 30, 15);
}

class FakeCalendar : public ReportCalendar {
public:
    // What the test fixes.
    bool lunar_ok = true;
    LunarDate lunar{};            // answer of solar_to_lunar
    bool solar_ok = true;
    DateTime solar{};             // answer of lunar_to_solar
    bool pillars_ok = true;
    FourPillars pillars{};
    std::string day_term_name;    // "" for none
    int day_term = 0;
    std::map<std::pair<int, int>, DateTime> terms;  // overrides of synthetic_term

    // What the report asked.
    mutable DateTime asked_moment{};
    mutable LunarDate asked_lunar{};
    mutable std::vector<std::pair<int, int>> asked_terms;

    bool lunar_to_solar(const LunarDate& l, DateTime& out) const override {
        asked_lunar = l;
        if (!solar_ok) return false;
        out = solar;
        return true;
    }
    bool solar_to_lunar(DateTime, LunarDate& out) const override {
        if (!lunar_ok) return false;
        out = lunar;
        return true;
    }
    bool four_pillar_numbers(DateTime moment, FourPillars& out) const override {
        asked_moment = moment;
        if (!pillars_ok) return false;
        out = pillars;
        return true;
    }
    std::string sexagenary_name(int n) const override { return pair_name(n); }
    std::string nayin_name(std::string_view pair) const override {
        for (int n = 1; n <= 60; ++n)
            if (pair_name(n) == pair) return pair_nayin(n);
        return "";
    }
    DateTime solar_term_moment(int year, int n) const override {
        asked_terms.emplace_back(year, n);
        auto it = terms.find({year, n});
        return it != terms.end() ? it->second : synthetic_term(year, n);
    }
    std::string solar_term_on_lunar_date(const LunarDate&, int* n) const override {
        if (n) *n = day_term;
        return day_term_name;
    }
};

}  // namespace qv::test
