#include "solartime/core/city_db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/program_dir.h"
#include "platform/core/text.h"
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

// A column of the current row as a coordinate: a stored number within
// +-limit degrees. Nothing else stands for a place; reading it as 0 degrees
// would move a birth by hours without a word.
std::optional<double> coordinate(sqlite3_stmt* row, int column, double limit) {
    const int type = sqlite3_column_type(row, column);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
    const double v = sqlite3_column_double(row, column);
    if (!(std::fabs(v) <= limit)) return std::nullopt;
    return v;
}

// The file as the system describes it: another file, size or time of the
// last change means other contents.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long changed_s = 0, changed_ns = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

bool stamp_of(const std::string& path, FileStamp& out) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    out = FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    return true;
}

// The integrity check reads every page, some milliseconds for the shipped
// table, and a lookup runs at every keystroke: the last file found whole is
// remembered until it changes. (A file rewritten in place at the same size
// within one tick of the file system's clock would pass unseen; nothing but
// a deliberate tool does that to the city database.)
class WholeFiles {
public:
    bool known(const std::string& path, const FileStamp& stamp) {
        std::lock_guard lock(mutex_);
        return path == path_ && stamp == stamp_;
    }
    void remember(const std::string& path, const FileStamp& stamp) {
        std::lock_guard lock(mutex_);
        path_ = path;
        stamp_ = stamp;
    }

private:
    std::mutex mutex_;
    std::string path_;
    FileStamp stamp_;
};

WholeFiles& whole_files() {
    static WholeFiles files;
    return files;
}

// On damaged pages a query may find nothing as well as fail: only a whole
// file can tell a missing city.
int check_whole(sqlite3* handle, const std::string& path) {
    FileStamp stamp;
    const bool stamped = stamp_of(path, stamp);
    if (stamped && whole_files().known(path, stamp)) return SQLITE_OK;
    const int rc = db::quick_check(handle);
    if (rc == SQLITE_OK && stamped) whole_files().remember(path, stamp);
    return rc;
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

CityLookup find_city(const std::string& database_path, const std::string& typed) {
    const std::string city(trim_blanks(typed));
    if (city.empty()) {
        CityLookup none;
        none.status = CityStatus::no_name;
        return none;
    }
    // Read-only: a missing file is an error, never a new empty database.
    db::File file(database_path, db::Mode::read_only, kBusyWaitMs);
    if (!file.ok()) return failure(file.error_text());
    bool ours = false;
    int rc = check_layout(file.handle(), ours);
    if (rc != SQLITE_OK) return failure(file.error_text());
    if (!ours) return failure("not a city database");
    rc = check_whole(file.handle(), database_path);
    if (rc != SQLITE_OK) return failure(rc == SQLITE_CORRUPT ? "damaged city database" : file.error_text());

    db::Statement query(file.handle(), "SELECT jingdu, weidu FROM DATA WHERE city = ?1 LIMIT 1");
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
    const std::optional<double> longitude = coordinate(query.handle(), 0, kLongitudeLimit);
    r.longitude_valid = longitude.has_value();
    if (longitude) r.longitude = static_cast<float>(*longitude);
    r.latitude_valid = coordinate(query.handle(), 1, kLatitudeLimit).has_value();
    return r;
}

CityDatabase::CityDatabase(std::string path) : path_(std::move(path)) {}

CityDatabase CityDatabase::beside_program() { return CityDatabase(program_file(kCityDatabaseName)); }

CityLookup CityDatabase::find(const std::string& city) const { return find_city(path_, city); }

}  // namespace qv
