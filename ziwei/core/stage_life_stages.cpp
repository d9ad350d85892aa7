// The annotation pass: the twelve life stages into the palaces, then the
// brightness and the four transformations appended to the star texts. The
// chart shows a star as a column two units wide, so each annotation must land
// at its own unit position: brightness at 5-6, the birth year's
// transformation at 7-8, the pressed palace's or flow year's at 9-10 and the
// decade's at 11-12.
#include <array>
#include <string>

#include "platform/core/text.h"
#include "ziwei/core/chart_state.h"
#include "ziwei/core/stages.h"
#include "ziwei/core/tables_annotation.h"

namespace qv::zw {

namespace {

void write_life_stages(ChartState& s) {
    int b = changsheng_branch_by_bureau.at(static_cast<std::size_t>(s.bureau_number));
    const bool yang_stem = s.year_stem % 2 == 1;
    const bool forward = (yang_stem && s.is_female == 0) || (!yang_stem && s.is_female == 1);
    for (const std::string_view stage : twelve_life_stages) {
        s.palace_cells(b + 1, kLifeStageCell) = std::string(stage);
        b = wrap12(forward ? b + 1 : b + 11);
    }
}

void append_brightness(ChartState& s, int first, int last) {
    for (int k = first; k <= last; ++k) {
        const int b = star_branch(s, k);
        s.star_table(k, 1) += brightness_tables.at(static_cast<std::size_t>(k)).at(static_cast<std::size_t>(b - 1));
    }
}

const std::array<int, 4>& transformed_stars(int stem) {
    return four_transformations.at(static_cast<std::size_t>(stem));
}

// Appends the four transformation characters of a stem, each first padded
// from the star's width before this pass (taken before any of the four is
// changed) by the blanks pad(width) gives.
template <class Pad>
void append_transformations(ChartState& s, int stem, Pad pad) {
    const std::array<int, 4>& stars = transformed_stars(stem);
    std::array<int, 4> widths{};
    for (std::size_t i = 0; i < 4; ++i) widths[i] = text_width(s.star_table(stars[i], 1));
    for (std::size_t i = 0; i < 4; ++i) {
        std::string& text = s.star_table(stars[i], 1);
        text += pad(widths[i]);
        text += transformation_chars[i];
    }
}

}  // namespace

void annotate_stars(const ChartInput&, const ViewState& v, ChartState& s) {
    if (s.chart_mode >= 1) write_life_stages(s);
    if (s.chart_mode >= 2) append_brightness(s, 1, 14);
    if (s.chart_mode >= 3) append_brightness(s, 15, 26);

    // Birth year: the character follows the text directly.
    append_transformations(s, s.year_stem, [](int) { return std::string(); });

    // Pressed palace: a star of six units (name and brightness, no birth-year
    // character) gets two blanks so its character still stands at 9-10.
    if (v.selected_palace != 0) {
        append_transformations(s, palace_stem(s, v.selected_palace),
                               [](int w) { return w == 6 ? std::string("  ") : std::string(); });
    }
    // Flow year: padded to 8 units, so the character stands at 9-10.
    if (v.flow_year_stem != 0) {
        append_transformations(s, v.flow_year_stem, [](int w) { return repeat_text(8 - w, " "); });
    }
    // Viewed decade: padded to 10 units, so the character stands at 11-12.
    if (v.decade_palace != 0) {
        append_transformations(s, palace_stem(s, v.decade_palace),
                               [](int w) { return repeat_text(10 - w, " "); });
    }
}

}  // namespace qv::zw
