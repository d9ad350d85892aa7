#include "bazi/core/pillar_report.h"

#include <utility>

#include "platform/core/datetime.h"
#include "platform/core/text.h"

namespace qv {

std::string out_of_range_line() { return " 日期超出范围：只能排" + calendar_range_text() + "之间的八字\r\n"; }
std::string invalid_lunar_line() {
    return " 农历日期无效：此农历日期不存在，或不在" + calendar_range_text() + "之间\r\n";
}

namespace {

// Appends in the format last set, as the report box does at its caret.
class RunWriter {
public:
    RunWriter() {
        format_.colour = palette::black;
        runs_.reserve(320);  // a whole report: the ninety-year grid alone is 200 runs
    }
    void colour(Colour c) { format_.colour = c; }
    void append(std::string text) { runs_.push_back(TextRun{format_, std::move(text)}); }
    std::vector<TextRun> take() { return std::move(runs_); }

private:
    CharFormat format_;  // 宋体 9 pt, no offset, no effects
    std::vector<TextRun> runs_;
};

std::string text_of(std::string_view t) { return std::string(t); }

// The hidden stems of a branch in a cell six units wide: one stem centred
// between two blanks each side, two with one blank each side, three filling it.
std::string hidden_cell(Branch b) {
    const HiddenStems h = hidden_stems(b);
    std::string stems;
    for (int i = 0; i < h.count; ++i) stems += h.shown[static_cast<std::size_t>(i)].name();
    const std::string blanks(static_cast<std::size_t>(3 - h.count), ' ');
    return blanks + stems + blanks;
}

const char* pattern_line(Pattern p) {
    switch (p) {
        case Pattern::nameless: return " 格局：  此八字格局为无名格\r\n\r\n";
        case Pattern::nameless_contested: return " 格局：  此八字格局为无名格，且争名\r\n\r\n";
        case Pattern::named: return " 格局：  此八字格局为有名格\r\n\r\n";
        case Pattern::each_in_place: return " 格局：  此八字格局为有名格，称之为各得其所格\r\n\r\n";
        case Pattern::many_named: return " 格局：  此八字格局为多名格\r\n\r\n";
        case Pattern::contested: return " 格局：  此八字格局为争名格\r\n\r\n";
    }
    return "";
}

const char* trigram_line(Trigram t) {
    switch (t) {
        case Trigram::east: return "  此八字局中汇东方乾卦\r\n      ";
        case Trigram::north: return "  此八字局中汇北方坎卦\r\n      ";
        case Trigram::south: return "  此八字局中汇南方离卦\r\n      ";
        case Trigram::west: return "  此八字局中汇西方兑卦\r\n      ";
        case Trigram::north_east: return "  此八字局中汇东北艮卦\r\n      ";
        case Trigram::south_east: return "  此八字局中汇东南巽卦\r\n      ";
        case Trigram::south_west: return "  此八字局中汇西南坤卦\r\n      ";
        case Trigram::north_west: return "  此八字局中汇西北乾卦\r\n      ";
    }
    return "";
}

std::string god(TenGod g) { return text_of(ten_god_name(g)); }

// The birth on the other calendar, the pillars with their ten gods, hidden
// stems, sound elements and voids, the pattern and the gathered trigrams.
void write_chart(RunWriter& w, const BaziInput& in, const PillarFacts& f) {
    const FourPillars& p = f.pillars;

    // Other-calendar line.
    w.colour(palette::black);
    if (in.birth.solar) {
        w.append("农历日期   " + to_text(f.lunar.year) + "年  " + to_text(f.lunar.month) +
                 (f.lunar.leap ? "闰月 " : "月    ") + to_text(f.lunar.day) + "日   " + in.hour_text + "时   " +
                 in.minute_text + "分   \r\n\r\n");
    } else {
        w.append("公历日期   " + to_text(year_of(f.birth)) + "年  " + to_text(month_of(f.birth)) + "月    " +
                 to_text(day_of(f.birth)) + "日   " + in.hour_text + "时   " + in.minute_text + "分   \r\n\r\n");
    }

    // Ten gods (the day column has no stem god).
    const auto& g = f.gods;
    w.append(std::string(12, ' ') + god(g[0].stem) + god(g[0].branch) + "    " + god(g[1].stem) + god(g[1].branch) +
             "      " + god(g[2].branch) + "    " + god(g[3].stem) + god(g[3].branch) + "\r\n");

    // Chart line.
    w.colour(palette::dark_red);
    w.append((f.sex == Sex::male ? " 乾造       " : " 坤造       ") + p.year.name() + "    " + p.month.name() +
             "    " + p.day.name() + "    " + p.hour.name() + "\r\n");
    w.colour(palette::black);

    // Hidden stems.
    w.append("四支干藏   " + hidden_cell(p.year.branch()) + "  " + hidden_cell(p.month.branch()) + "  " +
             hidden_cell(p.day.branch()) + "  " + hidden_cell(p.hour.branch()) + "\r\n\r\n");

    // Sound elements.
    w.append(" 纳音      " + text_of(p.year.nayin()));
    w.append("  " + text_of(p.month.nayin()));
    w.append("  " + text_of(p.day.nayin()));
    w.append("  " + text_of(p.hour.nayin()) + "         （纳音的具体用法请参考Qorvel八字教材）\r\n\r\n");

    // Void branches of the year and the day.
    auto void_pair = [](GanZhi g) {
        const Branch first = g.first_void_branch();
        return text_of(first.name()) + text_of(first.next().name()) + "空";
    };
    w.append(" 空亡      " + void_pair(p.year) + "          " + void_pair(p.day) +
             "       （局中空亡真假以及具体用法请参考Qorvel八字教材）\r\n\r\n");

    w.append(pattern_line(f.pattern));

    // Gathered trigrams.
    w.append(" 汇卦：");
    for (const Trigram t : f.trigrams) w.append(trigram_line(t));
    if (f.trigrams.empty())
        w.append("\r\n         此八字局中无汇卦\r\n\r\n");
    else
        w.append("\r\n         此八字局中共有" + to_text(static_cast<int>(f.trigrams.size())) +
                 "个汇卦            （局中汇卦是否成功，具体请参考Qorvel八字教材）\r\n\r\n");
}

// The terms around the birth, the start of luck and the nine luck pillars.
void write_luck(RunWriter& w, const PillarFacts& f) {
    // Governing term and the term on the birth day.
    w.append(" 当令节气：" + text_of(solar_term_name(f.governing_term)) + "        交节时间：" +
             to_text(f.governing_moment) + "\r\n\r\n");
    w.colour(palette::dark_red);
    if (!f.day_term)
        w.append(" 当日节气：当日无节气\r\n\r\n");
    else
        w.append(" 当日节气：" + text_of(solar_term_name(*f.day_term)) + "        交节时间：" +
                 to_text(f.day_term_moment) + "\r\n 注：当日有交节，注意八字的真实时间\r\n\r\n");

    // Start of luck.
    w.append(" 命主从" + to_text(f.luck_start.years) + "岁" + to_text(f.luck_start.months) + "月" +
             to_text(f.luck_start.days) + "天开始起运，于每一交大运年的" + to_text(f.change_date.month) + "月" +
             to_text(f.change_date.day) + "日交运\r\n(注：起运日期因具体到分钟的不同而不同）\r\n\r\n         ");

    // Nine luck pillars.
    const Stem day_master = f.pillars.day.stem();
    for (const GanZhi L : f.luck_pillars) w.append("  " + god(ten_god(day_master, L.stem())) + "    ");
    w.append("\r\n");
    w.append(" 大运    ");
    for (const GanZhi L : f.luck_pillars) {
        w.colour(palette::dark_red);
        w.append("  " + text_of(L.stem().name()) + "    ");
    }
    w.append("\r\n         ");
    for (const GanZhi L : f.luck_pillars) {
        w.colour(palette::dark_red);
        w.append("  " + text_of(L.branch().name()) + "    ");
    }
    w.append("\r\n");
    w.append(" 干藏    ");
    for (const GanZhi L : f.luck_pillars) w.append(hidden_cell(L.branch()) + "  ");
    w.append("\r\n\r\n       ");
    for (const GanZhi L : f.luck_pillars) w.append("  " + text_of(L.nayin()));
}

// Ninety-year grid: column i is the decade from G + 10i, row r its r-th
// year, each year with its own pillar and sound element.
void write_year_grid(RunWriter& w, int G) {
    w.append("\r\n\r\n 起始年   ");
    for (int i = 0; i <= 8; ++i) w.append(to_text(G + 10 * i) + "    ");
    w.append("\r\n          ");
    for (int r = 0; r <= 9; ++r) {
        std::array<GanZhi, 9> years;
        for (int i = 0; i <= 8; ++i) {
            years[static_cast<std::size_t>(i)] = civil_year_pillar(G + r + 10 * i);
            w.colour(palette::dark_red);
            w.append(years[static_cast<std::size_t>(i)].name() + "    ");
        }
        w.append("\r\n         ");
        for (const GanZhi year_pair : years) {
            w.colour(palette::black);
            w.append(text_of(year_pair.nayin()) + "  ");
        }
        w.append(r < 9 ? "\r\n          " : "\r\n");
    }
    w.append(" 结束年   ");
    for (int i = 1; i <= 9; ++i) w.append(to_text(G + 10 * i - 1) + "    ");
}

}  // namespace

std::vector<TextRun> format_pillar_report(const BaziInput& in, const PillarFacts& f, const ReportNotice& notice) {
    RunWriter w;
    w.colour(palette::black);
    w.append(notice.contact + "\r\n");
    w.append("本派网址：" + notice.site_address + "  相关本派的信息以及教材资料，详情请登陆本派网站。\r\n\r\n ");
    if (!f.in_range()) {
        // Nothing below can be computed without the calendar: say so once.
        w.append(f.status == CastStatus::invalid_lunar ? invalid_lunar_line() : out_of_range_line());
        return w.take();
    }
    write_chart(w, in, f);
    write_luck(w, f);
    write_year_grid(w, f.first_grid_year);
    return w.take();
}

BaziReport build_pillar_report(const BaziBirthInput& texts, const ReportCalendar& calendar,
                               const ReportNotice& notice) {
    auto read = read_bazi_input(texts);
    BaziReport report;
    if (auto* refusal = std::get_if<BirthRefusal>(&read)) {
        report.refusal = std::move(refusal->message);
        return report;
    }
    const BaziInput& in = std::get<BaziInput>(read);
    report.facts = pillar_facts(in, calendar);
    report.runs = format_pillar_report(in, report.facts, notice);
    report.set_female = report.facts.in_range() && in.sex == Sex::female;
    return report;
}

}  // namespace qv
