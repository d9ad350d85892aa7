#pragma once
// The Zi Wei chart as plain data: what a cast reads (ChartInput, ViewState)
// and what it writes (ChartState). Every table is indexed from 1 with checked
// indexes, so the row/cell numbers used throughout the chart code are the
// numbers of the chart layout itself:
//   - branches 1..12 = 子..亥, stems 1..10 = 甲..癸;
//   - chart position p: 1 the centre, 2..13 the palaces of branches 子..亥
//     (position = branch + 1);
//   - star_table: the name of StarId k in (k, 1), its branch as decimal text
//     in (k + 1, 2), one row below its name.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace qv::zw {

// ---------------------------------------------------------------- indexing

// A 1-based, bounds-checked fixed list. A bad index is a programming fault:
// it throws instead of touching a neighbour.
template <class T, int N>
class List1 {
public:
    static constexpr int size = N;
    T& operator()(int i) { return items_[index(i)]; }
    const T& operator()(int i) const { return items_[index(i)]; }
    void fill(const T& v) { items_.fill(v); }
    friend bool operator==(const List1&, const List1&) = default;

private:
    static std::size_t index(int i) {
        if (i < 1 || i > N) throw std::out_of_range("chart list index " + std::to_string(i) + " outside 1.." + std::to_string(N));
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> items_{};
};

// A 1-based, bounds-checked fixed table of R rows and C cells.
template <class T, int R, int C>
class Table1 {
public:
    static constexpr int rows = R;
    static constexpr int cols = C;
    T& operator()(int r, int c) { return items_[index(r, c)]; }
    const T& operator()(int r, int c) const { return items_[index(r, c)]; }
    void fill(const T& v) { items_.fill(v); }
    friend bool operator==(const Table1&, const Table1&) = default;

private:
    static std::size_t index(int r, int c) {
        if (r < 1 || r > R || c < 1 || c > C)
            throw std::out_of_range("chart table index (" + std::to_string(r) + "," + std::to_string(c) + ") outside (" +
                                    std::to_string(R) + "," + std::to_string(C) + ")");
        return static_cast<std::size_t>(r - 1) * C + static_cast<std::size_t>(c - 1);
    }
    std::array<T, static_cast<std::size_t>(R) * C> items_{};
};

// Around the twelve branches a result r stands for r mod 12, 0 meaning 12
// (12 + 1 gives 1; one branch backward is adding 11). Stems wrap mod 10.
constexpr int wrap12(int r) { int m = r % 12; if (m < 0) m += 12; return m == 0 ? 12 : m; }
constexpr int wrap10(int r) { int m = r % 10; if (m < 0) m += 10; return m == 0 ? 10 : m; }

// ------------------------------------------------------------------ inputs

// Level of detail, from the radio buttons of 命盘详细度.
enum ChartDetail : int {
    kDetailMinimal = 0,  // 极简盘(30颗星): StarIds 1..26
    kDetailSimple = 1,   // 简盘(35颗星): StarIds 1..31
    kDetailCommon = 2,   // 常见盘(66颗星): StarIds 1..65
    kDetailFull = 3,     // 完整盘(90颗星): StarIds 1..65 and the series and flow overlays
};

struct ChartInput {
    DateTime moment;            // Gregorian birth moment, seconds 0
    int is_female = 0;          // non-zero for 女命
    int detail = kDetailFull;   // ChartDetail 0..3
    int mode = 3;               // always 3 from the panel; gates the annotations
    bool split_zi_hour = false;       // 是否分早晚子时 (选择框7)
    bool tianshang_by_yinyang = false;  // 天伤天使分阴阳 (选择框8)
};

// What the user is looking at. Set by the entry handlers before they cast;
// a cast only reads it, except for decade_palace, which every cast derives
// from flow_decade.
struct ViewState {
    int selected_palace = 0;    // 0, or the chart position 2..13 of the pressed palace
    int flow_year_palace = 0;   // 0, or the chart position of the flow year's branch
    int flow_year_stem = 0;     // 0, or the flow year's stem 1..10
    int flow_decade = 0;        // 0, or the decade number being viewed
    int decade_palace = 0;      // 0, or the chart position whose decade is flow_decade
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// ------------------------------------------------------------ chart state

inline constexpr int kStarCount = 67;       // StarIds 1..67
inline constexpr int kFirstStarCell = 4;    // palace cells 4..14 hold stars
inline constexpr int kLastStarCell = 14;
inline constexpr int kLifeStageCell = 15;
inline constexpr int kDoctorCell = 16;
inline constexpr int kYearFrontCell = 17;
inline constexpr int kGeneralFrontCell = 18;
inline constexpr int kFocusRoleCell = 19;
inline constexpr int kDecadeRoleCell = 20;
inline constexpr int kFlowMonthCell = 23;
inline constexpr const char* kBlankCell = "  ";  // every cell after the reset

struct ChartState {
    // Column 1 row k: text of StarId k (name + annotations). Column 2 row k+1:
    // branch of StarId k as "1".."12" ("0" after the reset). Row 68 unused.
    Table1<std::string, 68, 2> star_table;
    // Column 1: 流昌 .. 流解 (rows 1..10), 运昌 .. 运解 (rows 11..20).
    Table1<std::string, 20, 2> flow_star_table;
    // Rows = chart positions 1..13, cells = PalaceCell 1..23:
    // 1 stem number text, 2 palace name, 3 decade ages (7 bytes), 4..14 stars,
    // 15 life stage, 16 博士, 17 岁前, 18 将前, 19 role from the focus palace,
    // 20 role from the decade palace, 21-22 unused, 23 flow month.
    Table1<std::string, 13, 23> palace_cells;
    // Stars of a palace beyond its eleven star cells, in StarId order, so a
    // crowded palace loses none (index = chart position; 1 unused). At the
    // two fullest levels about one chart in ten has a palace of 12 to 15
    // stars: distribute_stars fills cells 4..14 first and puts the twelfth
    // and later stars here, never into cells 15..23. The full list of a
    // palace is cells 4..14 followed by this list (palace_star_texts,
    // stage_distribution.h); a drawing shows them all as further columns.
    List1<std::vector<std::string>, 13> palace_overflow;
    // Row b = branch b (1..12): cell 1 upper, cell 2 lower line of the flow
    // stars shown in the transparent label of that branch.
    Table1<std::string, 20, 10> palace_label_texts;
    // Row p = chart position 2..13: first age, last age, decade number 1..12.
    Table1<int, 13, 3> decade_table;

    int is_female = 0;
    int chart_detail = 0;
    int chart_mode = 0;
    List1<int, 4> chart_pillars;        // sexagenary numbers of year, month, day, hour
    List1<int, 5> birth_solar_fields;   // Gregorian year, month, day, hour, minute
    List1<int, 3> birth_lunar_fields;   // lunar year, month, day of the star moment
    int birth_is_leap_month = 0;
    int year_stem = 0;            // 1..10, of the lunar birth year
    int year_branch = 0;          // 1..12, of the lunar birth year
    int star_month = 0;           // 1..12, a leap month counts as its number
    int lunar_month = 0;          // 1..12, shown in the centre
    int lunar_day = 0;            // 1..30
    int hour_branch = 0;          // 1..12
    int life_palace_branch = 0;   // 命宫
    int body_palace_branch = 0;   // 身宫
    int bureau_stem_pair = 0;     // 命宫 stem made odd: 1 3 5 7 9
    int bureau_branch_pair = 0;   // 命宫 branch pair 1..6
    int bureau_number = 0;        // 2 水, 3 木, 4 金, 5 土, 6 火
    int palace_cursor = 0;
    int max_decade_age = 0;       // bureau_number + 119
    std::string bureau_name;      // e.g. "火六局(炉中火)"
    std::string life_master_star; // 命主, e.g. "禄存星"
    std::string body_master_star; // 身主, e.g. "铃  星"
};

// Branch 1..12 of StarId k as the placing stages stored it (0 after the reset).
int star_branch(const ChartState& s, int star_id);
void set_star_branch(ChartState& s, int star_id, int branch);
// The number held in a palace's cell 1 (its stem 1..10).
int palace_stem(const ChartState& s, int position);
// The chart position 2..13 whose decade number is flow_decade, or 0.
int find_decade_palace(const ChartState& s, int flow_decade);

// Plain names of StarId 1..67, of flow_star_table rows 1..20, and the chart's
// name tables (each checked: an index outside its range throws).
const char* star_name(int star_id);
const char* flow_star_name(int row);
const char* zw_stem_name(int stem);          // 甲 .. 癸
const char* zw_branch_name(int branch);      // 子 .. 亥
const char* zw_lunar_month_name(int month);  // 正 二 .. 十 冬 腊

}  // namespace qv::zw
