#include "bazi/core/pillar_report.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/datetime.h"
#include "platform/core/settings.h"
#include "platform/core/text.h"

namespace qv {

const char* const kOutOfRangeLine = " 日期超出范围：只能排1901年2月19日至2048年12月31日之间的八字\r\n";
const char* const kInvalidLunarLine =
    " 农历日期无效：此农历日期不存在，或不在1901年2月19日至2048年12月31日之间\r\n";

namespace {

// Appends in the format last set, as the report box does at its caret.
class RunWriter {
public:
    RunWriter() { format_.colour = kReportBlack; }
    void colour(std::uint32_t c) { format_.colour = c; }
    void append(std::string text) { runs_.push_back(TextRun{format_, std::move(text)}); }
    std::vector<TextRun> take() { return std::move(runs_); }

private:
    CharFormat format_;  // 宋体 9 pt, no offset, no effects
    std::vector<TextRun> runs_;
};

// A number typed into a combo box, truncated toward zero. Far beyond any
// date part it is pinned first so the conversion cannot overflow; the date
// constructor and the calendar then treat it as out of range.
int typed_int(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kLimit = 1e6;
    v = std::clamp(v, -kLimit, kLimit);
    return static_cast<int>(std::trunc(v));
}

// A table cell by its flat 1-based index: the ten-god tables are read the
// same whether they are still flat or already reshaped to [day stem][x].
const std::string& cell(const RtArray<std::string>& table, int flat) {
    static const std::string empty;
    const auto& e = table.elements();
    if (flat < 1 || static_cast<std::size_t>(flat) > e.size()) return empty;
    return e[static_cast<std::size_t>(flat - 1)];
}

// The pair a table number names (1 = 甲子 .. 60 = 癸亥).
GanZhi pair_of(int n) { return GanZhi::from_index(n - 1); }

// The moment the service has always answered for a term it does not know.
constexpr DateTime kNoTermMoment{kMinDateTime};

bool moment_in_calendar(DateTime d) {
    static const DateTime first = join(kCalendarFirstYear, 2, 19);
    static const DateTime after_last = join(kCalendarLastYear + 1, 1, 1);
    return d >= first && d < after_last;
}

std::string last_char(const std::string& t) { return text_right(t, 2); }

struct TrigramGroup {
    std::vector<const char*> chars;
    const char* line;
};

// 四正各三字，四隅各二字: a group gathers when all its characters stand in the pillars.
const std::vector<TrigramGroup>& trigram_groups() {
    static const std::vector<TrigramGroup> groups = {
        {{"甲", "乙", "卯"}, "  此八字局中汇东方乾卦\r\n      "},
        {{"壬", "子", "癸"}, "  此八字局中汇北方坎卦\r\n      "},
        {{"丙", "午", "丁"}, "  此八字局中汇南方离卦\r\n      "},
        {{"庚", "酉", "辛"}, "  此八字局中汇西方兑卦\r\n      "},
        {{"寅", "丑"}, "  此八字局中汇东北艮卦\r\n      "},
        {{"辰", "巳"}, "  此八字局中汇东南巽卦\r\n      "},
        {{"未", "申"}, "  此八字局中汇西南坤卦\r\n      "},
        {{"戌", "亥"}, "  此八字局中汇西北乾卦\r\n      "},
    };
    return groups;
}

}  // namespace

int stem_of(int n) { return cycle_index(n, 10); }
int branch_of(int n) { return cycle_index(n, 12); }

int void_branch_start(int n) {
    // 甲子旬中戌亥空: each decade of pairs leaves the two branches after its last.
    const int k = (n % 10 == 0) ? (n + 1) % 12 : (10 * (n / 10 + 1) + 1) % 12;
    return cycle_index(k, 12);
}

LuckStart luck_start_of(long long minutes) {
    // Three days of distance to the term make one year of luck.
    const long long m = std::max(0LL, minutes);
    LuckStart s;
    s.years = static_cast<int>(m / 4320);
    s.months = static_cast<int>((m % 4320) / 360);
    s.days = static_cast<int>((m % 360) / 12);
    return s;
}

LuckChangeDate luck_change_date(int birth_month, int birth_day, int months, int days) {
    LuckChangeDate c;
    const int s = birth_day + days;
    c.day = floor_mod(s - 1, 30) + 1;
    const int month_carry = (s - 1) / 30;
    const int t = birth_month + months + month_carry;
    c.month = floor_mod(t - 1, 12) + 1;
    c.year_carry = (t - 1) / 12;
    return c;
}

long long minutes_between(DateTime later, DateTime earlier) {
    const double m = (later.value - earlier.value) * 1440.0 + 5.787037037037037e-6;
    if (!(std::fabs(m) < 1e15)) return 0;
    return static_cast<long long>(std::trunc(m));
}

int civil_year_pillar(int year) { return cycle_index(year - 3, 60); }

int luck_pillar(int month_pillar, int j, bool forward) {
    return cycle_index(forward ? month_pillar + j : month_pillar - j, 60);
}

BaziReport build_pillar_report(const BaziBirthInput& in, const NameTables& t, const ReportCalendar& cal,
                               TextBuilder& builder) {
    BaziReport report;
    PillarFacts& f = report.facts;
    RunWriter w;

    // 1. Notice.
    w.colour(kReportBlack);
    w.append(messaging_contact() + "\r\n");
    w.append("本派网址：" + site_address() + "  相关本派的信息以及教材资料，详情请登陆本派网站。\r\n\r\n ");

    // 2. Birth moment (seconds 0, so a cast repeats exactly) and lunar date.
    const double year_v = to_number(in.year), month_v = to_number(in.month), day_v = to_number(in.day);
    const double hour_v = to_number(in.hour), minute_v = to_number(in.minute);
    const int year = typed_int(year_v), month = typed_int(month_v), day = typed_int(day_v);
    const int hour = typed_int(hour_v), minute = typed_int(minute_v);

    bool dates_ok = false;
    if (in.solar) {
        f.birth = make_date_time(year, month, day, hour, minute, 0);
        const std::optional<LunarDate> lunar = cal.solar_to_lunar(f.birth);
        dates_ok = lunar.has_value();
        f.lunar = lunar.value_or(LunarDate{});
    } else {
        f.lunar = LunarDate{year, month, day, in.leap};
        const std::optional<DateTime> found = cal.lunar_to_solar(f.lunar);
        dates_ok = found.has_value();
        const DateTime solar = found.value_or(DateTime{0.0});
        f.birth = make_date_time(year_of(solar), month_of(solar), day_of(solar), hour, minute, 0);
    }

    // 3. Pillars.
    const std::optional<FourPillars> pillars = cal.four_pillars(f.birth);
    f.in_range = dates_ok && pillars && moment_in_calendar(f.birth);
    if (!f.in_range) {
        // Nothing below can be computed without the calendar: say so once.
        w.append(!in.solar && !dates_ok ? kInvalidLunarLine : kOutOfRangeLine);
        report.runs = w.take();
        return report;
    }
    // Early and late Zi hour: from 23:00 the calendar already gives the next
    // day's pillar; the late half keeps the day of the date.
    FourPillars p = *pillars;
    if (in.split_zi && approx_equal(hour_v, 23.0)) p.day = p.day.next(-1);
    f.pillars = p;
    const std::string Y = p.year.name(), M = p.month.name();
    const std::string D = p.day.name(), H = p.hour.name();
    f.names = {Y, M, D, H};
    const std::string pillars_line = Y + "    " + M + "    " + D + "    " + H;

    // 4. Other-calendar line.
    w.colour(kReportBlack);
    if (in.solar) {
        w.append("农历日期   " + to_text(f.lunar.year) + "年  " + to_text(f.lunar.month) +
                 (f.lunar.leap ? "闰月 " : "月    ") + to_text(f.lunar.day) + "日   " + in.hour + "时   " +
                 in.minute + "分   \r\n\r\n");
    } else {
        w.append("公历日期   " + to_text(year_of(f.birth)) + "年  " + to_text(month_of(f.birth)) + "月    " +
                 to_text(day_of(f.birth)) + "日   " + in.hour + "时   " + in.minute + "分   \r\n\r\n");
    }

    const int sY = p.year.stem().number(), sM = p.month.stem().number(), sD = p.day.stem().number(),
              sH = p.hour.stem().number();
    const int bY = p.year.branch().number(), bM = p.month.branch().number(), bD = p.day.branch().number(),
              bH = p.hour.branch().number();
    auto TG = [&](int stem) -> const std::string& { return cell(t.stem_ten_gods, (sD - 1) * 10 + stem); };
    auto TGB = [&](int branch) -> const std::string& { return cell(t.branch_ten_gods, (sD - 1) * 12 + branch); };
    auto stem_name = [&](int s) -> const std::string& { return cell(t.stem_names, s); };
    auto branch_name = [&](int b) -> const std::string& { return cell(t.branch_names, b); };
    auto hidden = [&](int b) -> const std::string& { return cell(t.hidden_stems, b); };

    // 5. Ten gods (the day column has no stem god).
    w.append(std::string(12, ' ') + TG(sY) + TGB(bY) + "    " + TG(sM) + TGB(bM) + "      " + TGB(bD) + "    " +
             TG(sH) + TGB(bH) + "\r\n");

    // 6. Chart line.
    if (!in.male) report.set_female = true;
    w.colour(kReportDarkRed);
    w.append((in.male ? " 乾造       " : " 坤造       ") + pillars_line + "\r\n");
    w.colour(kReportBlack);

    // 7. Hidden stems.
    w.append("四支干藏   " + hidden(bY) + "  " + hidden(bM) + "  " + hidden(bD) + "  " + hidden(bH) + "\r\n\r\n");

    // 8. Sound elements.
    w.append(" 纳音      " + std::string(p.year.nayin()));
    w.append("  " + std::string(p.month.nayin()));
    w.append("  " + std::string(p.day.nayin()));
    w.append("  " + std::string(p.hour.nayin()) + "         （纳音的具体用法请参考Qorvel八字教材）\r\n\r\n");

    // 9. Void branches of the year and the day.
    const int kY = void_branch_start(p.year.number()), kD = void_branch_start(p.day.number());
    w.append(" 空亡      " + branch_name(kY) + branch_name(kY % 12 + 1) + "空          " + branch_name(kD) +
             branch_name(kD % 12 + 1) + "空       （局中空亡真假以及具体用法请参考Qorvel八字教材）\r\n\r\n");

    // 10. Pattern: stems sharing the day master's element against sound
    // elements ending in it.
    const std::string& element = cell(t.stem_elements, sD);
    int U = 1;
    for (int s : {sY, sM, sH})
        if (cell(t.stem_elements, s) == element) ++U;
    int N = 0;
    for (const GanZhi g : {p.year, p.month, p.day, p.hour})
        if (!element.empty() && last_char(std::string(g.nayin())) == element) ++N;
    f.element_peers = U;
    f.nayin_matches = N;
    if (N == 0)
        w.append(U > 1 ? " 格局：  此八字格局为无名格，且争名\r\n\r\n" : " 格局：  此八字格局为无名格\r\n\r\n");
    else if (N == U)
        w.append(U > 1 ? " 格局：  此八字格局为有名格，称之为各得其所格\r\n\r\n" : " 格局：  此八字格局为有名格\r\n\r\n");
    else if (N > U)
        w.append(" 格局：  此八字格局为多名格\r\n\r\n");
    else
        w.append(" 格局：  此八字格局为争名格\r\n\r\n");

    // 11. Gathered trigrams.
    builder.set(Y + M + D + H);
    w.append(" 汇卦：");
    int trigrams = 0;
    for (const TrigramGroup& g : trigram_groups()) {
        const bool all = std::all_of(g.chars.begin(), g.chars.end(),
                                     [&](const char* c) { return builder.find(c, true) != -1; });
        if (all) {
            w.append(g.line);
            ++trigrams;
        }
    }
    f.trigram_count = trigrams;
    if (trigrams == 0)
        w.append("\r\n         此八字局中无汇卦\r\n\r\n");
    else
        w.append("\r\n         此八字局中共有" + to_text(trigrams) +
                 "个汇卦            （局中汇卦是否成功，具体请参考Qorvel八字教材）\r\n\r\n");

    // 12. Governing term: the sectional term that opens the birth month.
    const std::string month_branch = last_char(M);
    int position = 0;
    for (int i = 1; i <= 12; ++i)
        if (cell(t.month_branch_names, i) == month_branch) {
            position = i;
            break;
        }
    if (position == 0) {
        report.runs = w.take();
        return report;
    }
    f.luck_computed = true;
    const int k = 2 * position - 1;
    f.governing_term = k;
    const int civil_year = year_of(f.birth);
    const bool zi_month = month_branch == "子";
    // The 子 month opens with 大雪 in December: a January birth in it looks
    // back to the 大雪 of its lunar year.
    const int term_year = zi_month ? f.lunar.year : civil_year;
    f.governing_moment = cal.solar_term_moment(term_year, k).value_or(kNoTermMoment);
    w.append(" 当令节气：" + cell(t.solar_term_names, k) + "        交节时间：" + to_text(f.governing_moment) +
             "\r\n\r\n");

    // 13. The term falling on the birth day.
    w.colour(kReportDarkRed);
    const std::optional<int> day_term = cal.solar_term_on_lunar_date(f.lunar);
    f.day_term = day_term.value_or(0);
    if (!day_term) {
        w.append(" 当日节气：当日无节气\r\n\r\n");
    } else {
        w.append(" 当日节气：" + std::string(solar_term_name(*day_term)) + "        交节时间：" +
                 to_text(cal.solar_term_moment(civil_year, *day_term).value_or(kNoTermMoment)) +
                 "\r\n 注：当日有交节，注意八字的真实时间\r\n\r\n");
    }

    // 14. The next sectional term and the minutes to either side.
    if (month_branch == "丑")
        f.next_moment = cal.solar_term_moment(civil_year, 1).value_or(kNoTermMoment);
    else if (zi_month && f.lunar.year == civil_year)
        f.next_moment = cal.solar_term_moment(civil_year + 1, 23).value_or(kNoTermMoment);
    else
        f.next_moment = cal.solar_term_moment(civil_year, k + 2).value_or(kNoTermMoment);
    f.minutes_forward = minutes_between(f.next_moment, f.birth);
    f.minutes_backward = minutes_between(f.birth, f.governing_moment);

    // 15. Direction and start of luck: 阳男阴女顺行，阴男阳女逆行.
    f.yang_year = sY % 2 == 1;
    f.forward = in.male == f.yang_year;
    f.luck_start = luck_start_of(f.forward ? f.minutes_forward : f.minutes_backward);
    f.change_date = luck_change_date(month_of(f.birth), day_of(f.birth), f.luck_start.months, f.luck_start.days);
    w.append(" 命主从" + to_text(f.luck_start.years) + "岁" + to_text(f.luck_start.months) + "月" +
             to_text(f.luck_start.days) + "天开始起运，于每一交大运年的" + to_text(f.change_date.month) + "月" +
             to_text(f.change_date.day) + "日交运\r\n(注：起运日期因具体到分钟的不同而不同）\r\n\r\n         ");

    // 16. Nine luck pillars.
    for (int j = 1; j <= 9; ++j)
        f.luck_pillars[static_cast<std::size_t>(j - 1)] = luck_pillar(p.month.number(), j, f.forward);
    for (int L : f.luck_pillars) w.append("  " + TG(stem_of(L)) + "    ");
    w.append("\r\n");
    w.append(" 大运    ");
    for (int L : f.luck_pillars) {
        w.colour(kReportDarkRed);
        w.append("  " + stem_name(stem_of(L)) + "    ");
    }
    w.append("\r\n         ");
    for (int L : f.luck_pillars) {
        w.colour(kReportDarkRed);
        w.append("  " + branch_name(branch_of(L)) + "    ");
    }
    w.append("\r\n");
    w.append(" 干藏    ");
    for (int L : f.luck_pillars) w.append(hidden(branch_of(L)) + "  ");
    w.append("\r\n\r\n       ");
    for (int L : f.luck_pillars) w.append("  " + std::string(pair_of(L).nayin()));

    // 17. Ninety-year grid: column i is the decade from G + 10i, row r its
    // r-th year, each year with its own pillar and sound element.
    const int G = civil_year + f.luck_start.years + f.change_date.year_carry;
    f.first_grid_year = G;
    w.append("\r\n\r\n 起始年   ");
    for (int i = 0; i <= 8; ++i) w.append(to_text(G + 10 * i) + "    ");
    w.append("\r\n          ");
    for (int r = 0; r <= 9; ++r) {
        std::array<GanZhi, 9> years;
        for (int i = 0; i <= 8; ++i) {
            years[static_cast<std::size_t>(i)] = pair_of(civil_year_pillar(G + r + 10 * i));
            w.colour(kReportDarkRed);
            w.append(years[static_cast<std::size_t>(i)].name() + "    ");
        }
        w.append("\r\n         ");
        for (const GanZhi year_pair : years) {
            w.colour(kReportBlack);
            w.append(std::string(year_pair.nayin()) + "  ");
        }
        w.append(r < 9 ? "\r\n          " : "\r\n");
    }
    w.append(" 结束年   ");
    for (int i = 1; i <= 9; ++i) w.append(to_text(G + 10 * i - 1) + "    ");

    report.runs = w.take();
    return report;
}

}  // namespace qv
