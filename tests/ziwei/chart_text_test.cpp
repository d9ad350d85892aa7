#include <gtest/gtest.h>

#include "platform/core/text.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

// A chart state as the per-cast reset leaves it, with the star names in the
// star table, ready for a test to place a few stars by hand.
ChartState blank_chart() {
    ChartState s;
    s.palace_cells.fill(kBlankCell);
    for (int k = 1; k <= kStarCount; ++k) s.star_table(k, 1) = star_name(k);
    for (int p = 2; p <= 13; ++p) {
        s.palace_cells(p, 2) = "父母宫";
        s.palace_cells(p, 3) = " 6-15  ";
    }
    return s;
}

std::string text_of(const std::vector<TextRun>& runs) {
    std::string t;
    for (const auto& r : runs) t += r.text;
    return t;
}

std::vector<std::string> lines_of(const std::vector<TextRun>& runs) {
    std::vector<std::string> lines = split_text(text_of(runs), "\r\n");
    return lines;
}

// The colour of the n-th appearance of a text among the runs.
std::uint32_t colour_of(const std::vector<TextRun>& runs, const std::string& text, int nth = 1) {
    for (const auto& r : runs)
        if (r.text == text && --nth == 0) return r.format.colour;
    return 0xDEADBEEF;
}

TEST(ChartText, SmallNameRoutines) {
    EXPECT_EQ(stem_name_of_text("1"), "甲");
    EXPECT_EQ(stem_name_of_text("10"), "癸");
    EXPECT_EQ(stem_name_of_text("  "), "");
    EXPECT_EQ(stem_name_of_text("11"), "");
    EXPECT_EQ(stem_name_of_text("99999999999999999999"), "");
    EXPECT_EQ(branch_name_of(12), "亥");
    EXPECT_EQ(branch_name_of(0), "");
    EXPECT_EQ(pillar_name(1), "甲子");
    EXPECT_EQ(pillar_name(60), "癸亥");
    EXPECT_EQ(pillar_name(0), "癸亥");
    EXPECT_EQ(yin_yang_sex_label(0, 1), "阳男");
    EXPECT_EQ(yin_yang_sex_label(0, 2), "阴男");
    EXPECT_EQ(yin_yang_sex_label(1, 2), "阴女");
    EXPECT_EQ(yin_yang_sex_label(1, 7), "阳女");
    ChartState s = blank_chart();
    for (int i = 1; i <= 4; ++i) s.chart_pillars(i) = i * 11;
    EXPECT_EQ(four_pillars_line(s), "四柱  甲戌 乙酉 丙申 丁未 ");
    EXPECT_EQ(text_width(four_pillars_line(s)), 26);
}

TEST(ChartText, EmptyPalaceShowsBlankColumnsAndAnEmptySixthRow) {
    ChartState s = blank_chart();
    pad_star_cells(s);
    std::vector<std::string> lines = lines_of(palace_box_runs(s, 2));
    ASSERT_GE(lines.size(), 8u);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(lines[static_cast<size_t>(r)], std::string(20, ' ')) << r;
    EXPECT_EQ(lines[5], "");
}

TEST(ChartText, StarColumnColoursByRow) {
    ChartState s = blank_chart();
    s.palace_cells(2, 4) = "紫微平";       // a principal star with brightness only
    s.palace_cells(2, 5) = "擎羊陷忌";     // not principal: black name
    s.palace_cells(2, 6) = "红鸾";
    pad_star_cells(s);
    std::vector<TextRun> runs = palace_box_runs(s, 2);
    std::vector<std::string> lines = lines_of(runs);
    EXPECT_EQ(lines[0], "紫擎红              ");
    EXPECT_EQ(lines[1], "微羊鸾              ");
    EXPECT_EQ(lines[2], "平陷                ");
    EXPECT_EQ(lines[3], "  忌                ");
    EXPECT_EQ(colour_of(runs, "紫"), kRed);
    EXPECT_EQ(colour_of(runs, "微"), kRed);
    EXPECT_EQ(colour_of(runs, "平"), kBlue);
    EXPECT_EQ(colour_of(runs, "擎"), kBlack);
    EXPECT_EQ(colour_of(runs, "红"), kBlack);
    EXPECT_EQ(colour_of(runs, "忌"), kGreen);
}

TEST(ChartText, LabelLinesStackEachLabelsTwoCharacters) {
    ChartState s = blank_chart();
    s.palace_cells(5, 1) = "4";          // 丁
    s.palace_cells(5, 2) = "命  宫";
    s.palace_cells(5, 3) = " 6-15  ";
    s.palace_cells(5, kLifeStageCell) = "长生";
    s.palace_cells(5, kDoctorCell) = "博士";
    s.palace_cells(5, kYearFrontCell) = "岁建";
    s.palace_cells(5, kGeneralFrontCell) = "将星";
    s.palace_cells(5, kFocusRoleCell) = "    ";
    s.palace_cells(5, kDecadeRoleCell) = "    ";
    s.palace_cells(5, kFlowMonthCell) = "    ";
    pad_star_cells(s);
    std::vector<TextRun> runs = palace_box_runs(s, 5);
    std::vector<std::string> lines = lines_of(runs);
    EXPECT_EQ(lines[6], "博岁将      命  宫    长丁 ");
    EXPECT_EQ(lines[7], "士建星       6-15     生卯 ");
    // The two label lines are as wide as each other, so their columns line up.
    EXPECT_EQ(text_width(lines[6]), text_width(lines[7]));
    EXPECT_EQ(colour_of(runs, "命  宫 "), kRed);
}

TEST(ChartText, BodyPalaceNameIsRedAndOthersBlack) {
    ChartState s = blank_chart();
    s.palace_cells(3, 2) = "财◆身";
    s.palace_cells(4, 2) = "兄弟宫";
    pad_star_cells(s);
    EXPECT_EQ(colour_of(palace_box_runs(s, 3), "财◆身 "), kRed);
    EXPECT_EQ(colour_of(palace_box_runs(s, 4), "兄弟宫 "), kBlack);
}

TEST(ChartText, CrowdedPalaceShowsEveryStar) {
    ChartState s = blank_chart();
    const char* names[] = {"红鸾", "天喜", "天刑", "天姚", "解神", "天官", "天福", "龙池", "凤阁", "天德", "年解"};
    for (int i = 0; i < 11; ++i) s.palace_cells(7, 4 + i) = names[i];
    s.palace_overflow(7) = {"天哭", "天虚", "孤辰", "寡宿"};
    pad_star_cells(s);
    EXPECT_EQ(star_columns(s, 7), 15);
    std::string first_row = lines_of(palace_box_runs(s, 7))[0];
    EXPECT_EQ(first_row, "红天天天解天天龙凤天年天天孤寡");
    // Every column is two units wide in all six rows, the eleventh and the
    // later ones too, so the rows keep their columns.
    const std::vector<std::string> rows = lines_of(palace_box_runs(s, 7));
    for (size_t r = 0; r < 6; ++r) EXPECT_EQ(text_width(rows[r]), 30) << "row " << r + 1;
    EXPECT_EQ(star_columns(s, 2), 10);
}

TEST(ChartText, CentreTextLines) {
    ChartState s = blank_chart();
    for (int i = 1; i <= 4; ++i) s.chart_pillars(i) = 1;
    s.birth_solar_fields(1) = 1990;
    s.birth_solar_fields(2) = 3;
    s.birth_solar_fields(3) = 5;
    s.birth_solar_fields(4) = 8;
    s.birth_solar_fields(5) = 7;
    s.year_stem = 7;
    s.year_branch = 7;
    s.lunar_month = 4;
    s.lunar_day = 20;
    s.birth_is_leap_month = 1;
    s.bureau_name = "火六局(炉中火)";
    s.life_master_star = "禄存星";
    s.body_master_star = "铃  星";
    const std::string t = centre_text(s, false);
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
    EXPECT_EQ(split_text(centre_text(s, true), "\r\n").back(), "       当前格式为：早晚子时排盘格式");
}

TEST(ChartText, PlainCopyIsNeverEmpty) {
    EXPECT_FALSE(plain_chart_text({}, "").empty());
    std::vector<std::string> boxes(13, "x\r\ny");
    std::string t = plain_chart_text(boxes, "centre");
    EXPECT_NE(t.find("centre"), std::string::npos);
}

}  // namespace
}  // namespace qv::zw
