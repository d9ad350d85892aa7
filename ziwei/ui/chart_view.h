#pragma once
// The chart on screen: palace boxes, centre board, palace presses.
namespace qv {

// Re-reads the Zi Wei panel and casts with the current view state, renders
// the chart and writes the flow-star lines. False when the cast was refused:
// chart, view state and screen are then as they were.
bool recast_chart();

// Draws the red figure joining the palace at a chart position (2..13) to its
// opposite and trine palaces on the centre board; leaves the pen black.
void draw_aspect_lines(int position);

// Places the flow-star lines of the label over the box at a chart position
// (2..13) into the room under the box's text: the two lines after its last
// one, at its font and line pitch.
void place_label_lines(int position);

// The twelve palace presses (chart positions 2..13 = 子..亥).
void on_palace_pressed(int position);

}  // namespace qv
