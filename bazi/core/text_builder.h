#pragma once
// The growable text buffer the report searches for the pillar characters.
// Positions count as in the double-byte code page (a Chinese character 2).
#include <string>
#include <string_view>

namespace qv {

class TextBuilder {
public:
    // Empties the buffer and puts the text into it.
    void set(std::string_view text);
    // 1-based position of the first occurrence, -1 when the text does not
    // occur (an empty needle never occurs). ASCII letters fold when asked.
    int find(std::string_view what, bool case_insensitive) const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace qv
