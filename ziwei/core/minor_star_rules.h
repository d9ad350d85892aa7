#pragma once
// Where the minor stars stand, and where the twelve-god series and the flow
// overlays begin. A star that follows a one-line rule is a function with its
// verse; a star whose traditional table has no simpler rule keeps the table,
// written as the branches for the index values in order (子..亥 for a year
// or hour branch, months 1..12, stems 甲..癸).
#include "platform/core/sexagenary.h"
#include "ziwei/core/branch_rows.h"
#include "ziwei/core/major_star_rules.h"

namespace qv::zw {

// ---- by the branch of the birth year ----

// 红鸾起卯，逆数太岁; 天喜 stands opposite.
constexpr Branch hongluan_branch(Branch year) { return branch("卯").next(-year.index()); }
// 天空在太岁前一位.
constexpr Branch tiankong_branch(Branch year) { return year.next(1); }
// 龙池起辰顺数，凤阁起戌逆数.
constexpr Branch longchi_branch(Branch year) { return branch("辰").next(year.index()); }
constexpr Branch fengge_branch(Branch year) { return branch("戌").next(-year.index()); }
// 天德起酉顺数.
constexpr Branch tiande_branch(Branch year) { return branch("酉").next(year.index()); }
// 年解起戌逆数.
constexpr Branch nianjie_branch(Branch year) { return branch("戌").next(-year.index()); }
// 天哭起午逆数，天虚起午顺数.
constexpr Branch tianku_branch(Branch year) { return branch("午").next(-year.index()); }
constexpr Branch tianxu_branch(Branch year) { return branch("午").next(year.index()); }
// 月德起巳顺数.
constexpr Branch yuede_branch(Branch year) { return branch("巳").next(year.index()); }

// The season of a year branch: 0 亥子丑, 1 寅卯辰, 2 巳午未, 3 申酉戌.
constexpr int season(Branch year) { return (year.index() + 1) / 3 % 4; }
// 亥子丑人孤辰寅寡宿戌: 孤辰 at the first branch of the next season, 寡宿 at the
// last branch of the season before.
constexpr Branch guchen_branch(Branch year) { return branch("寅").next(3 * season(year)); }
constexpr Branch guasu_branch(Branch year) { return branch("戌").next(3 * season(year)); }

inline constexpr BranchRow kFeilianRow = by12("申酉戌巳午未寅卯辰亥子丑");  // 蜚廉
inline constexpr BranchRow kDahaoRow = by12("未午酉申亥戌丑子卯寅巳辰");    // 大耗
inline constexpr BranchRow kPosuiRow = by12("巳丑酉巳丑酉巳丑酉巳丑酉");    // 破碎

// ---- by the lunar month ----

// 天刑起酉顺数生月; 天姚 four palaces on.
constexpr Branch tianxing_branch(int month) { return branch("酉").next(month - 1); }
// 解神: 正二月在申，三四月在戌，两月一宫顺行.
constexpr Branch jieshen_branch(int month) { return branch("申").next(2 * ((month - 1) / 2)); }
// 阴煞起寅逆行，每月隔一宫.
constexpr Branch yinsha_branch(int month) { return branch("寅").next(-2 * (month - 1)); }
inline constexpr BranchRow kTianwuRow = by12("巳申寅亥巳申寅亥巳申寅亥");      // 天巫
inline constexpr BranchRow kTianyueMoonRow = by12("戌巳辰寅未卯亥未寅午戌寅");  // 天月

// ---- by the stem of the birth year ----
inline constexpr StemRow kTianguanRow = by10("未辰巳寅卯酉亥酉戌午");        // 天官
inline constexpr StemRow kTianfuBlessingRow = by10("酉申子亥卯寅午巳午巳");  // 天福
inline constexpr StemRow kJiekongRow = by10("申午辰寅子酉未巳卯丑");         // 截空
inline constexpr StemRow kTianchuRow = by10("巳午子巳午申寅午酉亥");         // 天厨

// ---- by the branch of the birth hour ----

// 地空起亥逆数生时，地劫起亥顺数生时.
constexpr Branch dikong_branch(Branch hour) { return branch("亥").next(-hour.index()); }
constexpr Branch dijie_branch(Branch hour) { return branch("亥").next(hour.index()); }
// 台辅起午顺数生时，封诰起寅顺数生时.
constexpr Branch taifu_branch(Branch hour) { return branch("午").next(hour.index()); }
constexpr Branch fenggao_branch(Branch hour) { return branch("寅").next(hour.index()); }

// ---- counted by the lunar day from a star of the 紫微 stage ----

// 三台从左辅顺数生日，八座从右弼逆数生日.
constexpr Branch santai_branch(Branch zuofu, int day) { return zuofu.next(day - 1); }
constexpr Branch bazuo_branch(Branch youbi, int day) { return youbi.next(-(day - 1)); }
// 恩光从文昌、天贵从文曲数生日，退一位.
constexpr Branch enguang_branch(Branch wenchang, int day) { return wenchang.next(day - 2); }
constexpr Branch tiangui_branch(Branch wenqu, int day) { return wenqu.next(day - 2); }

// ---- the twelve-god series and the flow overlays ----

// 将星: 申子辰在子，巳酉丑在酉，寅午戌在午，亥卯未在卯.
constexpr Branch jiangxing_branch(Branch year) { return branch("子").next(-3 * triad(year)); }
// 斗君: from the flow year's branch back to the birth month, then forward to
// the birth hour; the first flow month stands there.
constexpr Branch doujun_branch(Branch flow_year, int month, Branch hour) {
    return flow_year.next(hour.index() - (month - 1));
}
// 流昌 and 流曲 (and 运昌 运曲) by the stem of the flow year or decade.
inline constexpr StemRow kFlowWenchangRow = by10("巳午申酉申酉亥子寅卯");
inline constexpr StemRow kFlowWenquRow = by10("酉申午巳午巳卯寅子亥");

}  // namespace qv::zw
