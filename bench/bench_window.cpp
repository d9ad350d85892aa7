// What the user waits for on the window, from the handler to the pixels:
// casting and drawing a Zi Wei chart, pressing a palace, the four-pillars
// report, and refreshing a case list of 10 to 100,000 cases. The real main
// window (without the browser) runs on Qt's offscreen platform; after each
// step what it changed is painted, as the event loop would do next.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ui/main_window.h"
#include "bazi/ui/bazi_page.h"
#include "cases/core/case_date.h"
#include "cases/core/case_file.h"
#include "cases/ui/case_lists.h"
#include "platform/ui/birth_panel.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "ziwei/ui/ziwei_page.h"

namespace {

using namespace qv;

// The main window as the program builds it, shown, on one page.
class Window {
public:
    explicit Window(int page, const std::string& case_file = {}) {
        window_ = create_main_window(WindowOptions{.browser = false, .case_file = case_file});
        ui::set_lookup_root(window_);
        window_->start();
        window_->show();
        ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(page);
        settle();
    }
    ~Window() {
        delete window_;
        ui::set_lookup_root(nullptr);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    MainWindow& main() { return *window_; }
    ZiweiPage& ziwei() { return *window_->ziwei(); }

    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

private:
    MainWindow* window_ = nullptr;
};

// Two births whose charts differ in every palace: each cast redraws all.
void type_birth(const BirthPanelControls& panel, int which = 0) {
    static const char* const kBirths[2][5] = {{"1984", "6", "15", "0", "30"}, {"1990", "11", "3", "14", "10"}};
    for (size_t i = 0; i < 5; ++i) ui::set_text(panel.date[i], kBirths[which % 2][i]);
}

// Paints what the handler left to be painted, as the event loop does next.
void paint_pending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// 排盘 on the Zi Wei page with the full chart (90 stars), then the chart
// area painted (paint:1) or the handler alone (paint:0).
void BM_ZiweiCast(benchmark::State& state) {
    Window w(1);
    ZiweiPage& page = w.ziwei();
    int birth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        type_birth(kZiweiPanelControls, birth++);
        paint_pending();
        state.ResumeTiming();
        page.cast();
        if (state.range(0)) paint_pending();
    }
}
BENCHMARK(BM_ZiweiCast)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A press on a palace of a cast chart: recast, redraw, the red figure, and
// the chart area painted.
void BM_ZiweiPalacePress(benchmark::State& state) {
    Window w(1);
    type_birth(kZiweiPanelControls);
    ZiweiPage& page = w.ziwei();
    page.cast();
    paint_pending();
    int position = 2;
    for (auto _ : state) {
        page.press_palace(position);
        paint_pending();
        position = position == 13 ? 2 : position + 1;
    }
}
BENCHMARK(BM_ZiweiPalacePress)->Unit(benchmark::kMillisecond);

// 排盘 on the four-pillars page, then the report box painted (paint:1) or
// the handler alone (paint:0).
void BM_FourPillarsCast(benchmark::State& state) {
    Window w(0);
    int birth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        type_birth(kBaziPanelControls, birth++);
        paint_pending();
        state.ResumeTiming();
        w.main().bazi()->cast();
        if (state.range(0)) paint_pending();
    }
}
BENCHMARK(BM_FourPillarsCast)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A case file of `count` cases in a folder of its own, removed afterwards.
// With `long_name`, the first case's name is that many Chinese characters.
class CaseFile {
public:
    explicit CaseFile(int count, int long_name = 0) {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        path_ = (folder_ / "save.qrb").string();
        if (!create_case_file(path_)) std::abort();
        const std::string moment = stored_moment_text(BirthMoment{1984, 6, 15, 0, 30, 0});
        const std::string sql =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
            ") INSERT INTO cases (name, sex, birth_moment, calendar, leap_month) "
            "SELECT '案例' || i, CASE i % 2 WHEN 0 THEN '男' ELSE '女' END, '" + moment + "', '公历', '' FROM n";
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (ok && long_name > 0) {
            std::string name;
            for (int i = 0; i < long_name; ++i) name += "名";
            sqlite3_stmt* st = nullptr;
            ok = sqlite3_prepare_v2(db, "UPDATE cases SET name = ?1 WHERE id = (SELECT min(id) FROM cases)", -1, &st,
                                    nullptr) == SQLITE_OK &&
                 sqlite3_bind_text(st, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC) == SQLITE_OK &&
                 sqlite3_step(st) == SQLITE_DONE;
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        if (!ok) std::abort();
    }
    const std::string& path() const { return path_; }
    ~CaseFile() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    CaseFile(const CaseFile&) = delete;
    CaseFile& operator=(const CaseFile&) = delete;

private:
    std::filesystem::path folder_;
    std::string path_;
};

// What a tab switch, a save or a delete costs: the file read and the list
// of the page in front filled and painted.
void BM_CaseListRefresh(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CaseFile file(count);
    Window w(1, file.path());
    auto* list = ui::control<ui::ListView>(kZiweiPanelControls.case_list);
    CaseLists* lists = w.main().caseLists();
    for (auto _ : state) {
        lists->refresh();
        paint_pending();
    }
    if (list->row_count() != count) state.SkipWithError("the list does not show every case");
    state.SetComplexityN(count);
}
BENCHMARK(BM_CaseListRefresh)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Entering the other birth page with ten cases listed, one of them named by
// a million Chinese characters (only a file written by another program holds
// such a name): the page's list refilled and shown, as for ordinary names.
void BM_CaseListLongNameTabChange(benchmark::State& state) {
    CaseFile file(10, 1'000'000);
    Window w(0, file.path());
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    int page = 1;
    for (auto _ : state) {
        tabs->setCurrentIndex(page);
        Window::settle();
        paint_pending();
        page = 1 - page;
    }
    for (const BirthPanelControls* p : {&kBaziPanelControls, &kZiweiPanelControls})
        if (ui::control<ui::ListView>(p->case_list)->row_count() != 10)
            state.SkipWithError("a list does not show every case");
}
BENCHMARK(BM_CaseListLongNameTabChange)->Unit(benchmark::kMillisecond);

}  // namespace
