#include "platform/core/sexagenary.h"

#include <string>

namespace qv {
namespace {

constexpr std::array<std::string_view, 5> kElementNames = {"木", "火", "土", "金", "水"};
// 六十甲子纳音 in the traditional spelling: 甲子乙丑海中金 ... 壬戌癸亥大海水.
constexpr std::array<std::string_view, 30> kNayin = {
    "海中金", "炉中火", "大林木", "路傍土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};
constexpr std::array<std::string_view, 10> kTenGodNames = {"比", "劫", "食", "伤", "财", "才", "杀", "官", "枭", "印"};
constexpr std::array<std::string_view, 24> kTermNames = {"立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                                         "立夏", "小满", "芒种", "夏至", "小暑", "大暑",
                                                         "立秋", "处暑", "白露", "秋分", "寒露", "霜降",
                                                         "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

Stem stem(int number) { return Stem::from_index(number - 1); }

}  // namespace

std::string_view element_name(Element e) { return kElementNames[static_cast<std::size_t>(e)]; }

HiddenStems hidden_stems(Branch b) {
    // 地支藏干, principal stem first in each comment; the shown order is the
    // one the report has always printed.
    static const std::array<HiddenStems, 12> kHidden = {{
        {stem(10), {stem(10)}, 1},                     // 子: 癸
        {stem(6), {stem(8), stem(6), stem(10)}, 3},     // 丑: 己 癸 辛
        {stem(1), {stem(1), stem(3), stem(5)}, 3},      // 寅: 甲 丙 戊
        {stem(2), {stem(2)}, 1},                        // 卯: 乙
        {stem(5), {stem(2), stem(5), stem(10)}, 3},     // 辰: 戊 乙 癸
        {stem(3), {stem(3), stem(5), stem(7)}, 3},      // 巳: 丙 戊 庚
        {stem(4), {stem(4), stem(6)}, 2},               // 午: 丁 己
        {stem(6), {stem(2), stem(4), stem(6)}, 3},      // 未: 己 丁 乙
        {stem(7), {stem(5), stem(7), stem(9)}, 3},      // 申: 庚 壬 戊
        {stem(8), {stem(8)}, 1},                        // 酉: 辛
        {stem(5), {stem(4), stem(5), stem(8)}, 3},      // 戌: 戊 辛 丁
        {stem(9), {stem(1), stem(9)}, 2},               // 亥: 壬 甲
    }};
    return kHidden[static_cast<std::size_t>(b.index())];
}

std::optional<GanZhi> GanZhi::from_name(std::string_view name) {
    if (name.size() != 6) return std::nullopt;  // two characters of three bytes
    const auto s = Stem::from_name(name.substr(0, 3));
    const auto b = Branch::from_name(name.substr(3, 3));
    if (!s || !b) return std::nullopt;
    return from(*s, *b);
}

std::string GanZhi::name() const {
    std::string n(stem().name());
    n += branch().name();
    return n;
}

std::string_view GanZhi::nayin() const { return kNayin[static_cast<std::size_t>(index_ / 2)]; }

Element GanZhi::nayin_element() const {
    const std::string_view n = nayin();
    return static_cast<Element>(*cycle_names::index_of(kElementNames, n.substr(n.size() - 3)));
}

std::string_view ten_god_name(TenGod g) { return kTenGodNames[static_cast<std::size_t>(g)]; }

std::string_view solar_term_name(int number) {
    if (number < 1 || number > 24) return "";
    return kTermNames[static_cast<std::size_t>(number - 1)];
}

}  // namespace qv
