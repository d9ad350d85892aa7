#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "almanac/core/almanac_tables.h"

namespace qv {
namespace {

constexpr const char* kSep = "、";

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
        pos = end + std::string(kSep).size();
    }
    return out;
}

class GodTables : public ::testing::Test {
protected:
    void SetUp() override {
        init_almanac_globals();
        fill_god_tables();
    }
    void TearDown() override { release_almanac_globals(); }
    AlmanacTables& t = almanac_tables();
};

struct MonthThreeRow {
    int index;
    const char* by_branch;
    const char* evil;
};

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
        EXPECT_EQ(t.good_gods_by_branch(3, r.index), r.by_branch) << "branch " << r.index;
        EXPECT_EQ(t.evil_gods_by_branch(3, r.index), r.evil) << "branch " << r.index;
    }
}

TEST_F(GodTables, FirstMonthStemCellsAsListed) {
    const std::vector<const char*> cells = {"", "", "月德、月恩、四相、", "天德、四相、", "", "", "", "月德合、", "天德合、月空、", ""};
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(t.good_gods_by_stem(3, s), cells[s - 1]) << "stem " << s;
}

struct Cell {
    const char* name;
    const RtArray<std::string> AlmanacTables::*table;
    int month;
    int index;
    const char* text;
};

TEST_F(GodTables, SingleCellsOfOtherMonths) {
    const std::vector<Cell> cells = {
        {"子 month, stem 甲", &AlmanacTables::good_gods_by_stem, 1, 1, "月恩、四相、"},
        {"子 month, branch 子", &AlmanacTables::good_gods_by_branch, 1, 1, "金匮、"},
        {"未 month, branch 卯: five names", &AlmanacTables::good_gods_by_branch, 8, 4, "临日、天喜、天福、三合、母仓、"},
        {"亥 month, stem 乙", &AlmanacTables::good_gods_by_stem, 12, 2, "天德、月恩、四相、"},
        {"未 month, branch 子: eleven evils", &AlmanacTables::evil_gods_by_branch, 8, 1,
         "大时、咸池、小耗、九坎、九焦、归忌、月害、天刑、木马杀、天瘟、鬼哭、"},
        {"子 month, branch 子, evil", &AlmanacTables::evil_gods_by_branch, 1, 1, "土府、月厌、"},
        {"丑 month, branch 亥, evil", &AlmanacTables::evil_gods_by_branch, 2, 12, "月厌、地贼、卧尸、人隔、"},
        {"亥 month, branch 亥, evil", &AlmanacTables::evil_gods_by_branch, 12, 12, "月刑、土府、九坎、九焦、天瘟、鬼哭、神隔、"},
        {"巳 month, branch 午, evil", &AlmanacTables::evil_gods_by_branch, 6, 7, "大时、咸池、"},
        {"午 month, branch 申: the one empty evil cell", &AlmanacTables::evil_gods_by_branch, 7, 9, ""},
    };
    for (const auto& c : cells) EXPECT_EQ((t.*c.table)(c.month, c.index), c.text) << c.name;
}

struct TableTotals {
    const char* name;
    const RtArray<std::string> AlmanacTables::*table;
    int columns;
    int empty_cells;
    int names;
    std::size_t most_in_cell;
};

TEST_F(GodTables, EmptyCellsAndNameTotals) {
    const std::vector<TableTotals> rows = {
        {"good by branch", &AlmanacTables::good_gods_by_branch, 12, 19, 230, 5},
        {"good by stem", &AlmanacTables::good_gods_by_stem, 10, 62, 88, 3},
        {"evil by branch", &AlmanacTables::evil_gods_by_branch, 12, 1, 468, 11},
    };
    for (const auto& r : rows) {
        const RtArray<std::string>& table = t.*r.table;
        ASSERT_EQ(table.dims(), (std::vector<int>{12, r.columns})) << r.name;
        int empty = 0;
        int names = 0;
        std::size_t most = 0;
        for (int m = 1; m <= 12; ++m) {
            for (int i = 1; i <= r.columns; ++i) {
                const std::string& cell = table(m, i);
                if (cell.empty()) {
                    ++empty;
                    continue;
                }
                auto list = names_of(cell);
                std::set<std::string> distinct(list.begin(), list.end());
                EXPECT_EQ(distinct.size(), list.size()) << r.name << " month " << m << " cell " << i << ": " << cell;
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

bool month_holds(const RtArray<std::string>& table, int month, int columns, const std::string& god) {
    for (int i = 1; i <= columns; ++i) {
        for (const auto& n : names_of(table(month, i))) {
            if (n == god) return true;
        }
    }
    return false;
}

TEST_F(GodTables, GodsAbsentFromSomeMonths) {
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(month_holds(t.good_gods_by_branch, m, 12, "母仓"), m > 2) << "month " << m;
        const bool no_heaven_virtue = m == 1 || m == 4 || m == 7 || m == 10;
        EXPECT_EQ(month_holds(t.good_gods_by_stem, m, 10, "天德"), !no_heaven_virtue) << "month " << m;
        EXPECT_EQ(month_holds(t.good_gods_by_stem, m, 10, "天德合"), !no_heaven_virtue) << "month " << m;
    }
}

// The branch of a god in a month, or 0 when it falls on no branch.
int branch_of_god(const RtArray<std::string>& table, int month, const std::string& god) {
    for (int b = 1; b <= 12; ++b) {
        for (const auto& n : names_of(table(month, b))) {
            if (n == god) return b;
        }
    }
    return 0;
}

TEST_F(GodTables, PathSpiritsRunOverTwelveConsecutiveBranches) {
    const std::vector<std::pair<const char*, bool>> ring = {
        {"青龙", true}, {"明堂", true}, {"天刑", false}, {"朱雀", false}, {"金匮", true}, {"天福", true},
        {"白虎", false}, {"玉堂", true}, {"天牢", false}, {"元武", false}, {"司命", true}, {"勾陈", false},
    };
    for (int m = 1; m <= 12; ++m) {
        const int start = branch_of_god(t.good_gods_by_branch, m, "青龙");
        ASSERT_NE(start, 0);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const auto& table = ring[k].second ? t.good_gods_by_branch : t.evil_gods_by_branch;
            EXPECT_EQ(branch_of_god(table, m, ring[k].first), (start - 1 + static_cast<int>(k)) % 12 + 1)
                << ring[k].first << " month " << m;
        }
        EXPECT_EQ(branch_of_god(t.good_gods_by_branch, m, "天喜"), branch_of_god(t.evil_gods_by_branch, m, "神号"));
        EXPECT_EQ(branch_of_god(t.good_gods_by_branch, m, "天马"), branch_of_god(t.evil_gods_by_branch, m, "白虎"));
    }
}

TEST_F(GodTables, DayListsHoldTheirDays) {
    const std::vector<std::pair<const RtArray<int>*, std::vector<int>>> lists = {
        {&t.heaven_wish_day, {50, 1, 12, 11, 22, 33, 44, 55, 6, 17, 28, 39}},
        {&t.heaven_pardon_day, {1, 1, 15, 15, 15, 31, 31, 31, 45, 45, 45, 1}},
        {&t.heaven_grace_days, {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 46, 47, 48, 49, 50}},
        {&t.five_union_days, {51, 52, 15, 16}},
        {&t.cry_bark_days, {7, 9, 10, 19, 21, 22, 31, 33, 34, 43, 46, 57, 58}},
        {&t.cry_bark_pair_days, {3, 4, 13, 27, 28, 37, 39, 40, 49, 51, 52}},
    };
    for (const auto& [list, values] : lists) {
        EXPECT_EQ(list->dims(), std::vector<int>{static_cast<int>(values.size())});
        EXPECT_EQ(list->elements(), values);
    }
}

TEST_F(GodTables, SecondFillGivesTheSameCells) {
    const AlmanacTables first = t;
    fill_god_tables();
    EXPECT_EQ(t.good_gods_by_branch.elements(), first.good_gods_by_branch.elements());
    EXPECT_EQ(t.good_gods_by_stem.elements(), first.good_gods_by_stem.elements());
    EXPECT_EQ(t.evil_gods_by_branch.elements(), first.evil_gods_by_branch.elements());
    EXPECT_EQ(t.cry_bark_days.elements(), first.cry_bark_days.elements());
}

TEST(GodTablesLifetime, ReleaseEmptiesAndInitRedimensions) {
    init_almanac_globals();
    fill_god_tables();
    release_almanac_globals();
    EXPECT_EQ(almanac_tables().good_gods_by_branch.size(), 0u);
    EXPECT_EQ(almanac_tables().day_almanac.size(), 0u);
    init_almanac_globals();
    EXPECT_EQ(almanac_tables().day_almanac.dims(), (std::vector<int>{12, 60, 4}));
    EXPECT_EQ(almanac_tables().good_gods_by_stem(12, 10), "");
    EXPECT_EQ(almanac_tables().heaven_grace_days.dims(), std::vector<int>{15});
    release_almanac_globals();
}

}  // namespace
}  // namespace qv
