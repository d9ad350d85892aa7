#include "solartime/core/city_db.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/core/program_dir.h"

namespace qv {
namespace {

// Closes whatever the lookup opened, on every way out.
struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    ~Connection() {
        sqlite3_finalize(query);
        sqlite3_close_v2(db);
    }
    std::string error_text() const {
        const char* e = db ? sqlite3_errmsg(db) : nullptr;
        return e ? e : "out of memory";
    }
};

CityLookup failure(const Connection& c) {
    CityLookup r;
    r.status = CityStatus::failed;
    r.error = c.error_text();
    return r;
}

// A double beyond the single range has no float value: it becomes infinite
// (and the correction refuses it) instead of an undefined conversion.
float to_single(double v) {
    if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return v < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

}  // namespace

CityLookup find_city(const std::string& database_path, const std::string& city) {
    Connection c;
    // Read-only and without URI parsing: a missing file is an error, never a
    // new empty database, and the path is taken as it stands.
    if (sqlite3_open_v2(database_path.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return failure(c);
    static constexpr char kQuery[] = "SELECT jingdu FROM DATA WHERE city = ?1 LIMIT 1";
    if (sqlite3_prepare_v2(c.db, kQuery, -1, &c.query, nullptr) != SQLITE_OK) return failure(c);
    if (sqlite3_bind_text(c.query, 1, city.data(), static_cast<int>(city.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        return failure(c);

    CityLookup r;
    switch (sqlite3_step(c.query)) {
    case SQLITE_DONE:
        r.status = CityStatus::not_found;
        return r;
    case SQLITE_ROW:
        break;
    default:
        return failure(c);
    }
    r.status = CityStatus::found;
    switch (sqlite3_column_type(c.query, 0)) {
    case SQLITE_FLOAT:
    case SQLITE_INTEGER:
        r.longitude = to_single(sqlite3_column_double(c.query, 0));
        break;
    default:  // NULL reads as 0; text and blobs leave the starting 0
        break;
    }
    return r;
}

namespace {
std::string& database_path_override() {
    static std::string path;
    return path;
}
}  // namespace

std::string city_database_path() {
    const std::string& path = database_path_override();
    return path.empty() ? program_file(kCityDatabaseName) : path;
}

void set_city_database_path(const std::string& path) { database_path_override() = path; }

}  // namespace qv
