#include "platform/db/sqlite_file.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace qv::db {
namespace {

// Every switch must take: a library that cannot turn one off cannot open
// a file that is not to be trusted.
bool set_flag(sqlite3* db, int option, int value) {
    int now = -1;
    return sqlite3_db_config(db, option, value, &now) == SQLITE_OK && now == value;
}

bool guard(sqlite3* db) {
    return set_flag(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0) && set_flag(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0) &&
           set_flag(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0) && set_flag(db, SQLITE_DBCONFIG_DEFENSIVE, 1);
}

std::string upper(std::string_view t) {
    std::string u(t);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

bool contains(const std::string& t, const char* part) { return t.find(part) != std::string::npos; }

// A table name inside SQL text: the names come from the program, never from
// a user, and are quoted all the same.
std::string quoted(const std::string& name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace

File::File(const std::string& path, Mode mode, int wait_ms)
    : deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms)) {
    // No URI parsing and no creation: the path is taken as it stands and a
    // missing file stays missing.
    const int flags = mode == Mode::read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK && !guard(db)) rc = SQLITE_MISUSE;
    if (rc != SQLITE_OK) {
        open_result_ = rc;
        sqlite3_close_v2(db);
        return;
    }
    sqlite3_busy_handler(db, wait_while_busy, this);
    db_ = db;
}

File::~File() { sqlite3_close_v2(db_); }

std::string File::error_text() const {
    if (!db_) return sqlite3_errstr(open_result_);
    const char* e = sqlite3_errmsg(db_);
    return e ? e : "";
}

int File::wait_while_busy(void* self, int tries) {
    const auto& deadline = static_cast<File*>(self)->deadline_;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return 0;
    // Short steps first: the other side usually holds the file for a few
    // milliseconds only.
    const auto step = std::chrono::milliseconds(tries < 4 ? 1 : 5);
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(step, deadline - now));
    return 1;
}

bool is_busy(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int table_columns(sqlite3* db, const std::string& table, std::vector<Column>& out, bool& found) {
    out.clear();
    found = false;
    {
        Statement kind(db,
                       "SELECT type, rootpage FROM main.sqlite_master"
                       " WHERE name = ?1 COLLATE NOCASE AND type IN ('table', 'view')");
        if (!kind.ok()) return kind.prepare_result();
        if (!kind.bind(1, table)) return SQLITE_ERROR;
        const int rc = kind.step();
        if (rc == SQLITE_DONE) return SQLITE_OK;
        if (rc != SQLITE_ROW) return rc;
        // A virtual table has no pages of its own.
        if (kind.text(0) != "table" || kind.int64(1) <= 0) return SQLITE_OK;
    }
    Statement cols(db, "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1, 'main')");
    if (!cols.ok()) return cols.prepare_result();
    if (!cols.bind(1, table)) return SQLITE_ERROR;
    int rc;
    while ((rc = cols.step()) == SQLITE_ROW)
        out.push_back(Column{cols.text(0), cols.text(1), cols.int64(2) != 0, cols.int64(3) != 0});
    if (rc != SQLITE_DONE) {
        out.clear();
        return rc;
    }
    found = true;
    return SQLITE_OK;
}

int keyed_by_row_key(sqlite3* db, const std::string& table, bool& keyed) {
    keyed = false;
    {
        const std::string sql = "SELECT rowid FROM main." + quoted(table) + " LIMIT 0";
        Statement rowid(db, sql.c_str());
        // Without a row key the statement does not prepare; any other failure
        // is the failure of reading the schema.
        if (!rowid.ok()) return is_busy(rowid.prepare_result()) ? rowid.prepare_result() : SQLITE_OK;
    }
    Statement pk(db, "SELECT count(*) FROM pragma_index_list(?1, 'main') WHERE origin = 'pk'");
    if (!pk.ok()) return pk.prepare_result();
    if (!pk.bind(1, table)) return SQLITE_ERROR;
    const int rc = pk.step();
    if (rc != SQLITE_ROW) return rc;
    keyed = pk.int64(0) == 0;
    return SQLITE_OK;
}

Affinity affinity_of(std::string_view declared_type) {
    const std::string t = upper(declared_type);
    if (contains(t, "INT")) return Affinity::integer;
    if (contains(t, "CHAR") || contains(t, "CLOB") || contains(t, "TEXT")) return Affinity::text;
    if (t.empty() || contains(t, "BLOB")) return Affinity::blob;
    if (contains(t, "REAL") || contains(t, "FLOA") || contains(t, "DOUB")) return Affinity::real;
    return Affinity::numeric;
}

int quick_check(sqlite3* db) {
    // One fault is enough to know the file is damaged.
    Statement check(db, "PRAGMA main.quick_check(1)");
    if (!check.ok()) return check.prepare_result();
    const int rc = check.step();
    if (rc == SQLITE_ROW) return check.text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
}

Statement::Statement(sqlite3* db, const char* sql) {
    prepare_result_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
    if (prepare_result_ != SQLITE_OK) {
        sqlite3_finalize(st_);
        st_ = nullptr;
    }
}

bool Statement::bind(int i, std::string_view t) {
    return sqlite3_bind_text(st_, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool Statement::bind(int i, sqlite3_int64 v) { return sqlite3_bind_int64(st_, i, v) == SQLITE_OK; }

std::string Statement::text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    if (!p) return {};
    return std::string(p, static_cast<size_t>(sqlite3_column_bytes(st_, col)));
}

}  // namespace qv::db
