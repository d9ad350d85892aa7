#pragma once
// Read-only access to the city database: table DATA (city, jingdu, weidu).
// A file whose DATA is not such a table (a view, a city column that is not
// text, longitudes that are not numbers), or whose pages are damaged, is
// refused as a failed database; nothing stored in the file runs as code.
// The file is opened read-only for each lookup and closed again; it is never
// created. The city text is always a bound parameter matched by equality,
// the blanks typed around the name aside.
#include <string>

namespace qv {

inline constexpr const char* kCityDatabaseName = "city.db";

enum class CityStatus {
    found,      // a row of exactly that name exists
    not_found,  // the database answered and has no such row
    failed,     // the database could not be opened or queried
    no_name,    // nothing but blanks was typed: the database is not asked
};

// Longitudes east and latitudes north, in degrees, that a place on the
// earth can have.
inline constexpr double kLongitudeLimit = 180.0;
inline constexpr double kLatitudeLimit = 90.0;

struct CityLookup {
    CityStatus status = CityStatus::failed;
    // The first matching row's jingdu in single precision.
    float longitude = 0.0f;
    // Whether the row's jingdu and weidu are numbers a place can have. A
    // value that is empty, text or bytes, or out of -180..180 (-90..90 for
    // the latitude) is no coordinate; the row is found, but no time may be
    // corrected by it.
    bool longitude_valid = false;
    bool latitude_valid = false;
    // What the database library said when it failed; empty otherwise.
    std::string error;
};

// The row of the city named by `typed`, blanks around it aside.
CityLookup find_city(const std::string& database_path, const std::string& typed);

// The city database of one file, named where it is made.
class CityDatabase {
public:
    explicit CityDatabase(std::string path);
    // The database the program ships beside itself.
    static CityDatabase beside_program();

    const std::string& path() const { return path_; }
    CityLookup find(const std::string& city) const;

private:
    std::string path_;
};

}  // namespace qv
