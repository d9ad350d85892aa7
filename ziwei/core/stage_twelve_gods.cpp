#include "ziwei/core/stages.h"

namespace qv::zw {

void place_twelve_gods_and_flows(const ChartInput&, ViewState&, ChartState&) {}

}  // namespace qv::zw
