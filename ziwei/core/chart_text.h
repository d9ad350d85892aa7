#pragma once
// What the chart shows, as text: the runs of each palace box, the centre
// text and the plain-text copy of the chart. Pure: the page layer only
// writes these into its controls.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/char_format.h"
#include "ziwei/core/chart_state.h"

namespace qv::zw {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kGreen = 0x008000;
inline constexpr std::uint32_t kBlue = 0xFF0000;

// 1..10 as a number text gives 甲..癸, anything else "".
std::string stem_name_of_text(std::string_view text);
// 1..12 gives 子..亥, anything else "".
std::string branch_name_of(int n);
// Sexagenary name of n, remainders 0 standing for 10 and 12 (0 gives 癸亥).
std::string pillar_name(int n);
// "四柱  " and the four pillars, each followed by a blank: 26 units.
std::string four_pillars_line(const ChartState& s);
std::string yin_yang_sex_label(int is_female, int stem);
std::string chart_format_note(bool split_zi_hour);

// Appends the eight blanks to every star cell of the palaces (rows 2..13),
// so every filled cell is at least 12 units and an empty one ten blanks.
void pad_star_cells(ChartState& s);

// The runs of the box at position p (1 the centre, 2..13 the palaces): six
// star rows and the label lines. Columns run over cells 4..13 and then over
// every further star of a crowded palace (cell 14 and the overflow), so no
// star is left off the screen. Call after pad_star_cells.
std::vector<TextRun> palace_box_runs(const ChartState& s, int position);
// Number of star columns the box of a position shows (10 or more).
int star_columns(const ChartState& s, int position);

// The centre text written onto the board.
std::string centre_text(const ChartState& s, bool split_zi_hour);

// The plain-text copy of the chart: the ring of palaces in box-drawing
// frames around the centre text. Never empty.
std::string plain_chart_text(const std::vector<std::string>& box_plain_texts, const std::string& centre);

}  // namespace qv::zw
