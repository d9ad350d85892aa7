#pragma once
// The fixed suitable (宜) and unsuitable (忌) activity texts of every month
// (by branch, 1 = 子 .. 12 = 亥) and sexagenary day (1 = 甲子 .. 60 = 癸亥).
// The texts are generated data (tools/almanac/); their blanks belong to them.
#include <string_view>

namespace qv {

// column: 1 suitable, 2 unsuitable. Indexes outside their ranges throw
// std::out_of_range.
std::string_view day_activity_text(int month_index, int sexagenary_day, int column);

}  // namespace qv
