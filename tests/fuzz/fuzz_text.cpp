// The text helpers on any bytes: decoding, widths, slices, padding, search,
// numbers. Beside surviving, each keeps what its callers build on.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/text.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int n = in.ConsumeIntegral<int>();
    const int start = in.ConsumeIntegral<int>();
    const std::string what = in.ConsumeRandomLengthString(16);
    const std::string t = in.ConsumeRemainingBytesAsString();

    // Decoding is total and stable: what comes back decodes to itself, and
    // every ill-formed piece counts as one two-unit character.
    const std::u32string u = to_u32(t);
    const std::string again = to_utf8(u);
    fuzz::check(to_u32(again) == u, "decoding is not stable");
    const int width = text_width(t);
    fuzz::check(width == text_width(again), "width changes with re-encoding");
    fuzz::check(width >= static_cast<int>(u.size()) && width <= 2 * static_cast<int>(u.size()), "width out of bounds");

    // Slices never exceed what was asked for and are whole characters.
    const std::string left = text_left(t, n);
    const std::string right = text_right(t, n);
    const std::string middle = text_middle(t, start, n);
    const int limit = n < 0 ? 0 : n;
    fuzz::check(text_width(left) <= limit, "text_left too wide");
    fuzz::check(text_width(right) <= limit, "text_right too wide");
    fuzz::check(text_width(middle) <= limit, "text_middle too wide");
    fuzz::check(to_utf8(to_u32(middle)) == middle, "text_middle cut a character");

    // Padding reaches the width and keeps the text.
    const int pad_to = n % 512;
    const std::string padded = pad_right(t, pad_to);
    fuzz::check(padded.compare(0, t.size(), t) == 0, "pad_right changed the text");
    fuzz::check(text_width(padded) == std::max(pad_to, width), "pad_right to the wrong width");

    const int found = find_text(t, what, start);
    fuzz::check(found == 0 || (found >= 1 && found <= width), "find_text out of the text");

    const double v = to_number(t);
    (void)to_int_checked(v, -1000, 1000, 0);
    (void)to_text(v);
    (void)fold_full_width(t);
    (void)split_text(t, what);
    (void)text_width(repeat_text(n % 64, what));
    return 0;
}
