// First stage of a cast: the calendar basis of the birth, the reset of the
// chart tables, the palaces with their stems and names, 身宫, the bureau, the
// twelve decades and the two master stars.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/calendar.h"
#include "platform/core/text.h"
#include "ziwei/core/stages.h"

namespace qv::zw {
namespace {

using BranchRow = std::array<int, 12>;  // entry for branch (or month) v at [v - 1]

// Stems of the palaces 子..亥 by the year stem: 寅 starts at the stem of the
// first month (甲己之年丙作首) and 子, 丑 carry the stems of 寅, 卯.
constexpr std::array<BranchRow, 5> kPalaceStemTables{{
    //子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥
    {3, 4, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2},  // 甲 己
    {5, 6, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4},  // 乙 庚
    {7, 8, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6},  // 丙 辛
    {9, 10, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8},  // 丁 壬
    {1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // 戊 癸
}};

// 命宫 by lunar month (rows) and hour branch (columns): from 寅 forward to
// the month, then backward to the hour.
constexpr std::array<BranchRow, 12> kLifePalaceTables{{
    {3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4},   // 1
    {4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5},   // 2
    {5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6},   // 3
    {6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7},   // 4
    {7, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8},   // 5
    {8, 7, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9},   // 6
    {9, 8, 7, 6, 5, 4, 3, 2, 1, 12, 11, 10},   // 7
    {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12, 11},   // 8
    {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12},   // 9
    {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},   // 10
    {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2},   // 11
    {2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3},   // 12
}};

// 身宫 by lunar month and hour branch: from 寅 forward to the month, then
// forward again to the hour.
constexpr std::array<BranchRow, 12> kBodyPalaceTables{{
    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2},   // 1
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3},   // 2
    {5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4},   // 3
    {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5},   // 4
    {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6},   // 5
    {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7},   // 6
    {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8},   // 7
    {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9},   // 8
    {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},   // 9
    {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},   // 10
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},   // 11
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},   // 12
}};

// From 命宫 forward through the branches.
constexpr std::array<const char*, 12> kPalaceNames{
    "命  宫", "父母宫", "福德宫", "田宅宫", "官禄宫", "奴仆宫",
    "迁移宫", "疾厄宫", "财帛宫", "子女宫", "夫妻宫", "兄弟宫",
};

// The bureau of each sound element, as the chart names it before the sound.
struct Bureau {
    const char* element;
    const char* name;
    int number;
};
constexpr std::array<Bureau, 5> kBureaus{{
    {"水", "水二局", 2}, {"木", "木三局", 3}, {"金", "金四局", 4}, {"土", "土五局", 5}, {"火", "火六局", 6},
}};

// 命主 by the branch of 命宫, 身主 by the branch of the birth year.
constexpr std::array<const char*, 12> kLifeMasterNames{
    "贪狼星", "巨门星", "禄存星", "文曲星", "廉贞星", "武曲星",
    "破军星", "武曲星", "廉贞星", "文曲星", "禄存星", "巨门星",
};
constexpr std::array<const char*, 12> kBodyMasterNames{
    "铃  星", "天相星", "天梁星", "天同星", "文昌星", "天机星",
    "火  星", "天相星", "天梁星", "天同星", "文昌星", "天机星",
};

template <class T, std::size_t N>
const T& at1(const std::array<T, N>& a, int i) {
    if (i < 1 || i > static_cast<int>(N)) throw std::out_of_range("chart table index " + std::to_string(i));
    return a[static_cast<std::size_t>(i - 1)];
}

void reset_chart(ChartState& s) {
    s.palace_cells.fill(kBlankCell);
    for (int r = 1; r <= 13; ++r) {
        s.palace_label_texts(r, 1).clear();
        s.palace_label_texts(r, 2).clear();
        s.palace_overflow(r).clear();
    }
    for (int k = 1; k <= kStarCount; ++k) s.star_table(k, 1) = star_name(k);
    // Every star's branch, so a lower level never shows a star of an earlier cast.
    for (int r = 1; r <= kStarCount + 1; ++r) s.star_table(r, 2) = "0";
    for (int r = 1; r <= 20; ++r) s.flow_star_table(r, 1) = flow_star_name(r);
}

}  // namespace

bool calendar_basis(const ChartInput& in, CalendarBasis& b) {
    const double v = in.moment.value;
    if (!std::isfinite(v) || v < kMinDateTime || v > kMaxDateTime + 1) return false;
    b.solar = split(in.moment);
    const DateParts& p = b.solar;
    // The calendar's range, 1901-02-19 00:00 .. 2048-12-31 23:59.
    const long long ymd = p.year * 10000LL + p.month * 100 + p.day;
    if (ymd < 19010219 || ymd > 20481231) return false;
    const DateTime pillar_moment = join(p.year, p.month, p.day, p.hour, p.minute);
    // Without the early/late split the whole 子 hour from 23:00 takes the
    // lunar date of the next day.
    DateTime star_moment = pillar_moment;
    if (!in.split_zi_hour && p.hour == 23) star_moment = add_to_date(pillar_moment, DateUnit::day, 1);
    const std::optional<FourPillars> pillars = four_pillars(pillar_moment);
    if (!pillars) return false;
    const std::optional<LunarDate> lunar = solar_to_lunar(star_moment);
    if (!lunar) return false;
    b.pillars = *pillars;
    b.lunar = *lunar;
    if (b.lunar.month < 1 || b.lunar.month > 12 || b.lunar.day < 1 || b.lunar.day > 30) return false;
    return true;
}

bool cast_basis(const ChartInput& in, ViewState& view, ChartState& s) {
    // Everything the calendar says is gathered before anything is written,
    // so a refused cast leaves the chart and the view as they were.
    CalendarBasis b;
    if (!calendar_basis(in, b)) return false;
    lay_out_palaces(in, b, view, s);
    return true;
}

void lay_out_palaces(const ChartInput& in, const CalendarBasis& b, ViewState& view, ChartState& s) {
    // Calendar fields.
    s.chart_pillars(1) = b.pillars.year.number();
    s.chart_pillars(2) = b.pillars.month.number();
    s.chart_pillars(3) = b.pillars.day.number();
    s.chart_pillars(4) = b.pillars.hour.number();
    s.birth_solar_fields(1) = b.solar.year;
    s.birth_solar_fields(2) = b.solar.month;
    s.birth_solar_fields(3) = b.solar.day;
    s.birth_solar_fields(4) = b.solar.hour;
    s.birth_solar_fields(5) = b.solar.minute;
    s.birth_lunar_fields(1) = b.lunar.year;
    s.birth_lunar_fields(2) = b.lunar.month;
    s.birth_lunar_fields(3) = b.lunar.day;
    s.birth_is_leap_month = b.lunar.leap ? 1 : 0;

    // Scalars. The year's stem and branch are those of the lunar year, which
    // may differ from the year pillar (that one changes at 立春).
    s.is_female = in.is_female != 0 ? 1 : 0;
    s.chart_detail = in.detail < kDetailMinimal ? kDetailMinimal : in.detail > kDetailFull ? kDetailFull : in.detail;
    s.chart_mode = in.mode;
    s.year_stem = wrap10(b.lunar.year - 3);
    s.year_branch = wrap12(b.lunar.year - 3);
    s.star_month = b.lunar.month;  // a leap month counts as the month of its number
    s.lunar_month = b.lunar.month;
    s.lunar_day = b.lunar.day;
    s.hour_branch = b.pillars.hour.branch().number();

    reset_chart(s);

    // Palace stems.
    const BranchRow& stems = kPalaceStemTables[static_cast<std::size_t>((s.year_stem - 1) % 5)];
    for (int br = 1; br <= 12; ++br) s.palace_cells(br + 1, 1) = std::to_string(at1(stems, br));

    // 命宫 and the palace names running forward from it.
    s.life_palace_branch = at1(at1(kLifePalaceTables, s.star_month), s.hour_branch);
    for (int i = 1; i <= 12; ++i) s.palace_cells(wrap12(s.life_palace_branch + i - 1) + 1, 2) = at1(kPalaceNames, i);

    // 身宫 marks the palace it falls in.
    s.body_palace_branch = at1(at1(kBodyPalaceTables, s.star_month), s.hour_branch);
    std::string& body_cell = s.palace_cells(s.body_palace_branch + 1, 2);
    body_cell = text_left(body_cell, 2) + "◆身";

    // Bureau: the sound element of 命宫's stem and branch.
    s.bureau_stem_pair = palace_stem(s, s.life_palace_branch + 1);
    if (s.bureau_stem_pair % 2 == 0) s.bureau_stem_pair -= 1;
    s.bureau_branch_pair = s.life_palace_branch;
    if (s.bureau_branch_pair % 2 == 1) s.bureau_branch_pair += 1;
    s.bureau_branch_pair /= 2;
    // The pair of the odd stem and the odd branch has that sound, named as
    // the calendar names it everywhere else.
    const std::optional<GanZhi> pair =
        GanZhi::from_name(std::string(zw_stem_name(s.bureau_stem_pair)) + zw_branch_name(2 * s.bureau_branch_pair - 1));
    const std::string sound(pair ? pair->nayin() : std::string_view{});
    const Bureau* bureau = &kBureaus.back();
    for (const Bureau& candidate : kBureaus)
        if (text_right(sound, 2) == candidate.element) bureau = &candidate;
    s.bureau_name = std::string(bureau->name) + "(" + sound + ")";
    s.bureau_number = bureau->number;

    // Decades: forward for 阳男 and 阴女, backward for 阴男 and 阳女.
    const bool yang_year = s.year_stem % 2 == 1;
    const bool forward = (s.is_female == 0) == yang_year;
    int j = 0;
    s.palace_cursor = s.life_palace_branch;
    s.max_decade_age = 0;
    for (int k = 1; k <= 12; ++k) {
        const int first = s.bureau_number + j;
        const int last = first + 9;
        const int p = s.palace_cursor + 1;
        s.palace_cells(p, 3) = std::to_string(first) + "-" + std::to_string(last);
        s.decade_table(p, 1) = first;
        s.decade_table(p, 2) = last;
        s.decade_table(p, 3) = k;
        if (last > s.max_decade_age) s.max_decade_age = last;
        j += 10;
        s.palace_cursor = wrap12(s.palace_cursor + (forward ? 1 : 11));
    }
    for (int p = 2; p <= 13; ++p) s.palace_cells(p, 3) = text_left(s.palace_cells(p, 3) + "    ", 7);

    s.life_master_star = at1(kLifeMasterNames, s.life_palace_branch);
    s.body_master_star = at1(kBodyMasterNames, s.year_branch);

    // The viewed decade's palace belongs to this chart's decades: derived
    // here in every cast, never carried over from an earlier one.
    view.decade_palace = find_decade_palace(s, view.flow_decade);
}

}  // namespace qv::zw
