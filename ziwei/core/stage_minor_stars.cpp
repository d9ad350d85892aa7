#include "ziwei/core/stages.h"

namespace qv::zw {

void place_common_minor_stars(const ChartInput&, const ViewState&, ChartState&) {}
void place_other_minor_stars(const ChartInput&, const ViewState&, ChartState&) {}

}  // namespace qv::zw
