#pragma once
// Where the 紫微 and 天府 series and the twelve auxiliary stars stand. Each
// rule is one pure function (or a row of the traditional table where the
// table has no simpler rule) with its verse beside it.
#include <array>

#include "platform/core/sexagenary.h"
#include "ziwei/core/branch_rows.h"
#include "ziwei/core/stars.h"

namespace qv::zw {

// 局数除日数，商数宫前走: the day is made up to a multiple of the bureau; the
// quotient is counted from 寅, and the part added is then stepped forward
// when it is even and back when it is odd.
constexpr Branch ziwei_branch(int bureau, int day) {
    const int added = (bureau - day % bureau) % bureau;
    const int quotient = (day + added) / bureau;
    return branch("寅").next(quotient - 1 + (added % 2 == 0 ? added : -added));
}

// A star of a series, counted in steps from the series' head.
struct SeriesStep {
    StarId star;
    int steps;
};

// 紫微天机逆行旁，隔一太阳武曲辰，连接天同空二位，廉贞居处方是真.
inline constexpr std::array<SeriesStep, 5> kZiweiSeries = {{
    {StarId::tianji, -1}, {StarId::taiyang, -3}, {StarId::wuqu, -4}, {StarId::tiantong, -5}, {StarId::lianzhen, -8}}};

// 天府 and 紫微 mirror each other about the 寅申 axis (they meet in 寅 and 申).
constexpr Branch tianfu_branch(Branch ziwei) { return Branch::from_index(4 - ziwei.index()); }

// 天府顺行有太阴，贪狼而后巨门临，随来天相天梁继，七杀空三破军寻.
inline constexpr std::array<SeriesStep, 7> kTianfuSeries = {{{StarId::taiyin, 1},
                                                             {StarId::tanlang, 2},
                                                             {StarId::jumen, 3},
                                                             {StarId::tianxiang, 4},
                                                             {StarId::tianliang, 5},
                                                             {StarId::qisha, 6},
                                                             {StarId::pojun, 10}}};

// 左辅从辰顺数生月.
constexpr Branch zuofu_branch(int month) { return branch("辰").next(month - 1); }
// 右弼从戌逆数生月.
constexpr Branch youbi_branch(int month) { return branch("戌").next(-(month - 1)); }
// 文昌从戌逆数生时.
constexpr Branch wenchang_branch(Branch hour) { return branch("戌").next(-hour.index()); }
// 文曲从辰顺数生时.
constexpr Branch wenqu_branch(Branch hour) { return branch("辰").next(hour.index()); }

// 三合: 0 申子辰, 1 巳酉丑, 2 寅午戌, 3 亥卯未.
constexpr int triad(Branch b) { return b.index() % 4; }

// 申子辰马在寅，巳酉丑马在亥，寅午戌马在申，亥卯未马在巳.
constexpr Branch horse_of(Branch b) { return branch("寅").next(-3 * triad(b)); }
// 天马 by the month, counted as the month's own branch (正月建寅).
constexpr Branch tianma_branch(int month) { return horse_of(branch("寅").next(month - 1)); }

// 申子辰人寅戌扬，巳酉丑人卯戌位，寅午戌人丑卯方，亥卯未人酉戌房: 火星 and 铃星
// at the 子 hour by the year's triad, then forward with the hour.
constexpr Branch huoxing_branch(Branch year, Branch hour) {
    constexpr std::array<Branch, 4> kAtZi = {branch("寅"), branch("卯"), branch("丑"), branch("酉")};
    return kAtZi[static_cast<std::size_t>(triad(year))].next(hour.index());
}
constexpr Branch lingxing_branch(Branch year, Branch hour) {
    constexpr std::array<Branch, 4> kAtZi = {branch("戌"), branch("戌"), branch("卯"), branch("戌")};
    return kAtZi[static_cast<std::size_t>(triad(year))].next(hour.index());
}

// 甲戊庚牛羊，乙己鼠猴乡，丙丁猪鸡位，壬癸兔蛇藏，六辛逢马虎.
inline constexpr StemRow kTiankuiRow = by10("丑子亥亥丑子丑午卯卯");
inline constexpr StemRow kTianyueRow = by10("未申酉酉未申未寅巳巳");
constexpr Branch tiankui_branch(Stem s) { return at(kTiankuiRow, s); }
constexpr Branch tianyue_branch(Stem s) { return at(kTianyueRow, s); }

// 甲禄到寅，乙禄居卯，丙戊禄在巳，丁己禄在午，庚禄居申，辛禄居酉，壬禄在亥，癸禄在子.
inline constexpr StemRow kLucunRow = by10("寅卯巳午巳午申酉亥子");
constexpr Branch lucun_branch(Stem s) { return at(kLucunRow, s); }
// 羊陀夹禄: 擎羊 one palace after 禄存, 陀罗 one before.
constexpr Branch qingyang_branch(Branch lucun) { return lucun.next(1); }
constexpr Branch tuoluo_branch(Branch lucun) { return lucun.next(-1); }

}  // namespace qv::zw
