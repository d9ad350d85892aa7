#include "cases/ui/case_lists.h"

#include <QWidget>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cases/core/case_date.h"
#include "cases/core/case_file.h"
#include "platform/core/birth_reading.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/guard.h"
#include "platform/ui/list_view.h"

namespace qv {
namespace {

constexpr const char* kOpenFailed = "数据库打开失败";
constexpr const char* kSelectRecord = "请选择一条记录";
constexpr const char* kBadBirthDate = "出生日期时间无效，案例未保存";
// Follows what is wrong with the birth a save was refused for.
constexpr const char* kNotSavedTail = "，案例未保存";
constexpr const char* kSaveFailed = "案例保存失败";
// The file's identities are used up: no save can succeed on this file, so
// the user is told why rather than that the save failed.
constexpr const char* kNoFreeKey = "案例文件中已无可用的记录编号，案例未保存";
constexpr const char* kDeleteFailed = "案例删除失败";
constexpr const char* kCaseChanged = "该案例已被删除或更改，未删除任何案例";
// Another program holds the case file: nothing was done, and the list keeps
// what it showed, since the cases in the file are intact.
constexpr const char* kBusyNotSaved = "案例文件正被其他程序使用，案例未保存";
constexpr const char* kBusyNotDeleted = "案例文件正被其他程序使用，未删除任何案例";
constexpr const char* kBusyNotListed = "案例文件正被其他程序使用，案例列表未更新";

// The most of a text a cell shows, in double-byte units: well above any real
// name (32 Chinese characters or 64 letters), and short enough that a text
// of any length written into the file by another program costs the list no
// more than an ordinary name. A cell's tooltip is its text, so it is bounded
// alike.
constexpr int kListedWidth = 64;
// Marks a text the cell shows only the start of.
constexpr const char* kCutMark = "…";

// A text as a cell shows it: whole while it fits, byte for byte; otherwise
// its start, then the mark, within the bound. The record keeps the whole
// text, which is what loading and deleting use.
std::string listed_text(std::string_view t) {
    // No UTF-8 character takes more than 4 bytes and each counts at least
    // 1 unit, so a text past this many bytes is too wide, and its start
    // this long holds all the cell shows of it.
    constexpr std::size_t kEnoughBytes = 4 * kListedWidth;
    if (t.size() <= kEnoughBytes && text_width(t) <= kListedWidth) return std::string(t);
    return text_left(t.substr(0, kEnoughBytes), kListedWidth - text_width(kCutMark)) + kCutMark;
}

}  // namespace

CaseList::CaseList(ui::ListView* list, CasePanel panel, CaseLists& lists)
    : QObject(list), list_(list), panel_(std::move(panel)), lists_(lists) {
    connect(list, &ui::ListView::activated, this, &CaseList::load_selected);
    connect(list, &ui::ListView::right_clicked, this, &CaseList::menu_requested);
}

void CaseList::show_cases(std::vector<ListedCase> cases) {
    // The cases shown so far go first: a long list would otherwise be held
    // twice over while the new rows are made.
    std::vector<ListedCase>().swap(listed_);
    std::vector<ui::ListView::Row> rows;
    rows.reserve(cases.size());
    for (const ListedCase& c : cases)
        rows.push_back({{listed_text(c.record.name), listed_moment_text(c.record.birth_moment), listed_text(c.record.sex),
                         listed_text(c.record.calendar), listed_text(c.record.leap_month), to_text(c.number)},
                        c.key});
    list_->set_rows(rows);
    listed_ = std::move(cases);
}

void CaseList::save() {
    ui::guarded(lists_.notify(), kCaseFault, [this] {
        const PanelCase p = panel_.read();
        const BirthReading reading = read_birth(p.birth);
        if (const auto* refused = std::get_if<BirthRefusal>(&reading)) {
            lists_.say(refused->message + kNotSavedTail);
            return;
        }
        const TypedBirth& b = std::get<TypedBirth>(reading);
        const bool lunar = !b.solar;
        const bool leap = lunar && b.leap;
        const BirthMoment moment{b.year, b.month, b.day, b.hour, b.minute, 0};
        // What the file holds and the list reads back: a year 100..9999 and,
        // for a lunar date, a day its lunar month has (outside the calendar,
        // one its Gregorian namesake has). A date past that would come back
        // as 100-01-01.
        if (!year_has_dates(moment.year) || (lunar && !lunar_birth_date_exists(moment, leap))) {
            lists_.say(kBadBirthDate);
            return;
        }
        const CaseRecord r = make_case_record(p.name, p.sex, moment, lunar, leap);
        const CaseResult saved = lists_.store().append(r);
        switch (saved) {
            case CaseResult::ok: break;
            case CaseResult::open_failed: lists_.say(kOpenFailed); break;
            case CaseResult::busy: lists_.say(kBusyNotSaved); return;
            case CaseResult::no_free_key: lists_.say(kNoFreeKey); break;
            case CaseResult::write_failed:
            case CaseResult::stale: lists_.say(kSaveFailed); break;
        }
        lists_.refresh_after(saved);
    });
}

const ListedCase* CaseList::selected_case() const {
    const std::optional<int> row = list_->selected_row();
    if (!row || *row >= static_cast<int>(listed_.size())) return nullptr;
    return &listed_[static_cast<std::size_t>(*row)];
}

void CaseList::load_selected() {
    ui::guarded(lists_.notify(), kCaseFault, [this] {
        const ListedCase* c = selected_case();
        if (!c) return;
        const CaseRecord& r = c->record;
        const BirthMoment& d = r.birth_moment;
        PanelCase p;
        p.birth = {to_text(d.year), to_text(d.month), to_text(d.day), to_text(d.hour), to_text(d.minute),
                   calendar_of(r) == CaseCalendar::solar, is_leap_month(r)};
        // A sex word other than 男 shows as female, a calendar word other than
        // 公历 as the lunar calendar.
        p.sex = sex_of(r).value_or(Sex::female);
        p.name = r.name;
        panel_.load(p);
    });
}

void CaseList::delete_selected() {
    ui::guarded(lists_.notify(), kCaseFault, [this] {
        const ListedCase* c = selected_case();
        if (!c) {
            lists_.say(kSelectRecord);
            return;
        }
        const CaseResult deleted = lists_.store().remove(c->key, c->record);
        switch (deleted) {
            case CaseResult::ok: break;
            case CaseResult::open_failed: lists_.say(kOpenFailed); break;
            case CaseResult::busy: lists_.say(kBusyNotDeleted); return;
            case CaseResult::stale: lists_.say(kCaseChanged); break;
            case CaseResult::no_free_key:
            case CaseResult::write_failed: lists_.say(kDeleteFailed); break;
        }
        lists_.refresh_after(deleted);
    });
}

CaseLists::CaseLists(CaseStore store, std::function<const QWidget*()> page_in_front, MessageSink notify,
                     QObject* parent)
    : QObject(parent), store_(std::move(store)), page_in_front_(std::move(page_in_front)), notify_(std::move(notify)) {}

void CaseLists::say(const std::string& text) const { notify_({text, kDefaultCaption}); }

CaseList* CaseLists::add(ui::ListView* list, CasePanel panel) {
    auto* l = new CaseList(list, std::move(panel), *this);
    lists_.push_back(l);
    return l;
}

CaseList* CaseLists::in_front() const {
    const QWidget* page = page_in_front_();
    for (CaseList* l : lists_)
        if (page && l->view()->parentWidget() == page) return l;
    return nullptr;
}

void CaseLists::refresh() { refresh_after(CaseResult::ok); }

void CaseLists::refresh_after(CaseResult operation) {
    ui::guarded(notify_, kCaseFault, [this, operation] {
        std::vector<ListedCase> cases;
        switch (store_.read(cases)) {
            case CaseResult::ok: break;
            case CaseResult::busy: say(kBusyNotListed); return;
            default:
                // The list is emptied all the same: it shows what the file
                // holds, and the file cannot be read.
                if (operation != CaseResult::open_failed) say(kOpenFailed);
                cases.clear();
                break;
        }
        // The page in front is asked for only now, as it may change while
        // the message box runs its own event loop.
        if (CaseList* l = in_front()) l->show_cases(std::move(cases));
    });
}

void CaseLists::delete_selected() {
    ui::guarded(notify_, kCaseFault, [this] {
        if (CaseList* l = in_front()) l->delete_selected();
    });
}

}  // namespace qv
