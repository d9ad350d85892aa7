#pragma once
// The stars of the Zi Wei chart and what is fixed about each: its name, the
// level of detail from which it is shown (the cast stages decide where it is
// placed), its brightness in each branch, and the four transformations that
// the stems give.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/core/sexagenary.h"

namespace qv::zw {

// Level of detail, from the radio buttons of 命盘详细度. A higher level shows
// every star of the lower ones and more.
enum class ChartDetail : std::uint8_t {
    minimal,  // 极简盘(30颗星)
    simple,   // 简盘(35颗星)
    common,   // 常见盘(66颗星)
    full,     // 完整盘(90颗星): also the twelve-god series and the flow overlays
};

// In the order the palaces list their stars.
enum class StarId : std::uint8_t {
    ziwei, tianji, taiyang, wuqu, tiantong, lianzhen, tianfu, taiyin, tanlang, jumen, tianxiang, tianliang,
    qisha, pojun,
    zuofu, youbi, wenchang, wenqu, huoxing, lingxing, tiankui, tianyue, tianma, lucun, qingyang, tuoluo,
    hongluan, tianxi, tianxing, tianyao, jieshen,
    tianguan, tianfu_blessing, longchi, fengge, tiande, nianjie, tianku, tianxu, guchen, guasu, jiekong,
    tianchu, yuede, feilian, dahao, posui, tianwu, tianyue_moon, yinsha, dikong, dijie, taifu, fenggao,
    santai, bazuo, enguang, tiangui, tianshang, tianshi, tiancai, tianshou,
    tiankong, xunkong_first, xunkong_second,
};
inline constexpr int kStarCount = 65;

constexpr std::size_t index_of(StarId s) { return static_cast<std::size_t>(s); }
// Every star, in StarId order.
inline constexpr std::array<StarId, kStarCount> kAllStars = [] {
    std::array<StarId, kStarCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<StarId>(i);
    return all;
}();

// 庙 旺 平 闲 陷; `unmarked` is a branch where a star with a brightness row
// has no mark (the chart shows two blanks there).
enum class Brightness : std::uint8_t { temple, prosperous, even, idle, fallen, unmarked };

struct StarFacts {
    std::string_view name;
    ChartDetail shown_from;  // the palaces list it from this level on
    // Its column is drawn in red: the fourteen principal stars and ten
    // more besides.
    bool drawn_red;
    // Its brightness in 子..亥, one character each, "－" for no mark; empty
    // for a star without brightness.
    std::string_view brightness;
};

namespace detail {
using enum ChartDetail;
// Brightness rows as the traditional tables print them, 子 first.
inline constexpr std::array<StarFacts, kStarCount> kStarFacts = {{
    {"紫微", minimal, true, "平庙庙旺陷旺庙庙旺平闲旺"},
    {"天机", minimal, true, "庙陷旺旺庙平庙陷平旺庙平"},
    {"太阳", minimal, true, "陷陷旺庙旺旺庙平闲闲陷陷"},
    {"武曲", minimal, true, "旺庙闲陷庙平旺庙平旺庙平"},
    {"天同", minimal, true, "旺陷闲庙平庙陷陷旺平平庙"},
    {"廉贞", minimal, true, "平旺庙闲旺陷平庙庙平旺陷"},
    {"天府", minimal, true, "庙庙庙平庙平旺庙平陷庙旺"},
    {"太阴", minimal, true, "庙庙闲陷闲陷陷平平旺旺庙"},
    {"贪狼", minimal, true, "旺庙平旺庙陷旺庙平平庙陷"},
    {"巨门", minimal, true, "旺旺庙庙平平旺陷庙庙旺旺"},
    {"天相", minimal, true, "庙庙庙陷旺平旺闲庙陷闲平"},
    {"天梁", minimal, true, "庙旺庙庙旺陷庙旺陷旺旺陷"},
    {"七杀", minimal, true, "旺庙庙陷旺平旺旺庙闲庙平"},
    {"破军", minimal, true, "庙旺陷旺旺闲庙庙陷陷旺平"},
    {"左辅", minimal, true, "旺庙庙陷庙平旺庙平陷庙闲"},
    {"右弼", minimal, true, "庙庙旺陷庙平旺庙闲陷庙平"},
    {"文昌", minimal, true, "旺庙陷平旺庙陷平旺庙陷旺"},
    {"文曲", minimal, true, "庙庙平旺庙庙陷旺平庙陷旺"},
    {"火星", minimal, true, "平旺庙平闲旺庙闲陷陷庙平"},
    {"铃星", minimal, true, "陷陷庙庙旺旺庙旺旺陷庙庙"},
    {"天魁", minimal, true, "旺旺－庙－－庙－－－－旺"},
    {"天钺", minimal, true, "－－旺－－旺－旺庙庙－－"},
    {"天马", minimal, true, "－－旺－－平－－旺－－平"},
    {"禄存", minimal, true, "旺－庙旺－庙旺－庙旺－庙"},
    {"擎羊", minimal, false, "陷庙－陷庙－平庙－陷庙－"},
    {"陀罗", minimal, false, "－庙陷－庙陷－庙陷－庙陷"},
    {"红鸾", simple, false, ""},
    {"天喜", simple, false, ""},
    {"天刑", simple, false, ""},
    {"天姚", simple, false, ""},
    {"解神", simple, false, ""},
    {"天官", common, false, ""},
    {"天福", common, false, ""},
    {"龙池", common, false, ""},
    {"凤阁", common, false, ""},
    {"天德", common, false, ""},
    {"年解", common, false, ""},
    {"天哭", common, false, ""},
    {"天虚", common, false, ""},
    {"孤辰", common, false, ""},
    {"寡宿", common, false, ""},
    {"截空", common, false, ""},
    {"天厨", common, false, ""},
    {"月德", common, false, ""},
    {"蜚廉", common, false, ""},
    {"大耗", common, false, ""},
    {"破碎", common, false, ""},
    {"天巫", common, false, ""},
    {"天月", common, false, ""},
    {"阴煞", common, false, ""},
    {"地空", common, false, ""},
    {"地劫", common, false, ""},
    {"台辅", common, false, ""},
    {"封诰", common, false, ""},
    {"三台", common, false, ""},
    {"八座", common, false, ""},
    {"恩光", common, false, ""},
    {"天贵", common, false, ""},
    {"天伤", common, false, ""},
    {"天使", common, false, ""},
    {"天才", common, false, ""},
    {"天寿", common, false, ""},
    // Placed with the simple chart's stars (place_common_minor_stars), shown
    // from the common chart on.
    {"天空", common, false, ""},
    {"旬空", common, false, ""},
    {"旬空", common, false, ""},
}};

constexpr Brightness brightness_of_char(std::string_view ch) {
    constexpr std::array<std::string_view, 6> kMarks = {"庙", "旺", "平", "闲", "陷", "－"};
    for (std::size_t i = 0; i < kMarks.size(); ++i)
        if (kMarks[i] == ch) return static_cast<Brightness>(i);
    throw std::logic_error("not a brightness mark");
}

using BrightnessRow = std::array<Brightness, 12>;
// The rows above read at compile time: a row of the wrong length or a
// character that is no mark stops the build.
inline constexpr auto kBrightnessRows = [] {
    std::array<std::optional<BrightnessRow>, kStarCount> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string_view text = kStarFacts[k].brightness;
        if (text.empty()) continue;
        if (text.size() != 12 * 3) throw std::logic_error("brightness row of the wrong length");
        BrightnessRow row{};
        for (std::size_t b = 0; b < 12; ++b) row[b] = brightness_of_char(text.substr(b * 3, 3));
        rows[k] = row;
    }
    return rows;
}();
}  // namespace detail

constexpr const StarFacts& facts(StarId s) { return detail::kStarFacts[index_of(s)]; }
constexpr std::string_view star_name(StarId s) { return facts(s).name; }

// The star's brightness in a branch; none for a star without brightness.
constexpr std::optional<Brightness> brightness_in(StarId s, Branch b) {
    const auto& row = detail::kBrightnessRows[index_of(s)];
    if (!row) return std::nullopt;
    return (*row)[static_cast<std::size_t>(b.index())];
}

// 化禄 化权 化科 化忌.
enum class Transformation : std::uint8_t { lu, quan, ke, ji };
inline constexpr std::array<Transformation, 4> kAllTransformations = {
    Transformation::lu, Transformation::quan, Transformation::ke, Transformation::ji};

namespace detail {
using enum StarId;
// 十干四化: the stars that take 化禄, 化权, 化科 and 化忌, by stem.
inline constexpr std::array<std::array<StarId, 4>, 10> kFourTransformations = {{
    {lianzhen, pojun, wuqu, taiyang},        // 甲廉破武阳
    {tianji, tianliang, ziwei, taiyin},      // 乙机梁紫阴
    {tiantong, tianji, wenchang, lianzhen},  // 丙同机昌廉
    {taiyin, tiantong, tianji, jumen},       // 丁阴同机巨
    {tanlang, taiyin, taiyang, tianji},      // 戊贪阴阳机
    {wuqu, tanlang, tianliang, wenqu},       // 己武贪梁曲
    {taiyang, wuqu, tianfu, tiantong},       // 庚阳武府同
    {jumen, taiyang, wenqu, wenchang},       // 辛巨阳曲昌
    {tianliang, ziwei, zuofu, wuqu},         // 壬梁紫左武
    {pojun, jumen, taiyin, tanlang},         // 癸破巨阴贪
}};
}  // namespace detail

// The stars that take 化禄, 化权, 化科 and 化忌 for a stem, in that order.
constexpr const std::array<StarId, 4>& transformed_stars(Stem stem) {
    return detail::kFourTransformations[static_cast<std::size_t>(stem.index())];
}

// The flow stars that the full chart shows in the labels of the palaces,
// once for the flow year (流昌 .. 流解) and once for the viewed decade
// (运昌 .. 运解). In the order their lines list them.
enum class FlowStar : std::uint8_t { chang, qu, lu, yang, tuo, luan, xi, kui, yue, jie };
inline constexpr int kFlowStarCount = 10;
enum class Overlay : std::uint8_t { flow_year, decade };

}  // namespace qv::zw
