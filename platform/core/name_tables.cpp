#include "platform/core/name_tables.h"

#include <sstream>
#include <vector>

namespace qv {
namespace {
std::vector<std::string> words(const char* list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Day-stem rows of the ten gods; 财 is the wealth stem of the day stem's own
// polarity and 才 the other, for yang and yin day stems alike.
constexpr const char* kStemTenGods =
    "比 劫 食 伤 财 才 杀 官 枭 印 "
    "劫 比 伤 食 才 财 官 杀 印 枭 "
    "枭 印 比 劫 食 伤 财 才 杀 官 "
    "印 枭 劫 比 伤 食 才 财 官 杀 "
    "杀 官 枭 印 比 劫 食 伤 财 才 "
    "官 杀 印 枭 劫 比 伤 食 才 财 "
    "财 才 杀 官 枭 印 比 劫 食 伤 "
    "才 财 官 杀 印 枭 劫 比 伤 食 "
    "食 伤 财 才 杀 官 枭 印 比 劫 "
    "伤 食 才 财 官 杀 印 枭 劫 比";

// The ten god of each branch's main hidden stem, by day stem.
constexpr const char* kBranchTenGods =
    "印 才 比 劫 财 食 伤 才 杀 官 财 枭 "
    "枭 财 劫 比 才 伤 食 财 官 杀 才 印 "
    "官 伤 枭 印 食 比 劫 伤 财 才 食 杀 "
    "杀 食 印 枭 伤 劫 比 食 才 财 伤 官 "
    "才 劫 杀 官 比 枭 印 劫 食 伤 比 财 "
    "财 比 官 杀 劫 印 枭 比 伤 食 劫 才 "
    "伤 印 财 才 枭 杀 官 印 比 劫 枭 食 "
    "食 枭 才 财 印 官 杀 枭 劫 比 印 伤 "
    "劫 官 食 伤 杀 财 才 官 枭 印 杀 比 "
    "比 杀 伤 食 官 才 财 杀 印 枭 官 劫";
}  // namespace

NameTables& name_tables() {
    static NameTables t;
    return t;
}

void create_name_tables() {
    NameTables& t = name_tables();
    t.stem_names.reset({10});
    t.branch_names.reset({12});
    t.month_branch_names.reset({12});
    t.solar_term_names.reset({24});
    t.stem_elements.reset({10});
    t.stem_ten_gods.reset({100});
    t.branch_ten_gods.reset({120});
    t.hidden_stems.reset({12});
    t.hour_spirit_names.reset({12});
    t.star_colours.reset({9});
    t.mansion_colours.reset({28});
    t.mansion_names.reset({28});
    for (auto& d : t.day_mansion_tables) d.reset({7});
}

void assign_name_tables() {
    NameTables& t = name_tables();
    t.stem_names.assign(words("甲 乙 丙 丁 戊 己 庚 辛 壬 癸"));
    t.branch_names.assign(words("子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥"));
    t.month_branch_names.assign(words("寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑"));
    t.solar_term_names.assign(words(
        "立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 小暑 大暑 "
        "立秋 处暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至 小寒 大寒"));
    t.stem_elements.assign(words("木 木 火 火 土 土 金 金 水 水"));
    t.stem_ten_gods.assign(words(kStemTenGods));
    t.branch_ten_gods.assign(words(kBranchTenGods));
    // One stem centred between two blanks each side; two stems with one.
    t.hidden_stems.assign({"  癸  ", "辛己癸", "甲丙戊", "  乙  ", "乙戊癸", "丙戊庚",
                           " 丁己 ", "乙丁己", "戊庚壬", "  辛  ", "丁戊辛", " 甲壬 "});
    t.hour_spirit_names.assign(words("青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈"));
    t.star_colours.assign({255, 0, 0, 0, 0, 255, 0, 255, 255});
    t.mansion_colours.assign({255, 0, 0, 255, 0, 255, 255, 255, 0, 0, 0, 0, 255, 255,
                              0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 0, 255, 0, 255});
    t.mansion_names.assign(words(
        "角木蛟 亢金龙 氐土貉 房日兔 心月狐 尾火虎 箕水豹 斗木獬 牛金牛 女土蝠 虚日鼠 危月燕 室火猪 壁水貐 "
        "奎木狼 娄金狗 胃土雉 昴日鸡 毕月乌 觜火猴 参水猿 井木犴 鬼金羊 柳土獐 星日马 张月鹿 翼火蛇 轸水蚓"));
    t.day_mansion_tables[0].assign(words("虚日鼠 毕月乌 翼火蛇 箕水豹 奎木狼 鬼金羊 氐土貉"));  // 申子辰
    t.day_mansion_tables[1].assign(words("房日兔 危月燕 觜火猴 轸水蚓 斗木獬 娄金狗 柳土獐"));  // 巳酉丑
    t.day_mansion_tables[2].assign(words("星日马 心月狐 室火猪 参水猿 角木蛟 牛金牛 胃土雉"));  // 寅午戌
    t.day_mansion_tables[3].assign(words("昴日鸡 张月鹿 尾火虎 壁水貐 井木犴 亢金龙 女土蝠"));  // 亥卯未
}

void release_name_tables() {
    NameTables& t = name_tables();
    t = NameTables{};
}

}  // namespace qv
