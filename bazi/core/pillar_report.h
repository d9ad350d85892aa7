#pragma once
// The four-pillars report: from the birth data of the panel to the sequence
// of formatted text runs the report box shows, in order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bazi/core/report_calendar.h"
#include "bazi/core/text_builder.h"
#include "platform/core/birth_texts.h"
#include "platform/core/calendar.h"
#include "platform/core/char_format.h"
#include "platform/core/name_tables.h"

namespace qv {

inline constexpr std::uint32_t kReportBlack = 0;
inline constexpr std::uint32_t kReportDarkRed = 128;

// What the four-pillars panel holds at the moment of the cast.
struct BaziBirthInput : BirthTexts {
    bool split_zi = false;  // 是否分早晚子时
    bool male = true;       // 男命 checked
};

// The start of luck in the 4320-minute year, 360-minute month, 12-minute day.
struct LuckStart {
    int years = 0, months = 0, days = 0;
};
// The month and day (in 12 months of 30 days) on which each luck pillar
// begins, and whether that carries into the next year.
struct LuckChangeDate {
    int month = 0, day = 0, year_carry = 0;
};

// Every value one cast computes; tests read them beside the text.
struct PillarFacts {
    bool in_range = false;
    DateTime birth;
    LunarDate lunar;
    FourPillars pillars;  // the day after the Zi-hour rule
    std::array<std::string, 4> names;  // Y M D H
    int element_peers = 0;
    int nayin_matches = 0;
    int trigram_count = 0;
    bool luck_computed = false;  // steps from the governing term on
    int governing_term = 0;      // 1 立春 .. 23 小寒, odd
    DateTime governing_moment;   // T0
    DateTime next_moment;        // T1
    int day_term = 0;
    long long minutes_forward = 0;   // birth to T1
    long long minutes_backward = 0;  // T0 to birth
    bool yang_year = false;
    bool forward = false;
    LuckStart luck_start;
    LuckChangeDate change_date;
    int first_grid_year = 0;
    std::array<int, 9> luck_pillars{};
};

struct BaziReport {
    std::vector<TextRun> runs;
    // The chart was read as female without 女命 being checked: the panel
    // then shows 女命 checked and 男命 unchecked.
    bool set_female = false;
    PillarFacts facts;
};

// Texts of the line that replaces everything past the notice when the
// calendar cannot serve the birth moment.
extern const char* const kOutOfRangeLine;
extern const char* const kInvalidLunarLine;

// Builds the whole report. The ten-god tables may be flat or reshaped; a
// second build from the same inputs gives the same runs. The builder keeps
// the eight pillar characters afterwards.
BaziReport build_pillar_report(const BaziBirthInput& in, const NameTables& tables, const ReportCalendar& calendar,
                               TextBuilder& builder);

// Pieces of the arithmetic, exposed for checking.
int stem_of(int n);    // 1..10, 0 giving 10
int branch_of(int n);  // 1..12, 0 giving 12
// First branch (1..12) of the void pair of a pillar number.
int void_branch_start(int n);
LuckStart luck_start_of(long long minutes);
LuckChangeDate luck_change_date(int birth_month, int birth_day, int months, int days);
// Whole minutes between two moments, as the start of luck counts them.
long long minutes_between(DateTime later, DateTime earlier);
// The sexagenary number of a civil year without regard to 立春 (4 = 甲子).
int civil_year_pillar(int year);
int luck_pillar(int month_pillar, int j, bool forward);

}  // namespace qv
