#pragma once
// Rule tables of the chart written as rows of branch characters, so that each
// row reads exactly like the traditional table it encodes. The characters are
// turned into branch numbers (子 = 1 .. 亥 = 12) at compile time; a character
// that is not a branch stops the build.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace qv::zw {

inline constexpr std::string_view kBranchChars = "子丑寅卯辰巳午未申酉戌亥";

// Branch number of one branch character (its three UTF-8 bytes).
constexpr int branch_number_of(std::string_view ch) {
    for (std::size_t i = 0; i < 12; ++i) {
        if (kBranchChars.substr(i * 3, 3) == ch) return static_cast<int>(i) + 1;
    }
    throw std::logic_error("not a branch character");
}

// A table indexed by a value 1..N (stem, month, hour or year branch): element
// v holds the entry of value v, element 0 is 0 and never read.
template <std::size_t N>
using IndexTable = std::array<int, N + 1>;

template <std::size_t N>
constexpr IndexTable<N> branch_row(std::string_view chars) {
    if (chars.size() != N * 3) throw std::logic_error("row of the wrong length");
    IndexTable<N> t{};
    for (std::size_t i = 0; i < N; ++i) t[i + 1] = branch_number_of(chars.substr(i * 3, 3));
    return t;
}

// A table indexed by a branch or a month (12 values) and one indexed by a
// stem (10 values).
using BranchTable = IndexTable<12>;
using StemTable = IndexTable<10>;

constexpr BranchTable by12(std::string_view chars) { return branch_row<12>(chars); }
constexpr StemTable by10(std::string_view chars) { return branch_row<10>(chars); }

}  // namespace qv::zw
