#pragma once
// What the harnesses share: a stop that libFuzzer reports as a crash with the
// input that caused it, a scratch folder for the database files, and the
// ways an input becomes typed texts and stored values.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/birth_texts.h"
#include "platform/core/calendar.h"
#include "platform/core/datetime.h"

namespace qv::fuzz {

// A property the code must keep did not hold.
[[noreturn]] inline void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "property broken: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok) fail(what, detail);
}

// A folder of this process's own, removed at exit; in memory when the
// system offers it, so that writing a file per input stays cheap.
class Scratch {
public:
    Scratch() {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : nullptr;
        std::string pattern =
            ((base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "qv_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Replaces the file (and any journal beside it) by these bytes.
    void write(const std::string& name, std::string_view bytes) const {
        std::error_code ec;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(file(name) + suffix, ec);
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

// The one scratch folder of the process.
inline const Scratch& scratch() {
    static const Scratch s;
    return s;
}

// The calendar builds its tables on first use; done once, before the first
// input, so that no input is charged for it.
inline void warm_up_calendar() {
    (void)solar_to_lunar(make_date_time(2000, 1, 1));
}

// A birth panel's five boxes as typed, with its calendar boxes.
inline BirthTexts any_birth_texts(FuzzedDataProvider& in) {
    BirthTexts t;
    t.solar = in.ConsumeBool();
    t.leap = in.ConsumeBool();
    t.year = in.ConsumeRandomLengthString(12);
    t.month = in.ConsumeRandomLengthString(8);
    t.day = in.ConsumeRandomLengthString(8);
    t.hour = in.ConsumeRandomLengthString(8);
    t.minute = in.ConsumeRandomLengthString(8);
    return t;
}

// A value of any storage type for a bound parameter: NULL, an integer, a
// real, or the given bytes as text or as a blob.
inline void bind_any(FuzzedDataProvider& in, sqlite3_stmt* st, int column, const std::string& bytes) {
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
        case 0: sqlite3_bind_null(st, column); break;
        case 1: sqlite3_bind_int64(st, column, in.ConsumeIntegral<sqlite3_int64>()); break;
        case 2: sqlite3_bind_double(st, column, in.ConsumeFloatingPoint<double>()); break;
        case 3: sqlite3_bind_text(st, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT); break;
        default: sqlite3_bind_blob(st, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT); break;
    }
}

}  // namespace qv::fuzz
