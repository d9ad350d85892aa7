#include "ziwei/core/stages.h"

namespace qv::zw {

bool compute_chart(const ChartInput& in, ViewState& view, ChartState& s) {
    if (!cast_basis(in, view, s)) return false;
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
    return true;
}

}  // namespace qv::zw
