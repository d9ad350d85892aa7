#include "ziwei/core/stages.h"

namespace qv::zw {

void distribute_stars(const ChartInput&, const ViewState&, ChartState&) {}

}  // namespace qv::zw
