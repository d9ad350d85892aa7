#pragma once
// The Zi Wei page: its chart area, its birth panel and the chart it shows.
// The page holds its controls and its model; nothing of it is looked up by
// name. It is set up in order: construct it on the page widget, build the
// chart area into the chart group, then take the birth panel the layout
// built. Messages go to the sink it was given.
#include <QObject>
#include <array>
#include <optional>
#include <string>

#include "platform/core/birth_texts.h"
#include "platform/core/message.h"
#include "platform/core/sexagenary.h"
#include "platform/ui/guard.h"
#include "ziwei/core/chart.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qv {
class BirthPanel;
namespace ui {
class DrawingBoard;
class RichTextBox;
class TransparentLabel;
}  // namespace ui

// The boxes are numbered as the layout numbers them: 1 the centre, 2..13 the
// palaces of 子..亥.
constexpr Branch branch_at(int position) { return Branch::from_index(position - 2); }

// The Zi Wei page's own controls in its birth panel (分组框1).
struct ZiweiPanelExtras {
    QLineEdit* flow_entry = nullptr;   // 编辑框1
    QPushButton* flow_prev = nullptr;  // 按钮4
    QPushButton* flow_next = nullptr;  // 按钮5
    // 单选框3..6: full, common, simple, minimal.
    std::array<QRadioButton*, 4> detail{};
};

class ZiweiPage : public QObject {
    Q_OBJECT
public:
    // `page` is the tab page the centre box stands on; `notify` shows a
    // message to the user.
    ZiweiPage(QWidget* page, MessageSink notify);

    // Places the drawing board, the palace boxes and the transparent labels
    // into the chart group, and the centre box onto the page.
    void build_chart_area(QWidget* chart_group);
    // Takes the birth panel over and binds its requests, and the flow entry
    // and arrows, to the page.
    void take_panel(BirthPanel* panel, const ZiweiPanelExtras& extras);
    BirthPanel* panel() const { return panel_; }

    // 排盘: a fresh chart with no view. The view is cleared only by a cast
    // that succeeds, so a refused date leaves the chart on screen as it was.
    void cast();
    // Re-reads the panel and casts with the current view state. False when
    // the cast was refused: chart, view state and screen are as they were.
    bool recast();
    // Casts with `view`, which becomes the view state only when the cast
    // succeeds; on a refusal the chart, the labels and the view stay as they
    // were, and the user is told why.
    bool recast_with_view(const zw::ViewState& view);
    // A press on the palace at a position (2..13 = 子..亥).
    void press_palace(int position);
    // A key pressed in the flow entry (a Qt::Key); Return or the keypad's
    // Enter shows the flow year or age it holds.
    void flow_key(int key);
    // The arrows beside the flow entry: one year earlier or later, entered.
    void step_flow(int delta);
    // The calendar boxes as a click on 公历 / 农历 leaves them.
    void show_solar();
    void show_lunar();

    // The panel read as a chart input: the birth as read_birth reads it,
    // sex, level of detail, 选择框7 and 选择框8. Nothing when the birth is
    // refused or lies beyond the calendar; *refusal then says why.
    std::optional<zw::ChartInput> read_input(std::string* refusal = nullptr) const;
    // A case loaded from the case list: the panel shows its date and time,
    // calendar (是否闰月 as the case has it), sex and name, and the chart is
    // cast as 排盘 casts it.
    void cast_case(const BirthTexts& birth, Sex sex, const std::string& name);

    // Draws the chart into the palace boxes and the centre board.
    void render();
    // Draws the red figure joining a palace to its opposite and trine
    // palaces on the centre board; leaves the pen black.
    void draw_aspect_lines(Branch palace);
    // Places the flow-star lines of the label over the box at a position
    // (2..13) into the room under the box's text: the two lines after its
    // last one, at its font and line pitch.
    void place_label_lines(int position);

    const zw::Chart& chart() const { return chart_; }
    const zw::ViewState& view() const { return view_; }
    // Whether 排盘 has cast a chart, which the palace presses and the flow
    // entry need.
    bool has_chart() const { return has_chart_; }
    // The plain-text copy of the chart shown, as its boxes show it (none
    // before 排盘).
    std::optional<std::string> chart_text() const;
    // Takes a chart and the view on it, without drawing them; `cast` tells
    // whether it stands for a chart 排盘 cast.
    void take_chart(zw::Chart chart, bool cast, zw::ViewState view = {});

signals:
    // 保存 on the panel: the case list saves it.
    void save_requested();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void tell(const std::string& text) const;
    // No exception leaves a handler: a fault of the program is reported
    // with "排盘出错：…", and the chart stays as it was.
    template <class F>
    bool guarded(F&& f) {
        return ui::guarded(notify_, "排盘出错", std::forward<F>(f));
    }
    // The panel read and cast with `wanted`; a refusal is said.
    bool cast_with(const zw::ViewState& wanted);
    // The same of a panel already read.
    bool cast_with(const zw::ChartInput& input, const zw::ViewState& wanted);
    void write_palace_labels();
    void enter_flow(int key);

    MessageSink notify_;
    QWidget* page_;
    // Boxes by position 1..13 at index 0..12; labels 透明标签1..12 = 子..亥.
    std::array<ui::RichTextBox*, 13> boxes_{};
    std::array<ui::TransparentLabel*, 12> labels_{};
    ui::DrawingBoard* board_ = nullptr;
    BirthPanel* panel_ = nullptr;
    ZiweiPanelExtras extras_;

    zw::Chart chart_;
    zw::ViewState view_;
    bool has_chart_ = false;
};

// The message of a cast refused for its date.
std::string out_of_range_message();
// The message of a 23:xx birth on the calendar's last day, the 子 hour not
// split: its stars would stand on a day past the calendar.
std::string star_day_past_calendar_message();

}  // namespace qv
