/*
 * Builds and runs the almanac tab page. The constructor places the date box, the month buttons,
 * three grids, the labels, the filter frame and a read-only note, and routes each control's signal
 * through guarded() to a page method. enter() lays the tables out through setup() and then calls
 * refresh(). Every later change of the date, a filter box or the chosen activity also ends in
 * refresh(): it recomputes the day view from the date box and the clock, rebuilds the month grid
 * together with grid_dates_, and reapplies whichever filters are checked. grid_dates_,
 * lucky_days_, activity_days_ and hour_stars_ hold the state that the click handlers and the
 * accessors read.
 */
#include "almanac/ui/almanac_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <string>

#include "almanac/core/almanac_tables.h"
#include "almanac/core/day_view.h"
#include "almanac/core/month_grid.h"
#include "almanac/core/nine_stars.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lunar_date_box.h"
#include "platform/ui/rich_text_box.h"

namespace qv {
namespace {

// The pillar table's background, which the hour table's bands repeat.
constexpr Colour kPillarBack = palette::pale_yellow;

// The month grid's day cells: rows 1..6 and columns 0..6, leaving out the weekday-head row 0, so
// clearing and recolouring never touch the heads.
const ui::CellRange kMonthDays{1, 0, 6, 6};

// The four almanac labels' character height, and the smallest one a long
// text may take: three lines of it still fill the 48-pixel box.
constexpr int kAlmanacCaptionPixels = 14;
// The floor of show_caption's step-down loop: a text that still overflows at 11 pixels stays at
// 11.
constexpr int kSmallestCaptionPixels = 11;
const ui::CellRange kAllCells{0, 0, 99, 99};  // clipped to the grid

const char* const kNoteText =
    "本页择日所用的吉神、凶煞与宜忌，出自清代钦定的《协纪辨方书》。该书收入《四库全书》子部术数类，"
    "是历代官方历书选择吉日的准绳。\n"
    "为便于日常查阅，书中少用的事项已经略去，只留下动土、嫁娶、出行、交易等常用事项。\n"
    "《协纪辨方书》成书于清乾隆初年，由庄亲王允禄等奉敕编纂，共三十六卷。编者考订前代选择诸书的异同，"
    "删去其中互相矛盾、荒诞不经之说，使择日之法归于一致。\n"
    "此后钦天监编制时宪书，都以此书为本，民间通书也多依从它，流传至今。";

// Every text on the page uses this font at a pixel height, with normal weight, so sizes do not
// follow the screen's point scaling.
QFont song_font(int pixel_height) {
    QFont f(ui::font_family_for("宋体"));
    f.setPixelSize(pixel_height);
    f.setWeight(QFont::Normal);
    return f;
}

// Caption labels draw white text on a filled background of `colour`. A wrapping label aligns to
// the top so that extra lines grow downwards; a one-line label is centred vertically.
QLabel* coloured_label(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h,
                       Colour colour, int pixel_height, bool wrap) {
    auto* l = make<QLabel>(parent, name, x, y, w, h);
    l->setText(QString::fromUtf8(caption));
    l->setFont(song_font(pixel_height));
    l->setAutoFillBackground(true);
    ui::set_colours(l, colour, palette::white);
    l->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(wrap);
    return l;
}

// Creates a grid with its fixed header rows and columns and applies shared defaults: black text,
// silver lines, no border. `focus` is the cursor cell's colour.
ui::GridControl* make_grid(QWidget* page, const char* name, int x, int y, int w, int h, int rows, int cols,
                           int fixed_rows, int fixed_cols, int row_height, int col_width, Colour back,
                           Colour focus) {
    auto* g = new ui::GridControl(rows, cols, fixed_rows, fixed_cols, page);
    g->setObjectName(QString::fromUtf8(name));
    g->setGeometry(x, y, w, h);
    g->set_default_row_height(row_height);
    g->set_default_column_width(col_width);
    g->set_default_back_colour(back);
    g->set_default_text_colour(palette::black);
    g->set_grid_line_colour(palette::silver);
    g->set_focus_colour(focus);
    g->set_border(false);
    return g;
}

// The filter boxes have no caption and only the 12 x 12 pixels the layout
// gives them, less than the style's own indicator: drawn at its size, that
// indicator was cut off at the box's edges and an unticked box all but
// vanished. Sized to the box, it keeps the style's look and shows whole.
void fit_indicator_to_box(QCheckBox* box) {
    // Reads the box's current size, so it must run after make() has given the box its geometry;
    // for the 12 x 12 boxes this yields an indicator of 12px by 12px.
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %2px; }")
                           .arg(box->width())
                           .arg(box->height()));
}

// Hands the filter controls back to the constructor, which keeps them as members instead of
// looking them up by name.
struct FilterFrame {
    QCheckBox* stars;
    QCheckBox* activity;
    QComboBox* activities;
};

// The combo box is not editable and is filled only from kActivities, with the first entry
// selected. Its current text is therefore always one of those keywords and never empty when the
// activity filter reads it.
FilterFrame build_filter_frame(QWidget* page) {
    auto* frame = make<QGroupBox>(page, "分组框6", 8, page_y(32), 96, 368);
    make<QLabel>(frame, "标签6", 7, 8, 80, 24)->setText(QStringLiteral("吉日筛选"));
    make<QLabel>(frame, "标签12", 8, 38, 52, 16)->setText(QStringLiteral("九星吉日"));
    auto* star_box = make<QCheckBox>(frame, "选择框10", 67, 40, 12, 12);
    auto* activities = make<QComboBox>(frame, "组合框1", 8, 69, 56, 20);
    activities->setEditable(false);
    for (const char* a : kActivities) activities->addItem(QString::fromUtf8(a));
    activities->setCurrentIndex(0);
    auto* activity_box = make<QCheckBox>(frame, "选择框11", 66, 72, 12, 12);
    for (QCheckBox* b : {star_box, activity_box}) fit_indicator_to_box(b);
    return {star_box, activity_box, activities};
}

// The four almanac labels, in the order build_almanac_frame returns them.
struct AlmanacFrame {
    QLabel* good_gods;
    QLabel* suitable;
    QLabel* unsuitable;
    QLabel* evil_gods;
};

// The two lucky labels get a red background and the two unlucky ones a black one; all four wrap
// and start at kAlmanacCaptionPixels, which show_caption may later lower.
AlmanacFrame build_almanac_frame(QWidget* page) {
    auto* frame = make<QGroupBox>(page, "分组框3", 426, page_y(398), 360, 216);
    const Colour good = palette::red, bad = palette::black;
    return {coloured_label(frame, "标签8", "值日吉星", 10, 11, 340, 48, good, kAlmanacCaptionPixels, true),
            coloured_label(frame, "标签10", "今日宜", 10, 61, 340, 48, good, kAlmanacCaptionPixels, true),
            coloured_label(frame, "标签11", "今日忌", 10, 112, 340, 48, bad, kAlmanacCaptionPixels, true),
            coloured_label(frame, "标签9", "值日凶煞", 10, 163, 340, 48, bad, kAlmanacCaptionPixels, true)};
}

}  // namespace

// Sends one message per day that days_without_activities reports, with the month and day numbers
// joined by 和, under the default caption.
void report_days_without_activities(const DayAlmanac& table, const MessageSink& notify) {
    for (const IncompleteDay& d : days_without_activities(table))
        notify({to_text(d.month.number()) + "和" + to_text(d.day.number()), kDefaultCaption});
}

// Every signal handler of the page passes through here, so a fault is reported through notify_
// under the page's own caption.
template <class F>
void AlmanacPage::guarded(F f) {
    ui::guarded(notify_, "择日页面出错", f);
}

// An empty clock falls back to now(), so show_day_view always has a time of day. table_ keeps only
// a reference.
AlmanacPage::AlmanacPage(QWidget* page, Clock clock, const DayAlmanac& table, MessageSink notify)
    : QObject(page),
      clock_(clock ? std::move(clock) : Clock([] { return now(); })),
      notify_(std::move(notify)),
      table_(table) {
    date_box_ = new ui::LunarDateBox(page);
    date_box_->setObjectName(QStringLiteral("农历日期框1"));
    date_box_->setGeometry(112, page_y(40), 212, 24);
    // A date change from any source (the box itself, show_date, the month buttons or a grid click)
    // ends in one refresh().
    connect(date_box_, &ui::LunarDateBox::date_changed, this, [this] { guarded([this] { refresh(); }); });

    auto* prev = make<QPushButton>(page, "按钮3", 328, page_y(40), 45, 24);
    prev->setText(QStringLiteral("< 上月"));
    auto* next = make<QPushButton>(page, "按钮7", 376, page_y(40), 45, 24);
    next->setText(QStringLiteral("下月 >"));
    connect(prev, &QPushButton::clicked, this, [this] { guarded([this] { previous_month(); }); });
    connect(next, &QPushButton::clicked, this, [this] { guarded([this] { next_month(); }); });

    // 7 x 7 cells: weekday heads in the one fixed row, then up to six week rows. Navy is the
    // cursor colour that update_month_grid_highlight returns to.
    month_grid_ =
        make_grid(page, "高级表格2", 112, page_y(73), 311, 159, 7, 7, 1, 0, 22, 44, palette::white, palette::navy);
    month_grid_->set_mouse_up_handler([this](int x, int y, int keys) {
        // The inner lambda captures by reference; this is sound only because it runs before the
        // handler returns.
        guarded([&] { on_month_grid_mouse_up(x, y, keys); });
        return true;
    });
    connect(month_grid_, &ui::GridControl::clicked, this, [this] { guarded([this] { select_month_grid_day(); }); });

    // 6 data rows under the four pillar heads, with the row heads in fixed column 0.
    pillars_ =
        make_grid(page, "高级表格", 113, page_y(231), 311, 174, 7, 5, 1, 1, 24, 61, kPillarBack, palette::violet);
    // One row per two-hour period under a head row; column 0 holds the period ranges.
    hours_ =
        make_grid(page, "高级表格1", 426, page_y(73), 363, 336, 13, 6, 1, 1, 25, 60, palette::white, palette::black);

    officer_ = coloured_label(page, "标签7", "十二建星", 428, page_y(41), 180, 24, palette::red, 16, false);
    const AlmanacFrame frame = build_almanac_frame(page);
    good_gods_ = frame.good_gods;
    suitable_ = frame.suitable;
    unsuitable_ = frame.unsuitable;
    evil_gods_ = frame.evil_gods;
    const FilterFrame filters = build_filter_frame(page);
    star_filter_ = filters.stars;
    activity_filter_ = filters.activity;
    activities_ = filters.activities;
    connect(star_filter_, &QCheckBox::clicked, this, [this] { guarded([this] { on_star_filter_clicked(); }); });
    connect(activity_filter_, &QCheckBox::clicked, this, [this] { guarded([this] { on_activity_filter_clicked(); }); });
    connect(activities_, &QComboBox::activated, this, [this] { guarded([this] { on_activity_selected(); }); });

    note_ = make<ui::RichTextBox>(page, "超级编辑框14", 113, page_y(405), 307, 208);
    note_->setReadOnly(true);
    note_->setPlainText(QString::fromUtf8(kNoteText));
}

void AlmanacPage::show_date(DateTime date) { date_box_->set_date(date); }

// setup() already shows the day view; refresh() repeats it and adds the filters, because setup()
// alone never applies them.
void AlmanacPage::enter() {
    setup();
    refresh();
}

void AlmanacPage::setup() {
    build_month_grid(date_box_->date());

    pillars_->set_alignment(kAllCells, ui::GridControl::align_centre);
    // Widens column 0 for the row heads.
    pillars_->set_column_width(0, 64);
    const char* column_heads[4] = {"年", "月", "日", "时"};
    for (int c = 1; c <= 4; ++c) pillars_->set_cell(0, c, column_heads[c - 1]);
    const char* row_heads[6] = {"公历", "农历", "干支", "五行", "九星", "星宿"};
    for (int r = 1; r <= 6; ++r) pillars_->set_cell(r, 0, row_heads[r - 1]);

    hours_->set_word_wrap(kAllCells, true);
    hours_->set_alignment(kAllCells, ui::GridControl::align_centre);
    // Bands in the pillar table's background.
    for (int r = 2; r <= 12; r += 2) hours_->set_back_colour({r, 0, r, 5}, kPillarBack);
    // Odd rows are set back to white, so the rows alternate white and pale yellow starting with
    // white at the first period.
    for (int r = 1; r <= 11; r += 2) hours_->set_back_colour({r, 0, r, 5}, palette::white);
    hours_->set_margin(kAllCells, 9);
    for (int c = 0; c < 6; ++c) hours_->set_cell(0, c, kHourTableHeads[static_cast<std::size_t>(c)]);
    for (int r = 1; r <= 12; ++r) hours_->set_cell(r, 0, kHourRanges[static_cast<std::size_t>(r - 1)]);

    show_day_view();
}

void AlmanacPage::show_day_view() {
    // The date comes from the date box, the time of day from the clock. For example, a box showing
    // the 5th of a month with the clock at 14:30:00 gives the input of the 5th at 14:30:00.
    const DateParts date = split(date_box_->date());
    const DateParts clock = split(clock_());
    DayViewInput in;
    in.year = date.year;
    in.month = date.month;
    in.day = date.day;
    in.hour = clock.hour;
    in.minute = clock.minute;
    in.second = clock.second;
    in.lunar = date_box_->lunar();
    in.lunar_month_name = date_box_->month_name();
    in.lunar_day_name = date_box_->day_name();
    const DayView v = compute_day_view(in, table_);

    pillars_->set_font_name(kAllCells, "宋体");
    pillars_->set_font_size(kAllCells, 15);
    pillars_->set_font_style(kAllCells, 0);
    // Rows 1..6 follow the row heads set in setup(), so row 5 is 九星 and row 6 is 星宿. These are the
    // two rows recoloured below.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c)
            pillars_->set_cell(r, c, v.pillar_cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
    for (int c = 1; c <= 4; ++c) {
        pillars_->set_text_colour({5, c}, v.star_colours[static_cast<std::size_t>(c - 1)]);
        pillars_->set_text_colour({6, c}, v.mansion_colours[static_cast<std::size_t>(c - 1)]);
    }

    CharFormat note_format;
    note_format.font = "宋体";
    note_format.size_pt = 13;
    note_->set_default_format(note_format);

    hours_->set_font_name(kAllCells, "宋体");
    hours_->set_font_size(kAllCells, 14);
    hours_->set_font_style(kAllCells, 0);
    officer_->setText(ui::qs(v.officer_caption));
    // Columns 3, 4 and 5 of each period row carry per-period colours from the day view.
    for (int i = 1; i <= 12; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        for (int c = 1; c <= 5; ++c) hours_->set_cell(i, c, v.hour_cells[k][static_cast<std::size_t>(c - 1)]);
        hours_->set_text_colour({i, 3}, v.hour_star_colours[k]);
        hours_->set_text_colour({i, 4}, v.hour_mansion_colours[k]);
        hours_->set_text_colour({i, 5}, v.hour_spirit_colours[k]);
    }
    // Kept for the hour_stars() accessor.
    hour_stars_ = v.stars.hour_stars;

    show_caption(good_gods_, v.good_gods_caption);
    show_caption(evil_gods_, v.evil_gods_caption);
    show_caption(suitable_, v.suitable_caption);
    show_caption(unsuitable_, v.unsuitable_caption);
}

void AlmanacPage::show_caption(QLabel* l, const std::string& text) {
    l->setText(ui::qs(text));
    // The design size stays while the text fits its box; a longer list of
    // gods or activities steps down a pixel at a time until every line of it
    // shows.
    QFont f = l->font();
    // From 14 down to 11 pixels, at most four tries. heightForWidth gives the height the wrapped
    // text needs at the label's fixed width.
    for (int px = kAlmanacCaptionPixels; px >= kSmallestCaptionPixels; --px) {
        f.setPixelSize(px);
        l->setFont(f);
        if (l->heightForWidth(l->width()) <= l->height()) break;
    }
}

void AlmanacPage::build_month_grid(DateTime date) {
    // Clearing the cells and resetting grid_dates_ to all-empty means that cells outside the month
    // show nothing and map to no date.
    month_grid_->clear(kMonthDays);
    grid_dates_ = {};
    for (int c = 0; c < 7; ++c) month_grid_->set_cell(0, c, kWeekdayHeads[static_cast<std::size_t>(c)]);
    month_grid_->set_font_size(kMonthDays, 13);
    month_grid_->set_font_name(kMonthDays, "宋体");
    month_grid_->set_font_style(kMonthDays, 0);
    const DateParts p = split(date);
    // The cursor is put on the cell whose day matches the chosen date's day.
    for (const MonthGridDay& d : month_grid_days(p.year, p.month)) {
        month_grid_->set_cell(d.row, d.col, d.day);
        grid_dates_[static_cast<std::size_t>(d.row - 1)][static_cast<std::size_t>(d.col)] = d.date;
        if (d.day == p.day) month_grid_->set_cursor(d.row, d.col);
    }
}

std::optional<DateTime> AlmanacPage::grid_date(int row, int col) const {
    // Row 0 (the heads) and any out-of-range cell have no date.
    if (row < 1 || row > 6 || col < 0 || col > 6) return std::nullopt;
    return grid_dates_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)];
}

void AlmanacPage::refresh() {
    // Clears the previous filters' yellow backgrounds and red text. The rebuild below resets font
    // size and style, so the bold 15-pixel marks go too.
    month_grid_->set_back_colour(kMonthDays, palette::white);
    month_grid_->set_text_colour(kMonthDays, palette::black);
    show_day_view();
    build_month_grid(date_box_->date());
    // An unchecked filter leaves its list empty, so the accessors and the cursor colour reflect
    // only the filters checked now.
    lucky_days_.clear();
    activity_days_.clear();
    if (star_filter_->isChecked() || activity_filter_->isChecked()) apply_day_filters();
    // Every day is black again unless a filter just marked it: the cursor's
    // colour follows what it now stands on.
    update_month_grid_highlight();
}

// The date box's date_changed signal then drives the refresh.
void AlmanacPage::previous_month() { date_box_->set_date(add_to_date(date_box_->date(), DateUnit::month, -1)); }

void AlmanacPage::next_month() { date_box_->set_date(add_to_date(date_box_->date(), DateUnit::month, 1)); }

// The position and keys are not used; the cursor cell alone decides the day.
void AlmanacPage::on_month_grid_mouse_up(int, int, int) {
    select_month_grid_day();
    update_month_grid_highlight();
}

void AlmanacPage::select_month_grid_day() {
    const int row = month_grid_->cursor_row();
    const int col = month_grid_->cursor_column();
    const std::optional<DateTime> date = grid_date(row, col);
    // A click on an empty cell or the head row changes nothing.
    if (!date) return;
    const DateParts d = split(*date);
    // Only a day the box takes clears the highlights; a refused one (before
    // the calendar's first day) leaves the month as it was.
    if (date_box_->set_date(d.year, d.month, d.day)) month_grid_->set_back_colour(kMonthDays, palette::white);
}

bool AlmanacPage::cursor_on_activity_day() const {
    const std::optional<DateTime> date = grid_date(month_grid_->cursor_row(), month_grid_->cursor_column());
    if (!date) return false;
    // Only the day of the month is compared, because activity_days_ and the grid both hold the
    // displayed month.
    const int day = split(*date).day;
    return std::find(activity_days_.begin(), activity_days_.end(), day) != activity_days_.end();
}

void AlmanacPage::update_month_grid_highlight() {
    // The cursor turns red on a day the activity filter marked, and navy otherwise.
    month_grid_->set_focus_colour(cursor_on_activity_day() ? palette::red : palette::navy);
}

void AlmanacPage::apply_day_filters() {
    const DateParts p = split(date_box_->date());
    const DateTime first = join(p.year, p.month, 1);
    const int n = days_in_month(p.year, p.month);
    // Indexing days[day - 1] below relies on month_grid_days listing one entry per day in order
    // from day 1; for example, day 15 reads days[14].
    const std::vector<MonthGridDay> days = month_grid_days(p.year, p.month);

    if (star_filter_->isChecked()) {
        lucky_days_ = lucky_star_days(compute_month_day_stars(first, n));
        for (int day : lucky_days_) {
            const MonthGridDay& d = days[static_cast<std::size_t>(day - 1)];
            // Lucky-star days get a yellow background.
            month_grid_->set_back_colour({d.row, d.col}, palette::yellow);
        }
    }
    if (activity_filter_->isChecked()) {
        // The keyword is the combo box's current text, converted to a std::string.
        activity_days_ = qv::activity_days(p.year, p.month, ui::ss(activities_->currentText()), table_);
        for (int day : activity_days_) {
            const MonthGridDay& d = days[static_cast<std::size_t>(day - 1)];
            // Suitable days are shown bold and underlined, at 15 pixels in red.
            month_grid_->set_font_style({d.row, d.col}, ui::GridControl::bold | ui::GridControl::underline);
            month_grid_->set_font_size({d.row, d.col}, 15);
            month_grid_->set_text_colour({d.row, d.col}, palette::red);
        }
    }
}

// Each filter change rebuilds the whole grid from the current boxes instead of adding or removing
// marks one by one.
void AlmanacPage::on_star_filter_clicked() { refresh(); }

void AlmanacPage::on_activity_filter_clicked() { refresh(); }

void AlmanacPage::on_activity_selected() { refresh(); }

}  // namespace qv
