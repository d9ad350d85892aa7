#pragma once
// A list view with columns: rows are top-level items, never editable.
#include <QTreeWidget>
#include <optional>
#include <string>
#include <vector>

namespace qv::ui {

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    void set_columns(const std::vector<std::pair<std::string, int>>& titles_and_widths);
    // Widens a column (never narrows it) until its title and each sample
    // text show whole in the list's fonts.
    void fit_column(int column, const std::vector<std::string>& samples);
    void delete_all();
    int insert_item(const std::string& text);  // at the end; the 0-based row
    // A row as a whole: its column texts from the first, and its key.
    struct Row {
        std::vector<std::string> texts;
        qlonglong key = 0;
    };
    // Every row replaced by these, in one batch: the view takes the new rows
    // at once instead of row by row.
    void set_rows(const std::vector<Row>& rows);
    void set_item_text(int row, int column, const std::string& text);
    std::string item_text(int row, int column) const;
    std::optional<int> selected_row() const;  // none when no row is selected
    int row_count() const;
    // Data kept with a row that the user never sees (a record's identity).
    qlonglong row_key(int row) const;

signals:
    void activated();     // double click or Enter
    void right_clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace qv::ui
