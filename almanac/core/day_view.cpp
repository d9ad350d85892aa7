#include "almanac/core/day_view.h"

#include "almanac/core/day_officer.h"
#include "almanac/core/display_tables.h"
#include "platform/core/text.h"

namespace qv {
namespace {

std::uint32_t star_colour(int star) { return numbered(kStarColours, star, 0u); }
std::uint32_t mansion_colour(int mansion) { return numbered(kMansionColours, mansion, 0u); }

// Name and sound element of a pair by its table number; "" for 0 (no pillar).
std::string pair_name(int n) {
    const std::optional<GanZhi> g = GanZhi::from_number(n);
    return g ? g->name() : std::string();
}
std::string pair_nayin(int n) {
    const std::optional<GanZhi> g = GanZhi::from_number(n);
    return g ? std::string(g->nayin()) : std::string();
}

// A caption and its (often long) text, copied once.
std::string captioned(std::string_view caption, const std::string& text) {
    std::string s;
    s.reserve(caption.size() + text.size());
    s.append(caption).append(text);
    return s;
}
}  // namespace

DayView compute_day_view(const DayViewInput& in, const DayAlmanac& day_almanac) {
    DayView v;
    const std::string hour_text = to_text(in.hour);
    v.pillar_cells[0] = {to_text(in.year), to_text(in.month), to_text(in.day), hour_text};
    v.pillar_cells[1] = {to_text(in.lunar.year), in.lunar_month_name, in.lunar_day_name, hour_text};

    v.moment = make_date_time(in.year, in.month, in.day, in.hour, in.minute, in.second);
    v.pillars = four_pillars(v.moment);
    if (v.pillars) {
        const GanZhi pairs[4] = {v.pillars->year, v.pillars->month, v.pillars->day, v.pillars->hour};
        for (std::size_t k = 0; k < 4; ++k) {
            v.pillar_cells[2][k] = pairs[k].name();
            v.pillar_cells[3][k] = pairs[k].nayin();
        }
    }
    // Table numbers (1 = 甲子) of the month and day, 0 where the calendar gives none.
    const int month_pillar = v.pillars ? v.pillars->month.number() : 0;
    const int day_pillar = v.pillars ? v.pillars->day.number() : 0;

    v.stars = nine_stars_from(v.moment, v.pillars, star_terms_of_year(year_of(v.moment)));
    const int stars[4] = {v.stars.year_star, v.stars.month_star, v.stars.day_star, v.stars.hour_star};
    for (std::size_t k = 0; k < 4; ++k) {
        v.pillar_cells[4][k] = nine_star_name(stars[k]);
        v.star_colours[k] = star_colour(stars[k]);
    }

    DateTime lunar_as_date = make_date_time(in.lunar.year, in.lunar.month, in.lunar.day, in.hour, in.minute, in.second);
    v.mansions = compute_mansions(lunar_as_date, v.moment, v.pillars);
    for (std::size_t k = 0; k < 4; ++k) {
        v.pillar_cells[5][k] = v.mansions.names[k];
        v.mansion_colours[k] = mansion_colour(v.mansions.numbers[k]);
    }

    v.officer_caption = "当日建星为：" + day_officer(month_pillar, day_pillar);
    const std::array<int, 12> hour_pillars = hour_pillars_of_day(day_pillar);
    const std::array<int, 12> spirits = compute_hour_spirits(day_pillar);
    for (std::size_t i = 0; i < 12; ++i) {
        auto& row = v.hour_cells[i];
        row[0] = pair_name(hour_pillars[i]);
        row[1] = pair_nayin(hour_pillars[i]);
        int star = v.stars.hour_stars[i];
        row[2] = nine_star_name(star);
        v.hour_star_colours[i] = star_colour(star);
        row[3] = v.mansions.hour_names[i];
        v.hour_mansion_colours[i] = mansion_colour(v.mansions.hour_numbers[i]);
        int spirit = spirits[i];
        row[4] = numbered(kHourSpiritNames, spirit, std::string_view());
        v.hour_spirit_colours[i] = (spirit >= 1 && spirit <= 12) ? kHourSpiritColours[static_cast<std::size_t>(spirit - 1)] : 0;
    }

    // The day table's texts of the month and day; none without pillars.
    static const DayTexts kNoDay;
    const DayTexts& texts = v.pillars ? day_almanac.at(v.pillars->month.branch(), v.pillars->day) : kNoDay;
    v.good_gods_caption = captioned("值日吉星：", texts.good_gods);
    v.evil_gods_caption = captioned("值日凶煞：", texts.evil_gods);
    v.suitable_caption = captioned("今日宜：", texts.suitable);
    v.unsuitable_caption = captioned("今日忌：", texts.unsuitable);
    return v;
}

}  // namespace qv
