#include "cases/ui/case_lists.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTabWidget>
#include <exception>
#include <string>
#include <vector>

#include "platform/ui/birth_panel.h"
#include "bazi/ui/bazi_page.h"
#include "cases/core/case_date.h"
#include "cases/core/case_file.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/popup_menu.h"

namespace qv {
namespace {

constexpr const char* kOpenFailed = "数据库打开失败";
constexpr const char* kSelectRecord = "请选择一条记录";
constexpr const char* kBadBirthDate = "出生日期时间无效，案例未保存";
constexpr const char* kSaveFailed = "案例保存失败";
constexpr const char* kDeleteFailed = "案例删除失败";
constexpr const char* kCaseChanged = "该案例已被删除或更改，未删除任何案例";
// Another program holds the case file: nothing was done, and the list keeps
// what it showed, since the cases in the file are intact.
constexpr const char* kBusyNotSaved = "案例文件正被其他程序使用，案例未保存";
constexpr const char* kBusyNotDeleted = "案例文件正被其他程序使用，未删除任何案例";
constexpr const char* kBusyNotListed = "案例文件正被其他程序使用，案例列表未更新";

// A birth panel and what casts it.
struct Panel : BirthPanelControls {
    void (*cast)();
};

const Panel kBaziPanel{kBaziPanelControls, cast_four_pillars};
// The Zi Wei page casts what its own 排盘 button asks for.
const Panel kZiweiPanel{kZiweiPanelControls, [] { ui::control<QAbstractButton>("确定")->click(); }};

std::string shown_page_title() {
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    return ui::ss(tabs->tabText(tabs->currentIndex()));
}

ui::ListView* list_of(const Panel& p) { return ui::control<ui::ListView>(p.case_list); }

// The list of the page in front; none on the almanac and web pages.
ui::ListView* shown_list() {
    const std::string title = shown_page_title();
    if (title == kBaziPageTitle) return list_of(kBaziPanel);
    if (title == kZiweiPageTitle) return list_of(kZiweiPanel);
    return nullptr;
}

void fill_list(ui::ListView* list, const std::vector<ListedCase>& cases) {
    std::vector<ui::ListView::Row> rows;
    rows.reserve(cases.size());
    for (const ListedCase& c : cases)
        rows.push_back({{c.record.name, listed_moment_text(c.record.birth_moment), c.record.sex, c.record.calendar,
                         c.record.leap_month, to_text(c.number)},
                        c.key});
    list->set_rows(rows);
}

void save_case(const Panel& p) {
    const std::string date_text = ui::text_of(p.date[0]) + "年" + ui::text_of(p.date[1]) + "月" +
                                  ui::text_of(p.date[2]) + "日" + ui::text_of(p.date[3]) + "时" +
                                  ui::text_of(p.date[4]) + "分";
    const bool lunar = !ui::is_checked(p.solar);
    const bool leap = lunar && ui::is_checked(p.leap);
    // A date the list could not read back would come back as 100-01-01. A
    // lunar date is checked against the lunar calendar only: its Gregorian
    // namesake (the 30th of February) need not exist.
    const DateRule rule = date_rule_of(lunar ? CaseCalendar::lunar : CaseCalendar::solar);
    BirthMoment moment;
    if (!parse_birth_moment(date_text, rule, moment) ||
        (rule == DateRule::lunar && !lunar_birth_date_exists(moment, leap))) {
        message_box(kBadBirthDate);
        return;
    }
    const CaseRecord r =
        make_case_record(ui::text_of(p.name), ui::is_checked(p.male) ? Sex::male : Sex::female, moment, lunar, leap);
    switch (append_case(case_file_path(), r)) {
        case CaseResult::ok: break;
        case CaseResult::open_failed: message_box(kOpenFailed); break;
        case CaseResult::busy: message_box(kBusyNotSaved); return;
        case CaseResult::write_failed:
        case CaseResult::stale: message_box(kSaveFailed); break;
    }
    refresh_case_lists();
}

// What the row shows, in the form the file holds it.
CaseRecord listed_record(const ui::ListView* list, int row) {
    CaseRecord r;
    r.name = list->item_text(row, 0);
    r.sex = list->item_text(row, 2);
    r.calendar = list->item_text(row, 3);
    r.birth_moment = to_birth_moment(list->item_text(row, 1), date_rule_of(calendar_of(r.calendar)));
    r.leap_month = list->item_text(row, 4);
    return r;
}

void load_case(const Panel& p) {
    ui::ListView* list = list_of(p);
    const int row = list->selected_row();
    if (row < 0) return;
    const CaseRecord r = listed_record(list, row);
    const BirthMoment& d = r.birth_moment;
    const int parts[5] = {d.year, d.month, d.day, d.hour, d.minute};
    for (int i = 0; i < 5; ++i) ui::set_text(p.date[i], to_text(parts[i]));
    ui::set_text(p.name, r.name);
    // A sex word other than 男 shows as female, a calendar word other than
    // 公历 as the lunar calendar.
    const bool male = sex_of(r) == Sex::male;
    ui::set_checked(p.male, male);
    ui::set_checked(p.female, !male);
    if (calendar_of(r) == CaseCalendar::solar) {
        show_solar_calendar(p);
    } else {
        show_lunar_calendar(p);
        ui::set_checked(p.leap, is_leap_month(r));
    }
    p.cast();
}

// No exception of the widget layer or the file may escape into the event
// loop, and none may pass silently as if the operation had worked.
template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        message_box(std::string("案例操作出错：") + e.what());
    } catch (...) {
        message_box("案例操作出错");
    }
}

}  // namespace

void refresh_case_lists() {
    guarded([] {
        std::vector<ListedCase> cases;
        switch (read_cases(case_file_path(), cases)) {
            case CaseResult::ok: break;
            case CaseResult::busy: message_box(kBusyNotListed); return;
            default:
                message_box(kOpenFailed);
                cases.clear();
                break;
        }
        // The title is read again for each list, as the page may change
        // while the message box runs its own event loop.
        if (shown_page_title() == kBaziPageTitle) fill_list(list_of(kBaziPanel), cases);
        if (shown_page_title() == kZiweiPageTitle) fill_list(list_of(kZiweiPanel), cases);
    });
}

void on_bazi_save_case_clicked() {
    guarded([] { save_case(kBaziPanel); });
}

void on_zw_save_case_clicked() {
    guarded([] { save_case(kZiweiPanel); });
}

void on_bazi_case_double_click() {
    guarded([] { load_case(kBaziPanel); });
}

void on_zw_case_double_click() {
    guarded([] { load_case(kZiweiPanel); });
}

void on_case_list_right_click() {
    guarded([] {
        if (auto* menu = ui::main_window()->findChild<QMenu*>(QStringLiteral("案例菜单"))) ui::popup_menu(menu);
    });
}

void on_delete_case_selected() {
    guarded([] {
        ui::ListView* list = shown_list();
        if (!list) return;
        const int row = list->selected_row();
        if (row < 0) {
            message_box(kSelectRecord);
            return;
        }
        switch (delete_case(case_file_path(), list->row_key(row), listed_record(list, row))) {
            case CaseResult::ok: break;
            case CaseResult::open_failed: message_box(kOpenFailed); break;
            case CaseResult::busy: message_box(kBusyNotDeleted); return;
            case CaseResult::stale: message_box(kCaseChanged); break;
            case CaseResult::write_failed: message_box(kDeleteFailed); break;
        }
        refresh_case_lists();
    });
}

}  // namespace qv
