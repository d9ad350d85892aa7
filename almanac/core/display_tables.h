#pragma once
// What the almanac page shows beside its computed numbers: the names of the
// hour spirits and lunar mansions and the colours of stars and mansions
// (red for a lucky one, black otherwise). Fixed data, numbered as the
// traditional tables number them.
#include <array>
#include <string_view>

#include "platform/core/colour.h"

namespace qv {

// Spirits 1..12 of the two-hour periods.
inline constexpr std::array<std::string_view, 12> kHourSpiritNames = {
    "青龙", "明堂", "天刑", "朱雀", "金匮", "天德", "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};
// 黄道 spirits red, 黑道 black, by spirit number.
inline constexpr std::array<Colour, 12> kHourSpiritColours = [] {
    using namespace palette;
    return std::array<Colour, 12>{red, red, black, black, red, red, black, red, black, black, red, black};
}();

// Nine stars 1 = 一白 .. 9 = 九紫: 一白, 六白, 八白 and 九紫 are lucky.
inline constexpr std::array<Colour, 9> kStarColours = [] {
    using namespace palette;
    return std::array<Colour, 9>{red, black, black, black, black, red, black, red, red};
}();

// Mansions 1 = 角木蛟 .. 28 = 轸水蚓.
inline constexpr std::array<std::string_view, 28> kMansionNames = {
    "角木蛟", "亢金龙", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹", "斗木獬", "牛金牛", "女土蝠",
    "虚日鼠", "危月燕", "室火猪", "壁水貐", "奎木狼", "娄金狗", "胃土雉", "昴日鸡", "毕月乌", "觜火猴",
    "参水猿", "井木犴", "鬼金羊", "柳土獐", "星日马", "张月鹿", "翼火蛇", "轸水蚓"};
inline constexpr std::array<Colour, 28> kMansionColours = [] {
    using namespace palette;
    return std::array<Colour, 28>{red,   black, black, red,   black, red,   red,    // 角 .. 箕
                                  red,   black, black, black, black, red,   red,    // 斗 .. 壁
                                  black, red,   red,   black, red,   black, red,    // 奎 .. 参
                                  red,   black, black, black, red,   black, red};   // 井 .. 轸
}();

// The day mansions by weekday (Sunday first) of the four triads of day
// branches; each luminary (日月火水木金土) keeps its own weekday.
inline constexpr std::array<std::array<std::string_view, 7>, 4> kDayMansionTables = {{
    {"虚日鼠", "毕月乌", "翼火蛇", "箕水豹", "奎木狼", "鬼金羊", "氐土貉"},  // 申子辰
    {"房日兔", "危月燕", "觜火猴", "轸水蚓", "斗木獬", "娄金狗", "柳土獐"},  // 巳酉丑
    {"星日马", "心月狐", "室火猪", "参水猿", "角木蛟", "牛金牛", "胃土雉"},  // 寅午戌
    {"昴日鸡", "张月鹿", "尾火虎", "壁水貐", "井木犴", "亢金龙", "女土蝠"},  // 亥卯未
}};

// A 1-based entry of one of these tables; the fallback for a number outside it.
template <class T, std::size_t N>
constexpr T numbered(const std::array<T, N>& table, int number, T fallback) {
    return number >= 1 && number <= static_cast<int>(N) ? table[static_cast<std::size_t>(number - 1)] : fallback;
}

}  // namespace qv
