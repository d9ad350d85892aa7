/*
 * Reads and writes the 1-based ChartState tables. A star's branch is kept as decimal text one row
 * below its name row. Palace stems and decade numbers are read back from their tables, and the
 * name tables are looked up by 1-based number. Star, branch and name numbers outside their ranges
 * throw std::out_of_range. Cell text that does not parse as a number reads as 0.
 */
#include "ziwei/core/chart_state.h"

#include <charconv>

namespace qv::zw {
namespace {

template <std::size_t N>
const char* checked_name(const std::array<const char*, N>& names, int i, const char* what) {
    // Numbers run from 1, so a list of N takes 1..N. For example star 67 reads kStarNames[66],
    // while 0 or 68 throws with the kind of index in the message.
    if (i < 1 || i > static_cast<int>(N)) throw std::out_of_range(std::string(what) + " index " + std::to_string(i));
    return names[static_cast<std::size_t>(i - 1)];
}

constexpr std::array<const char*, kStarCount> kStarNames = {
    "紫微", "天机", "太阳", "武曲", "天同", "廉贞", "天府", "太阴", "贪狼", "巨门",  //  1..10
    "天相", "天梁", "七杀", "破军", "左辅", "右弼", "文昌", "文曲", "火星", "铃星",  // 11..20
    "天魁", "天钺", "天马", "禄存", "擎羊", "陀罗", "红鸾", "天喜", "天刑", "天姚",  // 21..30
    "解神", "天官", "天福", "龙池", "凤阁", "天德", "年解", "天哭", "天虚", "孤辰",  // 31..40
    "寡宿", "截空", "天厨", "月德", "蜚廉", "大耗", "破碎", "天巫", "天月", "阴煞",  // 41..50
    "地空", "地劫", "台辅", "封诰", "三台", "八座", "恩光", "天贵", "天伤", "天使",  // 51..60
    "天才", "天寿", "天空", "旬空", "旬空", "流昌", "流曲",                          // 61..67
};

constexpr std::array<const char*, 20> kFlowStarNames = {
    "流昌", "流曲", "流禄", "流羊", "流陀", "流鸾", "流喜", "流魁", "流钺", "流解",
    "运昌", "运曲", "运禄", "运羊", "运陀", "运鸾", "运喜", "运魁", "运钺", "运解",
};

constexpr std::array<const char*, 10> kStemNames = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranchNames = {"子", "丑", "寅", "卯", "辰", "巳",
                                                      "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<const char*, 12> kLunarMonthNames = {"正", "二", "三", "四", "五", "六",
                                                          "七", "八", "九", "十", "冬", "腊"};

// The chart keeps small numbers as decimal texts; they are read back here.
int small_number(const std::string& t) {
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    (void)p;
    // A failed parse gives 0, which covers empty text and the blank cells. A number followed by
    // other text reads as its leading digits.
    return ec == std::errc() ? v : 0;
}

}  // namespace

int star_branch(const ChartState& s, int star_id) {
    if (star_id < 1 || star_id > kStarCount) throw std::out_of_range("StarId " + std::to_string(star_id));
    // StarId k's branch sits in row k + 1, column 2; StarId 67 reads row 68, the table's last row.
    return small_number(s.star_table(star_id + 1, 2));
}

void set_star_branch(ChartState& s, int star_id, int branch) {
    if (star_id < 1 || star_id > kStarCount) throw std::out_of_range("StarId " + std::to_string(star_id));
    if (branch < 1 || branch > 12) throw std::out_of_range("branch " + std::to_string(branch));
    // Written as decimal text for small_number to read back; branch 5 becomes "5".
    s.star_table(star_id + 1, 2) = std::to_string(branch);
}

int palace_stem(const ChartState& s, int position) { return small_number(s.palace_cells(position, 1)); }

int find_decade_palace(const ChartState& s, int flow_decade) {
    // 0 means no decade is viewed.
    if (flow_decade == 0) return 0;
    // Positions 2..13 are the palaces, and the first whose decade number matches wins. A number no
    // palace has, such as 13, falls through to 0.
    for (int p = 2; p <= 13; ++p)
        if (s.decade_table(p, 3) == flow_decade) return p;
    return 0;
}

const char* star_name(int star_id) { return checked_name(kStarNames, star_id, "StarId"); }
const char* flow_star_name(int row) { return checked_name(kFlowStarNames, row, "flow star"); }
const char* zw_stem_name(int stem) { return checked_name(kStemNames, stem, "stem"); }
const char* zw_branch_name(int branch) { return checked_name(kBranchNames, branch, "branch"); }
const char* zw_lunar_month_name(int month) { return checked_name(kLunarMonthNames, month, "lunar month"); }

}  // namespace qv::zw
