#include "almanac/ui/almanac_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <exception>
#include <string>

#include "almanac/core/almanac_page_state.h"
#include "almanac/core/almanac_tables.h"
#include "almanac/core/day_view.h"
#include "almanac/core/month_grid.h"
#include "almanac/core/nine_stars.h"
#include "app/ui/layout.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lunar_date_box.h"
#include "platform/ui/rich_text_box.h"

namespace qv {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kYellow = 0xFFFF;
constexpr std::uint32_t kNavy = 0x800000;

const ui::CellRange kMonthDays{1, 0, 6, 6};

// The four almanac labels' character height, and the smallest one a long
// text may take: three lines of it still fill the 48-pixel box.
constexpr int kAlmanacCaptionPixels = 14;
constexpr int kSmallestCaptionPixels = 11;
const ui::CellRange kAllCells{0, 0, 99, 99};  // clipped to the grid

const char* const kNoteText =
    "本页择日所用的吉神、凶煞与宜忌，出自清代钦定的《协纪辨方书》。该书收入《四库全书》子部术数类，"
    "是历代官方历书选择吉日的准绳。\n"
    "为便于日常查阅，书中少用的事项已经略去，只留下动土、嫁娶、出行、交易等常用事项。\n"
    "《协纪辨方书》成书于清乾隆初年，由庄亲王允禄等奉敕编纂，共三十六卷。编者考订前代选择诸书的异同，"
    "删去其中互相矛盾、荒诞不经之说，使择日之法归于一致。\n"
    "此后钦天监编制时宪书，都以此书为本，民间通书也多依从它，流传至今。";

// The day table the page reads: the program's own unless replaced.
const DayAlmanac*& day_table_ref() {
    static const DayAlmanac* table = nullptr;
    return table;
}
const DayAlmanac& day_table() {
    const DayAlmanac* t = day_table_ref();
    return t ? *t : day_almanac();
}

std::function<DateTime()>& clock_ref() {
    static std::function<DateTime()> clock = [] { return now(); };
    return clock;
}

// No exception leaves an event handler: a fault of the page is reported, and
// the page stays as it is.
template <class F>
void guarded(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        message_box(std::string("择日页面出错：") + e.what());
    }
}

ui::LunarDateBox* date_box() { return ui::control<ui::LunarDateBox>("农历日期框1"); }
ui::GridControl* pillar_table() { return ui::control<ui::GridControl>("高级表格"); }
ui::GridControl* hour_table() { return ui::control<ui::GridControl>("高级表格1"); }
ui::GridControl* month_grid() { return ui::control<ui::GridControl>("高级表格2"); }

QFont song_font(int pixel_height) {
    QFont f(ui::font_family_for("宋体"));
    f.setPixelSize(pixel_height);
    f.setWeight(QFont::Normal);
    return f;
}

QLabel* coloured_label(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h,
                       std::uint32_t colour, int pixel_height, bool wrap) {
    auto* l = make<QLabel>(parent, name, x, y, w, h);
    l->setText(QString::fromUtf8(caption));
    l->setFont(song_font(pixel_height));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ui::colour_from_bgr(colour));
    p.setColor(QPalette::Window, ui::colour_from_bgr(kWhite));
    l->setPalette(p);
    l->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(wrap);
    return l;
}

ui::GridControl* make_grid(QWidget* page, const char* name, int x, int y, int w, int h, int rows, int cols,
                           int fixed_rows, int fixed_cols, int row_height, int col_width, std::uint32_t back,
                           std::uint32_t focus) {
    auto* g = new ui::GridControl(rows, cols, fixed_rows, fixed_cols, page);
    g->setObjectName(QString::fromUtf8(name));
    g->setGeometry(x, y, w, h);
    g->set_default_row_height(row_height);
    g->set_default_column_width(col_width);
    g->set_default_back_colour(back);
    g->set_default_text_colour(kBlack);
    g->set_grid_line_colour(0xC0C0C0);
    g->set_focus_colour(focus);
    g->set_border(false);
    return g;
}

void build_filter_frame(QWidget* page) {
    auto* frame = make<QGroupBox>(page, "分组框6", 8, page_y(32), 96, 368);
    make<QLabel>(frame, "标签6", 7, 8, 80, 24)->setText(QStringLiteral("吉日筛选"));
    make<QLabel>(frame, "标签12", 8, 38, 52, 16)->setText(QStringLiteral("九星吉日"));
    auto* star_box = make<QCheckBox>(frame, "选择框10", 67, 40, 12, 12);
    auto* activities = make<QComboBox>(frame, "组合框1", 8, 69, 56, 20);
    activities->setEditable(false);
    for (const char* a : kActivities) activities->addItem(QString::fromUtf8(a));
    activities->setCurrentIndex(0);
    auto* activity_box = make<QCheckBox>(frame, "选择框11", 66, 72, 12, 12);
    QObject::connect(star_box, &QCheckBox::clicked, star_box, [] { guarded(on_star_filter_clicked); });
    QObject::connect(activity_box, &QCheckBox::clicked, activity_box, [] { guarded(on_activity_filter_clicked); });
    QObject::connect(activities, &QComboBox::activated, activities, [] { guarded(on_activity_selected); });
}

void build_almanac_frame(QWidget* page) {
    auto* frame = make<QGroupBox>(page, "分组框3", 426, page_y(398), 360, 216);
    coloured_label(frame, "标签8", "值日吉星", 10, 11, 340, 48, kRed, kAlmanacCaptionPixels, true);
    coloured_label(frame, "标签10", "今日宜", 10, 61, 340, 48, kRed, kAlmanacCaptionPixels, true);
    coloured_label(frame, "标签11", "今日忌", 10, 112, 340, 48, kBlack, kAlmanacCaptionPixels, true);
    coloured_label(frame, "标签9", "值日凶煞", 10, 163, 340, 48, kBlack, kAlmanacCaptionPixels, true);
}

// The cell of a day in the month grid and in month_grid_dates.
void set_date_cell(int row, int col, DateTime date) { almanac_page_state().month_grid_dates(row, col + 1) = date; }

}  // namespace

void set_almanac_day_table(const DayAlmanac* table) { day_table_ref() = table; }

void report_days_without_activities(const DayAlmanac& table) {
    for (const IncompleteDay& d : days_without_activities(table))
        message_box(to_text(d.month.number()) + "和" + to_text(d.day.number()));
}

void set_almanac_clock(std::function<DateTime()> clock) {
    clock_ref() = clock ? std::move(clock) : std::function<DateTime()>([] { return now(); });
}

void build_almanac_page(QWidget* page) {
    auto* box = new ui::LunarDateBox(page);
    box->setObjectName(QStringLiteral("农历日期框1"));
    box->setGeometry(112, page_y(40), 212, 24);
    QObject::connect(box, &ui::LunarDateBox::dateChanged, box, [] { guarded(on_almanac_date_changed); });

    auto* prev = make<QPushButton>(page, "按钮3", 328, page_y(40), 45, 24);
    prev->setText(QStringLiteral("< 上月"));
    auto* next = make<QPushButton>(page, "按钮7", 376, page_y(40), 45, 24);
    next->setText(QStringLiteral("下月 >"));
    QObject::connect(prev, &QPushButton::clicked, prev, [] { guarded(on_prev_month_clicked); });
    QObject::connect(next, &QPushButton::clicked, next, [] { guarded(on_next_month_clicked); });

    auto* grid = make_grid(page, "高级表格2", 112, page_y(73), 311, 159, 7, 7, 1, 0, 22, 44, kWhite, kNavy);
    grid->set_mouse_up_handler([](int x, int y, int keys) {
        guarded([&] { on_month_grid_mouse_up(x, y, keys); });
        return true;
    });
    QObject::connect(grid, &ui::GridControl::clicked, grid, [] { guarded(select_month_grid_day); });

    make_grid(page, "高级表格", 113, page_y(231), 311, 174, 7, 5, 1, 1, 24, 61, 0x84ECFB, 0xFF0090);
    make_grid(page, "高级表格1", 426, page_y(73), 363, 336, 13, 6, 1, 1, 25, 60, kWhite, kBlack);

    coloured_label(page, "标签7", "十二建星", 428, page_y(41), 180, 24, kRed, 16, false);
    build_almanac_frame(page);
    build_filter_frame(page);

    auto* note = make<ui::RichTextBox>(page, "超级编辑框14", 113, page_y(405), 307, 208);
    note->setReadOnly(true);
    note->setPlainText(QString::fromUtf8(kNoteText));
}

void setup_almanac_tab() {
    build_month_grid(date_box()->date());

    ui::GridControl* pillars = pillar_table();
    pillars->set_alignment(kAllCells, ui::GridControl::align_centre);
    pillars->set_column_width(0, 64);
    const char* column_heads[4] = {"年", "月", "日", "时"};
    for (int c = 1; c <= 4; ++c) pillars->set_cell(0, c, column_heads[c - 1]);
    const char* row_heads[6] = {"公历", "农历", "干支", "五行", "九星", "星宿"};
    for (int r = 1; r <= 6; ++r) pillars->set_cell(r, 0, row_heads[r - 1]);

    ui::GridControl* hours = hour_table();
    hours->set_word_wrap(kAllCells, true);
    hours->set_alignment(kAllCells, ui::GridControl::align_centre);
    // Bands in the pillar table's own background.
    const auto band = static_cast<std::uint32_t>(pillars->back_colour(1, 1));
    for (int r = 2; r <= 12; r += 2) hours->set_back_colour({r, 0, r, 5}, band);
    for (int r = 1; r <= 11; r += 2) hours->set_back_colour({r, 0, r, 5}, kWhite);
    hours->set_margin(kAllCells, 9);
    for (int c = 0; c < 6; ++c) hours->set_cell(0, c, kHourTableHeads[static_cast<std::size_t>(c)]);
    for (int r = 1; r <= 12; ++r) hours->set_cell(r, 0, kHourRanges[static_cast<std::size_t>(r - 1)]);

    show_day_view();
}

void show_day_view() {
    ui::LunarDateBox* box = date_box();
    const DateParts date = split(box->date());
    const DateParts clock = split(clock_ref()());
    DayViewInput in;
    in.year = date.year;
    in.month = date.month;
    in.day = date.day;
    in.hour = clock.hour;
    in.minute = clock.minute;
    in.second = clock.second;
    in.lunar = box->lunar();
    in.lunar_month_name = box->month_name();
    in.lunar_day_name = box->day_name();
    const DayView v = compute_day_view(in, day_table());

    ui::GridControl* pillars = pillar_table();
    pillars->set_font_name(kAllCells, "宋体");
    pillars->set_font_size(kAllCells, 15);
    pillars->set_font_style(kAllCells, 0);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c)
            pillars->set_cell(r, c, v.pillar_cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
    for (int c = 1; c <= 4; ++c) {
        pillars->set_text_colour({5, c}, v.star_colours[static_cast<std::size_t>(c - 1)]);
        pillars->set_text_colour({6, c}, v.mansion_colours[static_cast<std::size_t>(c - 1)]);
    }

    CharFormat note_format;
    note_format.font = "宋体";
    note_format.size_pt = 13;
    ui::control<ui::RichTextBox>("超级编辑框14")->set_default_format(note_format);

    ui::GridControl* hours = hour_table();
    hours->set_font_name(kAllCells, "宋体");
    hours->set_font_size(kAllCells, 14);
    hours->set_font_style(kAllCells, 0);
    ui::set_text("标签7", v.officer_caption);
    for (int i = 1; i <= 12; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        for (int c = 1; c <= 5; ++c) hours->set_cell(i, c, v.hour_cells[k][static_cast<std::size_t>(c - 1)]);
        hours->set_text_colour({i, 3}, v.hour_star_colours[k]);
        hours->set_text_colour({i, 4}, v.hour_mansion_colours[k]);
        hours->set_text_colour({i, 5}, v.hour_spirit_colours[k]);
    }
    AlmanacPageState& state = almanac_page_state();
    state.hour_stars.assign(std::vector<int>(v.stars.hour_stars.begin(), v.stars.hour_stars.end()));

    show_almanac_caption("标签8", v.good_gods_caption);
    show_almanac_caption("标签9", v.evil_gods_caption);
    show_almanac_caption("标签10", v.suitable_caption);
    show_almanac_caption("标签11", v.unsuitable_caption);
}

void show_almanac_caption(const char* label, const std::string& text) {
    auto* l = ui::control<QLabel>(label);
    l->setText(ui::qs(text));
    // The design size stays while the text fits its box; a longer list of
    // gods or activities steps down a pixel at a time until every line of it
    // shows.
    QFont f = l->font();
    for (int px = kAlmanacCaptionPixels; px >= kSmallestCaptionPixels; --px) {
        f.setPixelSize(px);
        l->setFont(f);
        if (l->heightForWidth(l->width()) <= l->height()) break;
    }
}

void build_month_grid(DateTime date) {
    ui::GridControl* grid = month_grid();
    AlmanacPageState& state = almanac_page_state();
    grid->clear(kMonthDays);
    state.month_grid_dates.reset({6, 7});
    for (int c = 0; c < 7; ++c) grid->set_cell(0, c, kWeekdayHeads[static_cast<std::size_t>(c)]);
    grid->set_font_size(kMonthDays, 13);
    grid->set_font_name(kMonthDays, "宋体");
    grid->set_font_style(kMonthDays, 0);
    const DateParts p = split(date);
    for (const MonthGridDay& d : month_grid_days(p.year, p.month)) {
        grid->set_cell(d.row, d.col, d.day);
        set_date_cell(d.row, d.col, d.date);
        if (d.day == p.day) grid->set_cursor(d.row, d.col);
    }
}

void on_almanac_date_changed() {
    ui::GridControl* grid = month_grid();
    grid->set_back_colour(kMonthDays, kWhite);
    grid->set_text_colour(kMonthDays, kBlack);
    show_day_view();
    build_month_grid(date_box()->date());
    AlmanacPageState& state = almanac_page_state();
    state.lucky_days.clear();
    state.activity_days.clear();
    if (ui::is_checked("选择框10") || ui::is_checked("选择框11")) apply_day_filters();
    // Every day is black again unless a filter just coloured it: the cursor's
    // colour follows what it now stands on.
    update_month_grid_highlight();
}

void on_prev_month_clicked() {
    ui::LunarDateBox* box = date_box();
    box->set_date(add_to_date(box->date(), DateUnit::month, -1));
}

void on_next_month_clicked() {
    ui::LunarDateBox* box = date_box();
    box->set_date(add_to_date(box->date(), DateUnit::month, 1));
}

void on_month_grid_mouse_up(int, int, int) {
    select_month_grid_day();
    update_month_grid_highlight();
}

void select_month_grid_day() {
    ui::GridControl* grid = month_grid();
    const int row = grid->cursor_row();
    const int col = grid->cursor_column();
    if (row < 1 || row > 6 || col < 0 || col > 6) return;
    if (grid->cell(row, col).empty()) return;
    const DateParts d = split(almanac_page_state().month_grid_dates(row, col + 1));
    // Only a day the box takes clears the highlights; a refused one (before
    // the calendar's first day) leaves the month as it was.
    if (date_box()->set_date(d.year, d.month, d.day)) grid->set_back_colour(kMonthDays, kWhite);
}

void update_month_grid_highlight() {
    ui::GridControl* grid = month_grid();
    const bool red = grid->text_colour(grid->cursor_row(), grid->cursor_column()) == kRed;
    grid->set_focus_colour(red ? kRed : kNavy);
}

void apply_day_filters() {
    const DateParts p = split(date_box()->date());
    const DateTime first = join(p.year, p.month, 1);
    const int n = days_in_month(p.year, p.month);
    const std::vector<MonthGridDay> days = month_grid_days(p.year, p.month);
    ui::GridControl* grid = month_grid();
    AlmanacPageState& state = almanac_page_state();

    if (ui::is_checked("选择框10")) {
        const std::vector<int> stars = compute_month_day_stars(first, n);
        state.month_day_stars.assign(stars);
        state.lucky_days = lucky_star_days(stars);
        for (int day : state.lucky_days) {
            const MonthGridDay& d = days[static_cast<std::size_t>(day - 1)];
            grid->set_back_colour({d.row, d.col}, kYellow);
        }
    }
    if (ui::is_checked("选择框11")) {
        const std::string keyword = ui::text_of("组合框1");
        state.activity_days = activity_days(p.year, p.month, keyword, day_table());
        for (int day : state.activity_days) {
            const MonthGridDay& d = days[static_cast<std::size_t>(day - 1)];
            grid->set_font_style({d.row, d.col}, ui::GridControl::bold | ui::GridControl::underline);
            grid->set_font_size({d.row, d.col}, 15);
            grid->set_text_colour({d.row, d.col}, kRed);
            update_month_grid_highlight();
        }
    }
}

void on_star_filter_clicked() { on_almanac_date_changed(); }

void on_activity_filter_clicked() {
    on_almanac_date_changed();
    update_month_grid_highlight();
}

void on_activity_selected() { on_almanac_date_changed(); }

}  // namespace qv
