#include "ziwei/core/chart_text.h"

#include <algorithm>
#include <array>

#include "platform/core/calendar.h"
#include "platform/core/text.h"

namespace qv::zw {
namespace {

// Every name below is two characters wide: the chart shows each label as a
// column of two characters, and pads a name of one character with blanks.
using TwelveNames = std::array<std::string_view, 12>;

// From 命宫 forward through the branches.
constexpr TwelveNames kPalaceNames = {"命  宫", "父母宫", "福德宫", "田宅宫", "官禄宫", "奴仆宫",
                                      "迁移宫", "疾厄宫", "财帛宫", "子女宫", "夫妻宫", "兄弟宫"};
// The same roles as the labels name them.
constexpr TwelveNames kRoleNames = {"命宫", "父母", "福德", "田宅", "官禄", "奴仆",
                                    "迁移", "疾厄", "财帛", "子女", "夫妻", "兄弟"};
constexpr TwelveNames kLifeStageNames = {"长生", "沐浴", "冠带", "临官", "帝旺", "  衰",
                                         "  病", "  死", "  墓", "  绝", "  胎", "  养"};
// 博士十二神, 岁前十二星 and 将前十二星, from their first palace on.
constexpr TwelveNames kDoctorNames = {"博士", "力士", "青龙", "小耗", "将军", "奏书",
                                      "飞蠊", "喜神", "病符", "大耗", "伏兵", "官符"};
constexpr TwelveNames kYearFrontNames = {"岁建", "晦气", "丧门", "贯索", "官符", "小耗",
                                         "大耗", "龙德", "白虎", "天德", "吊客", "病符"};
constexpr TwelveNames kGeneralFrontNames = {"将星", "攀鞍", "岁驿", "息神", "华盖", "劫煞",
                                            "灾煞", "天煞", "指背", "咸池", "月煞", "亡神"};
// The last two stay two characters wide without 月.
constexpr TwelveNames kFlowMonthNames = {"正月", "二月", "三月", "四月", "五月", "六月",
                                         "七月", "八月", "九月", "十月", "十一", "十二"};

constexpr std::array<std::string_view, 6> kBrightnessNames = {"庙", "旺", "平", "闲", "陷", "  "};
constexpr std::array<std::string_view, 4> kTransformationNames = {"禄", "权", "科", "忌"};
constexpr std::array<std::string_view, kFlowStarCount> kFlowStarChars = {"昌", "曲", "禄", "羊", "陀",
                                                                         "鸾", "喜", "魁", "钺", "解"};
// By element: 木 火 土 金 水.
constexpr std::array<std::string_view, 5> kBureauNames = {"木三局", "火六局", "土五局", "金四局", "水二局"};

// A label cell without a name: two blanks, one for each line.
constexpr std::string_view kBlank = "  ";
// Each star column is followed by eight blanks, so that every row of it has
// its two units.
constexpr std::string_view kColumnPad = "        ";

template <class T>
std::string_view name_in(const TwelveNames& names, const std::optional<T>& place) {
    return place ? names[static_cast<std::size_t>(*place)] : std::string_view();
}

CharFormat in_colour(Colour colour) {
    CharFormat f;
    f.font = "宋体";
    f.size_pt = 9;
    f.colour = colour;
    return f;
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + to_text(n); }

// A label's first and second character: labels are two characters written
// one above the other on the two label lines; no label shows blanks.
std::string first(std::string_view label) { return label.empty() ? std::string(kBlank) : text_left(label, 2); }
std::string second(std::string_view label) { return label.empty() ? std::string(kBlank) : text_right(label, 2); }

// The texts of one box before they are cut into rows and runs.
struct BoxTexts {
    std::vector<std::string> columns;  // star columns, padded
    std::vector<Colour> name_colours;  // each column's name colour
    PalaceLabels labels;
    std::string name = std::string(kBlank);
    bool name_red = false;
    std::string stem;
    std::string ages;
    std::string branch;
};

BoxTexts palace_texts(const Chart& c, Branch b) {
    BoxTexts t;
    const PalaceStars stars = stars_in(c, b);
    const std::size_t n = static_cast<std::size_t>(std::max(stars.count, 10));
    t.columns.reserve(n);
    t.name_colours.reserve(n);
    for (StarId s : stars) {
        t.columns.push_back(star_text(c, s) + std::string(kColumnPad));
        t.name_colours.push_back(facts(s).drawn_red ? palette::red : palette::black);
    }
    while (t.columns.size() < n) {
        t.columns.push_back(std::string(kBlank) + std::string(kColumnPad));
        t.name_colours.push_back(palette::black);
    }
    const Palace& p = c.palace(b);
    t.labels = palace_labels(c, b);
    t.name = palace_name(p);
    t.name_red = p.role == PalaceRole::life || p.holds_body;
    t.stem = p.stem.name();
    t.ages = decade_text(c, p);
    t.branch = b.name();
    return t;
}

std::vector<TextRun> box_runs(const BoxTexts& t, bool centre) {
    std::vector<TextRun> runs;
    auto add = [&runs](Colour colour, std::string text) { runs.push_back({in_colour(colour), std::move(text)}); };
    // Rows 1..6 of the columns: the name's two characters, the brightness
    // and the three transformation rows.
    Colour in_force = palette::black;
    for (int r = 1; r <= 11; r += 2) {
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            Colour colour;
            if (r == 5 || r == 9) colour = palette::blue;
            else if (r == 7) colour = palette::green;
            else colour = t.name_colours[i];
            add(colour, text_middle(t.columns[i], r, 2));
            in_force = colour;
        }
        add(in_force, "\r\n");  // the line end takes the format in force
    }

    const PalaceLabels& l = t.labels;
    add(palette::black, first(l.doctor) + first(l.year_front) + first(l.general_front) + " ");
    add(palette::blue, first(l.focus_role));
    add(palette::red, first(l.decade_role) + " ");
    add(t.name_red ? palette::red : palette::black, t.name + " ");
    add(palette::blue, first(l.flow_month) + " ");
    add(palette::black, first(l.life_stage) + t.stem + " \r\n");
    if (centre) return runs;

    add(palette::black, second(l.doctor) + second(l.year_front) + second(l.general_front) + " ");
    add(palette::blue, second(l.focus_role));
    add(palette::red, second(l.decade_role) + " ");
    add(palette::black, t.ages);
    add(palette::blue, second(l.flow_month) + " ");
    add(palette::black, second(l.life_stage) + t.branch + " \r\n");
    return runs;
}

}  // namespace

std::string star_text(const Chart& c, StarId s) {
    const StarPlace& p = c.star(s);
    std::string t(star_name(s));
    if (p.brightness) t += kBrightnessNames[static_cast<std::size_t>(*p.brightness)];
    auto mark = [&p](Layer l) { return p.transformations[static_cast<std::size_t>(l)]; };
    auto name = [](Transformation x) { return kTransformationNames[static_cast<std::size_t>(x)]; };
    // The birth year's character follows directly.
    if (const auto x = mark(Layer::birth_year)) t += name(*x);
    // A star of six units (name and brightness, no birth-year character)
    // gets two blanks so that the pressed palace's character stands at 9-10.
    if (const auto x = mark(Layer::pressed_palace)) {
        if (text_width(t) == 6) t += kBlank;
        t += name(*x);
    }
    if (const auto x = mark(Layer::flow_year)) t += repeat_text(8 - text_width(t), " ") + std::string(name(*x));
    if (const auto x = mark(Layer::decade)) t += repeat_text(10 - text_width(t), " ") + std::string(name(*x));
    return t;
}

std::string palace_name(const Palace& p) {
    const std::string_view name = kPalaceNames[static_cast<std::size_t>(p.role)];
    if (!p.holds_body) return std::string(name);
    return text_left(name, 2) + "◆身";
}

std::string decade_text(const Chart& c, const Palace& p) {
    const int from = c.first_age_of(p.decade);
    return text_left(to_text(from) + "-" + to_text(from + 9) + "    ", 7);
}

std::string bureau_text(const Chart& c) {
    const std::optional<GanZhi> life = GanZhi::from(c.palace(c.life_palace).stem, c.life_palace);
    return std::string(kBureauNames[static_cast<std::size_t>(c.bureau)]) + "(" +
           std::string(life ? life->nayin() : std::string_view()) + ")";
}

std::string master_text(StarId s) {
    // 火星 and 铃星 keep their width with a blank in place of the second 星.
    const std::string_view name = star_name(s);
    if (name.ends_with("星")) return text_left(name, 2) + "  星";
    return std::string(name) + "星";
}

std::string four_pillars_line(const Chart& c) {
    std::string line = "四柱  ";
    for (const GanZhi& p : c.pillars) line += p.name() + " ";
    return line;
}

std::string yin_yang_sex_label(Sex sex, Stem year_stem) {
    return std::string(year_stem.polarity() == Polarity::yang ? "阳" : "阴") + (sex == Sex::female ? "女" : "男");
}

std::string chart_format_note(bool split_zi_hour) {
    return split_zi_hour ? "当前格式为：早晚子时排盘格式" : "当前格式为：不分早晚子时排盘";
}

std::string flow_star_name(Overlay o, FlowStar f) {
    return std::string(o == Overlay::flow_year ? "流" : "运") + std::string(kFlowStarChars[static_cast<std::size_t>(f)]);
}

PalaceLabels palace_labels(const Chart& c, Branch b) {
    const Palace& p = c.palace(b);
    PalaceLabels l;
    l.life_stage = name_in(kLifeStageNames, p.life_stage);
    l.doctor = name_in(kDoctorNames, p.doctor);
    l.year_front = name_in(kYearFrontNames, p.year_front);
    l.general_front = name_in(kGeneralFrontNames, p.general_front);
    l.focus_role = name_in(kRoleNames, p.focus_role);
    l.decade_role = name_in(kRoleNames, p.decade_role);
    l.flow_month = name_in(kFlowMonthNames, p.flow_month);
    return l;
}

FlowLines flow_lines(const Chart& c, Branch b) {
    FlowLines lines;
    for (const Overlay o : {Overlay::flow_year, Overlay::decade})
        for (int i = 0; i < kFlowStarCount; ++i) {
            const FlowStar f = static_cast<FlowStar>(i);
            const std::optional<Branch>& at = c.flow_star(o, f);
            if (!at || !(*at == b)) continue;
            lines.upper += o == Overlay::flow_year ? "流" : "运";
            lines.lower += kFlowStarChars[static_cast<std::size_t>(i)];
        }
    return lines;
}

std::string palace_label_text(const Chart& c, Branch b) {
    const FlowLines lines = flow_lines(c, b);
    return "\n\n\n\n\n" + lines.upper + "\n" + lines.lower;
}

std::vector<TextRun> palace_box_runs(const Chart& c, Branch b) { return box_runs(palace_texts(c, b), false); }

std::vector<TextRun> centre_box_runs() {
    // Ten empty columns of two blanks and no padding, the blank labels, no
    // name, stem or second line.
    BoxTexts t;
    t.columns.assign(10, std::string(kBlank));
    t.name_colours.assign(10, palette::black);
    return box_runs(t, true);
}

int star_columns(const Chart& c, Branch b) { return std::max(stars_in(c, b).count, 10); }

std::string centre_text(const Chart& c) {
    std::string t = "\r\n\r\n\r\n\r\n       ";
    t += four_pillars_line(c);
    t += "           ";
    t += " \r\n\r\n";
    t += " 　　　阳历　";
    const DateParts& f = c.solar;
    t += to_text(f.year) + "-" + two_digits(f.month) + "-" + two_digits(f.day) + " " + two_digits(f.hour) + ":" +
         two_digits(f.minute);
    t += repeat_text(10, " ") + "     ";
    t += "\r\n\r\n";
    const GanZhi year = c.year();
    t += " 　　　阴历　" + year.name() + "年";
    // The calendar's month and day names, the same the date box and the almanac show.
    t += lunar_month_name(c.lunar.month, c.lunar.leap) + lunar_day_name(c.lunar.day) + "日  \r\n";
    t += "\r\n";
    t += " 　　　" + yin_yang_sex_label(c.input.sex, year.stem()) + "　" + bureau_text(c) + "　　　　　　　　 \r\n\r\n";
    t += "       命主  " + master_text(c.life_master) + "  身主  " + master_text(c.body_master);
    t += "           \r\n\r\n       Qorvel紫微斗数排盘程序\r\n\r\n       ";
    t += chart_format_note(c.input.split_zi_hour);
    return t;
}

std::string plain_chart_text(const std::vector<std::string>& boxes, const std::string& centre) {
    // Ring order on the screen: 巳午未申 / 辰..酉 / 卯..戌 / 寅丑子亥, as box
    // numbers (1 the centre, 2..13 the palaces 子..亥).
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

std::string plain_chart_text(const Chart& c) {
    std::vector<std::string> boxes;
    for (int p = 1; p <= 13; ++p) {
        std::string text;
        for (const TextRun& r : p == 1 ? centre_box_runs() : palace_box_runs(c, Branch::from_index(p - 2))) text += r.text;
        boxes.push_back(std::move(text));
    }
    return plain_chart_text(boxes, centre_text(c));
}

}  // namespace qv::zw
