// The city database as another program may leave it. Built twice: with
// QV_FUZZ_RAW_BYTES the input is the file itself, looked up for a few cities;
// without, the input fills table DATA with values of any type and is the
// city and panel a user types. The lookup and the calibration of either
// calendar answer without fault, the file is never changed, and a database
// that fails is never taken for one that answered.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <string>

#include "solartime/core/calibration.h"
#include "solartime/core/city_db.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

namespace {

using fuzz::scratch;

#ifndef QV_FUZZ_RAW_BYTES

// A city table whose rows hold anything; the typed city is among them now
// and then, so the lookup finds rows.
void write_table(FuzzedDataProvider& in, const std::string& path, const std::string& city) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "CREATE TABLE DATA (city TEXT, jingdu REAL, weidu REAL)", nullptr, nullptr, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "INSERT INTO DATA VALUES (?1, ?2, ?3)", -1, &st, nullptr) == SQLITE_OK) {
        const int rows = in.ConsumeIntegralInRange<int>(0, 8);
        for (int i = 0; i < rows; ++i) {
            sqlite3_reset(st);
            const std::string name = in.ConsumeBool() ? city : in.ConsumeRandomLengthString(16);
            fuzz::bind_any(in, st, 1, name);
            fuzz::bind_any(in, st, 2, in.ConsumeRandomLengthString(16));
            fuzz::bind_any(in, st, 3, in.ConsumeRandomLengthString(16));
            sqlite3_step(st);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

#endif

// The file of this input. Two names in turn: the lookup remembers the last
// file it found whole until the file changes, and a file rewritten within
// one tick of the system clock at the same size would look unchanged. Each
// input is a new file here, whose pages are checked.
const std::string& database_name() {
    static std::string name;
    name = name == "city-a.db" ? "city-b.db" : "city-a.db";
    return name;
}

// Looks the city up and calibrates the panel with it, checking both.
void exercise(const std::string& name, const std::string& city, const PanelMoment& panel, bool ours) {
    const std::string path = scratch().file(name);
    const std::string before = scratch().read(name);

    const CityLookup found = find_city(path, city);
    if (ours) fuzz::check(found.status != CityStatus::failed, "a city table was refused", found.error);
    if (found.status == CityStatus::failed) fuzz::check(!found.error.empty(), "a failure without a reason");

    const Calibration c = calibrate_panel(panel, city, path);
    if (c.corrected()) fuzz::check(found.status == CityStatus::found, "corrected without the city");
    if (c.status == CalibrationStatus::no_city) fuzz::check(found.status == CityStatus::no_name, "no city said of a name");
    if (c.status == CalibrationStatus::database_unusable && found.status != CityStatus::failed) {
        const CityLookup again = find_city(path, city);
        fuzz::fail("a database that answered was said to fail",
                   "first " + std::to_string(static_cast<int>(found.status)) + ", now " +
                       std::to_string(static_cast<int>(again.status)) + " " + again.error);
    }
    fuzz::check(scratch().read(name) == before, "the city database was changed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::warm_up_calendar();
    return 0;
}

#ifdef QV_FUZZ_RAW_BYTES

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const PanelMoment panel{"2000", "3", "1", "0", "5", true, false};
    const std::string& name = database_name();
    scratch().write(name, std::string_view(reinterpret_cast<const char*>(data), size));
    for (const char* city : {"北京", "上海", ""}) exercise(name, city, panel, false);
    return 0;
}

#else

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string city = in.ConsumeRandomLengthString(24);
    const PanelMoment panel = fuzz::any_birth_texts(in);
    const std::string& name = database_name();
    scratch().write(name, "");
    write_table(in, scratch().file(name), city);
    exercise(name, city, panel, true);
    return 0;
}

#endif
