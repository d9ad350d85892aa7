#include <array>

#include "platform/ui/drawing_board.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

struct Segment { int x1, y1, x2, y2; };

// 三方四正: each palace joined to its opposite and its two trine palaces, as
// end points on the border of the centre board (319 x 295). Rows 子..亥.
// The 卯 figure takes its own corner points, as drawn by tradition of this
// chart; the others meet 卯 at 0, 222.
constexpr std::array<std::array<Segment, 4>, 12> kFigures = {{
    {{{232, 295, 79, 0}, {232, 295, 317, 0}, {317, 0, 0, 79}, {0, 79, 232, 295}}},      // 子
    {{{79, 295, 237, 0}, {79, 295, 317, 74}, {317, 74, 0, 0}, {0, 0, 79, 295}}},        // 丑
    {{{0, 295, 317, 0}, {0, 295, 317, 222}, {317, 222, 79, 0}, {79, 0, 0, 295}}},       // 寅
    {{{0, 231, 319, 77}, {0, 231, 317, 294}, {317, 294, 231, 0}, {231, 0, 0, 231}}},    // 卯
    {{{0, 74, 317, 222}, {0, 74, 232, 295}, {232, 295, 317, 0}, {317, 0, 0, 74}}},      // 辰
    {{{0, 0, 317, 295}, {0, 0, 79, 295}, {79, 295, 317, 74}, {317, 74, 0, 0}}},         // 巳
    {{{79, 0, 232, 295}, {79, 0, 0, 295}, {0, 295, 317, 222}, {317, 222, 79, 0}}},      // 午
    {{{237, 0, 79, 295}, {237, 0, 0, 222}, {0, 222, 317, 295}, {317, 295, 237, 0}}},    // 未
    {{{317, 0, 0, 295}, {317, 0, 0, 74}, {0, 74, 232, 295}, {232, 295, 317, 0}}},       // 申
    {{{317, 74, 0, 222}, {317, 74, 0, 0}, {0, 0, 79, 295}, {79, 295, 317, 74}}},        // 酉
    {{{317, 222, 0, 74}, {317, 222, 79, 0}, {79, 0, 0, 295}, {0, 295, 317, 222}}},      // 戌
    {{{317, 295, 0, 0}, {317, 295, 0, 222}, {0, 222, 237, 0}, {237, 0, 317, 295}}},     // 亥
}};

}  // namespace

void ZiweiPage::draw_aspect_lines(Branch palace) {
    board_->set_pen_colour(palette::red);
    for (const Segment& s : kFigures[static_cast<size_t>(palace.index())]) board_->draw_line(s.x1, s.y1, s.x2, s.y2);
    board_->set_pen_colour(palette::black);
}

void ZiweiPage::press_palace(int position) {
    guarded([this, position] {
        if (!has_chart()) {
            tell("请先排盘");
            return false;
        }
        if (position < 2 || position > 13) return false;
        zw::ViewState wanted;  // every flow variable cleared
        wanted.selected_palace = branch_at(position);
        // A refused cast leaves the chart, the view and the board as they were.
        if (recast_with_view(wanted)) draw_aspect_lines(branch_at(position));
        return true;
    });
}

}  // namespace qv
