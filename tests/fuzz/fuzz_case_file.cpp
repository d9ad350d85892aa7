// The case file as another program may leave it. Built twice: with
// QV_FUZZ_RAW_BYTES the input is the file itself, any bytes at all; without,
// the input fills the program's own table with rows of any type (numbers,
// blobs, NULLs, odd keys) and chooses the case to save. Nothing crashes; a
// file the program refuses is left byte for byte as it was; a save that
// succeeds is listed, last, as it was saved; a listed case can be deleted.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "cases/core/case_file.h"
#include "platform/core/datetime.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

namespace {

using fuzz::scratch;

#ifndef QV_FUZZ_RAW_BYTES

// The empty case file the build puts beside the program.
const std::string& empty_case_file() {
    static const std::string bytes = [] {
        const std::string path = scratch().file("empty.qrb");
        if (!create_case_file(path)) std::abort();
        return scratch().read("empty.qrb");
    }();
    return bytes;
}

std::string bytes_of(FuzzedDataProvider& in, size_t most) { return in.ConsumeRandomLengthString(most); }

// A case as a panel can save it: the moment is one the parser accepts.
CaseRecord any_case(FuzzedDataProvider& in) {
    CaseRecord r;
    r.name = bytes_of(in, 40);
    r.sex = in.ConsumeBool() ? kMale : kFemale;
    const bool lunar = in.ConsumeBool();
    r.calendar = lunar ? kLunarCalendar : kSolarCalendar;
    r.leap_month = lunar && in.ConsumeBool() ? kLeapMonth : "";
    BirthMoment& m = r.birth_moment;
    m.year = in.ConsumeIntegralInRange<int>(100, 9999);
    m.month = in.ConsumeIntegralInRange<int>(1, 12);
    m.day = in.ConsumeIntegralInRange<int>(1, lunar ? 30 : days_in_month(m.year, m.month));
    m.hour = in.ConsumeIntegralInRange<int>(0, 23);
    m.minute = in.ConsumeIntegralInRange<int>(0, 59);
    return r;
}

// Rows of any type written into the program's own table by another program.
void write_rows(FuzzedDataProvider& in, const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "INSERT INTO cases VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        const int rows = in.ConsumeIntegralInRange<int>(0, 12);
        for (int i = 0; i < rows; ++i) {
            sqlite3_reset(st);
            if (in.ConsumeBool()) sqlite3_bind_null(st, 1);  // a key of the engine's choosing
            else sqlite3_bind_int64(st, 1, in.ConsumeIntegral<sqlite3_int64>());
            for (int c = 2; c <= 6; ++c) fuzz::bind_any(in, st, c, bytes_of(in, 40));
            sqlite3_step(st);  // a key taken twice is simply not inserted
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

#endif

// Lists, saves, lists again and deletes, checking each step. A file of the
// program's own making with any rows must be taken.
void exercise(const CaseRecord& saved, bool ours) {
    const std::string path = scratch().file("save.qrb");
    const std::string before = scratch().read("save.qrb");

    std::vector<ListedCase> listed;
    const CaseResult read = read_cases(path, listed);
    fuzz::check(read == CaseResult::ok || read == CaseResult::open_failed, "reading gave neither rows nor a refusal");
    if (ours) fuzz::check(read == CaseResult::ok, "the program's own table with any rows was refused");
    if (read != CaseResult::ok) {
        fuzz::check(listed.empty(), "a refused file listed cases");
        fuzz::check(scratch().read("save.qrb") == before, "reading changed a refused file");
    }
    for (size_t i = 0; i < listed.size(); ++i) fuzz::check(listed[i].number == static_cast<int>(i) + 1, "numbering");

    const CaseResult appended = append_case(path, saved);
    if (appended != CaseResult::ok) {
        fuzz::check(appended == CaseResult::open_failed || appended == CaseResult::write_failed,
                    "an odd answer to a save");
        fuzz::check(scratch().read("save.qrb") == before, "a refused save changed the file");
        return;
    }
    std::vector<ListedCase> after;
    fuzz::check(read_cases(path, after) == CaseResult::ok, "a saved case cannot be listed");
    fuzz::check(!after.empty() && after.back().record == saved, "the saved case is not listed last as saved");
    if (read == CaseResult::ok) fuzz::check(after.size() == listed.size() + 1, "a save lost or made cases");
    const ListedCase& first = after.front();
    fuzz::check(delete_case(path, first.key, first.record) == CaseResult::ok, "a listed case cannot be deleted");
    std::vector<ListedCase> rest;
    fuzz::check(read_cases(path, rest) == CaseResult::ok && rest.size() + 1 == after.size(),
                "a delete removed other than one case");
}

}  // namespace

#ifdef QV_FUZZ_RAW_BYTES

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CaseRecord saved{"张三", kMale, BirthMoment{1990, 5, 10, 12, 30}, kLunarCalendar, kLeapMonth};
    scratch().write("save.qrb", std::string_view(reinterpret_cast<const char*>(data), size));
    exercise(saved, false);
    return 0;
}

#else

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const CaseRecord saved = any_case(in);
    scratch().write("save.qrb", empty_case_file());
    write_rows(in, scratch().file("save.qrb"));
    exercise(saved, true);
    return 0;
}

#endif
