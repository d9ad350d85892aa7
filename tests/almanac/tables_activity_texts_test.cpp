/*
 * Checks the fixed day activity table, 12 months by 60 days by 2 columns, read through
 * day_activity_text. Column 1 holds the suitable activities and column 2 the unsuitable ones.
 * Small helpers sort each day into one of three kinds from its column-2 text. They also split
 * activity texts into items and compute each day's officer from month and day number. The tests
 * then pin rows byte for byte, exact counts per month, per officer and per stored form, the
 * allowed characters and vocabulary, and what the activity filter's keyword search finds.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/day_activity_texts.h"
#include "almanac/core/god_tables.h"
#include "platform/core/text.h"

namespace qv {
namespace {

// Copies the view into an owned string so tests can compare it and call find on it; column 1 is
// the suitable text and column 2 the unsuitable one.
std::string text(int m, int d, int c) { return std::string(day_activity_text(m, d, c)); }

// Day numbers run through the 60-cycle while branches repeat every 12, so d = 1 gives 1, d = 12
// gives 12, d = 13 gives 1 again and d = 60 gives 12.
int branch_of(int d) { return (d - 1) % 12 + 1; }
// 0 建 1 除 2 满 3 平 4 定 5 执 6 破 7 危 8 成 9 收 10 开 11 闭
int officer_of(int m, int d) { return ((branch_of(d) - m) % 12 + 12) % 12; }

// Drops ASCII spaces only; bytes inside a three-byte UTF-8 character are never 0x20, so Chinese
// text passes through whole.
std::string without_blanks(const std::string& t) {
    std::string out;
    for (char ch : t) {
        if (ch != ' ') out += ch;
    }
    return out;
}

// The items of an activity text: the words between separators and stops,
// blanks left out.
std::vector<std::string> items_of(const std::string& t) {
    std::vector<std::string> out;
    std::string s = without_blanks(t);
    std::string cur;
    for (std::size_t i = 0; i < s.size();) {
        // Both separators are three bytes in UTF-8, so a match moves i forward by 3; near the end
        // compare sees fewer than 3 bytes and does not match. For example, "祭祀、祈福。" gives {"祭祀",
        // "祈福"}.
        if (s.compare(i, 3, "、") == 0 || s.compare(i, 3, "。") == 0) {
            // Empty words are skipped, so "祭祀 。 " loses its blanks, becomes "祭祀。" and yields just
            // {"祭祀"}.
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            i += 3;
        } else if (s[i] == '.') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            ++i;
        } else {
            cur += s[i++];
        }
    }
    // A text without a closing stop still yields its last word, e.g. "纳财" from "会亲友、立券交易、纳财".
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The enumerator values 0, 1, 2 index the per-month counts in ThreeKindsOfDayPerMonth, in the same
// order as its expected rows.
enum class Kind { bad, rest, two_list };

// Phrases that forbid everything; on such days column 1 is blank.
const std::set<std::string> kBadPhrases = {"诸事不宜", "一概无取", "诸事不利", "诸事无取"};
// Phrases that forbid everything not listed in column 1.
const std::set<std::string> kRestPhrases = {"余事无取", "余事不利"};

// The phrase of a column-2 text, or "" when it is an activity text.
std::string phrase_of(const std::string& t) {
    // Blanks are removed first, so " 诸事不宜。" and "诸事不宜。 " reduce to the same phrase.
    std::string s = without_blanks(t);
    // Only one closing stop is cut, and only if present, so "一概无取" and "一概无取。" both match.
    if (s.size() >= 3 && s.compare(s.size() - 3, 3, "。") == 0) s.resize(s.size() - 3);
    // A blank text reduces to "" and also gives "", the same as an activity text.
    return kBadPhrases.count(s) || kRestPhrases.count(s) ? s : "";
}

// Only one, two or three spaces count as blank; the empty string does not, and
// CellsHoldOnlyTheirCharacters rules it out anyway.
bool is_blank_text(const std::string& t) { return t == " " || t == "  " || t == "   "; }

// The kind comes from column 2 alone. Any text that is not one of the seven phrases counts as a
// two-list day, including "忌：订婚、嫁娶、移徙。".
Kind kind_of(int m, int d) {
    const std::string p = phrase_of(text(m, d, 2));
    if (kBadPhrases.count(p)) return Kind::bad;
    if (kRestPhrases.count(p)) return Kind::rest;
    return Kind::two_list;
}

// One day's two expected texts, compared byte for byte with their blanks.
struct FixedDay {
    int month;
    int day;
    const char* suitable;
    const char* unsuitable;
};

// Month 3 is listed for all 60 days; the other months only for days whose stored form is unusual,
// such as a missing stop, an ASCII stop or extra blanks.
const std::vector<FixedDay> kFixedDays = {
    {3, 1, "祭祀、入学。 ", "余事无取。"},
    {3, 2, " ", "诸事不宜。"},
    {3, 3, "订婚、立券交易、开市、启攒、安葬。", "祭祀、作灶、出行、移徙、嫁娶、破土、修造动土。"},
    {3, 4, "祭祀、祈福、上官赴任、订婚、嫁娶、移徙、修造动工、立卷交易、破土、安葬、启攒。", "余事无取。"},
    {3, 5, "祭祀、祈福。", "余事无取。"},
    {3, 6, " ", "一概无取。"},
    {3, 7, "祭祀、祈福、上官赴任、订婚、嫁娶、移徙、开市、立卷交易、出行、纳财、安葬。 ", "破土、修造动土、疗病。"},
    {3, 8, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、修造动土、安葬、破土。", "余事无取。"},
    {3, 9, "祭祀。", "余事无取。"},
    {3, 10, "祭祀、破土、安葬。 ", "余事无取。"},
    {3, 11, " ", "诸事不宜。"},
    {3, 12, "祭祀、祈福、上官赴任、订婚、移徙、修造动土、开市、立卷交易。 ", "嫁娶。"},
    {3, 13, "祭祀、祈福、出行、入学、上官赴任、订婚、嫁娶、移徙、修造动土、开市。 ", "余事无取。"},
    {3, 14, "祭祀。 ", "余事无取。"},
    {3, 15, "订婚、立券交易、纳财、启攒、安葬。", "祭祀、出行、上官赴任、嫁娶、移徙、修造动土、破土。"},
    {3, 16, "出行、上官赴任、订婚、立卷交易、破土、启攒。", "余事无取。"},
    {3, 17, "祭祀、祈福。 ", "余事无取。"},
    {3, 18, "祭祀。 ", "余事无取。"},
    {3, 19, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、开市、立卷交易、修造动土、破土、安葬。 ", "余事无取。"},
    {3, 20, "  ", "一概无取。"},
    {3, 21, "祭祀。 ", "余事无取。"},
    {3, 22, "祭祀、破土、安葬。 ", "余事无取。"},
    {3, 23, "祭祀、祈福、入学、修造动土、开市、立卷交易、安葬、破土。 ", "出行、上官赴任、订婚、嫁娶、移徙、疗病。"},
    {3, 24, "祭祀、祈福、出行、上官赴任、订婚、移徙、修造动土、开市、立卷交易。 ", "嫁娶。"},
    {3, 25, "祭祀、入学。 ", "余事无取。"},
    {3, 26, " ", "诸事不宜。"},
    {3, 27, "会亲友、立券交易、纳财。", "余事无取。"},
    {3, 28, "祭祀、祈福、上官赴任、订婚、嫁娶、移徙、修造动土、立卷交易、破土、安葬、启攒。", "余事无取。"},
    {3, 29, "祭祀、祈福、上官赴任、订婚、嫁娶、移徙、修造动土、开市、立卷交易、纳财、破土、安葬。", "余事无取。"},
    {3, 30, " ", "一概无取。"},
    {3, 31, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、开市、立卷交易、修造动土。 ", "余事无取。"},
    {3, 32, "  ", "一概无取。"},
    {3, 33, "祭祀。  ", "余事无取。"},
    {3, 34, "祭祀、祈福、出行上官赴任、订婚、嫁娶、移徙、安床、修造动土、破土、安葬。 ", "余事无取。"},
    {3, 35, "入学。", "余事无取。"},
    {3, 36, "祭祀、祈福、出行、订婚、开市、立卷交易。", "嫁娶、破土、安葬。"},
    {3, 37, "祭祀、入学。 ", "余事无取。"},
    {3, 38, "祭祀。 ", "余事无取。"},
    {3, 39, "祭祀、祈福。", "上官赴任、订婚、求医治病、破土、启攒、安葬。"},
    {3, 40, "出行、上官赴任、订婚、立卷交易、破土、启攒。", "余事无取。"},
    {3, 41, "祭祀、祈福。", "余事无取。"},
    {3, 42, " ", "一概无取。"},
    {3, 43, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、开市、立卷交易、修造动土、破土、安葬。", "余事无取。"},
    {3, 44, "祭祀、祈福、出行、上官赴任、移徙、修造动土、安葬。", "订婚、嫁娶、求医疗病。"},
    {3, 45, "祭祀。  ", "余事无取。"},
    {3, 46, "祭祀、破土、安葬。 ", "余事无取。"},
    {3, 47, "入学。", "余事无取。"},
    {3, 48, "祭祀、祈福、出行、上官赴任、订婚、移徙、修造动土、开市、立卷交易。", "嫁娶。"},
    {3, 49, "祭祀、祈福、出行、入学、上官赴任、订婚、嫁娶、移徙、修造动土、开市。 ", "余事无取。"},
    {3, 50, " ", "诸事不宜。"},
    {3, 51, "会亲友、立券交易、纳财", "余事无取。"},
    {3, 52, "出行、上官赴任、订婚、立卷交易、破土、启攒。", "余事无取。"},
    {3, 53, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、修造动土、开市、立卷交易、纳财、破土、安葬。", "余事无取。"},
    {3, 54, "祭祀。 ", "余事无取。"},
    {3, 55, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、开市、立卷交易、修造动土。", "余事无取。"},
    {3, 56, "  ", "一概无取。"},
    {3, 57, " ", "诸事不宜。"},
    {3, 58, " ", "诸事不宜。"},
    {3, 59, "祭祀、祈福、入学、修造动土、开市、立卷交易、安葬、破土。", "出行、上官赴任、订婚、嫁娶、移徙、疗病。"},
    {3, 60, "祭祀。", "嫁娶、破土、启攒、安葬。"},
    {1, 2, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、立卷交易、移徙、修造动土、安葬。", "余事不利。"},
    {1, 4, "祭祀 ", "余事无取。"},
    {1, 9, "祭祀、祈福、出行、入学、上官赴任、订婚、嫁娶、移徙、开市、立卷交易、安葬。 ", "安床、修造动土、破土。"},
    {1, 22, "祭祀 。 ", "余事无取。"},
    {1, 34, "祭祀  ", "余事无取。"},
    {1, 51, "出行、上官赴任、修造动土、开市、立卷交易、破土、启攒。", "忌：订婚、嫁娶、移徙。"},
    {2, 3, " ", "一概无取"},
    {2, 9, "宜祭祀、开市、破土、安葬。", "余事不利。"},
    {2, 11, "祭祀 。 ", "余事不利。"},
    {2, 15, " ", "一概无取"},
    {2, 19, "  ", "诸事不宜。 "},
    {2, 39, " ", "一概无取"},
    {2, 45, "祭祀、开市", "余事不利。"},
    {4, 11, "祭祀、祈宾、上官赴任、订婚、嫁娶、移徙、安床、修造动土、开市、立卷交易、安葬、破土。 ", "余事无取。"},
    {4, 28, "祭祀、上官赴任、立卷交易、出行", "余事无取。"},
    {4, 29, "上官赴任、出行", "余事无取。"},
    {5, 9, "祭祀. ", "余事无取。"},
    {5, 19, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、开市、立卷交易、安葬。 ", "破土、疗病、修造动土。 "},
    {5, 25, "祭祀、祈福、入学、上官赴任、订婚、嫁娶、修造动土、开市、立卷交易。 ", "移徙、破土、启攒、安葬。"},
    {6, 3, "出行、上官赴任、订婚、嫁娶、移徙、立卷交易。", "祭祀、候选动土、破土。"},
    {6, 9, "祭祀. ", "余事无取。"},
    {6, 16, "祭祀、入学 ", "余事无取。"},
    {6, 19, "祭祀、祈福、上官赴任、破土、安葬。 ", "余事无取。 "},
    {6, 27, "出行、上官赴任、订婚、嫁娶、移徙、立卷交易、安葬、启攒。", "祭祀、候选动土、破土。"},
    {6, 28, "祭祀、祈福、出行、入学、上官赴任、订婚、嫁娶、移徙、修造动土、开市、立卷交易。 ", "余事无取。"},
    {6, 40, "祭祀、入学 ", "余事无取。"},
    {6, 42, "祭祀、祈福、上官赴任、订婚、嫁娶、移徙。 ", "出行、修造动土、破土。"},
    {6, 52, "祭祀、祈福、出行、入学、上官赴任、订婚、嫁娶、移徙、修造动土、开市、立卷交易。 ", "余事无取。"},
    {7, 3, "入学、出行、上官赴任、订嫁、嫁娶、修造动土、开市、立卷交易、破土、安葬、启攒。", "祭祀、移徙、远回。"},
    {7, 6, " 祭祀 ", "余事无取。"},
    {7, 7, "  ", "诸事不利。"},
    {7, 9, "祭祀、祈福、出行、移徙、开市、破土、安葬", "上官赴任、订婚、安床、立卷交易。"},
    {7, 15, "入学、出行、上官赴任、订嫁、嫁娶、修造动土、开市、立卷交易。 ", "祭祀、移徙、远回。"},
    {7, 19, "  ", "诸事不利。 "},
    {7, 27, "入学、出行、上官赴任、订嫁、嫁娶、修造动土、开市、立卷交易、破土、安葬、启攒。", "余事无取。"},
    {7, 39, "入学、出行、上官赴任、订嫁、嫁娶、修造动土、开市、立卷交易、破土、安葬、启攒。 ", "余事无取。"},
    {7, 44, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、修造动土、开设、立卷交易。", "余事无取。"},
    {7, 51, "入学、出行、上官赴任、修造动土、开市、立卷交易、破土、启攒。 ", "祭祀、订婚、嫁娶、移徙、远回。"},
    {7, 59, "祭祀、祈福、上官赴任、订婚、嫁娶、立卷交易修。 ", "修造动土、破土。"},
    {8, 1, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、修造动土、安葬。 ", "移徙、远回、疗病。"},
    {8, 18, "祭祀、入学  ", "余事无取。"},
    {8, 37, "   ", "一概无取。"},
    {9, 2, "  ", "诸事无取。"},
    {9, 8, "  ", " 诸事不宜。"},
    {9, 13, "祭祀、祈福、出行、订婚、嫁娶、上官赴任、移徙、修造动土、开市、立卷交易、破土、启攒。  ", "乘船渡水。"},
    {9, 28, "祭祀、启攒 ", "余事无取。"},
    {9, 40, "祭祀、祈福、出行、上官赴任、订婚、嫁娶、移徙、安床、立卷交易、安葬、启攒。", "动土、破土。"},
    {10, 2, "祭祀、祈福、出行、上官赴任、移徙、修造动土、立卷交易、订婚、婚娶、安葬。  ", "余事无取。"},
    {11, 22, "   ", "诸事不宜。"},
    {12, 2, "祭祀。", "余事不利。"},
};

TEST(ActivityTexts, RowsAsListedWithTheirBlanks) {
    for (const auto& f : kFixedDays) {
        EXPECT_EQ(text(f.month, f.day, 1), f.suitable) << f.month << "/" << f.day;
        EXPECT_EQ(text(f.month, f.day, 2), f.unsuitable) << f.month << "/" << f.day;
    }
    // Collecting month-3 days into a set makes the size reach 60 only if every day from 1 to 60
    // appears.
    std::set<int> yin_days;
    for (const auto& f : kFixedDays) {
        if (f.month == 3) yin_days.insert(f.day);
    }
    EXPECT_EQ(yin_days.size(), 60u) << "the first month stands whole";
}

TEST(ActivityTexts, IndexesOutsideTheTableThrow) {
    // Each triple moves one index just past its range: month 0 or 13, day 0 or 61, column 0 or 3.
    for (auto [m, d, c] : {std::array{0, 1, 1}, std::array{13, 1, 1}, std::array{1, 0, 1}, std::array{1, 61, 1},
                           std::array{1, 1, 0}, std::array{1, 1, 3}}) {
        EXPECT_THROW(day_activity_text(m, d, c), std::out_of_range) << m << "/" << d << "/" << c;
    }
}

// Every character is Chinese, "、", "。", a blank, or one of the two rare marks.
TEST(ActivityTexts, CellsHoldOnlyTheirCharacters) {
    int with_ascii_stop = 0;
    int with_colon = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            for (int c = 1; c <= 2; ++c) {
                const std::string t = text(m, d, c);
                // An empty cell fails here; blank cells are stored as spaces instead.
                ASSERT_FALSE(t.empty()) << m << "/" << d << "/" << c;
                if (t.find('.') != std::string::npos) ++with_ascii_stop;
                if (t.find("：") != std::string::npos) ++with_colon;
                for (std::size_t i = 0; i < t.size();) {
                    // A byte below 0x80 is a one-byte ASCII character; only the space and the
                    // ASCII stop may appear.
                    const auto b = static_cast<unsigned char>(t[i]);
                    if (b < 0x80) {
                        EXPECT_TRUE(t[i] == ' ' || t[i] == '.') << m << "/" << d << ": byte " << int(b);
                        ++i;
                        continue;
                    }
                    // A lead byte of the form 1110xxxx starts a three-byte UTF-8 character.
                    // Anything else stops the test, since the decoding below would misread the
                    // rest.
                    ASSERT_EQ(b & 0xF0, 0xE0) << m << "/" << d << ": not a three-byte character";
                    // Both continuation bytes must exist before they are read.
                    ASSERT_LE(i + 3, t.size());
                    // Takes the low 4 bits of the lead byte and 6 bits of each continuation byte;
                    // bytes E4 B8 80 give (0x4 << 12) | (0x38 << 6) | 0 = 0x4E00.
                    const unsigned cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(t[i + 1]) & 0x3Fu) << 6) |
                                        (static_cast<unsigned char>(t[i + 2]) & 0x3Fu);
                    // The CJK Unified Ideographs block.
                    const bool han = cp >= 0x4E00 && cp <= 0x9FFF;
                    EXPECT_TRUE(han || cp == 0x3001 || cp == 0x3002 || cp == 0xFF1A) << m << "/" << d << ": U+" << std::hex << cp;
                    i += 3;
                }
            }
        }
    }
    // The two ASCII stops are month 5 day 9 and month 6 day 9, and the colon is month 1 day 51,
    // all pinned in kFixedDays.
    EXPECT_EQ(with_ascii_stop, 2);
    EXPECT_EQ(with_colon, 1);
    // No text closes twice.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 60; ++d)
            for (int c = 1; c <= 2; ++c) EXPECT_EQ(text(m, d, c).find("。。"), std::string::npos) << m << "/" << d << "/" << c;
}

TEST(ActivityTexts, ThreeKindsOfDayPerMonth) {
    // bad, rest-phrase, two-list
    const std::array<std::array<int, 3>, 12> want = {{{20, 24, 16}, {17, 35, 8}, {12, 36, 12}, {17, 34, 9},
                                                      {18, 30, 12}, {12, 39, 9}, {14, 40, 6}, {14, 44, 2},
                                                      {16, 34, 10}, {13, 33, 14}, {20, 34, 6}, {15, 36, 9}}};
    for (int m = 1; m <= 12; ++m) {
        // Counts per kind, indexed by the Kind value; each expected row sums to 60, one per day.
        std::array<int, 3> got{};
        for (int d = 1; d <= 60; ++d) {
            const std::string c1 = text(m, d, 1);
            const std::string c2 = text(m, d, 2);
            const Kind k = kind_of(m, d);
            ++got[static_cast<int>(k)];
            // Ties the blank column 1 to the kind found in column 2, so the two columns cannot
            // disagree.
            EXPECT_EQ(is_blank_text(c1), k == Kind::bad) << m << "/" << d << ": column 1 is blank exactly on bad days";
            EXPECT_FALSE(without_blanks(c2).empty()) << m << "/" << d << ": column 2 never blank";
            if (k == Kind::two_list) {
                // A two-list day must name at least one forbidden item.
                EXPECT_FALSE(items_of(c2).empty()) << m << "/" << d;
            }
        }
        EXPECT_EQ(got, want[m - 1]) << "month " << m;
    }
}

TEST(ActivityTexts, StoredFormsOfBlanksAndPhrases) {
    std::map<std::string, int> blanks;
    std::map<std::string, int> phrase_forms;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            const std::string c1 = text(m, d, 1);
            // Counted by exact stored form. The three blank forms sum to 188, the total of bad
            // days over the twelve rows of ThreeKindsOfDayPerMonth.
            if (is_blank_text(c1)) ++blanks[c1];
            const std::string c2 = text(m, d, 2);
            // Keyed by the raw text, so blank and stop variants of one phrase stay separate. The
            // forms sum to 607, the bad days plus the 419 rest-phrase days.
            if (!phrase_of(c2).empty()) ++phrase_forms[c2];
        }
    }
    EXPECT_EQ(blanks, (std::map<std::string, int>{{" ", 127}, {"  ", 59}, {"   ", 2}}));
    const std::map<std::string, int> want = {
        {"余事无取。", 371}, {"余事无取。 ", 7}, {"余事不利。", 41}, {"诸事不宜。", 84}, {" 诸事不宜。", 1},
        {"诸事不宜。 ", 1},  {"一概无取。", 84}, {"一概无取", 3},   {"诸事不利。", 11}, {"诸事不利。 ", 1},
        {"诸事无取。", 3},
    };
    EXPECT_EQ(phrase_forms, want);
}

TEST(ActivityTexts, PhrasesStandInTheirMonths) {
    // Thirteen slots so a month number indexes directly; slot 0 stays unused.
    std::map<std::string, std::array<int, 13>> per_month;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            const std::string p = phrase_of(text(m, d, 2));
            if (!p.empty()) ++per_month[p][m];
        }
    }
    // The three rarer phrases are pinned month by month; a month missing from a map must have
    // none.
    const std::map<std::string, std::map<int, int>> exact = {
        {"余事不利", {{1, 6}, {2, 27}, {8, 1}, {10, 1}, {11, 1}, {12, 5}}},
        {"诸事不利", {{7, 4}, {8, 5}, {9, 3}}},
        {"诸事无取", {{9, 3}}},
    };
    for (const auto& [phrase, months] : exact) {
        for (int m = 1; m <= 12; ++m) {
            const auto it = months.find(m);
            EXPECT_EQ(per_month[phrase][m], it == months.end() ? 0 : it->second) << phrase << " month " << m;
        }
    }
    for (int m = 1; m <= 12; ++m) {
        // 诸事不宜 appears in every month except month 7.
        EXPECT_EQ(per_month["诸事不宜"][m] > 0, m != 7) << "month " << m;
        EXPECT_GT(per_month["一概无取"][m], 0) << "month " << m;
        EXPECT_GT(per_month["余事无取"][m], 0) << "month " << m;
    }
}

TEST(ActivityTexts, UnsuitableContentPerDayOfficer) {
    // 余事无取, 余事不利, 诸事不宜, 一概无取, 诸事不利, 诸事无取, activity text
    const std::array<std::array<int, 7>, 12> want = {{
        {25, 2, 12, 4, 4, 0, 13},  {36, 5, 0, 13, 0, 0, 6},   {35, 9, 0, 0, 3, 0, 13},  {31, 0, 16, 6, 4, 0, 3},
        {41, 0, 9, 1, 0, 0, 9},    {30, 0, 3, 18, 0, 3, 6},   {22, 4, 20, 14, 0, 0, 0}, {35, 6, 3, 9, 0, 0, 7},
        {27, 0, 2, 1, 0, 0, 30},   {30, 5, 4, 12, 0, 0, 9},   {37, 4, 2, 0, 0, 0, 17},  {29, 6, 15, 9, 1, 0, 0},
    }};
    // The final "" collects activity texts, since phrase_of returns "" for them; the phrases
    // differ, so each day lands in exactly one column.
    const std::vector<std::string> order = {"余事无取", "余事不利", "诸事不宜", "一概无取", "诸事不利", "诸事无取", ""};
    std::array<std::array<int, 7>, 12> got{};
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            const std::string p = phrase_of(text(m, d, 2));
            for (std::size_t k = 0; k < order.size(); ++k) {
                // Rows are per day officer, not per month. Each officer falls on 5 days of every
                // month, so each expected row sums to 60. For example, month 3 day 3 has branch 3
                // and officer (3 - 3) mod 12 = 0.
                if (p == order[k]) ++got[officer_of(m, d)][k];
            }
            // Officers 6 and 11 are 破 and 闭. Their expected rows end in 0 activity texts, which
            // agrees with this check.
            if (officer_of(m, d) == 6 || officer_of(m, d) == 11) {
                EXPECT_NE(kind_of(m, d), Kind::two_list) << m << "/" << d << ": 破 and 闭 days name no unsuitable activity";
            }
        }
    }
    for (int o = 0; o < 12; ++o) EXPECT_EQ(got[o], want[o]) << "officer " << o;
}

TEST(ActivityTexts, HeavenWishAndPardonDaysAreNeverBad) {
    for (int m = 1; m <= 12; ++m) {
        // The god tables are indexed from 0 by month, and number() gives the day in the 60-cycle.
        const std::size_t i = static_cast<std::size_t>(m - 1);
        EXPECT_NE(kind_of(m, kHeavenWishDay[i].number()), Kind::bad) << "天愿 month " << m;
        EXPECT_NE(kind_of(m, kHeavenPardonDay[i].number()), Kind::bad) << "天赦 month " << m;
    }
}

TEST(ActivityTexts, ItemsComeFromTheVocabularyOnceEach) {
    // Every item form that occurs, including joined or prefixed forms such as "出行上官赴任", "宜祭祀" and
    // "忌：订婚". items_of splits only at 、, 。 and the ASCII stop.
    const std::set<std::string> vocabulary = {
        "祭祀", "上官赴任", "订婚", "出行", "修造动土", "嫁娶", "移徙", "祈福", "立卷交易", "安葬", "破土",
        "开市", "入学", "启攒", "安床", "疗病", "乘船渡水", "纳财", "立券交易", "订嫁", "远回", "会亲友",
        "候选动土", "修造动工", "出行上官赴任", "婚娶", "宜祭祀", "开设", "祈宾", "立卷交易修",
        "作灶", "动土", "忌：订婚", "求医治病", "求医疗病"};
    int activity_texts = 0;
    std::map<int, int> trailing;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            for (int c = 1; c <= 2; ++c) {
                const std::string t = text(m, d, c);
                // Leaves only activity texts, in either column.
                if (is_blank_text(t) || !phrase_of(t).empty()) continue;
                const auto items = items_of(t);
                EXPECT_GE(items.size(), 1u);
                // Column 1 lists at most 14 items and column 2 at most 7.
                EXPECT_LE(items.size(), c == 1 ? 14u : 7u) << m << "/" << d;
                std::set<std::string> seen;
                for (const auto& item : items) {
                    EXPECT_TRUE(vocabulary.count(item)) << m << "/" << d << ": " << item;
                    EXPECT_TRUE(seen.insert(item).second) << m << "/" << d << ": " << item << " twice";
                }
                if (c == 1) {
                    ++activity_texts;
                    // Trailing blanks are the size minus the last non-blank index minus one. "祭祀。
                    // " has 10 bytes with its last non-blank at 8, giving 1. Blank texts never get
                    // here, so npos cannot occur.
                    ++trailing[static_cast<int>(t.size() - t.find_last_not_of(' ') - 1)];
                }
            }
        }
    }
    // 720 days less the 188 bad days leaves 532 column-1 activity texts; the trailing-blank counts
    // below also sum to 532.
    EXPECT_EQ(activity_texts, 532);
    EXPECT_EQ(trailing, (std::map<int, int>{{0, 198}, {1, 302}, {2, 32}}));
}

// A day does not both favour and forbid one activity. Month 8 day 1 (移徙 in
// both columns) is a day kept as it stands and the only exception.
TEST(ActivityTexts, NoActivityIsBothSuitableAndUnsuitable) {
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            // Only two-list days have forbidden items to compare; the other kinds carry a phrase
            // in column 2.
            if (kind_of(m, d) != Kind::two_list) continue;
            const auto suitable = items_of(text(m, d, 1));
            // A set makes each lookup below a membership test.
            const std::set<std::string> unsuitable_items = [&] {
                const auto v = items_of(text(m, d, 2));
                return std::set<std::string>(v.begin(), v.end());
            }();
            for (const auto& item : suitable) {
                if (!unsuitable_items.count(item)) continue;
                EXPECT_TRUE(m == 8 && d == 1 && item == "移徙") << m << "/" << d << ": " << item << " in both columns";
            }
        }
    }
}

// The longest text, counted in GBK bytes: month 12 (亥), day 52 (乙卯), column
// 1, fourteen items.
TEST(ActivityTexts, LongestText) {
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            // Every other cell must be strictly narrower, so this cell is the single widest.
            if (m == 12 && d == 52) continue;
            for (int c = 1; c <= 2; ++c) EXPECT_LT(text_width(text(m, d, c)), 97) << m << "/" << d << "/" << c;
        }
    }
    EXPECT_EQ(text_width(text(12, 52, 1)), 97);
    EXPECT_EQ(items_of(text(12, 52, 1)).size(), 14u);
}

TEST(ActivityTexts, OfferingAloneForms) {
    std::map<std::string, int> forms;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            const std::string t = text(m, d, 1);
            // Matches any column-1 text whose only item is 祭祀, whatever its stops and blanks; the
            // eight forms below cover 183 days.
            if (items_of(t) == std::vector<std::string>{"祭祀"}) ++forms[t];
        }
    }
    const std::map<std::string, int> want = {{"祭祀。 ", 81}, {"祭祀。", 53}, {"祭祀 ", 28}, {"祭祀。  ", 9},
                                             {"祭祀  ", 7},   {"祭祀. ", 2},  {"祭祀 。 ", 2}, {" 祭祀 ", 1}};
    EXPECT_EQ(forms, want);
}

// The activity filter's search: a keyword found anywhere in column 1.
bool finds(const std::string& keyword, int m, int d) { return text(m, d, 1).find(keyword) != std::string::npos; }

TEST(ActivityTexts, KeywordSearchFacts) {
    // One expected search result for one keyword on one day.
    struct Fact {
        const char* keyword;
        int month;
        int day;
        bool found;
    };
    // The search is a plain substring test. 交易 matches both 立券交易 and 立卷交易, and 出行 and 赴任 both
    // match inside "出行上官赴任". 动土 misses month 3 day 4, which has only 修造动工.
    const std::vector<Fact> facts = {
        {"祭祀", 2, 9, true},   {"祭祀", 1, 2, true},   {"动土", 3, 4, false},  {"动土", 6, 28, true},
        {"动土", 6, 52, true},  {"出行", 3, 34, true},  {"赴任", 3, 34, true},  {"交易", 3, 3, true},
        {"交易", 3, 15, true},  {"交易", 3, 27, true},  {"交易", 3, 51, true},  {"订婚", 1, 51, false},
        {"动土", 1, 51, true},  {"祭祀", 5, 9, true},   {"祭祀", 6, 9, true},   {"移徙", 8, 1, true},
    };
    for (const auto& f : facts) EXPECT_EQ(finds(f.keyword, f.month, f.day), f.found) << f.keyword << " " << f.month << "/" << f.day;
    // Month 1 day 51 names 订婚 only in column 2, which is why the search above does not find it
    // there.
    EXPECT_EQ(text(1, 51, 2), "忌：订婚、嫁娶、移徙。");
    // Month 8 day 1 has 移徙 in column 2 as well, but the search still counts it, since column 1
    // also has it.
    EXPECT_NE(text(8, 1, 2).find("移徙"), std::string::npos);
}

// How many days of the whole table each keyword of the activity filter finds.
TEST(ActivityTexts, KeywordHitsOverTheWholeTable) {
    const std::vector<std::pair<std::string, int>> want = {
        {"动土", 195}, {"破土", 102}, {"安葬", 139}, {"订婚", 207}, {"嫁娶", 169}, {"入学", 111}, {"祭祀", 440},
        {"祈福", 201}, {"移徙", 188}, {"出行", 199}, {"赴任", 236}, {"开市", 153}, {"交易", 189}, {"启攒", 57},
    };
    for (const auto& [keyword, cells] : want) {
        int hits = 0;
        for (int m = 1; m <= 12; ++m) {
            // Counts days, not occurrences: a keyword found twice in one text adds 1.
            for (int d = 1; d <= 60; ++d) hits += finds(keyword, m, d) ? 1 : 0;
        }
        EXPECT_EQ(hits, cells) << keyword;
    }
}

TEST(ActivityTexts, BadDaysAreFoundByNoKeyword) {
    const std::vector<std::string> keywords = {"动土", "破土", "安葬", "订婚", "嫁娶", "入学", "祭祀",
                                               "祈福", "移徙", "出行", "赴任", "开市", "交易", "启攒"};
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 60; ++d) {
            if (kind_of(m, d) != Kind::bad) continue;
            // Bad days have blank column 1, so no keyword can match and the filter never offers
            // them.
            for (const auto& k : keywords) EXPECT_FALSE(finds(k, m, d)) << k << " " << m << "/" << d;
        }
    }
}

}  // namespace
}  // namespace qv
