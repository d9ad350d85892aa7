/*
 * Checks the god tables from god_tables() cell by cell and as a whole: single cells against listed
 * text, per-table counts of empty cells and names, months where certain gods are missing, and the
 * order in which twelve spirits run across the branches. The Table wrappers turn each of the three
 * lookups into a (month, column) function numbered from 1. names_of splits a cell into its names,
 * so every check reads the tables the same way. The last test compares the fixed day lists of the
 * almanac tables against their cycle numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/god_tables.h"

namespace qv {
namespace {

// Every name in a cell is followed by this separator, the last one included, so a filled cell
// always ends with it.
constexpr const char* kSep = "、";

// Splits a cell into its names by cutting at each separator; an empty cell gives an empty list. A
// tail with no separator after it is kept with "<unterminated>" appended so the totals test can
// flag it, e.g. "青龙、母仓" gives {"青龙", "母仓<unterminated>"}.
std::vector<std::string> names_of(const std::string& cell) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < cell.size()) {
        std::size_t end = cell.find(kSep, pos);
        if (end == std::string::npos) {
            out.push_back(cell.substr(pos) + "<unterminated>");
            break;
        }
        out.push_back(cell.substr(pos, end - pos));
        // Steps past the separator by its byte length rather than by 1, since it is a multi-byte
        // character.
        pos = end + std::string(kSep).size();
    }
    return out;
}

// A god table read as the traditional tables count: month 1 = 子 .. 12 = 亥,
// day stem 1 = 甲 or day branch 1 = 子.
struct Table {
    // Number of index columns: 12 for branches, 10 for stems.
    int columns;
    std::function<const std::string&(int month, int index)> cell;
};
// Each lambda dereferences the result of from_number without a check, so month must be 1..12 and
// index 1..columns.
const Table kGoodByBranch{12, [](int m, int i) -> const std::string& {
                              return god_tables().good(*Branch::from_number(m), *Branch::from_number(i));
                          }};
const Table kGoodByStem{10, [](int m, int i) -> const std::string& {
                            return god_tables().good(*Branch::from_number(m), *Stem::from_number(i));
                        }};
const Table kEvilByBranch{12, [](int m, int i) -> const std::string& {
                              return god_tables().evil(*Branch::from_number(m), *Branch::from_number(i));
                          }};

class GodTables : public ::testing::Test {};

struct MonthThreeRow {
    int index;
    const char* by_branch;
    const char* evil;
};

// Month 3 is 寅 in this count, so these rows are the 寅 row of the two by-branch tables; an empty
// good cell, as at branches 4 and 10, must read back as "".
TEST_F(GodTables, FirstMonthBranchCellsAsListed) {
    const std::vector<MonthThreeRow> rows = {
        {1, "生气、青龙、母仓、", "灾煞、卧尸、"},
        {2, "明堂、", "月煞、土符、归忌、天贼、"},
        {3, "天仓、", "土府、往亡、天刑、"},
        {4, "", "大时、咸池、朱雀、"},
        {5, "金匮、", "九空、九坎、九焦、厌对、地贼、"},
        {6, "天福、", "游祸、月刑、死神、月害、木马杀、小红沙、神隔、"},
        {7, "临日、天马、三合、", "死气、白虎、"},
        {8, "玉堂、", "小耗、天瘟、鬼哭、"},
        {9, "驿马、解神、", "大耗、天牢、"},
        {10, "", "天吏、元武、人隔、"},
        {11, "天喜、司命、三合、", "月厌、受死、神号、"},
        {12, "五富、六合、母仓、", "劫煞、勾陈、"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(kGoodByBranch.cell(3, r.index), r.by_branch) << "branch " << r.index;
        EXPECT_EQ(kEvilByBranch.cell(3, r.index), r.evil) << "branch " << r.index;
    }
}

TEST_F(GodTables, FirstMonthStemCellsAsListed) {
    const std::vector<const char*> cells = {"", "", "月德、月恩、四相、", "天德、四相、", "", "", "", "月德合、", "天德合、月空、", ""};
    // cells[s - 1] maps stems 1..10 onto the zero-based vector.
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(kGoodByStem.cell(3, s), cells[s - 1]) << "stem " << s;
}

struct Cell {
    const char* name;
    const Table* table;
    int month;
    int index;
    const char* text;
};

TEST_F(GodTables, SingleCellsOfOtherMonths) {
    // Each entry picks its table by pointer, so one loop checks good, stem and evil cells; month 8
    // is 未 and index 4 is 卯 in the count above.
    const std::vector<Cell> cells = {
        {"子 month, stem 甲", &kGoodByStem, 1, 1, "月恩、四相、"},
        {"子 month, branch 子", &kGoodByBranch, 1, 1, "金匮、"},
        {"未 month, branch 卯: five names", &kGoodByBranch, 8, 4, "临日、天喜、天福、三合、母仓、"},
        {"亥 month, stem 乙", &kGoodByStem, 12, 2, "天德、月恩、四相、"},
        {"未 month, branch 子: eleven evils", &kEvilByBranch, 8, 1,
         "大时、咸池、小耗、九坎、九焦、归忌、月害、天刑、木马杀、天瘟、鬼哭、"},
        {"子 month, branch 子, evil", &kEvilByBranch, 1, 1, "土府、月厌、"},
        {"丑 month, branch 亥, evil", &kEvilByBranch, 2, 12, "月厌、地贼、卧尸、人隔、"},
        {"亥 month, branch 亥, evil", &kEvilByBranch, 12, 12, "月刑、土府、九坎、九焦、天瘟、鬼哭、神隔、"},
        {"巳 month, branch 午, evil", &kEvilByBranch, 6, 7, "大时、咸池、"},
        {"午 month, branch 申: the one empty evil cell", &kEvilByBranch, 7, 9, ""},
    };
    for (const auto& c : cells) EXPECT_EQ(c.table->cell(c.month, c.index), c.text) << c.name;
}

// Expected totals for one table over all 12 months: empty cells, names in all cells together, and
// the most names in one cell.
struct TableTotals {
    const char* name;
    const Table* table;
    int columns;
    int empty_cells;
    int names;
    std::size_t most_in_cell;
};

TEST_F(GodTables, EmptyCellsAndNameTotals) {
    // Good by branch has 12 x 12 = 144 cells of which 19 are empty, good by stem 12 x 10 = 120
    // with 62 empty, and evil by branch 144 with only the empty cell checked above; the maxima 5
    // and 11 are the five-name and eleven-name cells listed there.
    const std::vector<TableTotals> rows = {
        {"good by branch", &kGoodByBranch, 12, 19, 230, 5},
        {"good by stem", &kGoodByStem, 10, 62, 88, 3},
        {"evil by branch", &kEvilByBranch, 12, 1, 468, 11},
    };
    for (const auto& r : rows) {
        const Table& table = *r.table;
        // Guards that the row's column count matches its table, so the loop below never passes an
        // index past the table's columns to from_number.
        ASSERT_EQ(table.columns, r.columns) << r.name;
        int empty = 0;
        int names = 0;
        std::size_t most = 0;
        for (int m = 1; m <= 12; ++m) {
            for (int i = 1; i <= r.columns; ++i) {
                const std::string& cell = table.cell(m, i);
                if (cell.empty()) {
                    ++empty;
                    continue;
                }
                auto list = names_of(cell);
                // A set built from the list is smaller when a name repeats, so equal sizes mean no
                // name appears twice in one cell.
                std::set<std::string> distinct(list.begin(), list.end());
                EXPECT_EQ(distinct.size(), list.size()) << r.name << " month " << m << " cell " << i << ": " << cell;
                // Names are joined only by the separator, so no ASCII space may appear.
                EXPECT_EQ(cell.find(' '), std::string::npos) << r.name;
                for (const auto& n : list) EXPECT_EQ(n.find("<unterminated>"), std::string::npos) << cell;
                names += static_cast<int>(list.size());
                most = std::max(most, list.size());
            }
        }
        EXPECT_EQ(empty, r.empty_cells) << r.name;
        EXPECT_EQ(names, r.names) << r.name;
        EXPECT_EQ(most, r.most_in_cell) << r.name;
    }
}

// Compares whole names from names_of, not substrings, so a search for "天德" does not find "天德合".
bool month_holds(const Table& table, int month, const std::string& god) {
    for (int i = 1; i <= table.columns; ++i) {
        for (const auto& n : names_of(table.cell(month, i))) {
            if (n == god) return true;
        }
    }
    return false;
}

TEST_F(GodTables, GodsAbsentFromSomeMonths) {
    for (int m = 1; m <= 12; ++m) {
        // 母仓 is missing from months 1 and 2 (子 and 丑) and present from month 3 on.
        EXPECT_EQ(month_holds(kGoodByBranch, m, "母仓"), m > 2) << "month " << m;
        // 天德 and 天德合 vanish together in months 1, 4, 7 and 10; the whole-name match keeps the two
        // apart.
        const bool no_heaven_virtue = m == 1 || m == 4 || m == 7 || m == 10;
        EXPECT_EQ(month_holds(kGoodByStem, m, "天德"), !no_heaven_virtue) << "month " << m;
        EXPECT_EQ(month_holds(kGoodByStem, m, "天德合"), !no_heaven_virtue) << "month " << m;
    }
}

// The branch of a god in a month, or 0 when it falls on no branch.
int branch_of_god(const Table& table, int month, const std::string& god) {
    // Returns the first branch that lists the god; it always walks 12 columns, so it is used only
    // with the by-branch tables.
    for (int b = 1; b <= 12; ++b) {
        for (const auto& n : names_of(table.cell(month, b))) {
            if (n == god) return b;
        }
    }
    return 0;
}

TEST_F(GodTables, PathSpiritsRunOverTwelveConsecutiveBranches) {
    // The twelve spirits in the order they take consecutive branches; the flag is true when the
    // spirit is read from the good table and false for the evil table.
    const std::vector<std::pair<const char*, bool>> ring = {
        {"青龙", true}, {"明堂", true}, {"天刑", false}, {"朱雀", false}, {"金匮", true}, {"天福", true},
        {"白虎", false}, {"玉堂", true}, {"天牢", false}, {"元武", false}, {"司命", true}, {"勾陈", false},
    };
    for (int m = 1; m <= 12; ++m) {
        const int start = branch_of_god(kGoodByBranch, m, "青龙");
        ASSERT_NE(start, 0);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const Table& table = ring[k].second ? kGoodByBranch : kEvilByBranch;
            // The k-th spirit must sit k branches after 青龙, wrapping after 12: with 青龙 on branch
            // 11, k = 3 gives (10 + 3) % 12 + 1 = 2.
            EXPECT_EQ(branch_of_god(table, m, ring[k].first), (start - 1 + static_cast<int>(k)) % 12 + 1)
                << ring[k].first << " month " << m;
        }
        // If neither name appears in a month, both calls return 0 and the pair still matches.
        EXPECT_EQ(branch_of_god(kGoodByBranch, m, "天喜"), branch_of_god(kEvilByBranch, m, "神号"));
        EXPECT_EQ(branch_of_god(kGoodByBranch, m, "天马"), branch_of_god(kEvilByBranch, m, "白虎"));
    }
}

// The lists as the traditional tables count their days (1 = 甲子).
template <std::size_t N>
std::vector<int> numbers_of(const std::array<GanZhi, N>& days) {
    // number() counts 甲子 as 1, so each entry lies in 1..60.
    std::vector<int> out;
    for (GanZhi d : days) out.push_back(d.number());
    return out;
}

TEST_F(GodTables, DayListsHoldTheirDays) {
    // The first two lists hold one day per month in month order, and vector equality checks order
    // and length as well as values; several months share the same pardon day, hence the repeats.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> lists = {
        {numbers_of(kHeavenWishDay), {50, 1, 12, 11, 22, 33, 44, 55, 6, 17, 28, 39}},
        {numbers_of(kHeavenPardonDay), {1, 1, 15, 15, 15, 31, 31, 31, 45, 45, 45, 1}},
        {numbers_of(kHeavenGraceDays), {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 46, 47, 48, 49, 50}},
        {numbers_of(kFiveUnionDays), {51, 52, 15, 16}},
        {numbers_of(kCryBarkDays), {7, 9, 10, 19, 21, 22, 31, 33, 34, 43, 46, 57, 58}},
        {numbers_of(kCryBarkPairDays), {3, 4, 13, 27, 28, 37, 39, 40, 49, 51, 52}},
    };
    for (const auto& [list, values] : lists) EXPECT_EQ(list, values);
    // The two by-month lists name their days by name too.
    EXPECT_EQ(kHeavenWishDay[0].name(), "癸丑");
    EXPECT_EQ(kHeavenPardonDay[2].name(), "戊寅");
}

}  // namespace
}  // namespace qv
