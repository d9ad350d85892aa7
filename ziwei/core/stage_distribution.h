#pragma once
// Reading back what distribute_stars wrote: the star texts of one palace.
#include <string>
#include <vector>

#include "ziwei/core/chart_state.h"

namespace qv::zw {

// Every star text of the palace at chart position 2..13, in StarId order:
// cells 4..14, then the palace's overflow list. A drawing that shows all of
// them as columns loses no star of a crowded palace.
std::vector<std::string> palace_star_texts(const ChartState& s, int position);

}  // namespace qv::zw
