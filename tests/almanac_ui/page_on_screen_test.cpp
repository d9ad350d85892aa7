// What the almanac page shows a user: every text of the day table whole in
// its label, the month grid's cursor day still showing the colours the
// filters gave it, and the two filter boxes drawn whole in their small place.
#include "page_support.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <map>
#include <set>
#include <string>

#include "almanac/core/almanac_tables.h"

namespace qv::test {
namespace {

// How a word-wrapped label lays a text out in its box: the lines it needs,
// their height, the widest of them, and whether every character found a line.
struct LaidOut {
    int lines = 0;
    double height = 0;
    double widest = 0;
    bool whole = false;
};

LaidOut lay_out(const QFont& font, const QString& text, double width) {
    LaidOut out;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int end = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, out.height));
        out.height += line.height();
        out.widest = std::max(out.widest, line.naturalTextWidth());
        end = line.textStart() + line.textLength();
        ++out.lines;
    }
    layout.endLayout();
    out.whole = end == text.size();
    return out;
}

using AlmanacScreen = AlmanacPage;

// All 720 cells of the day table, in each of the four labels with its
// prefix: the laid-out text fits the label's box, in a size still easy to
// read, and a text that fits at the design size keeps it.
TEST_F(AlmanacScreen, EveryTextOfTheDayTableShowsWholeInItsLabel) {
    struct Label {
        const char* name;
        const char* prefix;
        AlmanacColumn column;
    };
    const Label labels[] = {{"标签8", "值日吉星：", AlmanacColumn::good_gods},
                            {"标签10", "今日宜：", AlmanacColumn::suitable},
                            {"标签11", "今日忌：", AlmanacColumn::unsuitable},
                            {"标签9", "值日凶煞：", AlmanacColumn::evil_gods}};
    std::map<int, int> sizes;  // pixel size -> texts shown in it
    for (const Label& l : labels) {
        auto* label = ui::control<QLabel>(l.name);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 60; ++d) {
                const std::string text = l.prefix + day_almanac_cell(m, d, l.column);
                qv::AlmanacPage::show_caption(label, text);
                ASSERT_EQ(ui::text_of(l.name), text);
                const QRect box = label->contentsRect();
                const LaidOut shown = lay_out(label->font(), label->text(), box.width());
                const std::string where = std::string(l.name) + " month " + std::to_string(m) + " day " + std::to_string(d);
                EXPECT_TRUE(shown.whole) << where;
                EXPECT_LE(shown.widest, box.width()) << where;
                EXPECT_LE(shown.height, box.height()) << where << ": " << shown.lines << " lines";
                const int px = QFontInfo(label->font()).pixelSize();
                EXPECT_GE(px, 11) << where;
                ++sizes[px];
                QFont design = label->font();
                design.setPixelSize(14);
                if (lay_out(design, label->text(), box.width()).height <= box.height()) {
                    EXPECT_EQ(px, 14) << where;
                }
            }
    }
    // Most texts keep the design size; the long ones exist and are smaller.
    EXPECT_GT(sizes[14], 4 * 720 * 9 / 10);
    EXPECT_LT(sizes[14], 4 * 720);
}

// The day that showed "…破土、安" with "葬、启攒" hidden below it.
TEST_F(AlmanacScreen, TheLongestListsOfTheDayShowToTheirEnd) {
    clock = join(2027, 12, 2, 12, 0, 0);
    enter_page();
    choose(2027, 12, 2);
    auto* label = ui::control<QLabel>("标签10");
    const QString text = label->text();
    EXPECT_TRUE(text.contains(QStringLiteral("破土、安葬、启攒"))) << ui::ss(text);
    const LaidOut shown = lay_out(label->font(), text, label->contentsRect().width());
    EXPECT_TRUE(shown.whole);
    EXPECT_LE(shown.height, label->contentsRect().height()) << shown.lines << " lines";
    EXPECT_LT(QFontInfo(label->font()).pixelSize(), 14);
}

// The cursor day drawn by the grid: its own background (yellow for a lucky
// day) and text colour (red for an activity hit) stay in view, inside a
// frame in the focus colour.
TEST_F(AlmanacScreen, TheCursorDayKeepsItsColours) {
    constexpr QRgb kYellow = qRgb(255, 255, 0), kWhite = qRgb(255, 255, 255), kRed = qRgb(255, 0, 0),
                   kNavy = qRgb(0, 0, 128);
    enter_page();
    choose(2025, 3, 1);
    tick("选择框10");
    auto cell_of = [this](int day) {
        auto dates = [this](int r, int c) { return grid_date(r, c); };
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 7; ++c)
                if (dates(r, c) && day_of(*dates(r, c)) == day) return std::pair{r, c - 1};
        return std::pair{-1, -1};
    };
    // Two lucky days and two plain ones; one of each is an activity hit.
    int lucky[2] = {0, 0}, plain[2] = {0, 0};
    for (int d = 1; d <= 31; ++d) {
        auto [r, c] = cell_of(d);
        int* pair = grid()->back_colour(r, c) == palette::yellow ? lucky : plain;
        if (!pair[0]) pair[0] = d;
        else if (!pair[1]) pair[1] = d;
    }
    ASSERT_TRUE(lucky[1] && plain[1]);
    DayAlmanac& t = planted_table();
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 60; ++d) table_day(t, m, d).suitable = "";
    for (int day : {lucky[1], plain[1]}) {
        const std::optional<FourPillars> p = four_pillars(join(2025, 3, day));
        ASSERT_TRUE(p);
        t.at(p->month.branch(), p->day).suitable = "修造动土";
    }
    choose_activity("动土");
    tick("选择框11");

    struct Case {
        const char* what;
        int day;
        QRgb back, frame, text;
    };
    const Case cases[] = {{"lucky day", lucky[0], kYellow, kNavy, kNavy},
                          {"lucky day that suits the activity", lucky[1], kYellow, kRed, kRed},
                          {"plain day", plain[0], kWhite, kNavy, kNavy},
                          {"plain day that suits the activity", plain[1], kWhite, kRed, kRed}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto [row, col] = cell_of(k.day);
        click_cell(row, col);
        AppWindow::drain_events();
        ASSERT_EQ(grid()->cursor_row(), row);
        ASSERT_EQ(grid()->cursor_column(), col);
        const QImage img = grid()->viewport()->grab().toImage();
        const QRect cell = grid()->cell_rect(row, col);
        // The frame, both pixels of it, on the left and bottom edges.
        for (int inset : {1, 2}) {
            EXPECT_EQ(img.pixel(cell.left() + inset, cell.center().y()), k.frame) << "left, inset " << inset;
            EXPECT_EQ(img.pixel(cell.center().x(), cell.bottom() - inset), k.frame) << "bottom, inset " << inset;
        }
        // Inside the frame: the day's own background around its number, and
        // the number in the colour of the day.
        std::map<QRgb, int> inside;
        for (int y = cell.top() + 3; y <= cell.bottom() - 3; ++y)
            for (int x = cell.left() + 3; x <= cell.right() - 3; ++x) ++inside[img.pixel(x, y)];
        const int area = (cell.width() - 6) * (cell.height() - 6);
        EXPECT_GT(inside[k.back], area / 2) << "background";
        EXPECT_GT(inside[k.text], 5) << "text";
    }
}

// The two filter boxes, where the layout puts them, 12 pixels square.
struct FilterBox {
    const char* name;
    QRect place;  // in the filter frame
};
constexpr FilterBox kFilterBoxes[] = {{"选择框10", {67, 40, 12, 12}}, {"选择框11", {66, 72, 12, 12}}};

// The style's own check box indicator is larger than these boxes, and drawn
// at its size it lost its top, right and bottom edges. Ticked and unticked,
// each box shows its whole indicator in its place: a dark frame on all four
// sides, nothing inside it unticked, a check mark inside it ticked.
TEST_F(AlmanacScreen, TheFilterBoxesShowTheirWholeIndicator) {
    for (const FilterBox& k : kFilterBoxes) {
        SCOPED_TRACE(k.name);
        auto* box = ui::control<QCheckBox>(k.name);
        EXPECT_EQ(box->geometry(), k.place);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        ASSERT_TRUE(box->rect().contains(indicator))
            << "indicator at " << indicator.x() << "," << indicator.y() << " " << indicator.width() << " x "
            << indicator.height() << " in a box of " << box->width() << " x " << box->height();
        ASSERT_GE(indicator.width(), 8);
        ASSERT_GE(indicator.height(), 8);
        // Darker than the frame's background, where a light gradient or an
        // anti-aliased corner is not.
        const int background = qGray(box->palette().color(QPalette::Window).rgb());
        auto dark = [background](QRgb px) { return qGray(px) < background - 32; };

        QImage shown[2];
        for (bool on : {false, true}) {
            SCOPED_TRACE(on ? "ticked" : "unticked");
            ui::set_checked(box, on);
            const QImage img = box->grab().toImage();
            ASSERT_EQ(img.size(), box->size());
            shown[on] = img;
            // Every pixel of each side but the corners.
            struct Side {
                const char* what;
                QPoint from, step;
                int length;
            };
            const QRect& r = indicator;
            const Side sides[] = {{"top", {r.left() + 1, r.top()}, {1, 0}, r.width() - 2},
                                  {"bottom", {r.left() + 1, r.bottom()}, {1, 0}, r.width() - 2},
                                  {"left", {r.left(), r.top() + 1}, {0, 1}, r.height() - 2},
                                  {"right", {r.right(), r.top() + 1}, {0, 1}, r.height() - 2}};
            for (const Side& side : sides) {
                int light = 0;
                for (int i = 0; i < side.length; ++i)
                    if (!dark(img.pixel(side.from + i * side.step))) ++light;
                EXPECT_EQ(light, 0) << side.what << " edge: " << light << " of " << side.length << " pixels not drawn";
            }
            int marked = 0;
            const QRect inside = r.adjusted(1, 1, -1, -1);
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (dark(img.pixel(x, y))) ++marked;
            if (on) {
                EXPECT_GE(marked, 8) << "no check mark";
            } else {
                EXPECT_EQ(marked, 0) << "marks inside an unticked box";
            }
        }
        EXPECT_NE(shown[false], shown[true]);
    }
}

// The smaller indicator leaves no dead pixel: a press and release anywhere
// on a filter box ticks it and the next one unticks it, each a click of the
// user's, the event the page's filters listen to.
TEST_F(AlmanacScreen, AClickAnywhereOnAFilterBoxTicksIt) {
    enter_page();
    for (const FilterBox& k : kFilterBoxes) {
        SCOPED_TRACE(k.name);
        auto* box = ui::control<QCheckBox>(k.name);
        int clicks = 0;
        QObject::connect(box, &QCheckBox::clicked, box, [&clicks] { ++clicks; });
        const QRect r = box->rect();
        const QPoint points[] = {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
        bool on = box->isChecked();
        for (QPoint at : points) {
            for (int twice = 0; twice < 2; ++twice) {
                click_at(box, at);
                AppWindow::drain_events();
                on = !on;
                EXPECT_EQ(box->isChecked(), on) << "click at " << at.x() << "," << at.y();
            }
        }
        EXPECT_EQ(clicks, 2 * std::size(points));
    }
    EXPECT_TRUE(log.messages.empty());
}

}  // namespace
}  // namespace qv::test
