#include "ziwei/core/stages.h"

namespace qv::zw {
namespace {

// Stages 2..7; each level of detail stops placing stars at its own stage.
void place_and_finish(const ChartInput& in, ViewState& view, ChartState& s) {
    place_major_stars(in, view, s);
    if (s.chart_detail >= kDetailSimple) {
        place_common_minor_stars(in, view, s);
        if (s.chart_detail >= kDetailCommon) {
            place_other_minor_stars(in, view, s);
            if (s.chart_detail >= kDetailFull) place_twelve_gods_and_flows(in, view, s);
        }
    }
    annotate_stars(in, view, s);
    distribute_stars(in, view, s);
}

}  // namespace

bool compute_chart(const ChartInput& in, ViewState& view, ChartState& s) {
    if (!cast_basis(in, view, s)) return false;
    place_and_finish(in, view, s);
    return true;
}

void compute_chart_from(const ChartInput& in, const CalendarBasis& basis, ViewState& view, ChartState& s) {
    lay_out_palaces(in, basis, view, s);
    place_and_finish(in, view, s);
}

}  // namespace qv::zw
