#pragma once
// Rules of the palaces: 命宫 and 身宫, the stems of the palaces, the bureau,
// the direction of the decades and of the life stages, 命主 and 身主. Each
// rule is one pure function with the verse it encodes beside it.
#include <array>

#include "platform/core/sexagenary.h"
#include "ziwei/core/branch_rows.h"
#include "ziwei/core/stars.h"

namespace qv::zw {

// 寅起正月，顺至生月，逆至生时为命宫.
constexpr Branch life_palace(int month, Branch hour) { return branch("寅").next(month - 1 - hour.index()); }

// 寅起正月，顺至生月，顺至生时为身宫.
constexpr Branch body_palace(int month, Branch hour) { return branch("寅").next(month - 1 + hour.index()); }

// 甲己之年丙作首: 寅 takes the stem of the year's first month, the stems run
// forward from there to 亥, and 子 丑 take the stems of 寅 卯.
constexpr Stem palace_stem(Stem year, Branch b) {
    const Stem of_yin = Stem::from_index(2 * year.index() + 2);
    return of_yin.next(b.index() < 2 ? b.index() : b.index() - 2);
}

// 水二局 木三局 金四局 土五局 火六局: the bureau's number, which is also the
// first age of the first decade.
constexpr int bureau_number(Element bureau) {
    constexpr std::array<int, 5> kNumbers = {3, 6, 5, 4, 2};  // 木 火 土 金 水
    return kNumbers[static_cast<std::size_t>(bureau)];
}

// 水土长生在申，木长生在亥，金长生在巳，火长生在寅.
constexpr Branch changsheng_branch(Element bureau) {
    constexpr std::array<Branch, 5> kStart = {branch("亥"), branch("寅"), branch("申"), branch("巳"), branch("申")};
    return kStart[static_cast<std::size_t>(bureau)];
}

// 命主 by the branch of 命宫: 子贪狼，丑亥巨门，寅戌禄存，卯酉文曲，辰申廉贞，巳未武曲，午破军.
constexpr StarId life_master(Branch life) {
    using enum StarId;
    constexpr std::array<StarId, 12> kMasters = {tanlang, jumen, lucun, wenqu, lianzhen, wuqu,
                                                 pojun, wuqu, lianzhen, wenqu, lucun, jumen};
    return kMasters[static_cast<std::size_t>(life.index())];
}

// 身主 by the branch of the birth year: 子铃星，午火星，丑未天相，寅申天梁，卯酉天同，辰戌文昌，巳亥天机.
constexpr StarId body_master(Branch year) {
    using enum StarId;
    constexpr std::array<StarId, 12> kMasters = {lingxing, tianxiang, tianliang, tiantong, wenchang, tianji,
                                                 huoxing, tianxiang, tianliang, tiantong, wenchang, tianji};
    return kMasters[static_cast<std::size_t>(year.index())];
}

// The decade number 1..12 of the palace in branch b: 阳男阴女顺行，阴男阳女逆行,
// the first decade in 命宫.
constexpr int decade_number(Branch life, bool forward, Branch b) {
    return (forward ? life.steps_to(b) : b.steps_to(life)) + 1;
}

}  // namespace qv::zw
