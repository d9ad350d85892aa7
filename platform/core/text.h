#pragma once
// Text helpers. Texts are UTF-8 inside the program, but lengths, positions
// and padding follow the double-byte code page the layouts were drawn for:
// a Chinese (non-ASCII) character counts as 2 and an ASCII one as 1. Every
// subsystem measures text through these helpers so columns line up alike.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/datetime.h"

namespace qv {

// Width of one code point in double-byte units: 1 for ASCII, else 2.
int char_width(char32_t cp);
// Width of a UTF-8 text in double-byte units.
int text_width(std::string_view t);
// The code points of a UTF-8 text. Each ill-formed piece (a byte that cannot
// begin a character, or the valid beginning of one that is cut off) becomes
// one U+FFFD and the text goes on after it, as the Unicode standard
// recommends. Code points without a UTF-8 form are written as U+FFFD.
std::u32string to_u32(std::string_view t);
std::string to_utf8(std::u32string_view t);
std::string to_utf8(char32_t cp);

// First / last min(n, width) units; n <= 0 gives "". A character that would
// be cut in half is left out, since half a character has no UTF-8 form.
std::string text_left(std::string_view t, int n);
std::string text_right(std::string_view t, int n);
// n units from the 1-based unit position start; start outside 1..width or
// n <= 0 gives "". A start on the second half of a character begins at the
// next character.
std::string text_middle(std::string_view t, int start, int n);
std::string repeat_text(int n, std::string_view t);
// Pads with ASCII blanks on the right to the given width (no cut).
std::string pad_right(std::string_view t, int width);
// 1-based unit position of the first occurrence of what in t, 0 if none.
int find_text(std::string_view t, std::string_view what, int start = 1);

// Leading decimal number of a text after full-width ASCII forms are folded
// to ASCII; no number gives 0. Never throws; may return +-inf for huge input.
double to_number(std::string_view t);
// Folds full-width ASCII (U+FF01..U+FF5E) and the ideographic space.
std::string fold_full_width(std::string_view t);
// The text without the blanks around it: ASCII blanks and tabs, and the
// ideographic space a Chinese input method types.
std::string_view trim_blanks(std::string_view t);
// The number a whole text is: to_number's reading when, blanks around it
// aside, nothing but that number stands in the text; none for an empty
// text, a text without a number, or one with anything after it ("5日").
std::optional<double> whole_text_number(std::string_view t);

// The whole number typed into a box, read the one way every page reads one:
// the leading decimal number of the text (to_number: full-width digits
// count, no number gives 0), held within +-limit while still a double so no
// text (a long digit string, an infinity) can overflow the conversion, then
// truncated toward zero ("12.9" is 12, "-3.5" is -3). The default limit lies
// far beyond every date part, so the clamping and range checks that follow
// it answer as they would for the exact number; a caller that refuses
// numbers past a million itself passes a wider limit (positive; the int
// range at most) so that such a number stays too large.
inline constexpr double kTypedNumberLimit = 1e6;
int typed_whole_number(std::string_view text, double limit = kTypedNumberLimit);

// Truncation toward zero of a number that has been range-checked: values
// outside [lo, hi] (and NaN) give the fallback instead of overflowing.
int to_int_checked(double v, int lo, int hi, int fallback);

std::string to_text(int v);
std::string to_text(long long v);
std::string to_text(double v);          // "%.13g"
std::string to_text_single(float v);    // "%.6g"
std::string to_text(bool v) = delete;   // use truth_text: avoids int/bool mix-ups
std::string truth_text(bool v);         // 真 / 假
// 2015年3月27日10时5分 style: the time parts as far as they are not zero.
std::string to_text(DateTime d);

// Quotient truncated toward zero, kept as a double so that no quotient
// overflows an int; a zero divisor gives 0.
double int_divide(double a, double b);
double remainder_of(double a, double b);
// Remainder in 0..m-1 for any sign of a; cyclic indexes use this.
constexpr int floor_mod(int a, int m) { int r = a % m; return r < 0 ? r + m : r; }
// 1-based cyclic index: 0 maps to m (the sexagenary convention).
constexpr int cycle_index(int a, int m) { return floor_mod(a - 1, m) + 1; }

std::vector<std::string> split_text(std::string_view t, std::string_view sep);

}  // namespace qv
