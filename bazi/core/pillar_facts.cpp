#include "bazi/core/pillar_facts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/datetime.h"
#include "platform/core/text.h"

namespace qv {
namespace {

bool moment_in_calendar(DateTime d) {
    static const DateTime first = join(kCalendarFirstDay);
    static const DateTime after_last = add_to_date(join(kCalendarLastDay), DateUnit::day, 1);
    return d >= first && d < after_last;
}

struct TrigramGroup {
    Trigram trigram;
    std::vector<Stem> stems;
    std::vector<Branch> branches;
};

// 四正各三字，四隅各二字: a group gathers when all its stems and branches stand in the pillars.
const std::vector<TrigramGroup>& trigram_groups() {
    static const std::vector<TrigramGroup> groups = {
        {Trigram::east, {stem("甲"), stem("乙")}, {branch("卯")}},
        {Trigram::north, {stem("壬"), stem("癸")}, {branch("子")}},
        {Trigram::south, {stem("丙"), stem("丁")}, {branch("午")}},
        {Trigram::west, {stem("庚"), stem("辛")}, {branch("酉")}},
        {Trigram::north_east, {}, {branch("寅"), branch("丑")}},
        {Trigram::south_east, {}, {branch("辰"), branch("巳")}},
        {Trigram::south_west, {}, {branch("未"), branch("申")}},
        {Trigram::north_west, {}, {branch("戌"), branch("亥")}},
    };
    return groups;
}

// The sectional term (1 立春, 3 惊蛰 .. 23 小寒) that opens the month of a
// month branch: 寅 month opens with 立春.
int governing_term_of(Branch month_branch) {
    return 2 * branch("寅").steps_to(month_branch) + 1;
}

// The terms around the birth and the luck they start: the distance to the
// term the luck runs toward, three days of it to a year.
void find_terms_and_luck(PillarFacts& f, const ReportCalendar& cal) {
    const FourPillars& p = f.pillars;

    // Governing term: the sectional term that opens the birth month.
    const Branch month_branch = p.month.branch();
    const int k = governing_term_of(month_branch);
    f.governing_term = k;
    const int civil_year = year_of(f.birth);
    const bool zi_month = month_branch == branch("子");
    // The 子 month opens with 大雪 in December: a January birth in it looks
    // back to the 大雪 of its lunar year.
    const int term_year = zi_month ? f.lunar.year : civil_year;
    f.governing_moment = cal.solar_term_moment(term_year, k).value_or(kNoTermMoment);

    f.day_term = cal.solar_term_on_lunar_date(f.lunar);
    if (f.day_term) f.day_term_moment = cal.solar_term_moment(civil_year, *f.day_term).value_or(kNoTermMoment);

    // The next sectional term and the minutes to either side.
    if (month_branch == branch("丑"))
        f.next_moment = cal.solar_term_moment(civil_year, 1).value_or(kNoTermMoment);
    else if (zi_month && f.lunar.year == civil_year)
        f.next_moment = cal.solar_term_moment(civil_year + 1, 23).value_or(kNoTermMoment);
    else
        f.next_moment = cal.solar_term_moment(civil_year, k + 2).value_or(kNoTermMoment);
    f.minutes_forward = minutes_between(f.next_moment, f.birth);
    f.minutes_backward = minutes_between(f.birth, f.governing_moment);

    // 阳男阴女顺行，阴男阳女逆行.
    f.forward = luck_runs_forward(f.sex, p.year.stem());
    f.luck_start = luck_start_of(f.forward ? f.minutes_forward : f.minutes_backward);
    f.change_date = luck_change_date(month_of(f.birth), day_of(f.birth), f.luck_start.months, f.luck_start.days);
    for (int j = 1; j <= 9; ++j)
        f.luck_pillars[static_cast<std::size_t>(j - 1)] = luck_pillar(p.month, j, f.forward);
    // The ninety-year grid opens in the year the first luck pillar begins.
    f.first_grid_year = civil_year + f.luck_start.years + f.change_date.year_carry;
}

// Blanks around a typed number are no part of it.
std::string trimmed(const std::string& t) {
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::variant<BaziInput, BirthRefusal> read_bazi_input(const BaziBirthInput& t) {
    BirthReading reading = read_birth(t);
    if (auto* refusal = std::get_if<BirthRefusal>(&reading)) return std::move(*refusal);
    BaziInput in;
    in.birth = std::get<TypedBirth>(reading);
    // The late half of the Zi hour needs the hour typed as 23 itself: 23.5 is not it.
    in.late_zi = t.split_zi && approx_equal(to_number(t.hour), 23.0);
    in.sex = t.sex;
    in.hour_text = trimmed(t.hour);
    in.minute_text = trimmed(t.minute);
    return in;
}

Pattern pattern_of(int peers, int matches) {
    if (matches == 0) return peers > 1 ? Pattern::nameless_contested : Pattern::nameless;
    if (matches == peers) return peers > 1 ? Pattern::each_in_place : Pattern::named;
    return matches > peers ? Pattern::many_named : Pattern::contested;
}

std::vector<Trigram> gathered_trigrams(const FourPillars& p) {
    const std::array<GanZhi, 4> all = {p.year, p.month, p.day, p.hour};
    auto has_stem = [&](Stem s) { return std::any_of(all.begin(), all.end(), [&](GanZhi g) { return g.stem() == s; }); };
    auto has_branch = [&](Branch b) {
        return std::any_of(all.begin(), all.end(), [&](GanZhi g) { return g.branch() == b; });
    };
    std::vector<Trigram> found;
    for (const TrigramGroup& g : trigram_groups())
        if (std::all_of(g.stems.begin(), g.stems.end(), has_stem) &&
            std::all_of(g.branches.begin(), g.branches.end(), has_branch))
            found.push_back(g.trigram);
    return found;
}

LuckStart luck_start_of(long long minutes) {
    // Three days of distance to the term make one year of luck.
    const long long m = std::max(0LL, minutes);
    LuckStart s;
    s.years = static_cast<int>(m / 4320);
    s.months = static_cast<int>((m % 4320) / 360);
    s.days = static_cast<int>((m % 360) / 12);
    return s;
}

LuckChangeDate luck_change_date(int birth_month, int birth_day, int months, int days) {
    LuckChangeDate c;
    const int s = birth_day + days;
    c.day = wrap_index(s - 1, 30) + 1;
    const int month_carry = (s - 1) / 30;
    const int t = birth_month + months + month_carry;
    c.month = wrap_index(t - 1, 12) + 1;
    c.year_carry = (t - 1) / 12;
    return c;
}

// Half a second counted in days, though the count adds it to minutes: a
// nudge (about 0.35 ms) so that a difference of whole minutes which floating
// point leaves a hair short is not truncated to the minute before. The luck
// figures have always been counted with it.
constexpr double kMinuteNudge = 0.5 / 86400.0;
static_assert(kMinuteNudge == 5.787037037037037e-6);

long long minutes_between(DateTime later, DateTime earlier) {
    const double m = (later.value - earlier.value) * 1440.0 + kMinuteNudge;
    if (!(std::fabs(m) < 1e15)) return 0;
    return static_cast<long long>(std::trunc(m));
}

GanZhi luck_pillar(GanZhi month, int j, bool forward) { return month.next(forward ? j : -j); }

PillarFacts pillar_facts(const BaziInput& in, const ReportCalendar& cal) {
    PillarFacts f;
    f.sex = in.sex;

    // Birth moment (seconds 0, so a cast repeats exactly) and lunar date.
    const TypedBirth& b = in.birth;
    if (!b.moment) {
        f.status = b.solar ? CastStatus::out_of_range : CastStatus::invalid_lunar;
        return f;
    }
    f.birth = *b.moment;
    bool dates_ok = true;
    if (b.solar) {
        const std::optional<LunarDate> lunar = cal.solar_to_lunar(f.birth);
        dates_ok = lunar.has_value();
        f.lunar = lunar.value_or(LunarDate{});
    } else {
        // The lunar date as typed, 是否闰月 with it, even on a month that is
        // not the year's leap month.
        f.lunar = b.lunar();
    }

    const std::optional<FourPillars> pillars = cal.four_pillars(f.birth);
    if (!(dates_ok && pillars && moment_in_calendar(f.birth))) {
        f.status = CastStatus::out_of_range;
        return f;
    }
    f.status = CastStatus::cast;
    // Early and late Zi hour: from 23:00 the calendar already gives the next
    // day's pillar; the late half keeps the day of the date.
    FourPillars p = *pillars;
    if (in.late_zi) p.day = p.day.next(-1);
    f.pillars = p;

    const Stem day_master = p.day.stem();
    const std::array<GanZhi, 4> four = {p.year, p.month, p.day, p.hour};
    for (std::size_t i = 0; i < four.size(); ++i)
        f.gods[i] = PillarGods{ten_god(day_master, four[i].stem()), ten_god(day_master, four[i].branch())};

    // Pattern: stems sharing the day master's element against sound elements
    // ending in it.
    const Element element = day_master.element();
    f.element_peers = 1;
    for (const GanZhi g : {p.year, p.month, p.hour})
        if (g.stem().element() == element) ++f.element_peers;
    for (const GanZhi g : four)
        if (g.nayin_element() == element) ++f.nayin_matches;
    f.pattern = pattern_of(f.element_peers, f.nayin_matches);
    f.trigrams = gathered_trigrams(p);

    find_terms_and_luck(f, cal);
    return f;
}

}  // namespace qv
