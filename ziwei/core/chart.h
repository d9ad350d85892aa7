#pragma once
// The Zi Wei chart as data: what a cast reads (ChartInput, ViewState) and
// what it gives (Chart). Palaces are found by their Branch and stars by their
// StarId; nothing in here is text. chart_text.h turns a Chart into what the
// page shows.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/sexagenary.h"
#include "ziwei/core/palace_rules.h"
#include "ziwei/core/stars.h"

namespace qv::zw {

// ------------------------------------------------------------------ inputs

// How much the cast annotates: the panel always asks for all of it.
enum class ChartMode : std::uint8_t {
    bare,                  // no life stages, no brightness
    life_stages,           // the life stages
    principal_brightness,  // and the brightness of the fourteen principal stars
    all_brightness,        // and the brightness of the twelve auxiliary stars
};

struct ChartInput {
    DateTime moment;  // Gregorian birth moment, seconds 0
    Sex sex = Sex::male;
    ChartDetail detail = ChartDetail::full;
    ChartMode mode = ChartMode::all_brightness;
    bool split_zi_hour = false;         // 是否分早晚子时
    bool tianshang_by_yinyang = false;  // 天伤天使分阴阳
};

// What the user is looking at. Set by the page before it casts; the cast
// only reads it.
struct ViewState {
    std::optional<Branch> selected_palace{};   // the pressed palace
    std::optional<Branch> flow_year_palace{};  // the flow year's branch
    std::optional<Stem> flow_year_stem{};
    // A flow year's figure (its palace joined to the opposite and trine
    // palaces) is shown: for a flow age from 1 on.
    bool flow_figure = false;
    // The number of the decade being viewed; none while no decade is in
    // force. A number no palace has (past the twelfth) names no decade palace.
    std::optional<int> flow_decade{};
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// ------------------------------------------------------------------- chart

// The twelve palaces in the order they follow 命宫 round the chart.
enum class PalaceRole : std::uint8_t {
    life, parents, fortune, property, career, friends, travel, health, wealth, children, spouse, siblings,
};

// 长生十二神, in their order.
enum class LifeStage : std::uint8_t {
    changsheng, muyu, guandai, linguan, diwang, shuai, bing, si, mu, jue, tai, yang,
};

// The annotations a star can carry, each from a stem of its own: the birth
// year's, the pressed palace's, the flow year's and the viewed decade's.
enum class Layer : std::uint8_t { birth_year, pressed_palace, flow_year, decade };
inline constexpr int kLayerCount = 4;

struct StarPlace {
    std::optional<Branch> branch{};          // none: not placed at this level
    std::optional<Brightness> brightness{};  // none: not shown
    std::array<std::optional<Transformation>, kLayerCount> transformations{};  // by Layer
    friend bool operator==(const StarPlace&, const StarPlace&) = default;
};

struct Palace {
    Stem stem{};
    PalaceRole role = PalaceRole::life;
    bool holds_body = false;  // 身宫 falls here
    int decade = 0;           // 1..12
    std::optional<LifeStage> life_stage{};
    // Full chart only. The place of the palace in the series of twelve
    // names: 0 for the palace of the first name (博士, 岁建, 将星, 正月).
    std::optional<int> doctor{};
    std::optional<int> year_front{};
    std::optional<int> general_front{};
    std::optional<int> flow_month{};
    std::optional<PalaceRole> focus_role{};   // counted from the flow year's or the pressed palace
    std::optional<PalaceRole> decade_role{};  // counted from the viewed decade's palace
    friend bool operator==(const Palace&, const Palace&) = default;
};

struct Chart {
    ChartInput input;  // what it was cast from

    // The calendar's view of the birth: the pillars and Gregorian fields of
    // the moment, the lunar date of the star moment (the next day for a
    // 23:xx birth unless the 子 hour is split).
    std::array<GanZhi, 4> pillars{};  // year, month, day, hour
    DateParts solar;
    LunarDate lunar;

    Branch life_palace;
    Branch body_palace;
    Element bureau = Element::water;
    StarId life_master = StarId::tanlang;
    StarId body_master = StarId::lingxing;

    std::array<Palace, 12> palaces{};             // by branch
    std::array<StarPlace, kStarCount> stars{};    // by StarId
    // By overlay, then by flow star: the branch of each placed flow star.
    std::array<std::array<std::optional<Branch>, kFlowStarCount>, 2> flow_stars{};
    std::optional<Branch> decade_palace{};  // the palace of the viewed decade

    // The stem and branch of the lunar birth year (it may differ from the
    // year pillar, which changes at 立春).
    GanZhi year() const { return civil_year_pillar(lunar.year); }
    int month() const { return lunar.month; }  // a leap month counts as its number
    int day() const { return lunar.day; }
    Branch hour() const { return pillars[3].branch(); }
    int bureau_number() const { return zw::bureau_number(bureau); }
    // The last age of the twelfth decade.
    int max_decade_age() const { return bureau_number() + 119; }
    int first_age_of(int decade) const { return bureau_number() + 10 * (decade - 1); }

    Palace& palace(Branch b) { return palaces[static_cast<std::size_t>(b.index())]; }
    const Palace& palace(Branch b) const { return palaces[static_cast<std::size_t>(b.index())]; }
    StarPlace& star(StarId s) { return stars[index_of(s)]; }
    const StarPlace& star(StarId s) const { return stars[index_of(s)]; }
    std::optional<Branch>& flow_star(Overlay o, FlowStar f) {
        return flow_stars[static_cast<std::size_t>(o)][static_cast<std::size_t>(f)];
    }
    const std::optional<Branch>& flow_star(Overlay o, FlowStar f) const {
        return flow_stars[static_cast<std::size_t>(o)][static_cast<std::size_t>(f)];
    }
};

// The stars a palace shows at the chart's level, in StarId order.
struct PalaceStars {
    std::array<StarId, kStarCount> ids{};
    int count = 0;
    const StarId* begin() const { return ids.data(); }
    const StarId* end() const { return ids.data() + count; }
};
PalaceStars stars_in(const Chart& c, Branch b);

// The palace whose decade number is `decade`; none for a number no palace has.
std::optional<Branch> palace_of_decade(const Chart& c, std::optional<int> decade);

}  // namespace qv::zw
