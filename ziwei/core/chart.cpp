/*
 * Answers two lookups on a cast Chart: the stars a palace shows at the chart's detail level, and
 * the palace that holds a given decade number.
 */
#include "ziwei/core/chart.h"

namespace qv::zw {

PalaceStars stars_in(const Chart& c, Branch b) {
    PalaceStars out;
    for (StarId s : kAllStars) {
        const std::optional<Branch>& at = c.star(s).branch;
        // A star is listed only if it is placed on b and its shown_from level is within the
        // input's detail.
        if (at && *at == b && facts(s).shown_from <= c.input.detail) out.ids[static_cast<std::size_t>(out.count++)] = s;
    }
    return out;
}

std::optional<Branch> palace_of_decade(const Chart& c, std::optional<int> decade) {
    // Decades are numbered from 1, so none or a number below 1 returns none without scanning.
    if (!decade || *decade < 1) return std::nullopt;
    for (int i = 0; i < 12; ++i) {
        const Branch b = Branch::from_index(i);
        if (c.palace(b).decade == *decade) return b;
    }
    return std::nullopt;
}

}  // namespace qv::zw
