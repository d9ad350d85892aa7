#pragma once
// The sexagenary name tables shared by the four-pillars report and the
// almanac page. Created empty at start, filled once when the window is made.
#include <array>
#include <string>

#include "platform/core/rt_array.h"

namespace qv {

struct NameTables {
    RtArray<std::string> stem_names;          // [10] 甲..癸
    RtArray<std::string> branch_names;        // [12] 子..亥
    RtArray<std::string> month_branch_names;  // [12] 寅..丑
    RtArray<std::string> solar_term_names;    // [24] 立春..大寒
    RtArray<std::string> stem_elements;       // [10]
    RtArray<std::string> stem_ten_gods;       // [100], read as [day stem][stem]
    RtArray<std::string> branch_ten_gods;     // [120], read as [day stem][branch]
    RtArray<std::string> hidden_stems;        // [12], each six units wide
    RtArray<std::string> hour_spirit_names;   // [12]
    RtArray<int> star_colours;                // [9]
    RtArray<int> mansion_colours;             // [28]
    RtArray<std::string> mansion_names;       // [28]
    std::array<RtArray<std::string>, 4> day_mansion_tables;  // [7] each, Sunday first
};

NameTables& name_tables();
// Creation dimensions with empty elements (start-up, before the window).
void create_name_tables();
// The fixed contents, in the order the window's creation assigns them.
void assign_name_tables();
void release_name_tables();

}  // namespace qv
