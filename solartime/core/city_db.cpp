#include "solartime/core/city_db.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/program_dir.h"
#include "platform/db/sqlite_file.h"

namespace qv {
namespace {

// A lookup runs at every change of the city box: a program writing the
// database is waited for only briefly.
constexpr int kBusyWaitMs = 100;

CityLookup failure(std::string error) {
    CityLookup r;
    r.status = CityStatus::failed;
    r.error = std::move(error);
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

bool numeric(db::Affinity a) {
    return a == db::Affinity::real || a == db::Affinity::integer || a == db::Affinity::numeric;
}

// Table DATA with a text column city and number columns jingdu and weidu;
// other columns may stand beside them. Answers the library's result.
int check_layout(sqlite3* handle, bool& ours) {
    ours = false;
    std::vector<db::Column> cols;
    bool found = false;
    const int rc = db::table_columns(handle, "DATA", cols, found);
    if (rc != SQLITE_OK || !found) return rc;
    bool city = false, jingdu = false, weidu = false;
    for (const db::Column& c : cols) {
        const db::Affinity a = db::affinity_of(c.type);
        if (sqlite3_stricmp(c.name.c_str(), "city") == 0) city = a == db::Affinity::text;
        else if (sqlite3_stricmp(c.name.c_str(), "jingdu") == 0) jingdu = numeric(a);
        else if (sqlite3_stricmp(c.name.c_str(), "weidu") == 0) weidu = numeric(a);
    }
    ours = city && jingdu && weidu;
    return SQLITE_OK;
}

}  // namespace

CityLookup find_city(const std::string& database_path, const std::string& city) {
    // Read-only: a missing file is an error, never a new empty database.
    db::File file(database_path, db::Mode::read_only, kBusyWaitMs);
    if (!file.ok()) return failure(file.error_text());
    bool ours = false;
    int rc = check_layout(file.handle(), ours);
    if (rc != SQLITE_OK) return failure(file.error_text());
    if (!ours) return failure("not a city database");
    // On damaged pages a query may find nothing as well as fail: only a
    // whole file can tell a missing city.
    rc = db::quick_check(file.handle());
    if (rc != SQLITE_OK) return failure(rc == SQLITE_CORRUPT ? "damaged city database" : file.error_text());

    db::Statement query(file.handle(), "SELECT jingdu FROM DATA WHERE city = ?1 LIMIT 1");
    if (!query.ok() || !query.bind(1, city)) return failure(file.error_text());

    CityLookup r;
    switch (query.step()) {
    case SQLITE_DONE:
        r.status = CityStatus::not_found;
        return r;
    case SQLITE_ROW:
        break;
    default:
        return failure(file.error_text());
    }
    r.status = CityStatus::found;
    switch (sqlite3_column_type(query.handle(), 0)) {
    case SQLITE_FLOAT:
    case SQLITE_INTEGER:
        r.longitude = to_single(sqlite3_column_double(query.handle(), 0));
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
