#pragma once
// Constant star tables that more than one stage of the cast looks up.
// Each takes a stem 1..10 (甲..癸) and answers a branch 1..12 (子..亥);
// an index outside 1..10 throws std::out_of_range.
namespace qv::zw {

int lucun_branch(int stem);    // 禄存 (also 流禄 / 运禄)
int tiankui_branch(int stem);  // 天魁 (also 流魁 / 运魁)
int tianyue_branch(int stem);  // 天钺 (also 流钺 / 运钺)

}  // namespace qv::zw
