#pragma once
// A city database of the test's own making in a fresh temporary folder,
// removed again at the end; widget tests use it too.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace qv::test {

// A number, a text, bytes or nothing (NULL) in a coordinate column.
struct Blob {
    std::string bytes;
};
using CityValue = std::variant<double, long long, std::string, std::monostate, Blob>;

struct CityRow {
    std::string city;
    CityValue jingdu;
    CityValue weidu = 30.0;
};

class TempCityDb {
public:
    TempCityDb() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv_city_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
    }
    ~TempCityDb() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TempCityDb(const TempCityDb&) = delete;
    TempCityDb& operator=(const TempCityDb&) = delete;

    std::string path(const std::string& name = "city.db") const { return (folder_ / name).string(); }

    // A database with table DATA holding these rows, in this order.
    std::string write(const std::vector<CityRow>& rows, const std::string& name = "city.db") const {
        const std::string p = path(name);
        sqlite3* db = nullptr;
        check(sqlite3_open(p.c_str(), &db), db);
        exec(db, "CREATE TABLE DATA (city TEXT, jingdu REAL, weidu REAL)");
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(db, "INSERT INTO DATA VALUES (?1, ?2, ?3)", -1, &st, nullptr), db);
        for (const auto& r : rows) {
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, r.city.data(), static_cast<int>(r.city.size()), SQLITE_TRANSIENT);
            bind(st, 2, r.jingdu);
            bind(st, 3, r.weidu);
            if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return p;
    }

    // A database that opens but has no table DATA.
    std::string write_without_table(const std::string& name = "city.db") const {
        const std::string p = path(name);
        sqlite3* db = nullptr;
        check(sqlite3_open(p.c_str(), &db), db);
        exec(db, "CREATE TABLE OTHER (x INTEGER)");
        sqlite3_close(db);
        return p;
    }

    // A database made by these statements: another program's idea of a
    // city table.
    std::string write_sql(const std::string& sql, const std::string& name) const {
        const std::string p = path(name);
        sqlite3* db = nullptr;
        check(sqlite3_open(p.c_str(), &db), db);
        exec(db, sql.c_str());
        sqlite3_close(db);
        return p;
    }

    // Databases whose DATA is not a city table, though each holds a row for
    // 北京 that a lookup taking the file at its word would find.
    std::vector<std::string> write_foreign() const {
        return {
            write_sql("CREATE TABLE t (city TEXT, jingdu REAL, weidu REAL); INSERT INTO t VALUES ('北京', 116.4, 40);"
                      "CREATE VIEW DATA AS SELECT * FROM t;",
                      "view.db"),
            write_sql("CREATE TABLE DATA (city INTEGER, jingdu REAL, weidu REAL); INSERT INTO DATA VALUES ('北京', 116.4, 40);",
                      "number_city.db"),
            write_sql("CREATE TABLE DATA (city TEXT, jingdu TEXT, weidu REAL); INSERT INTO DATA VALUES ('北京', 116.4, 40);",
                      "text_longitude.db"),
            write_sql("CREATE TABLE DATA (city TEXT, jingdu REAL); INSERT INTO DATA VALUES ('北京', 116.4);",
                      "no_latitude.db"),
            write_sql("CREATE VIRTUAL TABLE DATA USING fts5(city, jingdu, weidu); INSERT INTO DATA VALUES ('北京', 116.4, 40);",
                      "virtual.db"),
        };
    }

    // A file that is not a database at all.
    std::string write_garbage(const std::string& name = "city.db") const {
        const std::string p = path(name);
        std::ofstream f(p, std::ios::binary);
        for (int i = 0; i < 256; ++i) f << "this is not a database file; ";
        return p;
    }

private:
    static void bind(sqlite3_stmt* st, int at, const CityValue& v) {
        if (auto* d = std::get_if<double>(&v)) sqlite3_bind_double(st, at, *d);
        else if (auto* i = std::get_if<long long>(&v)) sqlite3_bind_int64(st, at, *i);
        else if (auto* t = std::get_if<std::string>(&v)) sqlite3_bind_text(st, at, t->c_str(), -1, SQLITE_TRANSIENT);
        else if (auto* b = std::get_if<Blob>(&v))
            sqlite3_bind_blob(st, at, b->bytes.data(), static_cast<int>(b->bytes.size()), SQLITE_TRANSIENT);
        else sqlite3_bind_null(st, at);
    }
    static void check(int rc, sqlite3* db) {
        if (rc != SQLITE_OK) throw std::runtime_error(db ? sqlite3_errmsg(db) : "sqlite");
    }
    static void exec(sqlite3* db, const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::string e = err ? err : "sqlite";
            sqlite3_free(err);
            throw std::runtime_error(e);
        }
    }
    std::filesystem::path folder_;
};

}  // namespace qv::test
