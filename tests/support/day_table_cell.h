#pragma once
// A text of the program's day table, read as the traditional tables count:
// month 1 = 子 .. 12 = 亥, day 1 = 甲子 .. 60 = 癸亥.
#include <string>

#include "almanac/core/almanac_tables.h"

namespace qv::test {

inline DayTexts& table_day(DayAlmanac& table, int month, int day) {
    return table.at(*Branch::from_number(month), *GanZhi::from_number(day));
}

inline const std::string& day_almanac_cell(int month, int day, AlmanacColumn column) {
    return day_almanac().at(*Branch::from_number(month), *GanZhi::from_number(day))[column];
}

}  // namespace qv::test
