#include "almanac/core/day_view.h"

#include "almanac/core/day_officer.h"
#include "almanac/core/display_tables.h"
#include "platform/core/text.h"

namespace qv {
namespace {

// A caption and its (often long) text, copied once.
std::string captioned(std::string_view caption, const std::string& text) {
    std::string s;
    s.reserve(caption.size() + text.size());
    s.append(caption).append(text);
    return s;
}
}  // namespace

Colour star_colour(std::optional<NineStar> star) {
    return star ? kStarColours[static_cast<std::size_t>(star->index())] : palette::black;
}

Colour mansion_colour(std::optional<Mansion> mansion) {
    return mansion ? kMansionColours[static_cast<std::size_t>(mansion->index())] : palette::black;
}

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
    v.stars = nine_stars_from(v.moment, v.pillars, star_terms_of_year(year_of(v.moment)));
    const std::optional<NineStar> stars[4] = {v.stars.year_star, v.stars.month_star, v.stars.day_star,
                                              v.stars.hour_star};
    for (std::size_t k = 0; k < 4; ++k) {
        v.pillar_cells[4][k] = nine_star_name(stars[k]);
        v.star_colours[k] = star_colour(stars[k]);
    }

    DateTime lunar_as_date = make_date_time(in.lunar.year, in.lunar.month, in.lunar.day, in.hour, in.minute, in.second);
    v.mansions = compute_mansions(lunar_as_date, v.moment, v.pillars);
    for (std::size_t k = 0; k < 4; ++k) {
        v.pillar_cells[5][k] = v.mansions.names[k];
        v.mansion_colours[k] = mansion_colour(v.mansions.mansions[k]);
    }

    // Without pillars the officer, the hour pillars and the spirits are blank.
    v.officer_caption = "当日建星为：";
    std::array<int, 12> spirits{};
    if (v.pillars) {
        v.officer_caption += day_officer(v.pillars->month.branch(), v.pillars->day.branch());
        const std::array<GanZhi, 12> hour_pillars = hour_pillars_of_day(v.pillars->day.stem());
        for (std::size_t i = 0; i < 12; ++i) {
            v.hour_cells[i][0] = hour_pillars[i].name();
            v.hour_cells[i][1] = hour_pillars[i].nayin();
        }
        spirits = compute_hour_spirits(v.pillars->day.branch());
    }
    for (std::size_t i = 0; i < 12; ++i) {
        auto& row = v.hour_cells[i];
        const std::optional<NineStar> star = v.stars.hour_stars[i];
        row[2] = nine_star_name(star);
        v.hour_star_colours[i] = star_colour(star);
        row[3] = v.mansions.hour_names[i];
        v.hour_mansion_colours[i] = mansion_colour(v.mansions.hour_mansions[i]);
        int spirit = spirits[i];
        row[4] = numbered(kHourSpiritNames, spirit, std::string_view());
        v.hour_spirit_colours[i] = numbered(kHourSpiritColours, spirit, palette::black);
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
