#include "cases/core/case_file.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "cases/core/case_date.h"
#include "platform/core/program_dir.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Long enough to outwait another copy of the program saving at the same time.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kSchema =
    "CREATE TABLE cases ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"  // AUTOINCREMENT: a deleted key never returns
    " name TEXT NOT NULL DEFAULT '',"
    " sex TEXT NOT NULL DEFAULT '',"
    " birth_moment TEXT NOT NULL DEFAULT '',"
    " calendar TEXT NOT NULL DEFAULT '',"
    " leap_month TEXT NOT NULL DEFAULT '');";

constexpr const char* kSelectAll =
    "SELECT id, name, sex, birth_moment, calendar, leap_month FROM cases ORDER BY id";

std::mutex path_mutex;
std::string path_override;

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return st_ != nullptr; }
    bool bind(int i, const std::string& t) {
        return sqlite3_bind_text(st_, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool bind(int i, std::int64_t v) { return sqlite3_bind_int64(st_, i, v) == SQLITE_OK; }
    int step() { return sqlite3_step(st_); }
    std::int64_t int64(int col) const { return sqlite3_column_int64(st_, col); }
    std::string text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
        if (!p) return {};
        return std::string(p, static_cast<size_t>(sqlite3_column_bytes(st_, col)));
    }

private:
    sqlite3_stmt* st_ = nullptr;
};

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

class CaseDb {
public:
    // Opens an existing case file read-write; ok() tells whether it is one.
    explicit CaseDb(const std::string& path) {
        const std::string full = absolute_path(path);
        if (full.empty() || full.front() != '/' || !permits_read_and_write(full)) return;
        if (sqlite3_open_v2(full.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) { close(); return; }
        if (sqlite3_db_readonly(db_, "main") != 0) { close(); return; }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // Reading the schema fails on a file that is no database; the
        // statement fails to prepare when the file has no table of cases.
        Statement layout(db_, "SELECT id, name, sex, birth_moment, calendar, leap_month FROM cases LIMIT 0");
        if (!layout.ok()) { close(); return; }
        ok_ = true;
    }
    ~CaseDb() { close(); }
    CaseDb(const CaseDb&) = delete;
    CaseDb& operator=(const CaseDb&) = delete;

    bool ok() const { return ok_; }
    sqlite3* handle() const { return db_; }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    void rollback() {
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    }

private:
    void close() {
        ok_ = false;
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

CaseRecord record_of(const Statement& st) {
    CaseRecord r;
    r.name = st.text(1);
    r.sex = st.text(2);
    r.calendar = st.text(4);
    r.birth_moment = to_birth_moment(st.text(3), date_rule_of(r.calendar));
    r.leap_month = st.text(5);
    return r;
}

}  // namespace

DateRule date_rule_of(const std::string& calendar) {
    return calendar == kLunarCalendar ? DateRule::lunar : DateRule::gregorian;
}

std::string case_file_path() {
    {
        std::lock_guard lock(path_mutex);
        if (!path_override.empty()) return path_override;
    }
    return program_file("save.qrb");
}

void set_case_file_path(const std::string& path) {
    std::lock_guard lock(path_mutex);
    path_override = path;
}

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
    CaseDb db(path);
    if (!db.ok()) return CaseResult::open_failed;
    Statement st(db.handle(), kSelectAll);
    if (!st.ok()) return CaseResult::open_failed;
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
        return CaseResult::open_failed;
    }
    return CaseResult::ok;
}

CaseResult append_case(const std::string& path, const CaseRecord& r) {
    CaseDb db(path);
    if (!db.ok()) return CaseResult::open_failed;
    if (!db.exec("BEGIN IMMEDIATE")) return CaseResult::write_failed;
    bool ok;
    {
        Statement st(db.handle(),
                     "INSERT INTO cases (name, sex, birth_moment, calendar, leap_month) VALUES (?1, ?2, ?3, ?4, ?5)");
        ok = st.ok() && st.bind(1, r.name) && st.bind(2, r.sex) && st.bind(3, stored_moment_text(r.birth_moment)) &&
             st.bind(4, r.calendar) && st.bind(5, r.leap_month) && st.step() == SQLITE_DONE;
    }
    if (ok && db.exec("COMMIT")) return CaseResult::ok;
    db.rollback();
    return CaseResult::write_failed;
}

CaseResult delete_case(const std::string& path, std::int64_t key, const CaseRecord& listed) {
    CaseDb db(path);
    if (!db.ok()) return CaseResult::open_failed;
    if (!db.exec("BEGIN IMMEDIATE")) return CaseResult::write_failed;
    CaseResult result = CaseResult::write_failed;
    {
        Statement find(db.handle(),
                       "SELECT id, name, sex, birth_moment, calendar, leap_month FROM cases WHERE id = ?1");
        if (find.ok() && find.bind(1, key)) {
            const int rc = find.step();
            if (rc == SQLITE_DONE) {
                result = CaseResult::stale;
            } else if (rc == SQLITE_ROW) {
                if (!(record_of(find) == listed)) result = CaseResult::stale;
                else result = CaseResult::ok;
            }
        }
    }
    if (result == CaseResult::ok) {
        Statement del(db.handle(), "DELETE FROM cases WHERE id = ?1");
        if (!(del.ok() && del.bind(1, key) && del.step() == SQLITE_DONE && sqlite3_changes(db.handle()) == 1))
            result = CaseResult::write_failed;
    }
    if (result == CaseResult::ok && db.exec("COMMIT")) return result;
    db.rollback();
    return result == CaseResult::ok ? CaseResult::write_failed : result;
}

}  // namespace qv
