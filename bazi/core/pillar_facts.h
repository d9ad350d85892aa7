#pragma once
// What one four-pillars cast finds, as typed facts: the pillars, their ten
// gods, the pattern, the gathered trigrams, the terms around the birth and
// the luck that follows. Computed from typed birth data by one pure
// function; the texts the report shows are made from these facts elsewhere
// (pillar_report.h).
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bazi/core/report_calendar.h"
#include "platform/core/birth_reading.h"
#include "platform/core/birth_texts.h"
#include "platform/core/calendar.h"
#include "platform/core/sexagenary.h"

namespace qv {

// What the four-pillars panel holds at the moment of the cast, as typed.
struct BaziBirthInput : BirthTexts {
    bool split_zi = false;  // 是否分早晚子时
    Sex sex = Sex::male;    // male only when 男命 is checked
};

// The same birth as read for the cast: the one reading every cast starts
// from.
struct BaziInput {
    TypedBirth birth;
    // Early and late Zi hour told apart, and the hour typed is exactly 23.
    bool late_zi = false;
    Sex sex = Sex::male;
    // The hour and minute as typed, blanks around them aside: the
    // other-calendar line shows them so.
    std::string hour_text, minute_text;
};
// The panel's texts read for the cast, or why they are no birth moment.
std::variant<BaziInput, BirthRefusal> read_bazi_input(const BaziBirthInput& texts);

// The start of luck in the 4320-minute year, 360-minute month, 12-minute day.
struct LuckStart {
    int years = 0, months = 0, days = 0;
};
// The month and day (in 12 months of 30 days) on which each luck pillar
// begins, and whether that carries into the next year.
struct LuckChangeDate {
    int month = 0, day = 0, year_carry = 0;
};

// Stems sharing the day master's element against sound elements ending in it.
enum class Pattern : std::uint8_t {
    nameless,            // no sound element, the day master alone
    nameless_contested,  // no sound element, peer stems
    named,               // one sound element for the day master alone
    each_in_place,       // as many sound elements as stems, more than one
    many_named,          // more sound elements than stems
    contested,           // fewer sound elements than stems, at least one
};
Pattern pattern_of(int element_peers, int nayin_matches);

// 四正各三字，四隅各二字: the eight trigrams a chart can gather, in the order
// the report lists them.
enum class Trigram : std::uint8_t { east, north, south, west, north_east, south_east, south_west, north_west };
// The trigrams whose every stem and branch stands in the pillars, in order.
std::vector<Trigram> gathered_trigrams(const FourPillars& p);

// The ten gods of a pillar's stem and branch seen from the day stem.
struct PillarGods {
    TenGod stem, branch;
};

// The moment the service has always answered for a term it does not know.
inline constexpr DateTime kNoTermMoment{kMinDateTime};

enum class CastStatus : std::uint8_t {
    cast,
    out_of_range,   // the birth moment lies outside the calendar
    invalid_lunar,  // the lunar date typed lies outside the lunar calendar
};

struct PillarFacts {
    CastStatus status = CastStatus::out_of_range;
    bool in_range() const { return status == CastStatus::cast; }
    Sex sex = Sex::male;
    // The birth moment and its lunar date, and all that follows: found only
    // for a cast in range.
    DateTime birth;
    LunarDate lunar;
    FourPillars pillars;  // the day after the Zi-hour rule
    std::array<PillarGods, 4> gods{};  // Y M D H; the day stem's own is not shown
    int element_peers = 0;
    int nayin_matches = 0;
    Pattern pattern = Pattern::nameless;
    std::vector<Trigram> trigrams;
    int governing_term = 0;      // 1 立春 .. 23 小寒, odd
    DateTime governing_moment;   // T0
    DateTime next_moment;        // T1
    std::optional<int> day_term;  // the term falling on the birth day
    DateTime day_term_moment;
    long long minutes_forward = 0;   // birth to T1
    long long minutes_backward = 0;  // T0 to birth
    bool forward = false;
    LuckStart luck_start;
    LuckChangeDate change_date;
    std::array<GanZhi, 9> luck_pillars{};
    int first_grid_year = 0;
};

PillarFacts pillar_facts(const BaziInput& in, const ReportCalendar& calendar);

// Pieces of the arithmetic, exposed for checking.
LuckStart luck_start_of(long long minutes);
LuckChangeDate luck_change_date(int birth_month, int birth_day, int months, int days);
// Whole minutes between two moments, as the start of luck counts them.
long long minutes_between(DateTime later, DateTime earlier);
// The j-th luck pillar after (or before) the month pillar.
GanZhi luck_pillar(GanZhi month, int j, bool forward);

}  // namespace qv
