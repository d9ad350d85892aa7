// The placement rules against the traditional tables they replace: every
// cell of each table, as the tables print it, must come out of its rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ziwei/chart_fixture.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/core/minor_star_rules.h"
#include "ziwei/core/palace_rules.h"

namespace qv::zw {
namespace {

using test::branch_of;
using test::stem_of;

// The i-th character (0-based) of a row of branch or stem characters.
std::string_view cell(std::string_view row, int i) { return row.substr(static_cast<std::size_t>(i) * 3, 3); }

// The stems of the palaces 子..亥 for the year stems 甲己, 乙庚, 丙辛, 丁壬, 戊癸.
constexpr const char* kPalaceStemRows[5] = {"丙丁丙丁戊己庚辛壬癸甲乙", "戊己戊己庚辛壬癸甲乙丙丁", "庚辛庚辛壬癸甲乙丙丁戊己",
                                            "壬癸壬癸甲乙丙丁戊己庚辛", "甲乙甲乙丙丁戊己庚辛壬癸"};

// 命宫 and 身宫 by lunar month (rows 1..12) and hour branch (子..亥).
constexpr const char* kLifePalaceRows[12] = {
    "寅丑子亥戌酉申未午巳辰卯", "卯寅丑子亥戌酉申未午巳辰", "辰卯寅丑子亥戌酉申未午巳", "巳辰卯寅丑子亥戌酉申未午",
    "午巳辰卯寅丑子亥戌酉申未", "未午巳辰卯寅丑子亥戌酉申", "申未午巳辰卯寅丑子亥戌酉", "酉申未午巳辰卯寅丑子亥戌",
    "戌酉申未午巳辰卯寅丑子亥", "亥戌酉申未午巳辰卯寅丑子", "子亥戌酉申未午巳辰卯寅丑", "丑子亥戌酉申未午巳辰卯寅"};
constexpr const char* kBodyPalaceRows[12] = {
    "寅卯辰巳午未申酉戌亥子丑", "卯辰巳午未申酉戌亥子丑寅", "辰巳午未申酉戌亥子丑寅卯", "巳午未申酉戌亥子丑寅卯辰",
    "午未申酉戌亥子丑寅卯辰巳", "未申酉戌亥子丑寅卯辰巳午", "申酉戌亥子丑寅卯辰巳午未", "酉戌亥子丑寅卯辰巳午未申",
    "戌亥子丑寅卯辰巳午未申酉", "亥子丑寅卯辰巳午未申酉戌", "子丑寅卯辰巳午未申酉戌亥", "丑寅卯辰巳午未申酉戌亥子"};

// 天机 太阳 武曲 天同 廉贞 by the branch of 紫微 (rows 子..亥).
constexpr const char* kZiweiSeriesRows[12] = {"亥酉申未辰", "子戌酉申巳", "丑亥戌酉午", "寅子亥戌未",
                                              "卯丑子亥申", "辰寅丑子酉", "巳卯寅丑戌", "午辰卯寅亥",
                                              "未巳辰卯子", "申午巳辰丑", "酉未午巳寅", "戌申未午卯"};
// 太阴 贪狼 巨门 天相 天梁 七杀 破军 by the branch of 天府 (rows 子..亥).
constexpr const char* kTianfuSeriesRows[12] = {"丑寅卯辰巳午戌", "寅卯辰巳午未亥", "卯辰巳午未申子", "辰巳午未申酉丑",
                                               "巳午未申酉戌寅", "午未申酉戌亥卯", "未申酉戌亥子辰", "申酉戌亥子丑巳",
                                               "酉戌亥子丑寅午", "戌亥子丑寅卯未", "亥子丑寅卯辰申", "子丑寅卯辰巳酉"};

TEST(PlacementRules, PalaceStemsLifeAndBodyPalaces) {
    for (int s = 0; s < 10; ++s)
        for (int b = 0; b < 12; ++b)
            EXPECT_EQ(palace_stem(Stem::from_index(s), Branch::from_index(b)), stem_of(cell(kPalaceStemRows[s % 5], b)))
                << "year stem " << s << " branch " << b;
    for (int month = 1; month <= 12; ++month)
        for (int h = 0; h < 12; ++h) {
            EXPECT_EQ(life_palace(month, Branch::from_index(h)), branch_of(cell(kLifePalaceRows[month - 1], h)))
                << "month " << month << " hour " << h;
            EXPECT_EQ(body_palace(month, Branch::from_index(h)), branch_of(cell(kBodyPalaceRows[month - 1], h)))
                << "month " << month << " hour " << h;
        }
}

TEST(PlacementRules, SeriesOfZiweiAndTianfu) {
    for (int z = 0; z < 12; ++z) {
        const Branch ziwei = Branch::from_index(z);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ziwei.next(kZiweiSeries[static_cast<std::size_t>(i)].steps), branch_of(cell(kZiweiSeriesRows[z], i)))
                << star_name(kZiweiSeries[static_cast<std::size_t>(i)].star) << " for 紫微 " << ziwei.name();
        EXPECT_EQ(tianfu_branch(ziwei), branch_of(cell("辰卯寅丑子亥戌酉申未午巳", z)));
        const Branch tianfu = ziwei;  // the 天府 rows are indexed by 天府's own branch
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(tianfu.next(kTianfuSeries[static_cast<std::size_t>(i)].steps), branch_of(cell(kTianfuSeriesRows[z], i)))
                << star_name(kTianfuSeries[static_cast<std::size_t>(i)].star) << " for 天府 " << tianfu.name();
    }
}

// A rule with one index against the table row it replaces.
struct RowCase {
    const char* name;
    const char* row;  // twelve branches, for index 0..11
    std::function<Branch(int)> rule;
};

// The index is a month 1..12 for the month rules and a branch 子..亥 (0..11)
// for the others.
TEST(PlacementRules, OneLineRulesGiveTheirTraditionalRows) {
    auto b = [](int i) { return Branch::from_index(i); };
    const std::vector<RowCase> cases = {
        {"左辅", "辰巳午未申酉戌亥子丑寅卯", [](int i) { return zuofu_branch(i + 1); }},
        {"右弼", "戌酉申未午巳辰卯寅丑子亥", [](int i) { return youbi_branch(i + 1); }},
        {"天马", "申巳寅亥申巳寅亥申巳寅亥", [](int i) { return tianma_branch(i + 1); }},
        {"文昌", "戌酉申未午巳辰卯寅丑子亥", [b](int i) { return wenchang_branch(b(i)); }},
        {"文曲", "辰巳午未申酉戌亥子丑寅卯", [b](int i) { return wenqu_branch(b(i)); }},
        {"火星 申子辰", "寅卯辰巳午未申酉戌亥子丑", [b](int i) { return huoxing_branch(branch("子"), b(i)); }},
        {"火星 巳酉丑", "卯辰巳午未申酉戌亥子丑寅", [b](int i) { return huoxing_branch(branch("酉"), b(i)); }},
        {"火星 寅午戌", "丑寅卯辰巳午未申酉戌亥子", [b](int i) { return huoxing_branch(branch("午"), b(i)); }},
        {"火星 亥卯未", "酉戌亥子丑寅卯辰巳午未申", [b](int i) { return huoxing_branch(branch("卯"), b(i)); }},
        {"铃星 寅午戌", "卯辰巳午未申酉戌亥子丑寅", [b](int i) { return lingxing_branch(branch("戌"), b(i)); }},
        {"铃星 申子辰", "戌亥子丑寅卯辰巳午未申酉", [b](int i) { return lingxing_branch(branch("辰"), b(i)); }},
        {"铃星 巳酉丑", "戌亥子丑寅卯辰巳午未申酉", [b](int i) { return lingxing_branch(branch("丑"), b(i)); }},
        {"铃星 亥卯未", "戌亥子丑寅卯辰巳午未申酉", [b](int i) { return lingxing_branch(branch("亥"), b(i)); }},
        {"红鸾", "卯寅丑子亥戌酉申未午巳辰", [b](int i) { return hongluan_branch(b(i)); }},
        {"天空", "丑寅卯辰巳午未申酉戌亥子", [b](int i) { return tiankong_branch(b(i)); }},
        {"龙池", "辰巳午未申酉戌亥子丑寅卯", [b](int i) { return longchi_branch(b(i)); }},
        {"凤阁", "戌酉申未午巳辰卯寅丑子亥", [b](int i) { return fengge_branch(b(i)); }},
        {"天德", "酉戌亥子丑寅卯辰巳午未申", [b](int i) { return tiande_branch(b(i)); }},
        {"年解", "戌酉申未午巳辰卯寅丑子亥", [b](int i) { return nianjie_branch(b(i)); }},
        {"天哭", "午巳辰卯寅丑子亥戌酉申未", [b](int i) { return tianku_branch(b(i)); }},
        {"天虚", "午未申酉戌亥子丑寅卯辰巳", [b](int i) { return tianxu_branch(b(i)); }},
        {"孤辰", "寅寅巳巳巳申申申亥亥亥寅", [b](int i) { return guchen_branch(b(i)); }},
        {"寡宿", "戌戌丑丑丑辰辰辰未未未戌", [b](int i) { return guasu_branch(b(i)); }},
        {"月德", "巳午未申酉戌亥子丑寅卯辰", [b](int i) { return yuede_branch(b(i)); }},
        {"天刑", "酉戌亥子丑寅卯辰巳午未申", [](int i) { return tianxing_branch(i + 1); }},
        {"解神", "申申戌戌子子寅寅辰辰午午", [](int i) { return jieshen_branch(i + 1); }},
        {"阴煞", "寅子戌申午辰寅子戌申午辰", [](int i) { return yinsha_branch(i + 1); }},
        {"地空", "亥戌酉申未午巳辰卯寅丑子", [b](int i) { return dikong_branch(b(i)); }},
        {"地劫", "亥子丑寅卯辰巳午未申酉戌", [b](int i) { return dijie_branch(b(i)); }},
        {"台辅", "午未申酉戌亥子丑寅卯辰巳", [b](int i) { return taifu_branch(b(i)); }},
        {"封诰", "寅卯辰巳午未申酉戌亥子丑", [b](int i) { return fenggao_branch(b(i)); }},
        {"将星", "子酉午卯子酉午卯子酉午卯", [b](int i) { return jiangxing_branch(b(i)); }},
    };
    for (const RowCase& c : cases)
        for (int i = 0; i < 12; ++i) EXPECT_EQ(c.rule(i), branch_of(cell(c.row, i))) << c.name << " at " << i;
}

// 长生 by bureau, the bureau's number, and the two master stars by branch.
TEST(PlacementRules, BureauAndMasterStars) {
    struct BureauRow { Element bureau; int number; const char* changsheng; };
    for (const BureauRow& r : {BureauRow{Element::water, 2, "申"}, BureauRow{Element::wood, 3, "亥"},
                               BureauRow{Element::metal, 4, "巳"}, BureauRow{Element::earth, 5, "申"},
                               BureauRow{Element::fire, 6, "寅"}}) {
        EXPECT_EQ(bureau_number(r.bureau), r.number);
        EXPECT_EQ(changsheng_branch(r.bureau), branch_of(r.changsheng)) << r.number;
    }
    const std::vector<std::string> life = {"贪狼星", "巨门星", "禄存星", "文曲星", "廉贞星", "武曲星",
                                           "破军星", "武曲星", "廉贞星", "文曲星", "禄存星", "巨门星"};
    const std::vector<std::string> body = {"铃  星", "天相星", "天梁星", "天同星", "文昌星", "天机星",
                                           "火  星", "天相星", "天梁星", "天同星", "文昌星", "天机星"};
    for (int b = 0; b < 12; ++b) {
        EXPECT_EQ(master_text(life_master(Branch::from_index(b))), life[static_cast<std::size_t>(b)]);
        EXPECT_EQ(master_text(body_master(Branch::from_index(b))), body[static_cast<std::size_t>(b)]);
    }
}

// 斗君: the first flow month counted from the flow year's branch, back to
// the birth month and forward to the birth hour, for every combination.
TEST(PlacementRules, DoujunOfEveryFlowYearMonthAndHour) {
    for (int y = 0; y < 12; ++y)
        for (int month = 1; month <= 12; ++month)
            for (int h = 0; h < 12; ++h) {
                // Stepping palace by palace, as the rule is taught.
                Branch at = Branch::from_index(y);
                for (int m = 1; m < month; ++m) at = at.next(-1);
                for (int k = 0; k < h; ++k) at = at.next(1);
                EXPECT_EQ(doujun_branch(Branch::from_index(y), month, Branch::from_index(h)), at);
            }
}

}  // namespace
}  // namespace qv::zw
