// Copies the annotated star texts of the chart's level into the palaces, one
// star per cell from cell 4 on, in StarId order. A palace has eleven star
// cells (4..14); the stars after the eleventh are kept in order in the
// palace's overflow list, so no star is lost and none reaches the label cells
// 15..23, however crowded the palace.
#include "ziwei/core/stage_distribution.h"

#include <array>
#include <string>
#include <vector>

#include "ziwei/core/chart_state.h"
#include "ziwei/core/stages.h"

namespace qv::zw {

namespace {

// The last StarId shown at each level of detail (the stars from 1 on).
int last_star_of_level(int detail) {
    if (detail >= kDetailCommon) return 65;
    if (detail == kDetailSimple) return 31;
    return 26;
}

}  // namespace

void distribute_stars(const ChartInput&, const ViewState&, ChartState& s) {
    std::array<int, 14> next_cell{};
    next_cell.fill(kFirstStarCell);
    for (int p = 1; p <= 13; ++p) s.palace_overflow(p).clear();

    const int last = last_star_of_level(s.chart_detail);
    for (int k = 1; k <= last; ++k) {
        const int p = star_branch(s, k) + 1;
        const std::string& text = s.star_table(k, 1);
        int& cell = next_cell.at(static_cast<std::size_t>(p));
        if (cell <= kLastStarCell) {
            s.palace_cells(p, cell) = text;
            ++cell;
        } else {
            s.palace_overflow(p).push_back(text);
        }
    }
}

std::vector<std::string> palace_star_texts(const ChartState& s, int position) {
    std::vector<std::string> texts;
    for (int c = kFirstStarCell; c <= kLastStarCell; ++c) {
        const std::string& cell = s.palace_cells(position, c);
        // A star text starts with its name; a cell without a star holds blanks
        // only (two after the reset, more once the drawing has padded it).
        // The cells fill from 4 on without gaps.
        if (cell.empty() || cell.front() == ' ') break;
        texts.push_back(cell);
    }
    const std::vector<std::string>& more = s.palace_overflow(position);
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

}  // namespace qv::zw
