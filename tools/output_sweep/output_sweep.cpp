// Output sweep: every result the program shows, computed over the whole
// range and reduced to one digest line per group of inputs. Two builds that
// write the same file show the same chart, report, almanac and calibration
// for every input swept; a differing line names the group, and
// `--show SECTION KEY` prints that group's outputs in full to compare.
//
//   qorvel_output_sweep OUT_FILE [--threads N]
//   qorvel_output_sweep --show chart|flow|report|almanac|month|solar|calib KEY
//
// Sections and their keys:
//   chart    lunar year-month-day(L for a leap month): every 2-hour branch and
//            23:30 (split and unsplit), both sexes, all four levels; the
//            centre of a 23:30 chart with the 子 hour split is in zi_centre
//   zi_centre lunar year-month-day: the centre of the 23:30 charts with the
//            子 hour split, whose day pillar is the date's own
//   flow     lunar date: flow-year and age entries and a pressed palace
//   report   block number: 1,000 random four-pillars inputs each (those
//            that are no birth moment, such as month 13 or an empty minute,
//            are left out: the panel refuses them before any report)
//   almanac  Gregorian date: the day view at 00:30, 12:00 and 23:30
//   month    year-month: grid days, lucky-star days, each activity's days
//   solar    block number: 1,000 random true-solar-time corrections
//   calib    block number: 200 random panel calibrations against city.db
//            (left out, likewise: a day its month lacks)
#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/day_view.h"
#include "almanac/core/month_grid.h"
#include "almanac/core/nine_stars.h"
#include "bazi/core/pillar_report.h"
#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/message.h"
#include "platform/core/settings.h"
#include "platform/core/program_dir.h"
#include "platform/core/text.h"
#include "solartime/core/calibration.h"
#include "solartime/core/true_solar_time.h"
#include "ziwei/core/cast.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/core/flow_rule.h"

namespace {

using namespace qv;

// Colours and stars go into the digest as the numbers they always
// did: the BGR value (0xFF000000 for a run in the box's own colour), and
// 0 for a day or period without a star.
unsigned colour_number(Colour c) { return c.bgr(); }
unsigned colour_number(const std::optional<Colour>& c) { return c ? c->bgr() : 0xFF000000u; }
int star_number(const std::optional<NineStar>& s) { return s ? s->number() : 0; }

// Collects one group's outputs: always digested, printed too in --show.
// Labels only name a value for the reader of --show; the digest takes the
// values in order, so a sweep does not pay for building the labels.
class Sink {
public:
    explicit Sink(bool echo) : echo_(echo) {}
    bool echo() const { return echo_; }
    template <class Label>
    void put(const Label& label, std::string_view value) {
        feed(value);
        feed("\n");
        if (echo_) std::cout << label() << '=' << value << '\n';
    }
    template <class Label>
    void put(const Label& label, int value) {
        char buf[16];
        const int n = std::snprintf(buf, sizeof buf, "%d", value);
        put(label, std::string_view(buf, static_cast<std::size_t>(n)));
    }
    template <class Label>
    void runs(const Label& label, const std::vector<TextRun>& rs) {
        for (std::size_t i = 0; i < rs.size(); ++i) {
            const TextRun& r = rs[i];
            char fmt[160];
            const int n =
                std::snprintf(fmt, sizeof fmt, "[%s %.2f %.2f %d %08X]", r.format.font.c_str(), r.format.size_pt,
                              r.format.offset_pt, r.format.effects, colour_number(r.format.colour));
            feed(std::string_view(fmt, static_cast<std::size_t>(n)));
            put([&] { return label() + "." + std::to_string(i); }, r.text);
        }
    }
    std::uint64_t digest() const { return h_; }

private:
    void feed(std::string_view s) {
        for (unsigned char c : s) {
            h_ ^= c;
            h_ *= 1099511628211ull;
        }
    }
    bool echo_;
    std::uint64_t h_ = 1469598103934665603ull;
};

// A label built only when --show prints it.
#define LABEL(expr) [&]() -> std::string { return expr; }

std::string hex(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

// ------------------------------------------------------------------ chart

struct LunarKey {
    int year, month, day;
    bool leap;
    std::string text() const {
        return std::to_string(year) + "-" + std::to_string(month) + (leap ? "L" : "") + "-" + std::to_string(day);
    }
};

std::vector<LunarKey> every_lunar_day() {
    std::vector<LunarKey> out;
    for (int y = kCalendarFirstYear; y <= kCalendarLastYear + 1; ++y) {
        const std::optional<int> leap_month = leap_month_of(y);
        for (int m = 1; m <= 12; ++m) {
            for (int pass = 0; pass < 2; ++pass) {
                const bool leap = pass == 1;
                if (leap && leap_month != m) continue;
                const int n = lunar_month_days(y, m, leap).value_or(0);
                for (int d = 1; d <= n; ++d) {
                    if (lunar_to_solar(LunarDate{y, m, d, leap})) out.push_back({y, m, d, leap});
                }
            }
        }
    }
    return out;
}

// A position of the old chart layout: 0 for none, 2..13 for 子..亥.
int position(const std::optional<Branch>& b) { return b ? b->index() + 2 : 0; }

// A 23:xx birth with the 子 hour split keeps the day pillar of its date in
// the centre; the rest of its chart is swept with the others.
bool centre_apart(const zw::ChartInput& in) { return in.split_zi_hour && hour_of(in.moment) == 23; }

// The view's decade as earlier builds wrote it, so that their files compare
// line by line: 0 without a flow figure, 13 for a figure with no decade in
// force (they held such a view as decade 13, which no palace has).
int decade_digest(const zw::ViewState& view) { return view.flow_decade.value_or(view.flow_figure ? 13 : 0); }

void put_chart(Sink& sink, const std::string& tag, const zw::ChartInput& in, const zw::ViewState& view) {
    const std::optional<zw::Chart> c = zw::cast_chart(in, view);
    if (!c) {
        sink.put(LABEL(tag), "refused");
        return;
    }
    for (int p = 1; p <= 13; ++p) {
        const Branch b = Branch::from_index(p - 2);
        sink.runs(LABEL(tag + ".box" + std::to_string(p)), p == 1 ? zw::centre_box_runs() : zw::palace_box_runs(*c, b));
        sink.put(LABEL(tag + ".cols" + std::to_string(p)), p == 1 ? 10 : zw::star_columns(*c, b));
    }
    if (!centre_apart(in)) sink.put(LABEL(tag + ".centre"), zw::centre_text(*c));
    for (int b = 1; b <= 12; ++b) {
        const zw::FlowLines lines = zw::flow_lines(*c, Branch::from_index(b - 1));
        sink.put(LABEL(tag + ".label" + std::to_string(b)), lines.upper + "|" + lines.lower);
    }
    sink.put(LABEL(tag + ".view"), std::to_string(position(view.selected_palace)) + "," +
                                std::to_string(position(view.flow_year_palace)) + "," +
                                std::to_string(view.flow_year_stem ? view.flow_year_stem->number() : 0) + "," +
                                std::to_string(decade_digest(view)) + "," +
                                std::to_string(position(c->decade_palace)));
    sink.put(LABEL(tag + ".max_age"), c->max_decade_age());
    sink.put(LABEL(tag + ".bureau"), c->bureau_number());
}

zw::ChartInput chart_input(DateTime solar_day, int hour, int minute, bool female, int detail, bool split, bool yinyang) {
    zw::ChartInput in;
    in.moment = make_date_time(year_of(solar_day), month_of(solar_day), day_of(solar_day), hour, minute);
    in.sex = female ? Sex::female : Sex::male;
    in.detail = static_cast<zw::ChartDetail>(detail);
    in.mode = zw::ChartMode::all_brightness;
    in.split_zi_hour = split;
    in.tianshang_by_yinyang = yinyang;
    return in;
}

std::uint64_t chart_group(const LunarKey& k, bool echo) {
    Sink sink(echo);
    const DateTime solar = lunar_to_solar(LunarDate{k.year, k.month, k.day, k.leap}).value_or(DateTime{});
    // 天伤/天使 by polarity on every other day, so both roads are swept.
    const bool yinyang = ((k.year * 31 + k.month * 7 + k.day) & 1) != 0;
    for (int h = 0; h <= 23; ++h) {
        if (h % 2 == 1 && h != 23) continue;
        for (int split = 0; split <= (h == 23 ? 1 : 0); ++split)
            for (int female = 0; female <= 1; ++female)
                for (int detail = 0; detail <= 3; ++detail) {
                    const std::string tag = "h" + std::to_string(h) + "s" + std::to_string(split) + "f" +
                                            std::to_string(female) + "d" + std::to_string(detail);
                    put_chart(sink, tag, chart_input(solar, h, 30, female, detail, split, yinyang), zw::ViewState{});
                }
    }
    return sink.digest();
}

std::uint64_t zi_centre_group(const LunarKey& k, bool echo) {
    Sink sink(echo);
    const DateTime solar = lunar_to_solar(LunarDate{k.year, k.month, k.day, k.leap}).value_or(DateTime{});
    const bool yinyang = ((k.year * 31 + k.month * 7 + k.day) & 1) != 0;
    for (int female = 0; female <= 1; ++female)
        for (int detail = 0; detail <= 3; ++detail) {
            const std::optional<zw::Chart> c =
                zw::cast_chart(chart_input(solar, 23, 30, female, detail, true, yinyang), zw::ViewState{});
            sink.put(LABEL("f" + std::to_string(female) + "d" + std::to_string(detail)),
                     c ? zw::centre_text(*c) : std::string("refused"));
        }
    return sink.digest();
}

// The flow entry's rule as the Zi Wei page applies it: a number from the
// birth year on is a year, a smaller one an age.
bool flow_view(const zw::ChartInput& in, int typed, zw::ViewState& view) {
    const std::optional<zw::Chart> c = zw::cast_chart(in, zw::ViewState{});
    if (!c) return false;
    const auto entry = zw::flow_year_of_entry(typed, year_of(in.moment), *c);
    const auto* flow = std::get_if<zw::FlowYear>(&entry);
    if (!flow) return false;
    view = zw::flow_view(*flow);
    return true;
}

std::uint64_t flow_group(const LunarKey& k, std::size_t index, bool echo) {
    Sink sink(echo);
    const DateTime solar = lunar_to_solar(LunarDate{k.year, k.month, k.day, k.leap}).value_or(DateTime{});
    const int hour = static_cast<int>(index % 12) * 2 + 1;
    const bool female = (index / 12) % 2 == 1;
    const bool split = index % 5 == 0;
    for (int detail = 0; detail <= 3; ++detail) {
        const zw::ChartInput in = chart_input(solar, hour, 10, female, detail, split, index % 3 == 0);
        const std::string d = "d" + std::to_string(detail);
        // A year within the chart, an age, an age below the first decade, and
        // a pressed palace.
        const int year = year_of(solar) + static_cast<int>(index % 97);
        const int ages[] = {static_cast<int>(index % 90) + 1, 1 + static_cast<int>(index % 5)};
        zw::ViewState view;
        if (flow_view(in, year, view)) put_chart(sink, d + ".year" + std::to_string(year), in, view);
        for (int age : ages)
            if (flow_view(in, age, view)) put_chart(sink, d + ".age" + std::to_string(age), in, view);
        zw::ViewState pressed;
        pressed.selected_palace = Branch::from_index(static_cast<int>(index % 12));
        put_chart(sink, d + ".press", in, pressed);
    }
    return sink.digest();
}

// ----------------------------------------------------------------- report

std::string random_number_text(std::mt19937_64& rng, int lo, int hi) {
    std::uniform_int_distribution<int> d(lo, hi);
    return std::to_string(d(rng));
}

// Whether the panel's texts are a birth moment: whole numbers, a month
// 1..12, a day its month has in the panel's calendar (outside the lunar
// calendar any of 1..30), an hour 0..23 and a minute 0..59. Written here on
// its own, from the calendar alone, so that builds before and after the panel
// refused such texts sweep the same inputs.
bool whole(const std::string& t, int& v) {
    if (t.empty() || t.find_first_not_of("-0123456789") != std::string::npos) return false;
    v = std::atoi(t.c_str());
    return true;
}
bool is_birth_moment(const BirthTexts& t) {
    int y, m, d, h, mi;
    if (!whole(t.year, y) || !whole(t.month, m) || !whole(t.day, d) || !whole(t.hour, h) || !whole(t.minute, mi))
        return false;
    if (m < 1 || m > 12 || h < 0 || h > 23 || mi < 0 || mi > 59 || d < 1) return false;
    if (t.solar) return d <= days_in_month(y, m);
    if (d > 30) return false;
    const std::optional<int> leap_month = leap_month_of(y);
    if (!leap_month) return true;
    const std::optional<int> days = lunar_month_days(y, m, t.leap && *leap_month == m);
    return !days || d <= *days;
}

BaziBirthInput random_report_input(std::mt19937_64& rng) {
    BaziBirthInput in;
    std::uniform_int_distribution<int> pick(0, 99);
    in.solar = pick(rng) < 70;
    in.leap = pick(rng) < 20;
    in.split_zi = pick(rng) < 40;
    in.sex = pick(rng) < 50 ? Sex::male : Sex::female;
    in.year = random_number_text(rng, 1899, 2051);
    in.month = random_number_text(rng, pick(rng) < 5 ? 0 : 1, pick(rng) < 5 ? 13 : 12);
    in.day = random_number_text(rng, pick(rng) < 5 ? 0 : 1, pick(rng) < 5 ? 32 : 30);
    in.hour = random_number_text(rng, 0, 23);
    in.minute = random_number_text(rng, 0, 59);
    if (pick(rng) < 3) in.minute = "";
    if (pick(rng) < 2) in.hour = "x";
    return in;
}

std::uint64_t report_group(std::size_t block, bool echo) {
    Sink sink(echo);
    std::mt19937_64 rng(0x5eed0000u + block);
    const ReportNotice notice{messaging_contact(), site_address()};
    for (int i = 0; i < 1000; ++i) {
        const BaziBirthInput in = random_report_input(rng);
        if (!is_birth_moment(in)) continue;
        const std::string tag = std::to_string(i);
        sink.put(LABEL(tag + ".in"), in.year + "/" + in.month + "/" + in.day + " " + in.hour + ":" + in.minute + " s" +
                                  std::to_string(in.solar) + "l" + std::to_string(in.leap) + "z" +
                                  std::to_string(in.split_zi) + "m" + std::to_string(in.sex == Sex::male));
        const BaziReport r = build_pillar_report(in, service_calendar(), notice);
        sink.runs(LABEL(tag), r.runs);
        sink.put(LABEL(tag + ".female"), r.set_female ? 1 : 0);
    }
    return sink.digest();
}

// ---------------------------------------------------------------- almanac

std::uint64_t almanac_group(DateTime day, bool echo) {
    Sink sink(echo);
    const DateParts p = split(day);
    const LunarDate lunar = solar_to_lunar(day).value_or(LunarDate{});
    const int clocks[][3] = {{0, 30, 0}, {12, 0, 0}, {23, 30, 15}};
    for (const auto& c : clocks) {
        DayViewInput in;
        in.year = p.year;
        in.month = p.month;
        in.day = p.day;
        in.hour = c[0];
        in.minute = c[1];
        in.second = c[2];
        in.lunar = lunar;
        in.lunar_month_name = lunar_month_name(lunar.month, lunar.leap);
        in.lunar_day_name = lunar_day_name(lunar.day);
        const DayView v = compute_day_view(in, day_almanac());
        const std::string tag = "t" + std::to_string(c[0]);
        for (std::size_t r = 0; r < v.pillar_cells.size(); ++r)
            for (std::size_t col = 0; col < 4; ++col)
                sink.put(LABEL(tag + ".pillar" + std::to_string(r) + std::to_string(col)), v.pillar_cells[r][col]);
        for (std::size_t col = 0; col < 4; ++col)
            sink.put(LABEL(tag + ".pcolour" + std::to_string(col)),
                     std::to_string(colour_number(v.star_colours[col])) + "," +
                         std::to_string(colour_number(v.mansion_colours[col])));
        for (std::size_t r = 0; r < 12; ++r) {
            std::string row;
            for (const std::string& cell : v.hour_cells[r]) row += cell + "|";
            row += std::to_string(colour_number(v.hour_star_colours[r])) + "," +
                   std::to_string(colour_number(v.hour_mansion_colours[r])) + "," +
                   std::to_string(colour_number(v.hour_spirit_colours[r]));
            sink.put(LABEL(tag + ".hour" + std::to_string(r)), row);
        }
        sink.put(LABEL(tag + ".officer"), v.officer_caption);
        sink.put(LABEL(tag + ".good"), v.good_gods_caption);
        sink.put(LABEL(tag + ".evil"), v.evil_gods_caption);
        sink.put(LABEL(tag + ".suitable"), v.suitable_caption);
        sink.put(LABEL(tag + ".unsuitable"), v.unsuitable_caption);
        std::string stars;
        for (const std::optional<NineStar>& s : v.stars.hour_stars) stars += std::to_string(star_number(s)) + ",";
        sink.put(LABEL(tag + ".hour_stars"), stars);
    }
    return sink.digest();
}

std::uint64_t month_group(int year, int month, bool echo) {
    Sink sink(echo);
    std::string grid;
    for (const MonthGridDay& d : month_grid_days(year, month))
        grid += std::to_string(d.day) + "@" + std::to_string(d.row) + "," + std::to_string(d.col) + ";";
    sink.put(LABEL("grid"), grid);
    const int n = days_in_month(year, month);
    const std::vector<std::optional<NineStar>> stars = compute_month_day_stars(join(year, month, 1), n);
    std::string st;
    for (const std::optional<NineStar>& s : stars) st += std::to_string(star_number(s)) + ",";
    sink.put(LABEL("stars"), st);
    std::string lucky;
    for (int d : lucky_star_days(stars)) lucky += std::to_string(d) + ",";
    sink.put(LABEL("lucky"), lucky);
    for (const char* a : kActivities) {
        std::string days;
        for (int d : activity_days(year, month, a, day_almanac())) days += std::to_string(d) + ",";
        sink.put(LABEL(std::string("activity.") + a), days);
    }
    return sink.digest();
}

// ------------------------------------------------------------ calibration

std::uint64_t solar_group(std::size_t block, bool echo) {
    Sink sink(echo);
    std::mt19937_64 rng(0xca1b0000u + block);
    std::uniform_int_distribution<int> year(1901, 2048), month(1, 12), day(1, 31), hour(0, 23), minute(0, 59);
    std::uniform_real_distribution<double> lon(73.0, 135.5);
    for (int i = 0; i < 1000; ++i) {
        int y = year(rng), m = month(rng), d = day(rng), h = hour(rng), mi = minute(rng);
        const float l = static_cast<float>(lon(rng));
        const std::string in = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d) + " " +
                               std::to_string(h) + ":" + std::to_string(mi) + " @" + std::to_string(l);
        apply_true_solar_time(y, m, d, h, mi, l);
        sink.put(LABEL(std::to_string(i)), in + " -> " + std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d) +
                                        " " + std::to_string(h) + ":" + std::to_string(mi));
    }
    return sink.digest();
}

std::vector<std::string> city_names() {
    // A spread of places from every part of the country, and one unknown.
    return {"北京", "上海", "乌鲁木齐", "喀什", "哈尔滨", "广州", "拉萨", "昆明", "台北", "香港", "澳门",
            "漠河", "三亚", "伊宁", "抚远", "成都", "西安", "兰州", "南京", "没有这个城市"};
}

std::uint64_t calib_group(std::size_t block, const std::string& db, bool echo) {
    Sink sink(echo);
    std::mt19937_64 rng(0xc17e0000u + block);
    const std::vector<std::string> cities = city_names();
    std::uniform_int_distribution<std::size_t> city(0, cities.size() - 1);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int i = 0; i < 200; ++i) {
        PanelMoment m;
        m.solar = pick(rng) < 60;
        m.leap = pick(rng) < 15;
        m.year = random_number_text(rng, 1900, 2049);
        m.month = random_number_text(rng, 1, 12);
        m.day = random_number_text(rng, 1, 31);
        m.hour = random_number_text(rng, 0, 23);
        m.minute = random_number_text(rng, 0, 59);
        const std::string& c = cities[city(rng)];
        if (!is_birth_moment(m)) continue;
        const Calibration r = calibrate_panel(m, c, db);
        // An uncorrected answer wrote no texts.
        const auto shown = [&r](int v) { return r.corrected() ? std::to_string(v) : std::string(); };
        sink.put(LABEL(std::to_string(i)), c + " " + m.year + "/" + m.month + "/" + m.day + " " + m.hour + ":" + m.minute +
                                        " s" + std::to_string(m.solar) + "l" + std::to_string(m.leap) + " -> " +
                                        std::to_string(r.corrected()) + " " + shown(r.moment.year) + "/" + shown(r.moment.month) + "/" +
                                        shown(r.moment.day) + " " + shown(r.moment.hour) + ":" + shown(r.moment.minute) +
                                        " l" + std::to_string(r.leap));
    }
    return sink.digest();
}

// ------------------------------------------------------------------ driver

struct Group {
    std::string section;
    std::string key;
    std::function<std::uint64_t(bool)> run;
};

std::vector<Group> all_groups(const std::string& db) {
    std::vector<Group> g;
    const std::vector<LunarKey> days = every_lunar_day();
    for (const LunarKey& k : days) g.push_back({"chart", k.text(), [k](bool e) { return chart_group(k, e); }});
    for (const LunarKey& k : days)
        g.push_back({"zi_centre", k.text(), [k](bool e) { return zi_centre_group(k, e); }});
    for (std::size_t i = 0; i < days.size(); ++i) {
        const LunarKey k = days[i];
        g.push_back({"flow", k.text(), [k, i](bool e) { return flow_group(k, i, e); }});
    }
    for (std::size_t b = 0; b < 300; ++b)
        g.push_back({"report", std::to_string(b), [b](bool e) { return report_group(b, e); }});
    for (double v = join(1901, 2, 19).value; v <= join(2048, 12, 31).value + 0.5; v += 1) {
        const DateTime d(v);
        const DateParts p = split(d);
        const std::string key = std::to_string(p.year) + "-" + std::to_string(p.month) + "-" + std::to_string(p.day);
        g.push_back({"almanac", key, [d](bool e) { return almanac_group(d, e); }});
    }
    for (int y = 1901; y <= 2048; ++y)
        for (int m = 1; m <= 12; ++m)
            g.push_back({"month", std::to_string(y) + "-" + std::to_string(m),
                         [y, m](bool e) { return month_group(y, m, e); }});
    for (std::size_t b = 0; b < 300; ++b)
        g.push_back({"solar", std::to_string(b), [b](bool e) { return solar_group(b, e); }});
    for (std::size_t b = 0; b < 50; ++b)
        g.push_back({"calib", std::to_string(b), [b, db](bool e) { return calib_group(b, db, e); }});
    return g;
}

void prepare_tables() {
    // Build messages (a table day with no activity) would be a finding too.
    set_message_sink([](const Message& m) { std::cerr << "message: " << m.text << '\n'; });
    for (const IncompleteDay& d : days_without_activities(day_almanac()))
        std::cerr << "message: " << d.month.number() << "和" << d.day.number() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: qorvel_output_sweep OUT_FILE [--threads N] | --show SECTION KEY\n";
        return 2;
    }
    prepare_tables();
    const std::string db = program_directory() + "/city.db";
    std::vector<Group> groups = all_groups(db);

    if (std::strcmp(argv[1], "--show") == 0) {
        if (argc < 4) return 2;
        for (const Group& g : groups)
            if (g.section == argv[2] && g.key == argv[3]) {
                std::cout << "digest " << hex(g.run(true)) << '\n';
                return 0;
            }
        std::cerr << "no such group\n";
        return 1;
    }

    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    if (argc >= 4 && std::strcmp(argv[2], "--threads") == 0) threads = static_cast<unsigned>(std::atoi(argv[3]));
    std::vector<std::uint64_t> digests(groups.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next.fetch_add(1)) < groups.size();) {
                digests[i] = groups[i].run(false);
                if (i % 10000 == 0) std::cerr << groups[i].section << ' ' << groups[i].key << " (" << i << '/' << groups.size() << ")\n";
            }
        });
    for (std::thread& t : pool) t.join();

    std::ofstream out(argv[1]);
    for (std::size_t i = 0; i < groups.size(); ++i)
        out << groups[i].section << ' ' << groups[i].key << ' ' << hex(digests[i]) << '\n';
    std::cout << groups.size() << " groups written to " << argv[1] << '\n';
    return out ? 0 : 1;
}
