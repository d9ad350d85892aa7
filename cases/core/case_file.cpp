#include "cases/core/case_file.h"

#include <algorithm>

#include <sqlite3.h>

#include <array>
#include <limits>
#include <optional>
#include <filesystem>
#include <system_error>
#include <utility>

#include "cases/core/case_date.h"
#include "platform/core/program_dir.h"
#include "platform/db/sqlite_file.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using db::Statement;

// How long one operation waits, on the window's thread, for another program
// that holds the file: another copy of this program saving is done within
// a few milliseconds, a program that keeps the file locked is not waited for.
constexpr int kBusyWaitMs = 250;

constexpr const char* kSchema =
    "CREATE TABLE cases ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"  // AUTOINCREMENT: a deleted key never returns
    " name TEXT NOT NULL DEFAULT '',"
    " sex TEXT NOT NULL DEFAULT '',"
    " birth_moment TEXT NOT NULL DEFAULT '',"
    " calendar TEXT NOT NULL DEFAULT '',"
    " leap_month TEXT NOT NULL DEFAULT '');";

constexpr const char* kTable = "cases";
// The columns of the table, in order; the key first.
constexpr std::array<const char*, 6> kColumns = {"id", "name", "sex", "birth_moment", "calendar", "leap_month"};

constexpr const char* kSelectAll =
    "SELECT id, name, sex, birth_moment, calendar, leap_month FROM cases ORDER BY id";

// The permission bits of the file are honoured even for the superuser: a
// file nobody may write is read-only, whoever runs the program.
bool permits_read_and_write(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || st.type() != fs::file_type::regular) return false;
    const fs::perms p = st.permissions();
    const bool readable = (p & (fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)) != fs::perms::none;
    const bool writable =
        (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
    return readable && writable;
}

std::string absolute_path(const std::string& path) {
    std::error_code ec;
    fs::path a = fs::absolute(path, ec);
    return ec ? path : a.string();
}

bool same_name(const std::string& a, const char* b) { return sqlite3_stricmp(a.c_str(), b) == 0; }

// A failure of the library: another program holding the file, or anything
// else, which leaves the file unusable for this operation.
CaseResult failure_of(int rc, CaseResult otherwise) { return db::is_busy(rc) ? CaseResult::busy : otherwise; }

// The table of cases exactly as the program makes it: these six columns in
// this order, the key an integer that is the row's own key, the rest text.
int check_layout(sqlite3* handle, bool& ours) {
    ours = false;
    std::vector<db::Column> cols;
    bool found = false;
    int rc = db::table_columns(handle, kTable, cols, found);
    if (rc != SQLITE_OK || !found || cols.size() != kColumns.size()) return rc;
    for (size_t i = 0; i < cols.size(); ++i) {
        const db::Column& c = cols[i];
        const bool key = i == 0;
        if (!same_name(c.name, kColumns[i]) || c.hidden || c.key != key) return SQLITE_OK;
        if (!same_name(c.type, key ? "INTEGER" : "TEXT")) return SQLITE_OK;
    }
    bool keyed = false;
    rc = db::keyed_by_row_key(handle, kTable, keyed);
    ours = rc == SQLITE_OK && keyed;
    return rc;
}

// One operation on the case file: opens it read-write (never creating it),
// starts the operation's transaction and checks, within it, that the file is
// a whole case file. Anything stored in the file that could run as code is
// switched off for the connection.
class CaseDb {
public:
    CaseDb(const std::string& path, bool write) {
        const std::string full = absolute_path(path);
        if (full.empty() || full.front() != '/' || !permits_read_and_write(full)) return;
        file_.emplace(full, db::Mode::read_write, kBusyWaitMs);
        if (!file_->ok()) {
            status_ = failure_of(file_->open_result(), CaseResult::open_failed);
            return;
        }
        if (sqlite3_db_readonly(handle(), "main") != 0) return;
        // Writers take the write lock first, so the check and the change see
        // the same file and no lock has to be upgraded halfway.
        int rc = sqlite3_exec(handle(), write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr);
        bool ours = false;
        if (rc == SQLITE_OK) rc = check_layout(handle(), ours);
        if (rc == SQLITE_OK && ours) rc = db::quick_check(handle());
        if (rc == SQLITE_OK && ours) status_ = CaseResult::ok;
        else status_ = failure_of(rc, CaseResult::open_failed);
        if (status_ != CaseResult::ok) rollback();
    }
    ~CaseDb() { rollback(); }
    CaseDb(const CaseDb&) = delete;
    CaseDb& operator=(const CaseDb&) = delete;

    CaseResult status() const { return status_; }
    sqlite3* handle() const { return file_->handle(); }
    // The end of the operation; a failure leaves the file as it was.
    CaseResult commit() {
        const int rc = sqlite3_exec(handle(), "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return CaseResult::ok;
        rollback();
        return failure_of(rc, CaseResult::write_failed);
    }
    void rollback() {
        if (file_ && file_->ok() && !sqlite3_get_autocommit(handle()))
            sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    std::optional<db::File> file_;
    CaseResult status_ = CaseResult::open_failed;
};

constexpr sqlite3_int64 kLargestKey = std::numeric_limits<sqlite3_int64>::max();

// Whether the table's largest key is the largest there is. The engine would
// then give a new row of a table without a counter (not declared
// AUTOINCREMENT, as another program may make it) some unused key at random,
// which would list the case among the older ones.
int largest_key_taken(sqlite3* handle, bool& taken) {
    taken = false;
    Statement st(handle, "SELECT max(id) FROM cases");
    if (!st.ok()) return st.prepare_result();
    const int rc = st.step();
    if (rc != SQLITE_ROW) return rc;
    taken = st.int64(0) == kLargestKey;
    return SQLITE_OK;
}

// Whether the engine's counter of the table, which AUTOINCREMENT keeps of the
// largest key it ever gave, has reached the largest key: a new row then
// fails as if the disk were full. The counter is found and read as the
// engine finds and reads it: the first row under the table's name as
// declared, taken as an integer.
bool counter_used_up(sqlite3* handle) {
    Statement st(handle,
                 "SELECT seq FROM main.sqlite_sequence WHERE name ="
                 " (SELECT name FROM main.sqlite_master WHERE type = 'table' AND name = 'cases' COLLATE NOCASE)");
    if (!st.ok()) return false;  // no counter: the table has none to use up
    return st.step() == SQLITE_ROW && st.int64(0) == kLargestKey;
}

CaseRecord record_of(const Statement& st) {
    CaseRecord r;
    r.name = st.text(1);
    r.sex = st.text(2);
    r.calendar = st.text(4);
    r.birth_moment = to_birth_moment(st.text(3), date_rule_of(calendar_of(r.calendar)));
    r.leap_month = st.text(5);
    return r;
}

}  // namespace

CaseRecord make_case_record(std::string name, Sex sex, const BirthMoment& birth_moment, bool lunar, bool leap_month) {
    CaseRecord r;
    r.name = std::move(name);
    r.sex = sex == Sex::male ? kMale : kFemale;
    r.birth_moment = birth_moment;
    r.calendar = lunar ? kLunarCalendar : kSolarCalendar;
    // Only a lunar case marks its month as leap.
    if (lunar && leap_month) r.leap_month = kLeapMonth;
    return r;
}

std::optional<Sex> sex_of(const CaseRecord& r) {
    if (r.sex == kMale) return Sex::male;
    if (r.sex == kFemale) return Sex::female;
    return std::nullopt;
}

CaseCalendar calendar_of(const std::string& calendar_word) {
    if (calendar_word == kSolarCalendar) return CaseCalendar::solar;
    if (calendar_word == kLunarCalendar) return CaseCalendar::lunar;
    return CaseCalendar::other;
}

bool is_leap_month(const CaseRecord& r) { return r.leap_month == kLeapMonth; }

DateRule date_rule_of(CaseCalendar calendar) {
    return calendar == CaseCalendar::lunar ? DateRule::lunar : DateRule::gregorian;
}

CaseStore CaseStore::beside_program() { return CaseStore(program_file("save.qrb")); }
CaseResult CaseStore::read(std::vector<ListedCase>& out) const { return read_cases(path_, out); }
CaseResult CaseStore::append(const CaseRecord& record) const { return append_case(path_, record); }
CaseResult CaseStore::remove(std::int64_t key, const CaseRecord& listed) const { return delete_case(path_, key, listed); }

bool create_case_file(const std::string& path) {
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) return false;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    bool ok = sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (db) ok = sqlite3_close(db) == SQLITE_OK && ok;
    if (!ok) fs::remove(path, ec);
    return ok;
}

CaseResult read_cases(const std::string& path, std::vector<ListedCase>& out) {
    out.clear();
    CaseDb db(path, false);
    if (db.status() != CaseResult::ok) return db.status();
    {
        // Room for every case at once: a long list otherwise moves all the
        // cases read so far each time it grows. Only a hint: the listing
        // below is what counts.
        Statement count(db.handle(), "SELECT count(*) FROM cases");
        const int counted = count.ok() ? count.step() : SQLITE_ERROR;
        if (counted == SQLITE_ROW) out.reserve(static_cast<std::size_t>(std::max<sqlite3_int64>(0, count.int64(0))));
        // Another program's lock is waited out once, not again for the listing.
        if (db::is_busy(counted)) return CaseResult::busy;
    }
    Statement st(db.handle(), kSelectAll);
    if (!st.ok()) return failure_of(st.prepare_result(), CaseResult::open_failed);
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        ListedCase c;
        c.key = st.int64(0);
        c.number = static_cast<int>(out.size()) + 1;
        c.record = record_of(st);
        out.push_back(std::move(c));
    }
    if (rc != SQLITE_DONE) {
        out.clear();
        return failure_of(rc, CaseResult::open_failed);
    }
    return CaseResult::ok;
}

CaseResult append_case(const std::string& path, const CaseRecord& r) {
    CaseDb db(path, true);
    if (db.status() != CaseResult::ok) return db.status();
    bool taken = false;
    int rc = largest_key_taken(db.handle(), taken);
    if (rc != SQLITE_OK) return failure_of(rc, CaseResult::write_failed);
    if (taken) return CaseResult::no_free_key;
    {
        Statement st(db.handle(),
                     "INSERT INTO cases (name, sex, birth_moment, calendar, leap_month) VALUES (?1, ?2, ?3, ?4, ?5)");
        if (!st.ok()) return failure_of(st.prepare_result(), CaseResult::write_failed);
        if (!(st.bind(1, r.name) && st.bind(2, r.sex) && st.bind(3, stored_moment_text(r.birth_moment)) &&
              st.bind(4, r.calendar) && st.bind(5, r.leap_month)))
            return CaseResult::write_failed;
        rc = st.step();
    }
    if ((rc & 0xFF) == SQLITE_FULL && counter_used_up(db.handle())) return CaseResult::no_free_key;
    if (rc != SQLITE_DONE) return failure_of(rc, CaseResult::write_failed);
    return db.commit();
}

CaseResult delete_case(const std::string& path, std::int64_t key, const CaseRecord& listed) {
    CaseDb db(path, true);
    if (db.status() != CaseResult::ok) return db.status();
    {
        Statement find(db.handle(),
                       "SELECT id, name, sex, birth_moment, calendar, leap_month FROM cases WHERE id = ?1");
        if (!find.ok()) return failure_of(find.prepare_result(), CaseResult::write_failed);
        if (!find.bind(1, key)) return CaseResult::write_failed;
        const int rc = find.step();
        if (rc == SQLITE_DONE) return CaseResult::stale;
        if (rc != SQLITE_ROW) return failure_of(rc, CaseResult::write_failed);
        if (!(record_of(find) == listed)) return CaseResult::stale;
    }
    {
        Statement del(db.handle(), "DELETE FROM cases WHERE id = ?1");
        if (!del.ok()) return failure_of(del.prepare_result(), CaseResult::write_failed);
        if (!del.bind(1, key)) return CaseResult::write_failed;
        const int rc = del.step();
        if (rc != SQLITE_DONE) return failure_of(rc, CaseResult::write_failed);
        if (sqlite3_changes(db.handle()) != 1) return CaseResult::write_failed;
    }
    return db.commit();
}

}  // namespace qv
