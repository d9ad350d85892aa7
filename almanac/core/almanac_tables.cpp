#include "almanac/core/almanac_tables.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "almanac/core/day_activity_texts.h"
#include "almanac/core/god_tables.h"
#include "platform/core/message.h"

namespace qv {
namespace {

constexpr std::string_view kBranchChars = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view kStemChars = "甲乙丙丁戊己庚辛壬癸";
constexpr std::size_t kCharBytes = 3;  // every CJK character used here is three UTF-8 bytes

// The 1-based numbers of the characters of one month entry ("辰申" gives the
// numbers of 辰 and 申; "—" gives none).
std::vector<int> entry_numbers(std::string_view entry, std::string_view alphabet) {
    std::vector<int> out;
    if (entry == "—") return out;
    if (entry.empty() || entry.size() % kCharBytes != 0) throw std::logic_error("god table: bad entry");
    for (std::size_t i = 0; i < entry.size(); i += kCharBytes) {
        std::size_t at = alphabet.find(entry.substr(i, kCharBytes));
        if (at == std::string_view::npos || at % kCharBytes != 0) throw std::logic_error("god table: bad entry");
        out.push_back(static_cast<int>(at / kCharBytes) + 1);
    }
    return out;
}

// Appends every row's god, month by month, to the cells its entries name.
void fill_from_rows(RtArray<std::string>& table, std::span<const GodRow> rows, std::string_view alphabet) {
    for (const GodRow& row : rows) {
        std::string_view months = row.months;
        int month = 0;
        std::size_t pos = 0;
        while (pos < months.size()) {
            std::size_t end = months.find(' ', pos);
            if (end == std::string_view::npos) end = months.size();
            ++month;
            if (month > 12) throw std::logic_error("god table: more than twelve months");
            for (int n : entry_numbers(months.substr(pos, end - pos), alphabet)) table(month, n) += row.god;
            pos = end + 1;
        }
        if (month != 12) throw std::logic_error("god table: fewer than twelve months");
    }
}

template <std::size_t N>
void copy_list(RtArray<int>& list, const std::array<int, N>& values) {
    list.assign(std::vector<int>(values.begin(), values.end()));
}

int stem_of(int day) { return (day - 1) % 10 + 1; }
int branch_of(int day) { return (day - 1) % 12 + 1; }

// Appends a god to the good-gods cell of a day; a day number outside the
// cycle names no day and is passed over.
void add_good_god(RtArray<std::string>& almanac, int month, int day, const char* god) {
    if (day < 1 || day > 60) return;
    almanac(month, day, AlmanacColumn::good_gods) += god;
}

}  // namespace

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

void fill_god_tables() {
    AlmanacTables& t = almanac_tables();
    // Filling appends, so it starts from empty cells: a second run must not
    // put every name in twice.
    t.good_gods_by_branch.reset({12, 12});
    t.good_gods_by_stem.reset({12, 10});
    t.evil_gods_by_branch.reset({12, 12});
    fill_from_rows(t.good_gods_by_branch, good_god_rows_by_branch(), kBranchChars);
    fill_from_rows(t.good_gods_by_stem, good_god_rows_by_stem(), kStemChars);
    fill_from_rows(t.evil_gods_by_branch, evil_god_rows_by_branch(), kBranchChars);
    copy_list(t.heaven_wish_day, kHeavenWishDay);
    copy_list(t.heaven_pardon_day, kHeavenPardonDay);
    copy_list(t.heaven_grace_days, kHeavenGraceDays);
    copy_list(t.five_union_days, kFiveUnionDays);
    copy_list(t.cry_bark_days, kCryBarkDays);
    copy_list(t.cry_bark_pair_days, kCryBarkPairDays);
}

void build_day_almanac() {
    AlmanacTables& t = almanac_tables();
    RtArray<std::string>& almanac = t.day_almanac;
    // The god columns are built by appending: start from empty cells so that
    // a rebuild gives the same table.
    almanac.reset({12, 60, 4});
    const bool filled = t.good_gods_by_stem.size() == 120 && t.good_gods_by_branch.size() == 144 &&
                        t.evil_gods_by_branch.size() == 144;
    if (filled) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 60; ++d) {
                std::string& cell = almanac(m, d, AlmanacColumn::good_gods);
                cell += t.good_gods_by_stem(m, stem_of(d));
                cell += t.good_gods_by_branch(m, branch_of(d));
            }
        }
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 60; ++d) almanac(m, d, AlmanacColumn::evil_gods) += t.evil_gods_by_branch(m, branch_of(d));
        }
    }
    if (t.heaven_wish_day.size() == 12) {
        for (int m = 1; m <= 12; ++m) add_good_god(almanac, m, t.heaven_wish_day(m), "天愿、");
    }
    if (t.heaven_pardon_day.size() == 12) {
        for (int m = 1; m <= 12; ++m) add_good_god(almanac, m, t.heaven_pardon_day(m), "天赦、");
    }
    for (int m = 1; m <= 12; ++m) {
        for (int x : t.heaven_grace_days.elements()) add_good_god(almanac, m, x, "天恩、");
        for (int x : t.five_union_days.elements()) add_good_god(almanac, m, x, "五合、");
        for (int x : t.cry_bark_days.elements()) add_good_god(almanac, m, x, "鸣吠、");
        for (int x : t.cry_bark_pair_days.elements()) add_good_god(almanac, m, x, "鸣吠对、");
    }
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            almanac(m, d, AlmanacColumn::suitable) = std::string(day_activity_text(m, d, 1));
            almanac(m, d, AlmanacColumn::unsuitable) = std::string(day_activity_text(m, d, 2));
        }
    }
    check_day_almanac();
}

void check_day_almanac() {
    const RtArray<std::string>& almanac = almanac_tables().day_almanac;
    if (almanac.dims() != std::vector<int>{12, 60, 4}) return;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            if (almanac(m, d, AlmanacColumn::suitable) == " " && almanac(m, d, AlmanacColumn::unsuitable) == " ") {
                message_box(std::to_string(m) + "和" + std::to_string(d));
            }
        }
    }
}

}  // namespace qv
