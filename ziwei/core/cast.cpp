/*
 * Builds a chart by asking the calendar for the birth's basis, giving none when it cannot, then
 * running the stages on a fresh Chart in a fixed order: palaces, major stars, the minor stars the
 * detail level allows, and annotations.
 */
#include "ziwei/core/cast.h"

namespace qv::zw {

std::optional<Chart> cast_chart(const ChartInput& in, const ViewState& view) {
    const std::optional<CalendarBasis> basis = calendar_basis(in);
    if (!basis) return std::nullopt;
    return cast_chart_from(in, *basis, view);
}

Chart cast_chart_from(const ChartInput& in, const CalendarBasis& basis, const ViewState& view) {
    Chart c;
    lay_out_palaces(in, basis, view, c);
    // Each level of detail stops placing stars at its own stage.
    place_major_stars(c);
    if (in.detail >= ChartDetail::simple) {
        place_common_minor_stars(c);
        if (in.detail >= ChartDetail::common) {
            place_other_minor_stars(c);
            if (in.detail >= ChartDetail::full) place_twelve_gods_and_flows(view, c);
        }
    }
    // Runs after every placing stage, so it covers each star the chosen level placed.
    annotate_stars(view, c);
    return c;
}

}  // namespace qv::zw
