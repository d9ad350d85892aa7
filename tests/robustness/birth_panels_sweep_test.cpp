// Both birth panels, the chart, the case lists and the city calibration
// driven with random texts and box states; then the same with the case file
// and the city database missing or corrupt.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QMenu>
#include <QTabWidget>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bazi/ui/bazi_page.h"
#include "cases/ui/case_lists.h"
#include "platform/core/text.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/list_view.h"
#include "platform/ui/rich_text_box.h"
#include "solartime/ui/solartime_panel.h"
#include "tests/robustness/sweep.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv::test {
namespace {

// calibrate() compares the city status label with this exact text to tell a successful calibration
// from a refused one.
constexpr const char* kCalibrated = "时间已校准为真太阳时";

// Bundles one page's controls with plain function pointers to its handlers, so one action list can
// drive either page. cast() tells kBazi from kZiwei by comparing addresses.
struct PanelUnderTest {
    const BirthPanelControls& controls;
    const char* label;
    void (*cast)();
    void (*solar)();
    void (*lunar)();
    void (*city_changed)();
    void (*calibrate)();
    void (*save)();
    void (*load)();
    const char* cast_button;
};

BaziPage& bazi_page() { return *test::main_window().bazi(); }

// The lambdas capture nothing, so they convert to the plain function pointers the struct holds.
// The city and calibrate entries emit the panel's signals directly instead of going through a
// widget.
const PanelUnderTest kBazi{kBaziPanelControls, "bazi", [] { bazi_page().cast(); }, [] { bazi_page().show_solar(); },
                           [] { bazi_page().show_lunar(); }, [] { emit bazi_page().panel()->cityEdited(); },
                           [] { emit bazi_page().panel()->calibrateRequested(); }, [] { test::case_list_on(kBaziPanelControls).save(); },
                           [] { test::case_list_on(kBaziPanelControls).load_selected(); }, "按钮1"};
ZiweiPage& zw_page() { return *test::main_window().ziwei(); }

const PanelUnderTest kZiwei{kZiweiPanelControls, "ziwei", [] { zw_page().cast(); }, [] { zw_page().show_solar(); },
                            [] { zw_page().show_lunar(); },
                            [] { emit zw_page().panel()->cityEdited(); },
                            [] { emit zw_page().panel()->calibrateRequested(); }, [] { test::case_list_on(kZiweiPanelControls).save(); },
                            [] { test::case_list_on(kZiweiPanelControls).load_selected(); }, "确定"};

// Reads all five date parts together, so before-and-after checks compare the whole date at once.
std::array<std::string, 5> date_texts(const BirthPanelControls& p) {
    std::array<std::string, 5> t;
    for (size_t i = 0; i < 5; ++i) t[i] = ui::text_of(p.date[i]);
    return t;
}

class PanelSweep : public Sweep {
protected:
    // Each subclass fixes its own seed, which makes its run repeatable.
    explicit PanelSweep(unsigned seed) : Sweep(seed) {}

    // The date and time as a user types them: every part sometimes odd.
    void type_date(const BirthPanelControls& p) {
        // A quarter of the time every part takes an edge value: years just inside or outside the
        // range, month ends, and fractional texts such as "23.5" and "59.9".
        if (text.chance(0.25)) {
            // Near the ends of the calendar's range.
            type(p.date[0], text.pick(std::vector<std::string>{"1900", "1901", "1902", "2047", "2048", "2049"}));
            type(p.date[1], text.pick(std::vector<std::string>{"1", "2", "11", "12"}));
            type(p.date[2], text.pick(std::vector<std::string>{"1", "18", "19", "20", "28", "29", "30", "31"}));
            type(p.date[3], text.pick(std::vector<std::string>{"0", "22", "23", "23.5"}));
            type(p.date[4], text.pick(std::vector<std::string>{"0", "59", "59.9"}));
            return;
        }
        // Otherwise each part is drawn over a range one step past both valid bounds; for example,
        // the month runs from 0 to 13.
        type(p.date[0], text.field(1895, 2055));
        type(p.date[1], text.field(0, 13));
        type(p.date[2], text.field(0, 32));
        type(p.date[3], text.field(-1, 24));
        type(p.date[4], text.field(-1, 60));
    }
    void type_one_part(const BirthPanelControls& p) {
        // Uses the same bounds as type_date but rewrites only one part, so the other four keep
        // whatever earlier actions left there.
        static const int lo[5] = {1895, 0, 0, -1, -1}, hi[5] = {2055, 13, 32, 24, 60};
        const int i = text.between(0, 4);
        type(p.date[static_cast<size_t>(i)], text.field(lo[i], hi[i]));
    }
    std::string city_text() {
        // Besides real names, the list holds a lone first character, a trailing space, the SQL
        // wildcard characters and a text with quotes; 40% of the time an odd text is used instead.
        static const std::vector<std::string> cities = {"北京", "上海", "广州", "乌鲁木齐", "拉萨", "哈尔滨", "台北",
                                                        "北", "北京 ", "海南", "宝山", "%", "_", "北京' OR '1'='1"};
        return text.chance(0.6) ? text.pick(cities) : text.odd();
    }
    std::string flow_text() {
        const int year = text.between(1880, 2180);
        // Cases 2 and 3 both fall to the default branch, so half the entries are odd texts, a
        // quarter are years from 1880 to 2180 and a quarter are small numbers from -5 to 130.
        switch (text.between(0, 3)) {
            case 0: return std::to_string(year);
            case 1: return std::to_string(text.between(-5, 130));
            default: return text.odd();
        }
    }

    static int rows(const std::string& path) { return count_rows(path); }
    static ui::ListView* list_of(const PanelUnderTest& p) { return ui::control<ui::ListView>(p.controls.case_list); }

    void select_random_row(const PanelUnderTest& p) {
        ui::ListView* l = list_of(p);
        // The selection is always cleared first. When the list has rows, 90% of the time one row
        // becomes both current and selected; otherwise load and delete see an empty selection.
        l->clearSelection();
        const int n = l->row_count();
        if (n > 0 && text.chance(0.9)) {
            const int r = text.between(0, n - 1);
            l->setCurrentItem(l->topLevelItem(r));
            l->topLevelItem(r)->setSelected(true);
            note("  row " + std::to_string(r) + " of " + std::to_string(n));
        }
    }

    // A cast reads the panel and never writes its date back.
    void cast(const PanelUnderTest& p) {
        if (&p == &kBazi) ui::set_text("超级编辑框", "");  // what this cast writes, not an earlier one
        const auto before = date_texts(p.controls);
        // The ziwei chart is captured for both pages but compared only after a ziwei cast.
        const std::optional<std::string> chart_before = zw_page().chart_text();
        p.cast();
        EXPECT_EQ(date_texts(p.controls), before);
        if (&p == &kZiwei) {
            // A refused ziwei cast must leave the previous chart in place; a cast with no message
            // must produce a chart with text.
            if (messaged()) EXPECT_EQ(zw_page().chart_text(), chart_before) << last_message();
            else EXPECT_TRUE(zw_page().chart_text() && !zw_page().chart_text()->empty());
        } else {
            // For bazi, the report was emptied at the top of this method, so a non-empty report
            // can only come from this cast.
            EXPECT_TRUE(messaged() || !ui::text_of("超级编辑框").empty());
        }
    }

    // A press or a flow entry changes the view, never the panel or the entry.
    void view_action(const std::function<void()>& f) {
        // Only the ziwei panel and the flow entry are checked, because every action passed here
        // acts on the ziwei view.
        const auto before = date_texts(kZiweiPanelControls);
        const std::string entry = ui::text_of("编辑框1");
        f();
        EXPECT_EQ(date_texts(kZiweiPanelControls), before);
        EXPECT_EQ(ui::text_of("编辑框1"), entry);
    }

    // Calibration writes the corrected moment as plain numbers, or says why
    // not and leaves the panel as it was.
    void calibrate(const PanelUnderTest& p) {
        const auto before = date_texts(p.controls);
        p.calibrate();
        if (ui::text_of(p.controls.city_status) == kCalibrated) {
            // After a successful calibration, each part must survive a round trip through
            // to_number, an int cast and to_text. Any part with a fraction, or not written the way
            // to_text writes it, fails this check.
            for (const std::string& t : date_texts(p.controls))
                EXPECT_EQ(to_text(static_cast<int>(to_number(t))), t) << "a corrected part that is no number";
        } else {
            EXPECT_TRUE(messaged());
            EXPECT_EQ(date_texts(p.controls), before);
        }
    }

    // A save adds exactly one record or tells why it added none.
    void save(const PanelUnderTest& p) {
        // Rows are counted in the file that the store currently points to, which FileSweep may
        // have swapped.
        const int before = rows(test::case_lists().store().path());
        p.save();
        const int after = rows(test::case_lists().store().path());
        if (messaged()) EXPECT_EQ(after, before) << last_message();
        else EXPECT_EQ(after, before + 1);
    }

    void remove() {
        const int before = rows(test::case_lists().store().path());
        test::case_lists().delete_selected();
        const int after = rows(test::case_lists().store().path());
        // A delete removes at most one row.
        EXPECT_TRUE(after == before || after == before - 1) << before << " -> " << after;
        // When the row count is negative, the check for a message is skipped.
        if (after == before && before >= 0) {
            // Nothing deleted: either no list is in front, or the user was told.
            auto* tabs = ui::control<QTabWidget>("高级选择夹1");
            // A message is required only when tab 0 or 1 is in front; on other tabs an unchanged
            // count passes silently.
            if (tabs->currentIndex() <= 1) {
                EXPECT_TRUE(messaged());
            }
        }
    }

    std::vector<Action> panel_actions(const PanelUnderTest& p) {
        const BirthPanelControls& c = p.controls;
        const std::string n = p.label;
        // Each name starts with the page label, so a failing step says which panel it drove.
        auto name = [n](const char* what) { return n + " " + what; };
        return {
            {name("types the date"), 6, [this, &c] { type_date(c); }},
            {name("types one part"), 6, [this, &c] { type_one_part(c); }},
            {name("casts"), 8, [this, &p] { cast(p); }},
            {name("clicks cast"), 2, [this, &p] { ui::control<QAbstractButton>(p.cast_button)->click(); }},
            {name("solar handler"), 2, [&p] { p.solar(); }},
            {name("lunar handler"), 2, [&p] { p.lunar(); }},
            {name("clicks solar"), 1, [&c] { ui::control<QAbstractButton>(c.solar)->click(); }},
            {name("clicks lunar"), 1, [&c] { ui::control<QAbstractButton>(c.lunar)->click(); }},
            {name("types a city"), 2, [this, &c] { type(c.city, city_text()); }},
            {name("city handler"), 1, [this, &p] {
                 p.city_changed();
                 // Said for every city typed; nothing while none is.
                 EXPECT_EQ(ui::text_of(p.controls.city_status).empty(),
                           trim_blanks(ui::text_of(p.controls.city)).empty());
             }},
            {name("calibrates"), 3, [this, &p] { calibrate(p); }},
            {name("types a name"), 1, [this, &c] { type(c.name, text.chance(0.5) ? "张三" : text.odd()); }},
            {name("saves"), 3, [this, &p] { save(p); }},
            {name("loads"), 2, [this, &p] {
                 select_random_row(p);
                 p.load();
             }},
        };
    }

    std::vector<Action> all_actions() {
        std::vector<Action> a = panel_actions(kBazi);
        // The ziwei actions are moved in after the bazi ones, and the shared actions follow.
        for (Action& z : panel_actions(kZiwei)) a.push_back(std::move(z));
        static const std::vector<const char*> boxes = {"选择框1", "选择框2", "选择框3", "选择框4", "选择框5",
                                                       "选择框6", "选择框7", "选择框8", "选择框9"};
        static const std::vector<const char*> radios = {"单选框男", "单选框女", "单选框1", "单选框2", "单选框3",
                                                        "单选框4", "单选框5", "单选框6"};
        const std::vector<Action> shared = {
            {"ticks a box", 6, [this] { tick(text.pick(boxes), text.chance(0.5)); }},
            {"sets a radio", 5, [this] { tick(text.pick(radios), text.chance(0.5)); }},
            {"presses a palace", 6, [this] {
                 // Palace positions are drawn from 2 to 13.
                 const int pos = text.between(2, 13);
                 note("  palace " + std::to_string(pos));
                 view_action([pos] { zw_page().press_palace(pos); });
             }},
            {"presses a palace label", 2, [this] {
                 const int i = text.between(1, 12);
                 note("  label " + std::to_string(i));
                 // Labels are found by a name built from an index between 1 and 12. A press at the
                 // label's centre is sent straight to the label.
                 auto* l = ui::control<QWidget>(("透明标签" + std::to_string(i)).c_str());
                 const QPointF at = QRectF(l->rect()).center();
                 view_action([l, at] {
                     QMouseEvent e(QEvent::MouseButtonPress, at, l->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                   Qt::NoModifier);
                     QApplication::sendEvent(l, &e);
                 });
             }},
            {"keys in the flow entry", 2, [this] {
                 // The keys mix the ones an entry acts on with ordinary letters and digits, each
                 // paired with one of three modifier sets.
                 const auto key = text.pick(std::vector<Qt::Key>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A, Qt::Key_1});
                 const auto mods = text.pick(std::vector<Qt::KeyboardModifiers>{Qt::NoModifier, Qt::ControlModifier,
                                                                                 Qt::ShiftModifier | Qt::AltModifier});
                 note("  key " + std::to_string(key));
                 QKeyEvent e(QEvent::KeyPress, key, mods);
                 QApplication::sendEvent(ui::find_control("编辑框1"), &e);
             }},
            {"paints the page", 1, [] {
                 auto* tabs = ui::control<QTabWidget>("高级选择夹1");
                 EXPECT_FALSE(tabs->currentWidget()->grab().isNull());
             }},
            {"types a flow entry", 4, [this] { type("编辑框1", flow_text()); }},
            {"enters the flow entry", 5, [this] { view_action([] { zw_page().flow_key(Qt::Key_Return); }); }},
            {"another key in the flow entry", 1, [this] {
                 // Raw integer codes, including 0 and -1, go straight to flow_key alongside Qt's
                 // own key values.
                 const int key = text.pick(std::vector<int>{0, 13, 27, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, 65, -1});
                 note("  key " + std::to_string(key));
                 // The value is drawn and discarded, which keeps the random sequence aligned with
                 // a seeded run.
                 text.between(0, 7);  // a key state, which the entry does not read
                 zw_page().flow_key(key);
             }},
            {"previous flow year", 3, [] { zw_page().step_flow(-1); }},
            {"next flow year", 3, [] { zw_page().step_flow(1); }},
            {"changes tab", 3, [this] {
                 // Unlike the almanac sweep, every tab from 0 to 3 is equally likely here.
                 const int t = text.between(0, 3);
                 note("  tab " + std::to_string(t));
                 ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(t);
             }},
            {"deletes", 1, [this] {
                 // A row is selected in one list chosen at random, and then case_lists deletes
                 // from its selection.
                 select_random_row(text.chance(0.5) ? kBazi : kZiwei);
                 remove();
             }},
            {"right click", 1, [] {
                 emit test::case_list_on(kBaziPanelControls).menu_requested();
                 // The menu opened by the signal is found by name and hidden, so no popup stays
                 // open for the following actions.
                 ui::lookup_root()->findChild<QMenu*>(QStringLiteral("案例菜单"))->hide();
             }},
            {"refreshes lists", 1, [] { test::case_lists().refresh(); }},
        };
        // shared is const, so its actions are copied into the list.
        for (const Action& s : shared) a.push_back(s);
        return a;
    }
};

class BirthPanelSweep : public PanelSweep {
protected:
    BirthPanelSweep() : PanelSweep(20240229) {}
};

TEST_F(BirthPanelSweep, AnyTextAndAnyBoxesGetAnAnswerAndLoseNothing) {
    run(all_actions(), 800);
    // The case file came through whole.
    std::vector<ListedCase> cases;
    // After the run, the case file must still read back as ok.
    EXPECT_EQ(read_cases(case_file, cases), CaseResult::ok);
}

// The case file and the city database swapped for missing, corrupt and
// foreign files between the same actions.
class FileSweep : public PanelSweep {
protected:
    // Each fixture file is written once, and its bytes are stored so check_files can prove that no
    // action rewrote it.
    FileSweep() : PanelSweep(19840202) {
        shipped_cities = CityDatabase::beside_program().path();
        corrupt_cases = folder.file("corrupt.qrb");
        // corrupt_bytes has a default member initializer, so it is already set when the
        // constructor body uses it here.
        write_bytes(corrupt_cases, corrupt_bytes);
        foreign_db = folder.file("foreign.db");
        run_sql(foreign_db, "CREATE TABLE other(x); INSERT INTO other VALUES (1);");
        foreign_bytes = file_bytes(foreign_db);
        truncated = folder.file("truncated.qrb");
        const std::string good = file_bytes(case_file);
        // The truncated copy keeps the first half of the good case file; for example, a file of
        // 8192 bytes keeps 4096.
        write_bytes(truncated, good.substr(0, good.size() / 2));
        truncated_bytes = file_bytes(truncated);
        // Only the path is made; the file itself is never created.
        missing = folder.file("missing.qrb");
        // A city table whose longitudes no place has.
        odd_cities = folder.file("odd_cities.db");
        // The longitudes cover huge and tiny magnitudes, NULL, text and a blob, in the columns the
        // city lookup reads.
        run_sql(odd_cities,
                "CREATE TABLE DATA (city TEXT, jingdu REAL, weidu REAL);"
                "INSERT INTO DATA VALUES ('北京', 1e300, 40), ('上海', NULL, 31), ('广州', 'abc', 23),"
                " ('乌鲁木齐', -1e6, 43), ('拉萨', 9e5, 29), ('哈尔滨', -1e-300, 45), ('台北', x'00', 25),"
                " ('北', 1e39, 0), ('海南', -3.4e38, 0);");
        // Another program's copy of the case file: no constraints, and rows
        // holding what the list can neither parse nor show plainly.
        odd_rows = folder.file("odd.qrb");
        // The rows hold NULLs, blobs and numbers in text columns, impossible and out-of-range
        // dates, full-width digits, and the largest 64-bit id.
        run_sql(odd_rows,
                "CREATE TABLE cases (id INTEGER PRIMARY KEY, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT,"
                " leap_month TEXT);"
                "INSERT INTO cases VALUES (1, NULL, NULL, NULL, NULL, NULL);"
                "INSERT INTO cases VALUES (2, x'00ff', 3, 19900510, 1.5, x'e4');"
                "INSERT INTO cases VALUES (3, '甲', '女', '9999-99-99 99:99:99', '农历', '闰月');"
                "INSERT INTO cases VALUES (4, '乙', '男', '2048-12-31 23:59:59', '公历', '');"
                "INSERT INTO cases VALUES (5, '丙', '男', '2049-12-30 23:00:00', '农历', '闰月');"
                "INSERT INTO cases VALUES (6, '丁', '女', '１９９０年５月１０日', '农历', '');"
                "INSERT INTO cases VALUES (7, '戊', '女', '1901-02-19', '公历', '');"
                "INSERT INTO cases VALUES (8, '己', '男', '0100-01-01 00:00:00', '公历', '');"
                "INSERT INTO cases VALUES (9, '庚', '男', '1900-12-30 23:59:59', '农历', '闰月');"
                "INSERT INTO cases VALUES (9223372036854775807, '辛', '男', '2020-04-30 12:00:00', '农历', '闰月');");
    }

    // Every file but the good case file keeps its bytes; a missing one is
    // never made.
    void check_files() {
        // The good case file and the odd database files are left out because actions may write to
        // them.
        EXPECT_EQ(file_bytes(corrupt_cases), corrupt_bytes);
        EXPECT_EQ(file_bytes(foreign_db), foreign_bytes);
        EXPECT_EQ(file_bytes(truncated), truncated_bytes);
        EXPECT_FALSE(std::filesystem::exists(missing));
        EXPECT_FALSE(std::filesystem::exists(folder.file("missing.db")));
    }

    std::vector<Action> file_actions() {
        std::vector<Action> a = all_actions();
        // case_file and odd_rows each appear twice, so they are picked twice as often. The last
        // entry is the folder itself, not a file.
        const std::vector<std::string> case_paths = {case_file, case_file, odd_rows, odd_rows, corrupt_cases,
                                                     foreign_db, truncated, missing, folder.path().string()};
        const std::vector<std::string> city_paths = {shipped_cities, shipped_cities, odd_cities, odd_cities, corrupt_cases, foreign_db,
                                                     folder.file("missing.db"), folder.path().string()};
        a.push_back({"swaps the case file", 6, [this, case_paths] {
                         const std::string& p = text.pick(case_paths);
                         note("  case file " + p);
                         // The list is refreshed straight after the swap, so it reads the new
                         // store at once.
                         test::case_lists().use_store(CaseStore(p));
                         test::case_lists().refresh();
                     }});
        a.push_back({"swaps the city database", 6, [this, city_paths] {
                         const std::string& p = text.pick(city_paths);
                         note("  city database " + p);
                         test::city_calibrations().use_database(CityDatabase(p));
                     }});
        // Every action, including both swaps, is followed by check_files.
        for (Action& x : a) {
            auto inner = x.run;
            x.run = [this, inner] {
                inner();
                check_files();
            };
        }
        return a;
    }

    // The file starts with the text SQLite database files begin with, followed by filler bytes and
    // trailing text.
    const std::string corrupt_bytes = std::string("SQLite format 3") + std::string(200, '\xA5') + "not a database";
    std::string shipped_cities, corrupt_cases, foreign_db, foreign_bytes, truncated, truncated_bytes, missing, odd_rows, odd_cities;
};

TEST_F(FileSweep, MissingOrCorruptFilesAreReportedAndKeptAsTheyWere) {
    // The file actions are run for 400 steps.
    run(file_actions(), 400);
}

}  // namespace
}  // namespace qv::test
