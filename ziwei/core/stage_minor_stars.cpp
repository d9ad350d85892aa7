// The minor stars, in two stretches gated by the level of detail: the five
// stars of the simple chart with 天空 and the void pair, then the thirty-one
// stars of the common chart.
#include "ziwei/core/cast.h"
#include "ziwei/core/minor_star_rules.h"

namespace qv::zw {

void place_common_minor_stars(Chart& c) {
    using enum StarId;
    auto place = [&c](StarId s, Branch b) { c.star(s).branch = b; };
    const GanZhi year = c.year();

    const Branch luan = hongluan_branch(year.branch());
    place(hongluan, luan);
    place(tianxi, luan.opposite());
    const Branch xing = tianxing_branch(c.month());
    place(tianxing, xing);
    place(tianyao, xing.next(4));
    place(jieshen, jieshen_branch(c.month()));
    place(tiankong, tiankong_branch(year.branch()));
    // 旬空: the two branches the birth year's 旬 leaves without a stem.
    const Branch void_branch = year.first_void_branch();
    place(xunkong_first, void_branch);
    place(xunkong_second, void_branch.next(1));
}

void place_other_minor_stars(Chart& c) {
    using enum StarId;
    auto place = [&c](StarId s, Branch b) { c.star(s).branch = b; };
    const GanZhi year = c.year();
    const Stem ys = year.stem();
    const Branch yb = year.branch();
    const int month = c.month();
    const Branch hour = c.hour();

    place(tianguan, at(kTianguanRow, ys));
    place(tianfu_blessing, at(kTianfuBlessingRow, ys));
    place(longchi, longchi_branch(yb));
    place(fengge, fengge_branch(yb));
    place(tiande, tiande_branch(yb));
    place(nianjie, nianjie_branch(yb));
    place(tianku, tianku_branch(yb));
    place(tianxu, tianxu_branch(yb));
    place(guchen, guchen_branch(yb));
    place(guasu, guasu_branch(yb));
    place(jiekong, at(kJiekongRow, ys));
    place(tianchu, at(kTianchuRow, ys));
    place(yuede, yuede_branch(yb));
    place(feilian, at(kFeilianRow, yb));
    place(dahao, at(kDahaoRow, yb));
    place(posui, at(kPosuiRow, yb));
    place(tianwu, at_month(kTianwuRow, month));
    place(tianyue_moon, at_month(kTianyueMoonRow, month));
    place(yinsha, yinsha_branch(month));
    place(dikong, dikong_branch(hour));
    place(dijie, dijie_branch(hour));
    place(taifu, taifu_branch(hour));
    place(fenggao, fenggao_branch(hour));

    const int day = c.day();
    place(santai, santai_branch(*c.star(zuofu).branch, day));
    place(bazuo, bazuo_branch(*c.star(youbi).branch, day));
    place(enguang, enguang_branch(*c.star(wenchang).branch, day));
    place(tiangui, tiangui_branch(*c.star(wenqu).branch, day));

    // 天伤 in the 奴仆 palace and 天使 in the 疾厄 palace counted from 命宫;
    // with the yin-yang option, 阴男 and 阳女 births exchange them.
    const Branch friends = c.life_palace.next(5);
    const Branch health = c.life_palace.next(7);
    const bool exchanged = c.input.tianshang_by_yinyang && !luck_runs_forward(c.input.sex, ys);
    place(tianshang, exchanged ? health : friends);
    place(tianshi, exchanged ? friends : health);

    // 天才 from 命宫 and 天寿 from 身宫, counted forward by the year branch.
    place(tiancai, c.life_palace.next(yb.index()));
    place(tianshou, c.body_palace.next(yb.index()));
}

}  // namespace qv::zw
