#pragma once
#include <optional>
#include <string>

#include "platform/core/colour.h"

namespace qv {

// Character format of a rich-text run. No colour: the box's own text colour.
struct CharFormat {
    enum Effect { bold = 1, italic = 2, underline = 4, strike_out = 8, protected_text = 16 };
    std::string font = "宋体";
    double size_pt = 9;
    double offset_pt = 0;
    int effects = 0;
    std::optional<Colour> colour;
    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// One piece of formatted text as a report or chart writes it.
struct TextRun {
    CharFormat format;
    std::string text;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace qv
