#pragma once
// Placement tables of the minor stars. Each row is written as the branches of
// the star for the index values in order (子..亥 for a year or hour branch,
// months 1..12, stems 甲..癸).
#include "ziwei/core/tables_branch_row.h"

namespace qv::zw {

// ---- by the branch of the birth year (子..亥) ----
inline constexpr BranchTable hongluan_table = by12("卯寅丑子亥戌酉申未午巳辰");  // 红鸾
inline constexpr BranchTable tiankong_table = by12("丑寅卯辰巳午未申酉戌亥子");  // 天空
inline constexpr BranchTable longchi_table = by12("辰巳午未申酉戌亥子丑寅卯");   // 龙池
inline constexpr BranchTable fengge_table = by12("戌酉申未午巳辰卯寅丑子亥");    // 凤阁
inline constexpr BranchTable tiande_table = by12("酉戌亥子丑寅卯辰巳午未申");    // 天德
inline constexpr BranchTable nianjie_table = by12("戌酉申未午巳辰卯寅丑子亥");   // 年解
inline constexpr BranchTable tianku_table = by12("午巳辰卯寅丑子亥戌酉申未");    // 天哭
inline constexpr BranchTable tianxu_table = by12("午未申酉戌亥子丑寅卯辰巳");    // 天虚
inline constexpr BranchTable guchen_table = by12("寅寅巳巳巳申申申亥亥亥寅");    // 孤辰
inline constexpr BranchTable guasu_table = by12("戌戌丑丑丑辰辰辰未未未戌");     // 寡宿
inline constexpr BranchTable yuede_table = by12("巳午未申酉戌亥子丑寅卯辰");     // 月德
inline constexpr BranchTable feilian_table = by12("申酉戌巳午未寅卯辰亥子丑");   // 蜚廉
inline constexpr BranchTable dahao_table = by12("未午酉申亥戌丑子卯寅巳辰");     // 大耗
inline constexpr BranchTable posui_table = by12("巳丑酉巳丑酉巳丑酉巳丑酉");     // 破碎

// ---- by the lunar month (1..12) ----
inline constexpr BranchTable tianxing_table = by12("酉戌亥子丑寅卯辰巳午未申");      // 天刑
inline constexpr BranchTable jieshen_table = by12("申申戌戌子子寅寅辰辰午午");       // 解神
inline constexpr BranchTable tianwu_table = by12("巳申寅亥巳申寅亥巳申寅亥");        // 天巫
inline constexpr BranchTable tianyue_moon_table = by12("戌巳辰寅未卯亥未寅午戌寅");  // 天月
inline constexpr BranchTable yinsha_table = by12("寅子戌申午辰寅子戌申午辰");        // 阴煞

// ---- by the stem of the birth year (甲..癸) ----
inline constexpr StemTable tianguan_table = by10("未辰巳寅卯酉亥酉戌午");         // 天官
inline constexpr StemTable tianfu_blessing_table = by10("酉申子亥卯寅午巳午巳");  // 天福
inline constexpr StemTable jiekong_table = by10("申午辰寅子酉未巳卯丑");          // 截空
inline constexpr StemTable tianchu_table = by10("巳午子巳午申寅午酉亥");          // 天厨

// ---- by the branch of the birth hour (子..亥) ----
inline constexpr BranchTable dikong_table = by12("亥戌酉申未午巳辰卯寅丑子");  // 地空
inline constexpr BranchTable dijie_table = by12("亥子丑寅卯辰巳午未申酉戌");   // 地劫
inline constexpr BranchTable taifu_table = by12("午未申酉戌亥子丑寅卯辰巳");   // 台辅
inline constexpr BranchTable fenggao_table = by12("寅卯辰巳午未申酉戌亥子丑"); // 封诰

}  // namespace qv::zw
