#include <gtest/gtest.h>

#include "platform/core/text.h"
#include "tests/ziwei/chart_fixture.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

using enum StarId;

// A chart laid by hand, no star placed, ready for a test to place a few
// stars: every palace 父母宫 with the first decade of a 火六局 (ages 6-15).
Chart blank_chart() {
    Chart c;
    c.input.detail = ChartDetail::common;
    c.bureau = Element::fire;
    for (Palace& p : c.palaces) {
        p.role = PalaceRole::parents;
        p.decade = 1;
    }
    return c;
}

std::string text_of(const std::vector<TextRun>& runs) {
    std::string t;
    for (const auto& r : runs) t += r.text;
    return t;
}

std::vector<std::string> lines_of(const std::vector<TextRun>& runs) { return split_text(text_of(runs), "\r\n"); }

// The colour of the n-th appearance of a text among the runs; none when
// there is no such appearance.
std::optional<Colour> colour_of(const std::vector<TextRun>& runs, const std::string& text, int nth = 1) {
    for (const auto& r : runs)
        if (r.text == text && --nth == 0) return r.format.colour;
    return std::nullopt;
}

TEST(ChartText, SmallNameRoutines) {
    struct SexRow { Sex sex; const char* stem; const char* label; };
    for (const SexRow& r : {SexRow{Sex::male, "甲", "阳男"}, SexRow{Sex::male, "乙", "阴男"}, SexRow{Sex::female, "乙", "阴女"},
                            SexRow{Sex::female, "庚", "阳女"}})
        EXPECT_EQ(yin_yang_sex_label(r.sex, test::stem_of(r.stem)), r.label);
    Chart c = blank_chart();
    for (int i = 1; i <= 4; ++i) c.pillars[static_cast<std::size_t>(i - 1)] = *GanZhi::from_number(i * 11);
    EXPECT_EQ(four_pillars_line(c), "四柱  甲戌 乙酉 丙申 丁未 ");
    EXPECT_EQ(text_width(four_pillars_line(c)), 26);
    c.pillars = {*GanZhi::from_number(1), *GanZhi::from_number(60), *GanZhi::from_number(1), *GanZhi::from_number(60)};
    EXPECT_EQ(four_pillars_line(c), "四柱  甲子 癸亥 甲子 癸亥 ");
    // 命主 and 身主 keep six units; 火星 and 铃星 do not repeat their 星.
    EXPECT_EQ(master_text(lucun), "禄存星");
    EXPECT_EQ(master_text(lingxing), "铃  星");
    EXPECT_EQ(master_text(huoxing), "火  星");
    // 身宫 shows as the role's first character and the body mark.
    EXPECT_EQ(palace_name(Palace{.role = PalaceRole::life}), "命  宫");
    EXPECT_EQ(palace_name(Palace{.role = PalaceRole::wealth, .holds_body = true}), "财◆身");
    EXPECT_EQ(palace_name(Palace{.role = PalaceRole::life, .holds_body = true}), "命◆身");
}

TEST(ChartText, EmptyPalaceShowsBlankColumnsAndAnEmptySixthRow) {
    const Chart c = blank_chart();
    const std::vector<std::string> lines = lines_of(palace_box_runs(c, branch("子")));
    ASSERT_GE(lines.size(), 8u);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(lines[static_cast<size_t>(r)], std::string(20, ' ')) << r;
    EXPECT_EQ(lines[5], "");
}

TEST(ChartText, StarColumnColoursByRow) {
    Chart c = blank_chart();
    c.star(ziwei) = {branch("子"), Brightness::even, {}};                  // a star drawn red, brightness only
    c.star(qingyang) = {branch("子"), Brightness::fallen, {Transformation::ji}};  // not drawn red: black name
    c.star(hongluan).branch = branch("子");
    const std::vector<TextRun> runs = palace_box_runs(c, branch("子"));
    const std::vector<std::string> lines = lines_of(runs);
    EXPECT_EQ(lines[0], "紫擎红              ");
    EXPECT_EQ(lines[1], "微羊鸾              ");
    EXPECT_EQ(lines[2], "平陷                ");
    EXPECT_EQ(lines[3], "  忌                ");
    EXPECT_EQ(colour_of(runs, "紫"), palette::red);
    EXPECT_EQ(colour_of(runs, "微"), palette::red);
    EXPECT_EQ(colour_of(runs, "平"), palette::blue);
    EXPECT_EQ(colour_of(runs, "擎"), palette::black);
    EXPECT_EQ(colour_of(runs, "红"), palette::black);
    EXPECT_EQ(colour_of(runs, "忌"), palette::green);
}

TEST(ChartText, LabelLinesStackEachLabelsTwoCharacters) {
    Chart c = blank_chart();
    Palace& p = c.palace(branch("卯"));
    p.stem = stem("丁");
    p.role = PalaceRole::life;
    p.life_stage = LifeStage::changsheng;
    p.doctor = 0;         // 博士
    p.year_front = 0;     // 岁建
    p.general_front = 0;  // 将星
    const std::vector<TextRun> runs = palace_box_runs(c, branch("卯"));
    const std::vector<std::string> lines = lines_of(runs);
    EXPECT_EQ(lines[6], "博岁将      命  宫    长丁 ");
    EXPECT_EQ(lines[7], "士建星      6-15      生卯 ");
    // The two label lines are as wide as each other, so their columns line up.
    EXPECT_EQ(text_width(lines[6]), text_width(lines[7]));
    EXPECT_EQ(colour_of(runs, "命  宫 "), palette::red);
}

TEST(ChartText, BodyPalaceNameIsRedAndOthersBlack) {
    Chart c = blank_chart();
    c.palace(branch("丑")) = Palace{.role = PalaceRole::wealth, .holds_body = true, .decade = 1};
    c.palace(branch("寅")) = Palace{.role = PalaceRole::siblings, .decade = 1};
    EXPECT_EQ(colour_of(palace_box_runs(c, branch("丑")), "财◆身 "), palette::red);
    EXPECT_EQ(colour_of(palace_box_runs(c, branch("寅")), "兄弟宫 "), palette::black);
}

TEST(ChartText, CrowdedPalaceShowsEveryStar) {
    Chart c = blank_chart();
    // 红鸾 .. 寡宿: fifteen stars in one palace.
    for (StarId s : kAllStars)
        if (s >= hongluan && s <= guasu) c.star(s).branch = branch("巳");
    EXPECT_EQ(star_columns(c, branch("巳")), 15);
    const std::vector<std::string> rows = lines_of(palace_box_runs(c, branch("巳")));
    EXPECT_EQ(rows[0], "红天天天解天天龙凤天年天天孤寡");
    // Every column is two units wide in all six rows, the eleventh and the
    // later ones too, so the rows keep their columns.
    for (size_t r = 0; r < 6; ++r) EXPECT_EQ(text_width(rows[r]), 30) << "row " << r + 1;
    EXPECT_EQ(star_columns(c, branch("子")), 10);
}

TEST(ChartText, CentreTextLines) {
    Chart c = blank_chart();
    c.pillars.fill(GanZhi{});
    c.solar = DateParts{1990, 3, 5, 8, 7, 0};
    c.lunar = LunarDate{1990, 4, 20, true};  // 庚午
    // 命宫 丙寅: 炉中火.
    c.life_palace = branch("寅");
    c.palace(branch("寅")).stem = stem("丙");
    c.bureau = Element::fire;
    c.life_master = lucun;
    c.body_master = lingxing;
    const std::string t = centre_text(c);
    std::vector<std::string> lines = split_text(t, "\r\n");
    ASSERT_EQ(lines.size(), 17u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], "");
    EXPECT_EQ(lines[4], "       四柱  甲子 甲子 甲子 甲子             ");
    EXPECT_EQ(lines[6], " 　　　阳历　1990-03-05 08:07               ");
    EXPECT_EQ(lines[8], " 　　　阴历　庚午年闰四月二十日  ");
    EXPECT_EQ(lines[10], " 　　　阳男　火六局(炉中火)　　　　　　　　 ");
    EXPECT_EQ(lines[12], "       命主  禄存星  身主  铃  星           ");
    EXPECT_EQ(lines[14], "       Qorvel紫微斗数排盘程序");
    EXPECT_EQ(lines[16], "       当前格式为：不分早晚子时排盘");
    c.input.split_zi_hour = true;
    EXPECT_EQ(split_text(centre_text(c), "\r\n").back(), "       当前格式为：早晚子时排盘格式");
}

// The centre box under the board shows blanks only: one row of ten empty
// columns, five empty star rows and one label line, no second label line.
TEST(ChartText, CentreBoxHoldsOnlyBlanks) {
    EXPECT_EQ(text_of(centre_box_runs()), std::string(20, ' ') + "\r\n\r\n\r\n\r\n\r\n\r\n" + std::string(21, ' ') + "\r\n");
}

// Month, day, hour and minute of the 阳历 line take a leading zero below 10.
TEST(ChartText, GregorianLineWritesTwoDigitParts) {
    struct Row { int y, mo, d, h, mi; const char* want; };
    const Row rows[] = {
        {1990, 3, 5, 8, 7, "1990-03-05 08:07"},
        {2001, 12, 31, 23, 5, "2001-12-31 23:05"},
        {1950, 10, 10, 10, 0, "1950-10-10 10:00"},
        {1960, 1, 1, 0, 0, "1960-01-01 00:00"},
    };
    for (const Row& r : rows) {
        Chart c = blank_chart();
        c.solar = DateParts{r.y, r.mo, r.d, r.h, r.mi, 0};
        c.lunar = LunarDate{1984, 1, 1, false};
        const std::vector<std::string> lines = split_text(centre_text(c), "\r\n");
        ASSERT_GT(lines.size(), 6u);
        EXPECT_EQ(lines[6], std::string(" 　　　阳历　") + r.want + std::string(15, ' ')) << r.want;
    }
}

// A palace's label: five empty lines, then the flow stars' first characters
// and their second characters.
TEST(ChartText, LabelTextCarriesTheFlowStarsOfItsPalace) {
    Chart c = blank_chart();
    c.flow_star(Overlay::flow_year, FlowStar::chang) = branch("巳");
    c.flow_star(Overlay::flow_year, FlowStar::xi) = branch("巳");
    c.flow_star(Overlay::decade, FlowStar::chang) = branch("巳");
    c.flow_star(Overlay::decade, FlowStar::kui) = branch("丑");
    EXPECT_EQ(palace_label_text(c, branch("巳")), "\n\n\n\n\n流流运\n昌喜昌");
    EXPECT_EQ(palace_label_text(c, branch("丑")), "\n\n\n\n\n运\n魁");
    EXPECT_EQ(palace_label_text(c, branch("子")), "\n\n\n\n\n\n");
}

TEST(ChartText, PlainCopyIsNeverEmpty) {
    EXPECT_FALSE(plain_chart_text({}, "").empty());
    std::vector<std::string> boxes(13, "x\r\ny");
    std::string t = plain_chart_text(boxes, "centre");
    EXPECT_NE(t.find("centre"), std::string::npos);
}

}  // namespace
}  // namespace qv::zw
