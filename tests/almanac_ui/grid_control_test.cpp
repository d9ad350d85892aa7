/*
 * Drives GridControl directly: clipping of ranges in formatting calls, per-cell text and formats
 * with fallback to the grid defaults, refused values, cursor moves and their signals, and the
 * order of mouse-up handler, cursor_changed and clicked on a release. It also covers scrolling the
 * cursor into view and the colour of the painted cursor frame. send synthesises mouse input and
 * delivers it to the viewport, the route real clicks take. The fixture builds a 7 x 5 grid with
 * one fixed row and column and sets the defaults the fallback tests read back.
 */
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/grid_control.h"

namespace qv::ui {
namespace {

// A grid of 7 rows x 5 columns with one fixed row and column, as the pillar table.
class GridTest : public ::testing::Test {
protected:
    // Arguments are rows, columns, fixed rows and fixed columns; 7 rows of 24 px (168) and 5
    // columns of 61 px (305) fit inside 400 x 300, so every cell_rect centre is on screen.
    GridTest() : grid(7, 5, 1, 1) {
        grid.resize(400, 300);
        grid.set_default_row_height(24);
        grid.set_default_column_width(61);
        grid.set_default_back_colour(palette::pale_yellow);
        grid.set_default_text_colour(palette::black);
    }
    // Counts the cells of the whole grid for which pred holds.
    int count_cells(const std::function<bool(int, int)>& pred) {
        int n = 0;
        for (int r = 0; r < grid.row_count(); ++r)
            for (int c = 0; c < grid.column_count(); ++c) n += pred(r, c) ? 1 : 0;
        return n;
    }
    GridControl grid;
};

TEST_F(GridTest, RangesClipTheirEndsAndIgnoreBadStarts) {
    struct Case { const char* name; CellRange range; int changed; };
    // A CellRange gives start row, start column, end row and end column, ends inclusive; omitted
    // ends take the start, and ends past the grid clip to row 6 and column 4, so rows 1..6 over
    // columns 0..6 colour 6 x 5 = 30 cells, while a start outside the grid or an end before the
    // start colours nothing.
    const Case cases[] = {
        {"rows 0..7, columns 0..5 cover the whole 7 x 5 grid", {0, 0, 7, 5}, 35},
        {"start at row 7 lies outside", {7, 0, 7, 4}, 0},
        {"omitted ends: one cell", {2, 3}, 1},
        {"omitted column end: one column of rows 1..6", {1, 2, 6}, 6},
        {"end before start", {3, 3, 2, 4}, 0},
        {"negative start", {-1, 0, 3, 3}, 0},
        {"rows 1..6 of columns 0..6 clip to four columns", {1, 0, 6, 6}, 30},
    };
    for (const auto& c : cases) {
        // A fresh grid per case keeps one case's colour from being counted in the next.
        GridControl g(7, 5, 1, 1);
        g.set_back_colour(c.range, palette::yellow);
        int changed = 0;
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 5; ++col) changed += g.back_colour(r, col) == palette::yellow ? 1 : 0;
        EXPECT_EQ(changed, c.changed) << c.name;
    }
}

TEST_F(GridTest, CellTextsAndClear) {
    grid.set_cell(1, 1, "甲辰");
    // An integer is stored as its decimal text.
    grid.set_cell(2, 2, 2024);
    // Writes outside the grid are dropped, and reading there returns an empty string.
    grid.set_cell(9, 9, "outside");
    grid.set_font_size({1, 1}, 15);
    grid.set_text_colour({1, 1}, palette::red);
    EXPECT_EQ(grid.cell(1, 1), "甲辰");
    EXPECT_EQ(grid.cell(2, 2), "2024");
    EXPECT_EQ(grid.cell(9, 9), "");
    EXPECT_EQ(grid.cell(3, 3), "");
    // clear empties the text of the range only.
    grid.clear({1, 1, 6, 4});
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_EQ(grid.cell(2, 2), "");
    // Fonts and colours survive a clear.
    EXPECT_EQ(grid.font_size(1, 1), 15);
    EXPECT_EQ(grid.text_colour(1, 1), palette::red);
}

TEST_F(GridTest, ColoursFallBackToTheGridDefaults) {
    EXPECT_EQ(grid.text_colour(3, 3), palette::black);
    EXPECT_EQ(grid.back_colour(1, 1), palette::pale_yellow);
    // Outside the grid the colour getters return std::nullopt instead of a default.
    EXPECT_EQ(grid.text_colour(-1, -1), std::nullopt);
    EXPECT_EQ(grid.back_colour(7, 0), std::nullopt);
    grid.set_back_colour({2, 0, 2, 4}, palette::white);
    EXPECT_EQ(grid.back_colour(2, 4), palette::white);
    // The range covered only row 2, so row 3 still falls back to the pale yellow default.
    EXPECT_EQ(grid.back_colour(3, 4), palette::pale_yellow);
}

TEST_F(GridTest, FormatsKeepEachOther) {
    grid.set_word_wrap({0, 0, 6, 4}, true);
    // Wrap and alignment are separate settings; setting one over a range leaves the other as it
    // was.
    grid.set_alignment({0, 0, 6, 4}, GridControl::align_centre);
    EXPECT_TRUE(grid.word_wrap(3, 3));  // alignment leaves the wrap on
    EXPECT_EQ(grid.alignment(3, 3), GridControl::align_centre);
    grid.set_word_wrap({3, 3}, false);
    EXPECT_EQ(grid.alignment(3, 3), GridControl::align_centre);  // and the wrap the alignment
    // Value 7 does not keep the earlier centre alignment: the cell reads back as align_left.
    grid.set_alignment({1, 1}, 7);
    EXPECT_EQ(grid.alignment(1, 1), GridControl::align_left);
}

TEST_F(GridTest, RejectedValuesChangeNothing) {
    // Style 5 is accepted; 16 and -1 are refused and leave 5 in place.
    grid.set_font_style({1, 1}, 5);
    grid.set_font_style({1, 1}, 16);
    grid.set_font_style({1, 1}, -1);
    EXPECT_EQ(grid.font_style(1, 1), 5);
    grid.set_margin({1, 1}, 9);
    grid.set_margin({1, 1}, -2);
    EXPECT_EQ(grid.margin(1, 1), 9);
    grid.set_column_width(0, 64);
    // A 5-column grid has no column 5, so this width is ignored and column 4 keeps the default 61.
    grid.set_column_width(5, 99);
    EXPECT_EQ(grid.column_width(0), 64);
    EXPECT_EQ(grid.column_width(4), 61);
}

TEST_F(GridTest, SetCursorRaisesChangeOnlyWhenTheCellChanges) {
    int changes = 0;
    QObject::connect(&grid, &GridControl::cursor_changed, [&] { ++changes; });
    // No cell is current until set_cursor is called, and the row reads -1.
    EXPECT_EQ(grid.cursor_row(), -1);
    grid.set_cursor(2, 3);
    grid.set_cursor(2, 3);
    grid.set_cursor(7, 3);  // outside: nothing
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid.cursor_row(), 2);
    EXPECT_EQ(grid.cursor_column(), 3);
}

// Mouse events go to the viewport, as a user's would.
void send(GridControl& g, QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // On release the left button is already up, so no buttons are held; the global point is mapped
    // from the viewport to agree with the local one. sendEvent delivers synchronously, so the
    // event's effects are visible when the call returns.
    QMouseEvent e(type, QPointF(at), g.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mods);
    QApplication::sendEvent(g.viewport(), &e);
}

TEST_F(GridTest, ReleaseRaisesMouseUpThenCursorChangedThenClick) {
    std::vector<std::string> order;
    int keys_seen = -1;
    grid.set_mouse_up_handler([&](int, int, int keys) {
        order.push_back("up");
        keys_seen = keys;
        return true;
    });
    QObject::connect(&grid, &GridControl::cursor_changed, [&] { order.push_back("cursor"); });
    QObject::connect(&grid, &GridControl::clicked, [&](int, int) { order.push_back("click"); });
    // The centre of row 3, column 2, so the press lands inside that body cell.
    QPoint cell = grid.cell_rect(3, 2).center();
    send(grid, QEvent::MouseButtonPress, cell);
    EXPECT_TRUE(order.empty());  // the press moves the cursor silently
    send(grid, QEvent::MouseButtonRelease, cell, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(order, (std::vector<std::string>{"up", "cursor", "click"}));
    // Control plus Shift arrive at the handler as 3.
    EXPECT_EQ(keys_seen, 3);
    EXPECT_EQ(grid.cursor_row(), 3);
    EXPECT_EQ(grid.cursor_column(), 2);

    order.clear();  // same cell again: no cursor change
    send(grid, QEvent::MouseButtonPress, cell);
    send(grid, QEvent::MouseButtonRelease, cell);
    EXPECT_EQ(order, (std::vector<std::string>{"up", "click"}));
}

TEST_F(GridTest, SwallowedReleaseAndDoubleClick) {
    std::vector<std::string> order;
    bool pass = false;
    // The handler's return value decides whether clicked follows; false swallows it.
    grid.set_mouse_up_handler([&](int, int, int) { order.push_back("up"); return pass; });
    QObject::connect(&grid, &GridControl::clicked, [&](int, int) { order.push_back("click"); });
    QPoint cell = grid.cell_rect(2, 2).center();
    send(grid, QEvent::MouseButtonPress, cell);
    send(grid, QEvent::MouseButtonRelease, cell);
    EXPECT_EQ(order, (std::vector<std::string>{"up"}));

    pass = true;
    order.clear();
    send(grid, QEvent::MouseButtonPress, cell);
    send(grid, QEvent::MouseButtonRelease, cell);
    // The double click and its release raise "up" but no click, even though the handler now
    // passes.
    send(grid, QEvent::MouseButtonDblClick, cell);
    send(grid, QEvent::MouseButtonRelease, cell);
    EXPECT_EQ(order, (std::vector<std::string>{"up", "click", "up"}));
}

TEST_F(GridTest, PressOnFixedCellsMovesIntoTheBody) {
    struct Case { const char* name; int row, col, cursor_row, cursor_col; };
    // A press on the head row moves to row 1 in the same column, on the head column to column 1 in
    // the same row, and on the corner to (1, 1).
    const Case cases[] = {
        {"column head", 0, 3, 1, 3},
        {"row head", 4, 0, 4, 1},
        {"corner", 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        QPoint p = grid.cell_rect(c.row, c.col).center();
        send(grid, QEvent::MouseButtonPress, p);
        send(grid, QEvent::MouseButtonRelease, p);
        EXPECT_EQ(grid.cursor_row(), c.cursor_row) << c.name;
        EXPECT_EQ(grid.cursor_column(), c.cursor_col) << c.name;
    }
}

TEST(GridScroll, CursorIsScrolledIntoView) {
    // One fixed head row and no fixed column; 40 rows of 20 px cannot fit in a 120 px-high
    // control, so row 35 starts out of view.
    GridControl g(40, 3, 1, 0);
    g.resize(200, 120);
    g.set_default_row_height(20);
    g.set_cursor(35, 1);
    QRect r = g.cell_rect(35, 1);
    // After scrolling, the cell must lie between the 20 px head row and the viewport's bottom
    // edge.
    EXPECT_GE(r.top(), 20);  // below the fixed head row
    EXPECT_LE(r.bottom(), g.viewport()->height());
    g.set_cursor(1, 0);
    // Going back to row 1 scrolls to the top, so the first body row sits right under the head.
    EXPECT_EQ(g.cell_rect(1, 0).top(), 20);
}

TEST(GridPaint, CursorCellIsFramedInTheFocusColour) {
    GridControl g(7, 7, 1, 0);
    g.set_border(false);
    g.resize(311, 159);
    g.set_cell(1, 1, "12");
    g.set_font_style({1, 1}, 5);
    g.set_word_wrap({1, 1}, true);
    g.set_cursor(1, 1);
    g.set_focus_colour(palette::red);
    QImage img(g.size(), QImage::Format_ARGB32);
    // Filling black first makes any pixel the grid leaves unpainted fail the colour check.
    img.fill(Qt::black);
    g.render(&img);
    // One pixel inside the cursor cell's top-left corner lies on the focus frame.
    QPoint corner = g.cell_rect(1, 1).topLeft() + QPoint(1, 1);
    EXPECT_EQ(img.pixelColor(corner), QColor(255, 0, 0));
    g.set_focus_colour(palette::navy);
    // Rendering again after the change shows the frame takes the current focus colour.
    g.render(&img);
    EXPECT_EQ(img.pixelColor(corner), QColor(0, 0, 128));
}

}  // namespace
}  // namespace qv::ui
