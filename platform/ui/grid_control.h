#pragma once
// A grid of text cells with fixed header rows and columns, per-cell fonts,
// colours, alignment, word wrap and margin, and one cursor (focus) cell.
// Rows and columns count from 0.
//
// A range names its first cell and, optionally, its last one: an omitted end
// equals its start, an end past the last row or column is clipped, and a
// start outside the grid or an end before its start changes nothing.
//
// One release of the left button runs, in this order: the mouse-up handler
// (which may swallow the release by answering false), then cursor_changed when
// the press moved the cursor, then clicked, except on the release that ends a
// double click.
#include <QAbstractScrollArea>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/colour.h"

namespace qv::ui {

struct CellRange {
    CellRange(int r1, int c1) : row1(r1), col1(c1) {}
    CellRange(int r1, int c1, int r2) : row1(r1), col1(c1), row2(r2) {}
    CellRange(int r1, int c1, int r2, int c2) : row1(r1), col1(c1), row2(r2), col2(c2) {}
    int row1 = 0;
    int col1 = 0;
    std::optional<int> row2;
    std::optional<int> col2;
};

class GridControl : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum Style { bold = 1, italic = 2, underline = 4, strike_out = 8 };
    enum Alignment { align_left = 1, align_centre = 2, align_right = 3 };

    GridControl(int rows, int cols, int fixed_rows, int fixed_cols, QWidget* parent = nullptr);

    int row_count() const { return rows_; }
    int column_count() const { return cols_; }
    int fixed_rows() const { return fixed_rows_; }
    int fixed_columns() const { return fixed_cols_; }

    // Design-time properties.
    void set_default_row_height(int h);
    void set_default_column_width(int w);
    void set_default_back_colour(Colour c);
    void set_default_text_colour(Colour c);
    void set_grid_line_colour(Colour c);
    void set_border(bool on);

    // Cell texts.
    void set_cell(int row, int col, const std::string& text);
    void set_cell(int row, int col, int value);
    std::string cell(int row, int col) const;
    void clear(const CellRange& r);

    // Cell formats.
    void set_font_name(const CellRange& r, const std::string& face);
    void set_font_size(const CellRange& r, int pixel_height);
    void set_font_style(const CellRange& r, int style);
    void set_text_colour(const CellRange& r, Colour colour);
    void set_back_colour(const CellRange& r, Colour colour);
    void set_alignment(const CellRange& r, int alignment);
    void set_word_wrap(const CellRange& r, bool on);
    void set_margin(const CellRange& r, int margin);
    void set_column_width(int col, int width);

    // The cell's own colour, else the grid's default; none outside the grid.
    std::optional<Colour> text_colour(int row, int col) const;
    std::optional<Colour> back_colour(int row, int col) const;
    // Read-back of the other formats (empty / 0 outside the grid).
    std::string font_name(int row, int col) const;
    int font_size(int row, int col) const;
    int font_style(int row, int col) const;
    int alignment(int row, int col) const;
    bool word_wrap(int row, int col) const;
    int margin(int row, int col) const;
    int column_width(int col) const;

    // Cursor (focus cell); -1 when there is none.
    void set_cursor(int row, int col);
    int cursor_row() const { return cursor_row_; }
    int cursor_column() const { return cursor_col_; }
    void set_focus_colour(Colour c);
    Colour focus_colour() const { return focus_colour_; }

    // The left-button-released handler; answering false swallows the release.
    void set_mouse_up_handler(std::function<bool(int x, int y, int keys)> h) { mouse_up_ = std::move(h); }

    // The cell under a point of the viewport, false when none.
    bool cell_at(QPoint p, int& row, int& col) const;
    // The rectangle of a cell in viewport coordinates.
    QRect cell_rect(int row, int col) const;

signals:
    void cursor_changed();
    void clicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Cell {
        std::string text;
        std::string font = "宋体";
        int font_size = 12;
        int style = 0;
        std::optional<Colour> text_colour;
        std::optional<Colour> back_colour;
        int alignment = align_left;
        bool word_wrap = false;
        int margin = 2;
    };
    bool inside(int row, int col) const;
    // Visits each cell of a clipped range; false when the range is empty.
    template <class F>
    void for_range(const CellRange& r, F f);
    Cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    const Cell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    int column_left(int col) const;  // content coordinates
    int row_top(int row) const;
    void update_scroll_bars();
    void press_at(QPoint p);
    void scroll_into_view(int row, int col);

    int rows_, cols_, fixed_rows_, fixed_cols_;
    std::vector<Cell> cells_;
    std::vector<int> col_widths_;
    int row_height_ = 20;
    Colour default_back_ = palette::white;
    Colour default_text_ = palette::black;
    Colour line_colour_ = palette::silver;
    Colour fixed_back_ = palette::light_grey;
    Colour focus_colour_ = palette::black;
    int cursor_row_ = -1;
    int cursor_col_ = -1;
    bool moved_by_press_ = false;
    bool double_click_ = false;
    bool pressed_ = false;
    std::function<bool(int, int, int)> mouse_up_;
};

}  // namespace qv::ui
