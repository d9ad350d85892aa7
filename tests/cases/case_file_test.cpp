/*
 * Tests the case file functions and the record word helpers against real files, each in a fresh
 * temporary folder. CaseFileTest creates the file in SetUp; a test saves records with append_case,
 * lists them through listed() and names(), and checks the raw table through run_sql and
 * query_text, which open their own handles as another program would. Failures are forced from
 * outside: JournalRefused makes every write fail, and OtherProgramLock has a child process hold a
 * lock. BadCaseFileTest runs every operation on files built to be refused, and requires
 * open_failed with the folder left exactly as it was.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cases/core/case_date.h"
#include "cases/core/case_file.h"
#include "tests/cases/case_file_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Only the name and, if given, the day, calendar and leap word vary; sex and time are fixed at
// male, 12:30. Two calls with equal arguments give equal records, which the stale-delete tests
// rely on.
CaseRecord make_case(const std::string& name, int day = 10, const char* calendar = kSolarCalendar,
                     const char* leap = "") {
    return CaseRecord{name, kMale, BirthMoment{1990, 5, day, 12, 30}, calendar, leap};
}

// Each test gets its own folder and a new case file named save.qrb inside it.
class CaseFileTest : public ::testing::Test {
protected:
    // ASSERT stops the test here, so no test body runs against a file that could not be created.
    void SetUp() override { ASSERT_TRUE(create_case_file(path)); }

    // EXPECT, not ASSERT, because gtest's ASSERT macros only work in functions returning void. A
    // failed read is reported, and whatever read_cases left in out is returned.
    std::vector<ListedCase> listed() {
        std::vector<ListedCase> out;
        EXPECT_EQ(read_cases(path, out), CaseResult::ok);
        return out;
    }
    // Names in listing order, so whole lists of names can be compared in one expectation.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& c : listed()) out.push_back(c.record.name);
        return out;
    }

    // Declared before path, so the folder exists when path is initialised from it; members are
    // built in declaration order.
    test::TempFolder folder;
    std::string path = folder.file("save.qrb");
};

TEST_F(CaseFileTest, NewFileListsNothingAndIsNeverCreatedTwice) {
    EXPECT_TRUE(listed().empty());
    ASSERT_EQ(append_case(path, make_case("甲")), CaseResult::ok);
    // A second create on an existing file must return false, and the case saved before it must
    // still be there.
    EXPECT_FALSE(create_case_file(path));
    EXPECT_EQ(names(), std::vector<std::string>{"甲"});
}

// Records must equal what was saved, including one with no hour or minute given, and must come
// back in the order they were appended.
TEST_F(CaseFileTest, RecordsComeBackFieldForFieldInSavingOrder) {
    const std::vector<CaseRecord> saved = {
        {"张三", kMale, BirthMoment{1990, 5, 10, 12, 30}, kSolarCalendar, ""},
        {"李四", kFemale, BirthMoment{1985, 2, 28}, kLunarCalendar, kLeapMonth},
        {"王五", kFemale, BirthMoment{2000, 1, 1, 0, 30}, kLunarCalendar, ""},
    };
    for (const auto& r : saved) ASSERT_EQ(append_case(path, r), CaseResult::ok);
    const auto rows = listed();
    ASSERT_EQ(rows.size(), saved.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].record, saved[i]) << i;
        // number is the 1-based position in the list: the first row is 1, the third is 3.
        EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    }
}

TEST_F(CaseFileTest, UserTextsAreStoredExactly) {
    // Quotes, SQL fragments, an empty string, surrounding spaces, a newline, an embedded NUL and
    // format markers. The NUL entry is built with an explicit length of 10, so the NUL and the
    // text after it stay in the string.
    const std::vector<std::string> texts = {
        "O'B'); DROP TABLE x;--", "007", "", "  两个空格  ", "x\"; DELETE FROM cases; --", "行一\n行二",
        std::string("nul\0inside", 10), "%s%n?1",
    };
    // Each text goes into all four text fields at once, so sex and calendar words the program
    // would never write itself must also be kept verbatim.
    for (const auto& t : texts) ASSERT_EQ(append_case(path, CaseRecord{t, t, BirthMoment{1990, 1, 1}, t, t}), CaseResult::ok);
    const auto rows = listed();
    ASSERT_EQ(rows.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(rows[i].record.name, texts[i]);
        EXPECT_EQ(rows[i].record.sex, texts[i]);
        EXPECT_EQ(rows[i].record.calendar, texts[i]);
        EXPECT_EQ(rows[i].record.leap_month, texts[i]);
    }
}

TEST_F(CaseFileTest, BirthMomentIsKeptAsNaiveText) {
    ASSERT_EQ(append_case(path, make_case("甲")), CaseResult::ok);
    // typeof and the value are joined so one query checks both: the moment is stored as text, with
    // seconds written as :00.
    EXPECT_EQ(test::query_text(path, "SELECT typeof(birth_moment) || ' ' || birth_moment FROM cases"),
              "text 1990-05-10 12:30:00");
}

// Lunar dates whose Gregorian namesake does not exist are kept as entered.
TEST_F(CaseFileTest, LunarDatesWithoutAGregorianTwinComeBackExactly) {
    // Each record is paired with the exact text expected in the birth_moment column.
    struct Row {
        CaseRecord record;
        std::string stored;
    };
    // 1990-02-30 and 2004-02-30 exist only as lunar dates and must be stored as entered.
    // 1988-02-29 is a real Gregorian leap day kept under the solar calendar.
    const std::vector<Row> rows = {
        {{"二月三十", kMale, {1990, 2, 30, 12, 30}, kLunarCalendar, ""}, "1990-02-30 12:30:00"},
        {{"二月廿九", kFemale, {1990, 2, 29}, kLunarCalendar, ""}, "1990-02-29 00:00:00"},
        {{"闰二月三十", kFemale, {2004, 2, 30, 0, 30}, kLunarCalendar, kLeapMonth}, "2004-02-30 00:30:00"},
        {{"公历", kMale, {1988, 2, 29, 23, 59}, kSolarCalendar, ""}, "1988-02-29 23:59:00"},
    };
    for (const auto& r : rows) ASSERT_EQ(append_case(path, r.record), CaseResult::ok) << r.record.name;
    auto listed_rows = listed();
    ASSERT_EQ(listed_rows.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(listed_rows[i].record, rows[i].record) << rows[i].record.name;
        // The name is concatenated into the SQL; none of these names holds a quote, so the literal
        // stays well formed.
        EXPECT_EQ(test::query_text(path, "SELECT birth_moment FROM cases WHERE name = '" + rows[i].record.name + "'"),
                  rows[i].stored);
    }
    // A listed lunar case is recognised as itself, so it can be deleted.
    for (const auto& c : listed_rows) EXPECT_EQ(delete_case(path, c.key, c.record), CaseResult::ok) << c.record.name;
    // Every listed lunar row was matched and deleted, so nothing is left.
    EXPECT_TRUE(listed().empty());
}

// The program writes its own words; any other word a file holds is kept and
// read as the panels read it.
TEST(CaseWords, NewRecordsInTheFilesWordsAndWordsReadBack) {
    const BirthMoment m{1990, 5, 10, 12, 30};
    // The inputs to make_case_record, paired with the three words the record must then hold.
    struct New { const char* what; Sex sex; bool lunar, leap; const char* sex_word; const char* calendar; const char* leap_word; };
    const New made[] = {
        {"solar man", Sex::male, false, false, "男", "公历", ""},
        {"solar woman: the leap box counts only for lunar", Sex::female, false, true, "女", "公历", ""},
        {"lunar", Sex::male, true, false, "男", "农历", ""},
        {"lunar leap month", Sex::female, true, true, "女", "农历", "闰月"},
    };
    for (const New& n : made) {
        // The leap flag only counts for lunar records: the second row asks for a leap month on a
        // solar record and expects an empty leap word.
        const CaseRecord r = make_case_record("张三", n.sex, m, n.lunar, n.leap);
        EXPECT_EQ(r, (CaseRecord{"张三", n.sex_word, m, n.calendar, n.leap_word})) << n.what;
        EXPECT_EQ(sex_of(r), n.sex) << n.what;
        EXPECT_EQ(calendar_of(r), n.lunar ? CaseCalendar::lunar : CaseCalendar::solar) << n.what;
        // is_leap_month is true only when the record is lunar and the leap flag was set.
        EXPECT_EQ(is_leap_month(r), n.lunar && n.leap) << n.what;
    }

    // Each word goes into sex, calendar and leap_month at once. Only an exact match is recognised:
    // "男 " with a trailing space is no sex, "阴历" is the other calendar, and an empty word is
    // nothing.
    struct Read { const char* word; std::optional<Sex> sex; CaseCalendar calendar; bool leap; };
    const Read read[] = {
        {"男", Sex::male, CaseCalendar::other, false},
        {"女", Sex::female, CaseCalendar::other, false},
        {"公历", std::nullopt, CaseCalendar::solar, false},
        {"农历", std::nullopt, CaseCalendar::lunar, false},
        {"闰月", std::nullopt, CaseCalendar::other, true},
        {"阴历", std::nullopt, CaseCalendar::other, false},
        {"", std::nullopt, CaseCalendar::other, false},
        {"男 ", std::nullopt, CaseCalendar::other, false},
    };
    for (const Read& w : read) {
        // One word in three fields shows each reader accepts only its own word: "男" gives male,
        // but no calendar and no leap month.
        const CaseRecord r{"", w.word, m, w.word, w.word};
        EXPECT_EQ(sex_of(r), w.sex) << w.word;
        EXPECT_EQ(calendar_of(r), w.calendar) << w.word;
        EXPECT_EQ(is_leap_month(r), w.leap) << w.word;
    }
    // Only the lunar calendar maps to the lunar date rule; solar and other both fall back to
    // Gregorian.
    EXPECT_EQ(date_rule_of(CaseCalendar::lunar), DateRule::lunar);
    EXPECT_EQ(date_rule_of(CaseCalendar::solar), DateRule::gregorian);
    EXPECT_EQ(date_rule_of(CaseCalendar::other), DateRule::gregorian) << "only 农历 holds lunar dates";
}

// Files written before the moment was kept as plain numbers hold the same
// text; each record is read by its own calendar.
TEST_F(CaseFileTest, StoredTextsAreReadByTheRecordsCalendar) {
    // Rows are inserted straight through SQL, bypassing append_case. An empty expected moment
    // means the text is not a valid date under that record's calendar.
    struct Row {
        const char* name;
        const char* calendar;
        const char* stored;
        BirthMoment moment;
    };
    // The same text "1990-02-30 08:00:00" is read as a date when the record is lunar, but as empty
    // under 公历 and under 阴历, which counts as Gregorian. A 31st is rejected under the lunar rule,
    // seconds (05) are kept, and garbage or empty text gives an empty moment.
    const std::vector<Row> rows = {
        {"solar", "公历", "1990-05-10 12:30:00", {1990, 5, 10, 12, 30}},
        {"lunar", "农历", "1990-05-10 12:30:00", {1990, 5, 10, 12, 30}},
        {"lunar 30th of month 2", "农历", "1990-02-30 08:00:00", {1990, 2, 30, 8, 0}},
        {"solar 30th of February", "公历", "1990-02-30 08:00:00", {}},
        {"other calendar text", "阴历", "1990-02-30 08:00:00", {}},
        {"lunar 31st", "农历", "1990-01-31 08:00:00", {}},
        {"seconds", "公历", "1990-05-10 12:30:05", {1990, 5, 10, 12, 30, 5}},
        {"garbage", "农历", "垃圾", {}},
        {"empty", "农历", "", {}},
    };
    // Each insert opens its own handle through run_sql, and the values are concatenated because
    // none of them holds a quote.
    for (const auto& r : rows)
        ASSERT_TRUE(test::run_sql(path, std::string("INSERT INTO cases (name, sex, birth_moment, calendar, leap_month) "
                                                     "VALUES ('") + r.name + "', '男', '" + r.stored + "', '" +
                                             r.calendar + "', '')"));
    const auto out = listed();
    ASSERT_EQ(out.size(), rows.size());
    // Only the moment is compared here; the other fields are covered by earlier tests.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(out[i].record.birth_moment, rows[i].moment) << rows[i].name;
}

// number follows position, not key. Deleting the third of five renumbers the later rows, so the
// rows numbered 1 to 4 are 一, 二, 四, 五.
TEST_F(CaseFileTest, DeletingRenumbersTheLaterRecords) {
    for (const char* n : {"一", "二", "三", "四", "五"}) ASSERT_EQ(append_case(path, make_case(n)), CaseResult::ok);
    auto rows = listed();
    // The key and the listed record are both passed; the record must still match what is in the
    // file.
    ASSERT_EQ(delete_case(path, rows[2].key, rows[2].record), CaseResult::ok);
    rows = listed();
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "二", "四", "五"}));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    // rows was re-read, so rows[2] is now 四; index 2 of the old list would name the case already
    // gone.
    ASSERT_EQ(delete_case(path, rows[2].key, rows[2].record), CaseResult::ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "二", "五"}));
    rows = listed();
    for (const auto& r : rows) ASSERT_EQ(delete_case(path, r.key, r.record), CaseResult::ok);
    EXPECT_TRUE(listed().empty());
}

// Deleting the same listed entry twice simulates another program having removed it in between. The
// second call must return stale and remove nothing.
TEST_F(CaseFileTest, StaleDeleteRemovesNothing) {
    for (const char* n : {"一", "二", "三"}) ASSERT_EQ(append_case(path, make_case(n)), CaseResult::ok);
    const auto rows = listed();
    // Another program removes the middle case after the list was filled.
    ASSERT_EQ(delete_case(path, rows[1].key, rows[1].record), CaseResult::ok);
    EXPECT_EQ(delete_case(path, rows[1].key, rows[1].record), CaseResult::stale);
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "三"}));

    // Each change edits one field of 三 after it was listed, so the record held by the list no
    // longer matches the file.
    struct Change {
        const char* name;
        std::string sql;
    };
    const std::vector<Change> changes = {
        {"name", "UPDATE cases SET name = '改' WHERE name = '三'"},
        {"sex", "UPDATE cases SET sex = '女' WHERE name = '三'"},
        {"moment", "UPDATE cases SET birth_moment = '1990-05-10 12:31:00' WHERE name = '三'"},
        {"calendar", "UPDATE cases SET calendar = '农历' WHERE name = '三'"},
        {"leap", "UPDATE cases SET leap_month = '闰月' WHERE name = '三'"},
    };
    for (const auto& c : changes) {
        // This reset leaves only 一, then a fresh 三 is appended, so before[1] is always 三 whatever
        // the previous round changed.
        ASSERT_TRUE(test::run_sql(path, "DELETE FROM cases WHERE name <> '一'"));
        ASSERT_EQ(append_case(path, make_case("三")), CaseResult::ok);
        const auto before = listed();
        ASSERT_TRUE(test::run_sql(path, c.sql)) << c.name;
        // Even a one-minute change to the moment makes the delete stale. The row count of 2 shows
        // that neither row was removed.
        EXPECT_EQ(delete_case(path, before[1].key, before[1].record), CaseResult::stale) << c.name;
        EXPECT_EQ(test::count_rows(path), 2) << c.name;
    }
}

// An equal record saved after a delete must get a new key. Otherwise the old key and record would
// match it, and the newly saved 二 would be deleted.
TEST_F(CaseFileTest, DeletedKeysAreNeverHandedOutAgain) {
    ASSERT_EQ(append_case(path, make_case("一")), CaseResult::ok);
    ASSERT_EQ(append_case(path, make_case("二")), CaseResult::ok);
    const auto old = listed();
    ASSERT_EQ(delete_case(path, old[1].key, old[1].record), CaseResult::ok);
    // An equal case saved again must not be mistaken for the one deleted.
    ASSERT_EQ(append_case(path, make_case("二")), CaseResult::ok);
    EXPECT_EQ(delete_case(path, old[1].key, old[1].record), CaseResult::stale);
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "二"}));
}

// 2^63 − 1, the largest signed 64-bit integer, written as text so it can go into SQL and be
// compared with std::to_string of a key.
constexpr const char* kLargestKey = "9223372036854775807";

// A file whose identities are used up to the largest 64-bit integer takes no
// new case, and says so: a new identity would have to come before the last
// one (the list would no longer be in saving order) or be one handed out
// before. Nothing is written and every case stays readable.
TEST_F(CaseFileTest, AFileWithoutFreeIdentitiesTakesNoNewCase) {
    // The program's table as another program may make it: no counter.
    const std::string uncounted =
        "CREATE TABLE cases (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', sex TEXT NOT NULL DEFAULT '',"
        " birth_moment TEXT NOT NULL DEFAULT '', calendar TEXT NOT NULL DEFAULT '', leap_month TEXT NOT NULL DEFAULT '');";
    // Puts 末 at the largest key, so no automatic key can follow it.
    const std::string largest = std::string("INSERT INTO cases (id, name) VALUES (") + kLargestKey + ", '末');";
    // label also names the row's file, so each row works on its own new file in the shared folder.
    struct Row {
        const char* label;
        std::string sql;  // run on a new case file holding the case 一
        std::vector<std::string> names;
    };
    // sqlite_sequence exists here, since the UPDATEs on it must succeed, so the table keeps an
    // AUTOINCREMENT counter. The rows cover a used maximum, a maximum deleted but remembered by
    // the counter, a counter stored as text or as a huge real, and a table rebuilt without a
    // counter.
    const std::vector<Row> rows = {
        {"largest key taken", largest, {"一", "末"}},
        // The counter remembers the key after its case was deleted.
        {"largest key given before", largest + "DELETE FROM cases WHERE name = '末';", {"一"}},
        {"counter written as text", std::string("UPDATE sqlite_sequence SET seq = '") + kLargestKey + "';", {"一"}},
        {"counter written as a huge real", "UPDATE sqlite_sequence SET seq = 1e300;", {"一"}},
        // Without a counter the engine would pick an unused key at random.
        {"table without a counter", "DROP TABLE cases;" + uncounted + "INSERT INTO cases (name) VALUES ('一');" + largest,
         {"一", "末"}},
    };
    for (const Row& r : rows) {
        const std::string file = folder.file(std::string(r.label) + ".qrb");
        ASSERT_TRUE(create_case_file(file)) << r.label;
        ASSERT_EQ(append_case(file, make_case("一")), CaseResult::ok) << r.label;
        ASSERT_TRUE(test::run_sql(file, r.sql)) << r.label;
        // A byte snapshot proves the refused append wrote nothing at all, not merely that the same
        // rows survived.
        const std::string before = test::file_bytes(file);
        // no_free_key is a result of its own, distinct from write_failed.
        EXPECT_EQ(append_case(file, make_case("新")), CaseResult::no_free_key) << r.label;
        EXPECT_TRUE(test::file_bytes(file) == before) << r.label << ": the file changed";
        std::vector<ListedCase> out;
        ASSERT_EQ(read_cases(file, out), CaseResult::ok) << r.label;
        std::vector<std::string> got;
        for (const auto& c : out) got.push_back(c.record.name);
        EXPECT_EQ(got, r.names) << r.label;
    }
}

// The last free identity is taken like any other, after the cases before it;
// a full disk stays a failed write, not a file without identities.
TEST_F(CaseFileTest, TheLastIdentityIsTakenAndAFullDiskIsNoShortageOfThem) {
    ASSERT_EQ(append_case(path, make_case("一")), CaseResult::ok);
    {
        // The shim is unregistered at the closing brace, so later appends use the engine's usual
        // file layer again.
        test::JournalRefused full(SQLITE_FULL);
        // A refused journal reported as SQLITE_FULL must come back as write_failed, not
        // no_free_key.
        EXPECT_EQ(append_case(path, make_case("满")), CaseResult::write_failed);
    }
    // With the counter at 2^63 − 2, the next key handed out is 2^63 − 1, the largest.
    ASSERT_TRUE(test::run_sql(path, "UPDATE sqlite_sequence SET seq = 9223372036854775806"));
    ASSERT_EQ(append_case(path, make_case("末")), CaseResult::ok);
    const auto rows = listed();
    ASSERT_EQ(rows.size(), 2u);
    // The key is compared as text, so the expectation is written in the same digits as the SQL
    // above.
    EXPECT_EQ(std::to_string(rows[1].key), kLargestKey);
    EXPECT_EQ(rows[1].record.name, "末");
    // After the largest key is taken, the next append must be refused.
    EXPECT_EQ(append_case(path, make_case("新")), CaseResult::no_free_key);
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "末"}));
}

TEST_F(CaseFileTest, FailedWritesLeaveTheFileAsItWas) {
    ASSERT_EQ(append_case(path, make_case("一")), CaseResult::ok);
    const auto rows = listed();
    ASSERT_EQ(rows.size(), 1u);
    const std::string before = test::file_bytes(path);
    {
        // The default refusal is SQLITE_CANTOPEN, which stands for a folder that cannot take the
        // journal file.
        test::JournalRefused refused;
        EXPECT_EQ(append_case(path, make_case("二")), CaseResult::write_failed);
        // Uses the row listed before the refusal; the key and record still match, so only the
        // write itself can fail.
        EXPECT_EQ(delete_case(path, rows[0].key, rows[0].record), CaseResult::write_failed);
    }
    EXPECT_EQ(test::file_bytes(path), before);
    // The engine names its rollback journal path + "-journal"; no journal may be left beside the
    // file.
    EXPECT_FALSE(fs::exists(path + "-journal"));
    EXPECT_EQ(names(), std::vector<std::string>{"一"});
}

// Triggers stored in the file never run with the program's statements, so a
// save or a delete does exactly what it says and nothing else.
TEST_F(CaseFileTest, TriggersStoredInTheFileNeverRun) {
    for (const char* n : {"一", "二", "三"}) ASSERT_EQ(append_case(path, make_case(n)), CaseResult::ok);
    // If they ran, veto would abort every insert, wipe would delete the other rows, revive would
    // add 回 on delete, and spy would log each saved name.
    ASSERT_TRUE(test::run_sql(path,
                              "CREATE TABLE log (what TEXT);"
                              "CREATE TRIGGER wipe AFTER INSERT ON cases BEGIN DELETE FROM cases WHERE id <> new.id; END;"
                              "CREATE TRIGGER revive BEFORE DELETE ON cases BEGIN INSERT INTO cases (name) VALUES ('回'); END;"
                              "CREATE TRIGGER spy AFTER INSERT ON cases BEGIN INSERT INTO log VALUES (new.name); END;"
                              "CREATE TRIGGER veto BEFORE INSERT ON cases BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    EXPECT_EQ(append_case(path, make_case("四")), CaseResult::ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "二", "三", "四"}));
    const auto rows = listed();
    EXPECT_EQ(delete_case(path, rows[1].key, rows[1].record), CaseResult::ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "三", "四"}));
    // An empty log shows spy never fired; query_text returns the count as the text "0".
    EXPECT_EQ(test::query_text(path, "SELECT count(*) FROM log"), "0");
}

// Another program holding the file is waited for briefly, then reported as
// such, not as a broken file; nothing is changed or lost.
TEST_F(CaseFileTest, AFileHeldByAnotherProgramIsReportedBusy) {
    for (const char* n : {"一", "二"}) ASSERT_EQ(append_case(path, make_case(n)), CaseResult::ok);
    const auto rows = listed();
    // read is the result expected from read_cases while the other program holds the file.
    struct Hold { const char* name; const char* sql; CaseResult read; };
    // An exclusive lock also blocks readers. An immediate transaction with an uncommitted insert
    // lets readers through, but not writers.
    const Hold holds[] = {
        {"locked", "BEGIN EXCLUSIVE", CaseResult::busy},
        {"writing", "BEGIN IMMEDIATE; INSERT INTO cases (name) VALUES ('半')", CaseResult::ok},
    };
    for (const Hold& h : holds) {
        const std::string before = test::file_bytes(path);
        {
            // The constructor waits until the child has tried its SQL, so held() already tells
            // whether the lock was taken.
            test::OtherProgramLock other(path, h.sql);
            ASSERT_TRUE(other.held()) << h.name;
            std::vector<ListedCase> out;
            EXPECT_EQ(read_cases(path, out), h.read) << h.name;
            // A busy read leaves out empty. A successful read sees only the two committed cases,
            // not the uncommitted 半.
            EXPECT_EQ(out.size(), h.read == CaseResult::ok ? 2u : 0u) << h.name;
            EXPECT_EQ(append_case(path, make_case("三")), CaseResult::busy) << h.name;
            EXPECT_EQ(delete_case(path, rows[0].key, rows[0].record), CaseResult::busy) << h.name;
        }
        // The child exits without committing, so the file must match its snapshot and 半 must never
        // appear.
        EXPECT_EQ(test::file_bytes(path), before) << h.name;
        EXPECT_EQ(names(), (std::vector<std::string>{"一", "二"})) << h.name;
    }
    // Once the other program has let go, the file is usable again.
    EXPECT_EQ(append_case(path, make_case("三")), CaseResult::ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"一", "二", "三"}));
}

// Two threads each save 60 cases while a third reads. The final list must hold exactly 120 cases,
// 60 of them under 甲, so nothing was lost or doubled.
TEST_F(CaseFileTest, TwoHandlesSavingAtOnceLoseNothing) {
    constexpr int kEach = 60;
    // A save may find the other one holding the file past the short wait;
    // it then says so, stores nothing, and the user saves again.
    auto saver = [this](const std::string& who) {
        // saved only advances on ok, so busy results are retried until each thread has 60 saved
        // cases.
        for (int saved = 0; saved < kEach;) {
            const CaseResult r = append_case(path, make_case(who));
            EXPECT_TRUE(r == CaseResult::ok || r == CaseResult::busy) << static_cast<int>(r);
            if (r == CaseResult::ok) ++saved;
        }
    };
    // A third handle reads all the while, holding shared locks now and then.
    std::thread reader([this] {
        // Reads are allowed to be busy, since the savers hold the file from time to time.
        for (int i = 0; i < kEach; ++i) {
            std::vector<ListedCase> out;
            const CaseResult r = read_cases(path, out);
            EXPECT_TRUE(r == CaseResult::ok || r == CaseResult::busy) << static_cast<int>(r);
        }
    });
    // The string literals convert to std::string when the thread calls saver.
    std::thread a(saver, "甲"), b(saver, "乙");
    a.join();
    b.join();
    reader.join();
    const auto rows = listed();
    ASSERT_EQ(rows.size(), 2u * kEach);
    int first = 0;
    // Each comparison adds true as 1, so first counts the cases saved as 甲.
    for (const auto& r : rows) first += r.record.name == "甲";
    EXPECT_EQ(first, kEach);
}

// Another handle holds a write transaction with the uncommitted 先. The saver must wait for the
// commit, then succeed with 后 listed after 先.
TEST_F(CaseFileTest, SavingWaitsForAnotherCopyThatIsWriting) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The other copy waits for readers too, as this program does: its commit
    // may meet the saver's brief look at the file.
    sqlite3_busy_timeout(other, 1000);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO cases (name) VALUES ('先')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Set to a result append_case is not expected to give here, so a saver that never stored its
    // result would fail the check. join makes the thread's write visible before it is read.
    CaseResult appended = CaseResult::open_failed;
    std::thread saver([&] { appended = append_case(path, make_case("后")); });
    // Gives the saver time to start and meet the held lock before the commit releases it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    saver.join();
    sqlite3_close(other);
    EXPECT_EQ(appended, CaseResult::ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"先", "后"}));
}

// Files the program must refuse without creating or changing them.
struct BadFile {
    const char* name;
    void (*make)(const std::string& path);
};

// No fixture setup: each test makes its own folder, so nothing exists at the path until make runs.
class BadCaseFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadCaseFileTest, EveryOperationFailsAndTouchesNothing) {
    test::TempFolder folder;
    const std::string path = folder.file("save.qrb");
    // What exists after make is recorded: whether the path exists, its bytes if it is a regular
    // file, and how many entries the folder holds.
    GetParam().make(path);
    const bool existed = fs::exists(path);
    const std::string before = fs::is_regular_file(path) ? test::file_bytes(path) : std::string();
    const auto entries_before = std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator());

    // out starts with one element, to check that a failed read also leaves it empty.
    std::vector<ListedCase> out{ListedCase{}};
    EXPECT_EQ(read_cases(path, out), CaseResult::open_failed);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(append_case(path, make_case("甲")), CaseResult::open_failed);
    // Key 1 with an arbitrary record; only open_failed is accepted, whatever the key.
    EXPECT_EQ(delete_case(path, 1, make_case("甲")), CaseResult::open_failed);

    EXPECT_EQ(fs::exists(path), existed);
    if (fs::is_regular_file(path)) {
        // Adds owner read, so a file made with no permissions can still be compared with its
        // snapshot.
        fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(test::file_bytes(path), before);
    }
    // An unchanged entry count shows that no journal or new file was created beside the path.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), entries_before);
}

// A table named cases with these columns and one row, where the columns allow.
void make_table(const std::string& path, const std::string& columns, const std::string& options = "") {
    // One row with key 1 is inserted into the named columns. options follows the closing
    // parenthesis, for example " WITHOUT ROWID".
    ASSERT_TRUE(test::run_sql(path, "CREATE TABLE cases (" + columns + ")" + options + ";"
                                    "INSERT INTO cases (id, name, sex, birth_moment, calendar, leap_month)"
                                    " VALUES (1, '甲', '男', '1990-05-10 12:30:00', '公历', '')"))
        << columns;
}

// A valid case file holding one case, then its permissions are replaced by perms.
void make_case_file_with(const std::string& path, fs::perms perms) {
    ASSERT_TRUE(create_case_file(path));
    ASSERT_EQ(append_case(path, make_case("甲")), CaseResult::ok);
    fs::permissions(path, perms);
}

// The last lambda names each instance after BadFile::name, so a failure shows which file kind
// broke.
INSTANTIATE_TEST_SUITE_P(
    Files, BadCaseFileTest,
    ::testing::Values(
        BadFile{"missing", [](const std::string&) {}},
        BadFile{"read_only", [](const std::string& p) { make_case_file_with(p, fs::perms::owner_read | fs::perms::group_read); }},
        BadFile{"unreadable", [](const std::string& p) { make_case_file_with(p, fs::perms::none); }},
        BadFile{"garbage", [](const std::string& p) { test::write_bytes(p, std::string(3000, 'x') + "garbage"); }},
        BadFile{"empty", [](const std::string& p) { test::write_bytes(p, ""); }},
        BadFile{"other_database", [](const std::string& p) { ASSERT_TRUE(test::run_sql(p, "CREATE TABLE t(a)")); }},
        BadFile{"too_few_fields",
                [](const std::string& p) { ASSERT_TRUE(test::run_sql(p, "CREATE TABLE cases(id INTEGER PRIMARY KEY, name)")); }},
        BadFile{"folder", [](const std::string& p) { fs::create_directory(p); }},
        BadFile{"damaged_pages",
                [](const std::string& p) {
                    ASSERT_TRUE(create_case_file(p));
                    // printf('%0300d', x) pads each name to 300 digits, so the 200 rows span
                    // several pages before one of them is damaged.
                    ASSERT_TRUE(test::run_sql(p, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200)"
                                                 " INSERT INTO cases (name, sex, birth_moment, calendar, leap_month)"
                                                 " SELECT printf('%0300d', x), '男', '1990-05-10 12:30:00', '公历', '' FROM n"));
                    test::damage_first_page_of_rows(p);
                }},
        // Files that are not the program's case file, though a table of cases
        // of some kind is there.
        BadFile{"cases_is_a_view",
                [](const std::string& p) {
                    // A view named cases over a real table with the right columns must still be
                    // refused.
                    ASSERT_TRUE(test::run_sql(p, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, sex TEXT,"
                                                 " birth_moment TEXT, calendar TEXT, leap_month TEXT);"
                                                 "CREATE VIEW cases AS SELECT * FROM t;"));
                }},
        BadFile{"text_key", [](const std::string& p) { make_table(p, "id TEXT PRIMARY KEY, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT"); }},
        BadFile{"real_key", [](const std::string& p) { make_table(p, "id REAL PRIMARY KEY, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT"); }},
        BadFile{"key_not_the_row_key",
                [](const std::string& p) { make_table(p, "id INTEGER PRIMARY KEY DESC, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT"); }},
        BadFile{"no_key", [](const std::string& p) { make_table(p, "id INTEGER, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT"); }},
        BadFile{"without_row_keys",
                [](const std::string& p) { make_table(p, "id INTEGER PRIMARY KEY, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT", " WITHOUT ROWID"); }},
        BadFile{"numeric_field", [](const std::string& p) { make_table(p, "id INTEGER PRIMARY KEY, name TEXT, sex INTEGER, birth_moment TEXT, calendar TEXT, leap_month TEXT"); }},
        BadFile{"untyped_fields", [](const std::string& p) { make_table(p, "id INTEGER PRIMARY KEY, name, sex, birth_moment, calendar, leap_month"); }},
        BadFile{"fields_in_another_order", [](const std::string& p) { make_table(p, "id INTEGER PRIMARY KEY, sex TEXT, name TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT"); }},
        BadFile{"extra_field", [](const std::string& p) { make_table(p, "id INTEGER PRIMARY KEY, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT, note TEXT"); }},
        BadFile{"generated_field",
                [](const std::string& p) { make_table(p, "id INTEGER PRIMARY KEY, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT, n TEXT AS (name)"); }},
        BadFile{"virtual_table",
                [](const std::string& p) { ASSERT_TRUE(test::run_sql(p, "CREATE VIRTUAL TABLE cases USING fts5(id, name, sex, birth_moment, calendar, leap_month)")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The default store is an absolute path ending in save.qrb; a path given explicitly is returned
// unchanged.
TEST(CaseStore, DefaultsToTheProgramFolderOrWorksOnTheFileItIsGiven) {
    const std::string def = CaseStore::beside_program().path();
    EXPECT_EQ(fs::path(def).filename(), "save.qrb");
    EXPECT_TRUE(fs::path(def).is_absolute());
    EXPECT_EQ(CaseStore("/tmp/elsewhere.qrb").path(), "/tmp/elsewhere.qrb");
}

}  // namespace
}  // namespace qv
