#pragma once
// The chart on screen: palace boxes, centre board, palace presses. The boxes
// are numbered as the layout numbers them: 1 the centre, 2..13 the palaces
// of 子..亥.
#include "platform/core/sexagenary.h"

namespace qv {

constexpr Branch branch_at(int position) { return Branch::from_index(position - 2); }
constexpr int position_of(Branch b) { return b.index() + 2; }

// Re-reads the Zi Wei panel and casts with the current view state, renders
// the chart and writes the flow-star lines. False when the cast was refused:
// chart, view state and screen are then as they were.
bool recast_chart();

// Draws the red figure joining a palace to its opposite and trine palaces
// on the centre board; leaves the pen black.
void draw_aspect_lines(Branch palace);

// Places the flow-star lines of the label over the box at a position
// (2..13) into the room under the box's text: the two lines after its last
// one, at its font and line pitch.
void place_label_lines(int position);

// The twelve palace presses (positions 2..13 = 子..亥).
void on_palace_pressed(int position);

}  // namespace qv
