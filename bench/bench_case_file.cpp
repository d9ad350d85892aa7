#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cases/core/case_file.h"

namespace {

namespace fs = std::filesystem;

// A case file with n cases in a folder of its own, removed at the end.
class CaseFolder {
public:
    explicit CaseFolder(int n) {
        std::string pattern = (fs::temp_directory_path() / "qv_bench_cases_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        path_ = (folder_ / "save.qrb").string();
        if (!qv::create_case_file(path_)) std::abort();
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        const std::string fill =
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " + std::to_string(n) +
            ") INSERT INTO cases (name, sex, birth_moment, calendar, leap_month)"
            " SELECT '张三' || x, '男', '1990-05-10 12:30:00', '公历', '' FROM n";
        sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~CaseFolder() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const std::string& path() const { return path_; }

private:
    fs::path folder_;
    std::string path_;
};

// What filling a list costs, the integrity and layout checks of the opening
// included.
void BM_ReadCases(benchmark::State& state) {
    CaseFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<qv::ListedCase> cases;
        benchmark::DoNotOptimize(qv::read_cases(folder.path(), cases));
    }
}
BENCHMARK(BM_ReadCases)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// How long 保存 keeps the window waiting while another program holds the
// case file locked, before it says the file is in use.
void BM_SaveWhileAnotherProgramHoldsTheFile(benchmark::State& state) {
    CaseFolder folder(10);
    sqlite3* other = nullptr;
    sqlite3_open_v2(folder.path().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    const qv::CaseRecord r{"李四", qv::kMale, qv::BirthMoment{1990, 5, 10, 12, 30}, qv::kSolarCalendar, ""};
    for (auto _ : state) {
        if (qv::append_case(folder.path(), r) != qv::CaseResult::busy) state.SkipWithError("the file was not busy");
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_SaveWhileAnotherProgramHoldsTheFile)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
