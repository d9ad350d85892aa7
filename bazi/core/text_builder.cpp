#include "bazi/core/text_builder.h"

#include "platform/core/text.h"

namespace qv {
namespace {
std::string fold_ascii(std::string_view t) {
    std::string out(t);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

void TextBuilder::set(std::string_view text) { text_.assign(text); }

int TextBuilder::find(std::string_view what, bool case_insensitive) const {
    if (what.empty()) return -1;
    const int pos = case_insensitive ? find_text(fold_ascii(text_), fold_ascii(what)) : find_text(text_, what);
    return pos > 0 ? pos : -1;
}

}  // namespace qv
