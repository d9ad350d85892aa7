#pragma once
// What the chart shows, as text: the one formatter that turns a Chart into
// the runs of each palace box, the label lines, the centre text and the
// plain-text copy of the chart. Every name, padding blank and column of the
// screen is made here; the page layer only writes these into its controls.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/char_format.h"
#include "ziwei/core/chart.h"

namespace qv::zw {

// A star's column text: its name, then its brightness and transformation
// characters, each at the unit position of its row in the column (5-6 the
// brightness, 7-8 the birth year's, 9-10 the pressed palace's or the flow
// year's, 11-12 the decade's transformation).
std::string star_text(const Chart& c, StarId s);

// "命  宫" .. "兄弟宫"; 身宫 shows as the role's first character and "◆身".
std::string palace_name(const Palace& p);
// The decade's ages, "6-15" padded to 7 units.
std::string decade_text(const Chart& c, const Palace& p);
// "火六局(炉中火)": the bureau and the sound of 命宫's stem and branch.
std::string bureau_text(const Chart& c);
// 命主 and 身主 as the centre shows them, six units: "禄存星", "铃  星".
std::string master_text(StarId s);
// "四柱  " and the four pillars, each followed by a blank: 26 units.
std::string four_pillars_line(const Chart& c);
std::string yin_yang_sex_label(Sex sex, Stem year_stem);
std::string chart_format_note(bool split_zi_hour);
// "流昌" .. "流解", "运昌" .. "运解".
std::string flow_star_name(Overlay o, FlowStar f);

// The two-character labels of a palace; an empty view where it has none.
struct PalaceLabels {
    std::string_view life_stage, doctor, year_front, general_front, focus_role, decade_role, flow_month;
};
PalaceLabels palace_labels(const Chart& c, Branch b);

// The flow stars standing in a palace, as two lines: the first character of
// each star's name on the upper line, the second on the lower one.
struct FlowLines {
    std::string upper, lower;
};
FlowLines flow_lines(const Chart& c, Branch b);
// The text of the palace's transparent label: five empty lines push the
// two flow-star lines down into the room under the palace box's text.
std::string palace_label_text(const Chart& c, Branch b);

// The runs of a palace box: six star rows and the two label lines. Columns
// run over the palace's stars, at least ten, so no star of a crowded palace
// is left off the screen.
std::vector<TextRun> palace_box_runs(const Chart& c, Branch b);
// The box under the centre board: blanks only.
std::vector<TextRun> centre_box_runs();
// Number of star columns the box of a palace shows (10 or more).
int star_columns(const Chart& c, Branch b);

// The centre text written onto the board.
std::string centre_text(const Chart& c);

// The plain-text copy of the chart: the ring of palaces in box-drawing
// frames around the centre text. Boxes in the order of the chart's boxes
// (the centre box, then 子..亥). Never empty.
std::string plain_chart_text(const std::vector<std::string>& box_plain_texts, const std::string& centre);
// The same of a chart as its boxes and centre show it.
std::string plain_chart_text(const Chart& c);

}  // namespace qv::zw
