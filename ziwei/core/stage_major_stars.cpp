#include <array>
#include <stdexcept>
#include <string>

#include "ziwei/core/stages.h"
#include "ziwei/core/star_tables.h"

namespace qv::zw {
namespace {

using StemTable = std::array<int, 10>;  // entry for stem v at [v - 1]

int by_stem(const StemTable& t, int stem) {
    if (stem < 1 || stem > 10) throw std::out_of_range("stem " + std::to_string(stem));
    return t[static_cast<std::size_t>(stem - 1)];
}

//                                 甲  乙  丙  丁  戊  己  庚  辛  壬  癸
constexpr StemTable kTiankuiTable{2, 1, 12, 12, 2, 1, 2, 7, 4, 4};
constexpr StemTable kTianyueTable{8, 9, 10, 10, 8, 9, 8, 3, 6, 6};
constexpr StemTable kLucunTable{3, 4, 6, 7, 6, 7, 9, 10, 12, 1};

}  // namespace

int lucun_branch(int stem) { return by_stem(kLucunTable, stem); }
int tiankui_branch(int stem) { return by_stem(kTiankuiTable, stem); }
int tianyue_branch(int stem) { return by_stem(kTianyueTable, stem); }

void place_major_stars(const ChartInput&, const ViewState&, ChartState&) {}

}  // namespace qv::zw
