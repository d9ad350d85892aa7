// The minor stars, in two stretches gated by the level of detail: the five
// stars of the simple chart with 天空 and the void pair, then the thirty-one
// stars of the common chart.
#include "ziwei/core/chart_state.h"
#include "ziwei/core/stages.h"
#include "ziwei/core/tables_minor.h"

namespace qv::zw {

namespace {

// StarIds of the stars placed here.
enum : int {
    kZuofu = 15, kYoubi = 16, kWenchang = 17, kWenqu = 18,
    kHongluan = 27, kTianxi = 28, kTianxing = 29, kTianyao = 30, kJieshen = 31,
    kTianguan = 32, kTianfuBlessing = 33, kLongchi = 34, kFengge = 35, kTiande = 36,
    kNianjie = 37, kTianku = 38, kTianxu = 39, kGuchen = 40, kGuasu = 41,
    kJiekong = 42, kTianchu = 43, kYuede = 44, kFeilian = 45, kDahao = 46, kPosui = 47,
    kTianwu = 48, kTianyueMoon = 49, kYinsha = 50, kDikong = 51, kDijie = 52,
    kTaifu = 53, kFenggao = 54, kSantai = 55, kBazuo = 56, kEnguang = 57, kTiangui = 58,
    kTianshang = 59, kTianshi = 60, kTiancai = 61, kTianshou = 62,
    kTiankong = 63, kXunkongFirst = 64, kXunkongSecond = 65,
};

}  // namespace

void place_common_minor_stars(const ChartInput&, const ViewState&, ChartState& s) {
    const int yb = s.year_branch;
    const int month = s.star_month;

    // 红鸾 by the year branch, 天喜 opposite it.
    set_star_branch(s, kHongluan, hongluan_table[yb]);
    set_star_branch(s, kTianxi, wrap12(star_branch(s, kHongluan) + 6));
    // 天刑 by the month, 天姚 four palaces on.
    set_star_branch(s, kTianxing, tianxing_table[month]);
    set_star_branch(s, kTianyao, wrap12(star_branch(s, kTianxing) + 4));
    set_star_branch(s, kJieshen, jieshen_table[month]);
    set_star_branch(s, kTiankong, tiankong_table[yb]);
    // 旬空: the two branches the birth year's 旬 leaves without a stem. Stem
    // and branch share their parity, so the first lies in 1..11 and the
    // wrapping below never changes a value; it only keeps a branch in range.
    const int first_void = wrap12(10 - s.year_stem + yb + 1);
    set_star_branch(s, kXunkongFirst, first_void);
    set_star_branch(s, kXunkongSecond, wrap12(first_void + 1));
}

void place_other_minor_stars(const ChartInput& in, const ViewState&, ChartState& s) {
    const int stem = s.year_stem;
    const int yb = s.year_branch;
    const int month = s.star_month;
    const int hour = s.hour_branch;

    set_star_branch(s, kTianguan, tianguan_table[stem]);
    set_star_branch(s, kTianfuBlessing, tianfu_blessing_table[stem]);

    set_star_branch(s, kLongchi, longchi_table[yb]);
    set_star_branch(s, kFengge, fengge_table[yb]);
    set_star_branch(s, kTiande, tiande_table[yb]);
    set_star_branch(s, kNianjie, nianjie_table[yb]);
    set_star_branch(s, kTianku, tianku_table[yb]);
    set_star_branch(s, kTianxu, tianxu_table[yb]);
    set_star_branch(s, kGuchen, guchen_table[yb]);
    set_star_branch(s, kGuasu, guasu_table[yb]);

    set_star_branch(s, kJiekong, jiekong_table[stem]);
    set_star_branch(s, kTianchu, tianchu_table[stem]);

    set_star_branch(s, kYuede, yuede_table[yb]);
    set_star_branch(s, kFeilian, feilian_table[yb]);
    set_star_branch(s, kDahao, dahao_table[yb]);
    set_star_branch(s, kPosui, posui_table[yb]);

    set_star_branch(s, kTianwu, tianwu_table[month]);
    set_star_branch(s, kTianyueMoon, tianyue_moon_table[month]);
    set_star_branch(s, kYinsha, yinsha_table[month]);

    set_star_branch(s, kDikong, dikong_table[hour]);
    set_star_branch(s, kDijie, dijie_table[hour]);
    set_star_branch(s, kTaifu, taifu_table[hour]);
    set_star_branch(s, kFenggao, fenggao_table[hour]);

    // Counted by the lunar day: 三台 forward from 左辅, 八座 backward from
    // 右弼, 恩光 and 天贵 one palace before the day's count from 文昌 and 文曲.
    const int d = s.lunar_day;
    set_star_branch(s, kSantai, wrap12(star_branch(s, kZuofu) + d - 1));
    set_star_branch(s, kBazuo, wrap12(star_branch(s, kYoubi) + (d - 1) * 11));
    set_star_branch(s, kEnguang, wrap12(star_branch(s, kWenchang) + d - 1 + 11));
    set_star_branch(s, kTiangui, wrap12(star_branch(s, kWenqu) + d - 1 + 11));

    // 天伤 in the 奴仆 palace and 天使 in the 疾厄 palace counted from 命宫;
    // with the yin-yang option, 阴男 and 阳女 births exchange them.
    const int m = s.life_palace_branch;
    const bool yang_stem = stem % 2 == 1;
    const bool forward_birth = (yang_stem && s.is_female == 0) || (!yang_stem && s.is_female == 1);
    if (in.tianshang_by_yinyang && !forward_birth) {
        set_star_branch(s, kTianshang, wrap12(m + 7));
        set_star_branch(s, kTianshi, wrap12(m + 5));
    } else {
        set_star_branch(s, kTianshang, wrap12(m + 5));
        set_star_branch(s, kTianshi, wrap12(m + 7));
    }

    set_star_branch(s, kTiancai, wrap12(s.life_palace_branch + yb - 1));
    set_star_branch(s, kTianshou, wrap12(s.body_palace_branch + yb - 1));
}

}  // namespace qv::zw
