#include "almanac/core/almanac_tables.h"

namespace qv {

AlmanacTables& almanac_tables() {
    static AlmanacTables tables;
    return tables;
}

void init_almanac_globals() {
    AlmanacTables& t = almanac_tables();
    t.good_gods_by_branch.reset({12, 12});
    t.good_gods_by_stem.reset({12, 10});
    t.evil_gods_by_branch.reset({12, 12});
    t.heaven_wish_day.reset({12});
    t.heaven_pardon_day.reset({12});
    t.heaven_grace_days.reset({15});
    t.five_union_days.reset({4});
    t.cry_bark_days.reset({13});
    t.cry_bark_pair_days.reset({11});
    t.day_almanac.reset({12, 60, 4});
}

void release_almanac_globals() {
    AlmanacTables& t = almanac_tables();
    t.good_gods_by_branch.clear();
    t.good_gods_by_stem.clear();
    t.evil_gods_by_branch.clear();
    t.heaven_wish_day.clear();
    t.heaven_pardon_day.clear();
    t.heaven_grace_days.clear();
    t.five_union_days.clear();
    t.cry_bark_days.clear();
    t.cry_bark_pair_days.clear();
    t.day_almanac.clear();
}

void fill_god_tables() {}
void build_day_almanac() {}

}  // namespace qv
