#include <array>
#include <stdexcept>
#include <string>

#include "ziwei/core/stages.h"
#include "ziwei/core/star_tables.h"

namespace qv::zw {
namespace {

using StemTable = std::array<int, 10>;     // entry for stem v at [v - 1]
using BranchTable = std::array<int, 12>;   // entry for branch, hour or month v at [v - 1]

template <class T, std::size_t N>
const T& at1(const std::array<T, N>& a, int i) {
    if (i < 1 || i > static_cast<int>(N)) throw std::out_of_range("star table index " + std::to_string(i));
    return a[static_cast<std::size_t>(i - 1)];
}

int by_stem(const StemTable& t, int stem) { return at1(t, stem); }

// 紫微 by bureau (columns) and lunar day (rows): make the day up to a multiple
// of the bureau, count the quotient from 寅, then step the made-up rest
// forward when it is even and back when it is odd.
constexpr std::array<std::array<int, 5>, 30> kZiweiDayTables{{
    //水2 木3 金4 土5 火6
    {2, 5, 12, 7, 10},   // 1
    {3, 2, 5, 12, 7},    // 2
    {3, 3, 2, 5, 12},    // 3
    {4, 6, 3, 2, 5},     // 4
    {4, 3, 1, 3, 2},     // 5
    {5, 4, 6, 8, 3},     // 6
    {5, 7, 3, 1, 11},    // 7
    {6, 4, 4, 6, 8},     // 8
    {6, 5, 2, 3, 1},     // 9
    {7, 8, 7, 4, 6},     // 10
    {7, 5, 4, 9, 3},     // 11
    {8, 6, 5, 2, 4},     // 12
    {8, 9, 3, 7, 12},    // 13
    {9, 6, 8, 4, 9},     // 14
    {9, 7, 5, 5, 2},     // 15
    {10, 10, 6, 10, 7},  // 16
    {10, 7, 4, 3, 4},    // 17
    {11, 8, 9, 8, 5},    // 18
    {11, 11, 6, 5, 1},   // 19
    {12, 8, 7, 6, 10},   // 20
    {12, 9, 5, 11, 3},   // 21
    {1, 12, 10, 4, 8},   // 22
    {1, 9, 7, 9, 5},     // 23
    {2, 10, 8, 6, 6},    // 24
    {2, 1, 6, 7, 2},     // 25
    {3, 10, 11, 12, 11}, // 26
    {3, 11, 8, 5, 4},    // 27
    {4, 2, 9, 10, 9},    // 28
    {4, 11, 7, 7, 6},    // 29
    {5, 12, 12, 8, 7},   // 30
}};

// 天机 太阳 武曲 天同 廉贞 by the branch of 紫微 (紫微天机逆行旁, 隔一太阳武曲辰,
// 连接天同空二位, 廉贞居处方是真).
constexpr std::array<std::array<int, 5>, 12> kZiweiSeriesTables{{
    {12, 10, 9, 8, 5},   // 子
    {1, 11, 10, 9, 6},   // 丑
    {2, 12, 11, 10, 7},  // 寅
    {3, 1, 12, 11, 8},   // 卯
    {4, 2, 1, 12, 9},    // 辰
    {5, 3, 2, 1, 10},    // 巳
    {6, 4, 3, 2, 11},    // 午
    {7, 5, 4, 3, 12},    // 未
    {8, 6, 5, 4, 1},     // 申
    {9, 7, 6, 5, 2},     // 酉
    {10, 8, 7, 6, 3},    // 戌
    {11, 9, 8, 7, 4},    // 亥
}};

// 天府 by the branch of 紫微, mirrored about the 寅申 axis.
//                                    子 丑 寅 卯 辰 巳  午  未  申 酉 戌 亥
constexpr BranchTable kTianfuPositionTable{5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6};

// 太阴 贪狼 巨门 天相 天梁 七杀 破军 by the branch of 天府 (天府顺行有太阴,
// 贪狼而后巨门临, 随来天相天梁继, 七杀空三破军寻).
constexpr std::array<std::array<int, 7>, 12> kTianfuSeriesTables{{
    {2, 3, 4, 5, 6, 7, 11},    // 子
    {3, 4, 5, 6, 7, 8, 12},    // 丑
    {4, 5, 6, 7, 8, 9, 1},     // 寅
    {5, 6, 7, 8, 9, 10, 2},    // 卯
    {6, 7, 8, 9, 10, 11, 3},   // 辰
    {7, 8, 9, 10, 11, 12, 4},  // 巳
    {8, 9, 10, 11, 12, 1, 5},  // 午
    {9, 10, 11, 12, 1, 2, 6},  // 未
    {10, 11, 12, 1, 2, 3, 7},  // 申
    {11, 12, 1, 2, 3, 4, 8},   // 酉
    {12, 1, 2, 3, 4, 5, 9},    // 戌
    {1, 2, 3, 4, 5, 6, 10},    // 亥
}};

// By lunar month 1..12.
constexpr BranchTable kZuofuTable{5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4};   // 左辅 from 辰 forward
constexpr BranchTable kYoubiTable{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12};  // 右弼 from 戌 backward
constexpr BranchTable kTianmaTable{9, 6, 3, 12, 9, 6, 3, 12, 9, 6, 3, 12}; // 天马

// By hour branch 子..亥.
constexpr BranchTable kWenchangTable{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12};  // 文昌 from 戌 backward
constexpr BranchTable kWenquTable{5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4};     // 文曲 from 辰 forward
// 火星 by year group: 申子辰 寅, 巳酉丑 卯, 寅午戌 丑, 亥卯未 酉 at the 子 hour.
constexpr std::array<BranchTable, 4> kHuoxingTables{{
    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2},   // 申子辰
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3},   // 巳酉丑
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},   // 寅午戌
    {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9},   // 亥卯未
}};
// 铃星: 寅午戌 years from 卯, all other years from 戌.
constexpr std::array<BranchTable, 2> kLingxingTables{{
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3},   // 寅午戌
    {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},   // other years
}};

// By year stem.
//                                 甲 乙  丙  丁 戊 己 庚 辛  壬 癸
constexpr StemTable kTiankuiTable{2, 1, 12, 12, 2, 1, 2, 7, 4, 4};
constexpr StemTable kTianyueTable{8, 9, 10, 10, 8, 9, 8, 3, 6, 6};
constexpr StemTable kLucunTable{3, 4, 6, 7, 6, 7, 9, 10, 12, 1};

}  // namespace

int lucun_branch(int stem) { return by_stem(kLucunTable, stem); }
int tiankui_branch(int stem) { return by_stem(kTiankuiTable, stem); }
int tianyue_branch(int stem) { return by_stem(kTianyueTable, stem); }

void place_major_stars(const ChartInput&, const ViewState&, ChartState& s) {
    // 紫微 by bureau and day, its series counted back from it.
    const int ziwei = at1(at1(kZiweiDayTables, s.lunar_day), s.bureau_number - 1);
    set_star_branch(s, 1, ziwei);
    const auto& zseries = at1(kZiweiSeriesTables, ziwei);
    for (int i = 0; i < 5; ++i) set_star_branch(s, 2 + i, zseries[static_cast<std::size_t>(i)]);

    // 天府 opposite 紫微 across the 寅申 axis, its series forward from it.
    const int tianfu = at1(kTianfuPositionTable, star_branch(s, 1));
    set_star_branch(s, 7, tianfu);
    const auto& fseries = at1(kTianfuSeriesTables, star_branch(s, 7));
    for (int i = 0; i < 7; ++i) set_star_branch(s, 8 + i, fseries[static_cast<std::size_t>(i)]);

    set_star_branch(s, 15, at1(kZuofuTable, s.star_month));
    set_star_branch(s, 16, at1(kYoubiTable, s.star_month));
    set_star_branch(s, 17, at1(kWenchangTable, s.hour_branch));
    set_star_branch(s, 18, at1(kWenquTable, s.hour_branch));

    // Year group: 1 申子辰, 2 巳酉丑, 3 寅午戌, 4 亥卯未.
    const int group = (s.year_branch % 4 == 0) ? 4 : s.year_branch % 4;
    set_star_branch(s, 19, at1(at1(kHuoxingTables, group), s.hour_branch));
    set_star_branch(s, 20, at1(at1(kLingxingTables, group == 3 ? 1 : 2), s.hour_branch));

    set_star_branch(s, 21, by_stem(kTiankuiTable, s.year_stem));
    set_star_branch(s, 22, by_stem(kTianyueTable, s.year_stem));
    set_star_branch(s, 23, at1(kTianmaTable, s.star_month));

    // 擎羊 one palace after 禄存, 陀罗 one before.
    const int lucun = by_stem(kLucunTable, s.year_stem);
    set_star_branch(s, 24, lucun);
    set_star_branch(s, 25, wrap12(lucun + 1));
    set_star_branch(s, 26, wrap12(lucun + 11));
}

}  // namespace qv::zw
