#include "ziwei/core/chart_text.h"

#include "platform/core/calendar.h"
#include "platform/core/text.h"

namespace qv::zw {
namespace {

CharFormat in_colour(std::uint32_t colour) {
    CharFormat f;
    f.font = "宋体";
    f.size_pt = 9;
    f.colour = colour;
    return f;
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + to_text(n); }

// A label's first and second character: labels are two characters written
// one above the other on the two label lines.
std::string first(const std::string& label) { return text_left(label, 2); }
std::string second(const std::string& label) { return text_right(label, 2); }

// The star texts shown as columns of a palace: cells 4..13, then whatever
// else the palace holds.
std::vector<std::string> star_column_texts(const ChartState& s, int p) {
    std::vector<std::string> cols;
    for (int c = kFirstStarCell; c <= 13; ++c) cols.push_back(s.palace_cells(p, c));
    const std::string& eleventh = s.palace_cells(p, kLastStarCell);
    auto holds_star = [](const std::string& t) { return text_left(t, 2) != "  " && !t.empty(); };
    // The eleventh cell gets no padding in the chart state; it is padded
    // here like the others, so its column keeps its width in every row.
    if (holds_star(eleventh)) cols.push_back(eleventh + "        ");
    for (const std::string& extra : s.palace_overflow(p)) cols.push_back(extra + "        ");
    return cols;
}

// The first four units of the names of stars 1..24, whose columns are red.
std::vector<std::string> principal_star_names(const ChartState& s) {
    std::vector<std::string> names;
    names.reserve(24);
    for (int k = 1; k <= 24; ++k) names.push_back(text_left(s.star_table(k, 1), 4));
    return names;
}

bool names_a_principal_star(const std::vector<std::string>& principal, const std::string& cell) {
    const std::string name = text_left(cell, 4);
    for (const std::string& p : principal)
        if (p == name) return true;
    return false;
}

}  // namespace

std::string stem_name_of_text(std::string_view text) {
    double v = to_number(text);
    int n = to_int_checked(v, 1, 10, 0);
    return n ? zw_stem_name(n) : "";
}

std::string branch_name_of(int n) { return (n >= 1 && n <= 12) ? zw_branch_name(n) : ""; }

std::string pillar_name(int n) {
    return std::string(zw_stem_name(wrap10(n))) + zw_branch_name(wrap12(n));
}

std::string four_pillars_line(const ChartState& s) {
    std::string line = "四柱  ";
    for (int i = 1; i <= 4; ++i) line += pillar_name(s.chart_pillars(i)) + " ";
    return line;
}

std::string yin_yang_sex_label(int is_female, int stem) {
    const bool yang = stem % 2 != 0;
    return std::string(yang ? "阳" : "阴") + (is_female ? "女" : "男");
}

std::string chart_format_note(bool split_zi_hour) {
    return split_zi_hour ? "当前格式为：早晚子时排盘格式" : "当前格式为：不分早晚子时排盘";
}

void pad_star_cells(ChartState& s) {
    for (int p = 2; p <= 13; ++p)
        for (int c = kFirstStarCell; c <= 13; ++c) s.palace_cells(p, c) += "        ";
}

int star_columns(const ChartState& s, int position) {
    return static_cast<int>(star_column_texts(s, position).size());
}

std::vector<TextRun> palace_box_runs(const ChartState& s, int p) {
    std::vector<TextRun> runs;
    auto add = [&runs](std::uint32_t colour, const std::string& text) { runs.push_back({in_colour(colour), text}); };
    const std::vector<std::string> cols = star_column_texts(s, p);
    // A column's name lines are red or black by its star alone.
    const std::vector<std::string> principal = principal_star_names(s);
    std::vector<std::uint32_t> name_colours;
    name_colours.reserve(cols.size());
    for (const std::string& cell : cols) name_colours.push_back(names_a_principal_star(principal, cell) ? kRed : kBlack);
    std::uint32_t in_force = kBlack;
    for (int r = 1; r <= 11; r += 2) {
        for (std::size_t i = 0; i < cols.size(); ++i) {
            std::uint32_t colour;
            if (r == 5 || r == 9) colour = kBlue;
            else if (r == 7) colour = kGreen;
            else colour = name_colours[i];
            add(colour, text_middle(cols[i], r, 2));
            in_force = colour;
        }
        add(in_force, "\r\n");  // the line end takes the format in force
    }

    auto cell = [&](int c) -> const std::string& { return s.palace_cells(p, c); };
    const std::string& name = cell(2);
    const bool life_or_body = name == "命  宫" || second(name) == "身";

    add(kBlack, first(cell(kDoctorCell)) + first(cell(kYearFrontCell)) + first(cell(kGeneralFrontCell)) + " ");
    add(kBlue, first(cell(kFocusRoleCell)));
    add(kRed, first(cell(kDecadeRoleCell)) + " ");
    add(life_or_body ? kRed : kBlack, name + " ");
    add(kBlue, first(cell(kFlowMonthCell)) + " ");
    add(kBlack, first(cell(kLifeStageCell)) + stem_name_of_text(cell(1)) + " \r\n");
    if (p == 1) return runs;

    add(kBlack, second(cell(kDoctorCell)) + second(cell(kYearFrontCell)) + second(cell(kGeneralFrontCell)) + " ");
    add(kBlue, second(cell(kFocusRoleCell)));
    add(kRed, second(cell(kDecadeRoleCell)) + " ");
    add(kBlack, cell(3));
    add(kBlue, second(cell(kFlowMonthCell)) + " ");
    add(kBlack, second(cell(kLifeStageCell)) + branch_name_of(p - 1) + " \r\n");
    return runs;
}

std::string centre_text(const ChartState& s, bool split_zi_hour) {
    std::string t = "\r\n\r\n\r\n\r\n       ";
    t += four_pillars_line(s);
    t += "           ";
    t += " \r\n\r\n";
    t += " 　　　阳历　";
    const auto& f = s.birth_solar_fields;
    t += to_text(f(1)) + "-" + two_digits(f(2)) + "-" + two_digits(f(3)) + " " + two_digits(f(4)) + ":" + two_digits(f(5));
    t += repeat_text(10, " ") + "     ";
    t += "\r\n\r\n";
    t += " 　　　阴历　" + stem_name_of_text(to_text(s.year_stem)) + branch_name_of(s.year_branch) + "年";
    if (s.birth_is_leap_month != 0) t += "闰";
    const bool month_ok = s.lunar_month >= 1 && s.lunar_month <= 12;
    // The calendar's day names, the same the date box and the almanac show.
    t += std::string(month_ok ? zw_lunar_month_name(s.lunar_month) : "") + "月" + lunar_day_name(s.lunar_day) +
         "日  \r\n";
    t += "\r\n";
    t += " 　　　" + yin_yang_sex_label(s.is_female, s.year_stem) + "　" + s.bureau_name + "　　　　　　　　 \r\n\r\n";
    t += "       命主  " + s.life_master_star + "  身主  " + s.body_master_star;
    t += "           \r\n\r\n       Qorvel紫微斗数排盘程序\r\n\r\n       ";
    t += chart_format_note(split_zi_hour);
    return t;
}

std::string plain_chart_text(const std::vector<std::string>& boxes, const std::string& centre) {
    // Ring order on the screen: 巳午未申 / 辰..酉 / 卯..戌 / 寅丑子亥 (positions).
    static const int grid[4][4] = {{7, 8, 9, 10}, {6, 0, 0, 11}, {5, 0, 0, 12}, {4, 3, 2, 13}};
    constexpr int kWidth = 30;
    auto lines_of = [](const std::string& text) {
        std::vector<std::string> out;
        for (std::string& l : split_text(text, "\n")) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(l);
        }
        return out;
    };
    const std::string rule = "+" + repeat_text(4, repeat_text(kWidth, "-") + "+") + "\r\n";
    std::string out = rule;
    std::vector<std::string> centre_lines = lines_of(centre);
    size_t centre_at = 0;
    for (const auto& row : grid) {
        std::vector<std::vector<std::string>> cells;
        size_t height = 8;
        for (int p : row) {
            cells.push_back(p > 0 && p <= static_cast<int>(boxes.size()) ? lines_of(boxes[static_cast<size_t>(p - 1)]) : std::vector<std::string>{});
            height = std::max(height, cells.back().size());
        }
        for (size_t i = 0; i < height; ++i) {
            std::string line = "|";
            for (size_t k = 0; k < 4; ++k) {
                std::string t = i < cells[k].size() ? cells[k][i] : "";
                if (row[k] == 0 && k == 1) {  // the centre spans the middle two columns
                    std::string c = centre_at < centre_lines.size() ? centre_lines[centre_at++] : "";
                    line += pad_right(text_left(c, kWidth * 2 + 1), kWidth * 2 + 1) + "|";
                    ++k;
                    continue;
                }
                line += pad_right(text_left(t, kWidth), kWidth) + "|";
            }
            out += line + "\r\n";
        }
        out += rule;
    }
    return out;
}

}  // namespace qv::zw
