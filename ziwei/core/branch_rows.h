#pragma once
// Rows of branches written as their characters, read at compile time
// (branch() of sexagenary.h for each), so that a table row reads exactly
// like the traditional table it encodes. A character that is not a branch
// (or a row of the wrong length) stops the build.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "platform/core/sexagenary.h"

namespace qv::zw {

namespace detail {
template <std::size_t N>
consteval std::array<Branch, N> branches(std::string_view row) {
    if (row.size() != N * 3) throw std::logic_error("row of the wrong length");
    std::array<Branch, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = branch(row.substr(i * 3, 3));
    return out;
}
}  // namespace detail

// A row indexed by a branch, a month or an hour (子 or the first month first)
// and one indexed by a stem (甲 first).
using BranchRow = std::array<Branch, 12>;
using StemRow = std::array<Branch, 10>;
consteval BranchRow by12(std::string_view row) { return detail::branches<12>(row); }
consteval StemRow by10(std::string_view row) { return detail::branches<10>(row); }

constexpr Branch at(const BranchRow& row, Branch b) { return row[static_cast<std::size_t>(b.index())]; }
// Month 1..12; any other month wraps round the year.
constexpr Branch at_month(const BranchRow& row, int month) { return row[static_cast<std::size_t>(wrap_index(month - 1, 12))]; }
constexpr Branch at(const StemRow& row, Stem s) { return row[static_cast<std::size_t>(s.index())]; }

}  // namespace qv::zw
