#pragma once
// A database file beside the program that another program may have written,
// or may be using at this moment. Such a file is opened as it is (never
// created), nothing stored in it may run as code, and its tables are checked
// before any statement of ours relies on them.
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace qv::db {

enum class Mode { read_only, read_write };

// One open connection, closed by the destructor.
class File {
public:
    // Opens an existing database file. Triggers and views are switched off
    // for every statement on the connection, the schema is not trusted (no
    // function with side effects can run from a default, a check, an index
    // or a generated column) and the schema cannot be written. While another
    // connection holds the file locked, statements wait for it, at most
    // wait_ms in all counted from the opening, then fail with SQLITE_BUSY.
    File(const std::string& path, Mode mode, int wait_ms);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool ok() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    // The result of the opening: SQLITE_OK, or why it failed.
    int open_result() const { return open_result_; }
    // What the database library said last; empty when it said nothing.
    std::string error_text() const;

private:
    static int wait_while_busy(void* self, int tries);

    sqlite3* db_ = nullptr;
    int open_result_ = SQLITE_OK;
    std::chrono::steady_clock::time_point deadline_;
};

// Another connection holds the file: trying again later may succeed.
bool is_busy(int result);

struct Column {
    std::string name;
    std::string type;     // as declared
    bool key = false;     // part of the primary key
    bool hidden = false;  // generated or otherwise hidden
};

// The columns of an ordinary table of the main database, hidden and
// generated ones included, in order. found is false (with SQLITE_OK) when no
// such table exists or the name belongs to a view or a virtual table.
// Answers the result of reading the schema.
int table_columns(sqlite3* db, const std::string& table, std::vector<Column>& out, bool& found);

// Whether the table keeps its rows by an integer row key of its own (no
// WITHOUT ROWID table) and has no index made for its primary key, so an
// INTEGER PRIMARY KEY column is that row key.
int keyed_by_row_key(sqlite3* db, const std::string& table, bool& keyed);

// How a declared column type converts what is stored, by the database
// engine's own rules.
enum class Affinity { integer, text, blob, real, numeric };
Affinity affinity_of(std::string_view declared_type);

// The engine's quick integrity check: SQLITE_OK when every page is sound,
// SQLITE_CORRUPT when the check finds a fault, or the failure of the check.
int quick_check(sqlite3* db);

// A prepared statement, finalized by the destructor.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return st_ != nullptr; }
    int prepare_result() const { return prepare_result_; }
    sqlite3_stmt* handle() const { return st_; }
    bool bind(int i, std::string_view t);
    bool bind(int i, sqlite3_int64 v);
    int step() { return sqlite3_step(st_); }
    sqlite3_int64 int64(int col) const { return sqlite3_column_int64(st_, col); }
    // Any stored value as text; NULL gives an empty text.
    std::string text(int col) const;

private:
    sqlite3_stmt* st_ = nullptr;
    int prepare_result_ = SQLITE_OK;
};

}  // namespace qv::db
