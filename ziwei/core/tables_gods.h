#pragma once
// Name lists of the twelve-god series and of the flow overlays, and the
// position tables of the flow-year and decade stars. Every name is two
// characters wide, since the chart shows each label as a column of two.
#include <array>
#include <string_view>

#include "ziwei/core/tables_branch_row.h"

namespace qv::zw {

using TwelveNames = std::array<std::string_view, 12>;

// 岁前十二星: 岁建 stands in the birth-year branch, the rest follow forward.
inline constexpr TwelveNames year_front_series = {
    "岁建", "晦气", "丧门", "贯索", "官符", "小耗", "大耗", "龙德", "白虎", "天德", "吊客", "病符"};

// 博士十二神: 博士 stands with 禄存.
inline constexpr TwelveNames doctor_series = {
    "博士", "力士", "青龙", "小耗", "将军", "奏书", "飞蠊", "喜神", "病符", "大耗", "伏兵", "官符"};

// 将前十二星: 将星 by the year's triad, the rest forward.
inline constexpr TwelveNames general_front_series = {
    "将星", "攀鞍", "岁驿", "息神", "华盖", "劫煞", "灾煞", "天煞", "指背", "咸池", "月煞", "亡神"};

// Palace roles counted from a palace in view.
inline constexpr TwelveNames palace_short_names = {
    "命宫", "父母", "福德", "田宅", "官禄", "奴仆", "迁移", "疾厄", "财帛", "子女", "夫妻", "兄弟"};

// Flow months; the last two stay two characters wide without 月.
inline constexpr TwelveNames flow_month_names = {
    "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一", "十二"};

// Blank label of an overlay that is off.
inline constexpr std::string_view kBlankLabel = "    ";

// 将星 by the year branch: 申子辰 in 子, 巳酉丑 in 酉, 寅午戌 in 午, 亥卯未 in 卯.
inline constexpr BranchTable jiangxing_table = by12("子酉午卯子酉午卯子酉午卯");

// Flow (and decade) stars by stem 甲..癸.
inline constexpr StemTable flow_wenchang_table = by10("巳午申酉申酉亥子寅卯");  // 流昌 运昌
inline constexpr StemTable flow_wenqu_table = by10("酉申午巳午巳卯寅子亥");     // 流曲 运曲
// 流禄 运禄, 流魁 运魁 and 流钺 运钺 stand where 禄存, 天魁 and 天钺 stand for
// the same stem (star_tables.h).

// Rows of the flow-star name list (流昌 .. 运解) that the overlays place.
enum FlowStarRow : int {
    kFlowWenchang = 1, kFlowWenqu = 2, kFlowLucun = 3, kFlowYang = 4, kFlowTuo = 5,
    kFlowLuan = 6, kFlowXi = 7, kFlowKui = 8, kFlowYue = 9, kFlowJie = 10,
    kDecadeOffset = 10,  // 运昌 is row 11, and so on
};

}  // namespace qv::zw
