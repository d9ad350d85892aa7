#include "ziwei/core/stages.h"

namespace qv::zw {

bool cast_basis(const ChartInput&, ViewState&, ChartState&) { return false; }

}  // namespace qv::zw
