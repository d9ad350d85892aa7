#include "platform/core/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qv {

int char_width(char32_t cp) { return cp < 0x80 ? 1 : 2; }

// Decodes by the well-formed byte sequences of UTF-8: the second byte of a
// character after E0, ED, F0 and F4 has a narrower range (no overlong forms,
// no surrogates, nothing above U+10FFFF). An ill-formed piece, either a byte
// that cannot begin a character or the longest valid beginning of one that
// is cut off, becomes one U+FFFD and decoding resumes right after it.
std::u32string to_u32(std::string_view t) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t len;
        char32_t cp;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the next byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < len && i + k < t.size(); ++k) {
            const unsigned char cc = static_cast<unsigned char>(t[i + k]);
            if (cc < lo || cc > hi) break;
            cp = (cp << 6) | (cc & 0x3F);
            lo = 0x80;
            hi = 0xBF;
        }
        out.push_back(k == len ? cp : kReplacement);
        i += k;
    }
    return out;
}

std::string to_utf8(char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    std::string s;
    if (cp < 0x80) s += static_cast<char>(cp);
    else if (cp < 0x800) { s += static_cast<char>(0xC0 | (cp >> 6)); s += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

std::string to_utf8(std::u32string_view t) {
    std::string s;
    s.reserve(t.size() * 3);
    for (char32_t c : t) {
        if (c < 0x80) s += static_cast<char>(c);
        else s += to_utf8(c);
    }
    return s;
}

int text_width(std::string_view t) {
    int w = 0;
    for (char32_t c : to_u32(t)) w += char_width(c);
    return w;
}

std::string text_middle(std::string_view t, int start, int n) {
    if (start < 1 || n <= 0) return "";
    const std::u32string u = to_u32(t);
    int width = 0;
    for (char32_t c : u) width += char_width(c);
    if (start > width) return "";
    const long long end = static_cast<long long>(start) + n;  // one past, 1-based
    std::u32string out;
    long long pos = 1;
    for (char32_t c : u) {
        int w = char_width(c);
        if (pos >= start && pos + w <= end) out.push_back(c);
        pos += w;
        if (pos >= end) break;
    }
    return to_utf8(out);
}

std::string text_left(std::string_view t, int n) {
    if (n <= 0) return "";
    return text_middle(t, 1, n);
}

std::string text_right(std::string_view t, int n) {
    if (n <= 0) return "";
    int width = text_width(t);
    if (n >= width) return std::string(t);
    // Take whole characters from the end while they fit.
    std::u32string u = to_u32(t);
    int used = 0;
    size_t i = u.size();
    while (i > 0 && used + char_width(u[i - 1]) <= n) {
        used += char_width(u[i - 1]);
        --i;
    }
    return to_utf8(std::u32string_view(u).substr(i));
}

std::string repeat_text(int n, std::string_view t) {
    std::string s;
    for (int i = 0; i < n; ++i) s += t;
    return s;
}

std::string pad_right(std::string_view t, int width) {
    std::string s(t);
    int w = text_width(t);
    if (w < width) s.append(static_cast<size_t>(width - w), ' ');
    return s;
}

int find_text(std::string_view t, std::string_view what, int start) {
    if (start < 1) start = 1;
    std::u32string u = to_u32(t), w = to_u32(what);
    int pos = 1;
    for (size_t i = 0; i < u.size(); ++i) {
        if (pos >= start && u.compare(i, w.size(), w) == 0 && i + w.size() <= u.size()) return pos;
        pos += char_width(u[i]);
    }
    return 0;
}

std::string fold_full_width(std::string_view t) {
    std::u32string u = to_u32(t);
    for (char32_t& c : u) {
        if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + 0x21;
        else if (c == 0x3000) c = U' ';
    }
    return to_utf8(u);
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// The length of a blank at the front (back) of t; 0 when none stands there.
size_t blank_at_front(std::string_view t) {
    if (!t.empty() && is_blank(t.front())) return 1;
    return t.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}
size_t blank_at_back(std::string_view t) {
    if (!t.empty() && is_blank(t.back())) return 1;
    return t.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

// The length of the leading number of a folded text, from `begin` on, as
// to_number reads it (sign, digits, a fraction, an exponent); 0 when no digit
// stands there.
size_t number_length(const std::string& s, size_t begin) {
    size_t i = begin;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t k = j;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
        if (k > j) i = k;
    }
    return i - begin;
}

// Where the leading number of a folded text stands, blanks before it aside:
// its first byte and its length (0 when no number stands there).
struct NumberSpan {
    size_t begin, length;
};
NumberSpan leading_number(const std::string& s) {
    size_t begin = 0;
    while (begin < s.size() && is_blank(s[begin])) ++begin;
    return {begin, number_length(s, begin)};
}

double number_at(const std::string& s, NumberSpan n) { return std::strtod(s.substr(n.begin, n.length).c_str(), nullptr); }

}  // namespace

std::string_view trim_blanks(std::string_view t) {
    while (const size_t n = blank_at_front(t)) t.remove_prefix(n);
    while (const size_t n = blank_at_back(t)) t.remove_suffix(n);
    return t;
}

std::optional<double> whole_text_number(std::string_view text) {
    const std::string s = fold_full_width(text);
    const NumberSpan n = leading_number(s);
    if (n.length == 0) return std::nullopt;
    for (size_t i = n.begin + n.length; i < s.size(); ++i)
        if (!is_blank(s[i])) return std::nullopt;
    return number_at(s, n);
}

double to_number(std::string_view text) {
    const std::string s = fold_full_width(text);
    const NumberSpan n = leading_number(s);
    return n.length == 0 ? 0.0 : number_at(s, n);
}

int typed_whole_number(std::string_view text, double limit) {
    double v = to_number(text);
    if (std::isnan(v)) return 0;
    limit = std::min(limit, static_cast<double>(INT_MAX));
    v = std::clamp(v, -limit, limit);
    return static_cast<int>(std::trunc(v));
}

int to_int_checked(double v, int lo, int hi, int fallback) {
    if (std::isnan(v)) return fallback;
    double t = std::trunc(v);
    if (t < lo || t > hi) return fallback;
    return static_cast<int>(t);
}

std::string to_text(int v) { return std::to_string(v); }
std::string to_text(long long v) { return std::to_string(v); }

std::string to_text(double v) {
    char buf[64];
    if (v == 0) v = 0;  // a negative zero prints as "-0"
    std::snprintf(buf, sizeof buf, "%.13g", v);
    return buf;
}

std::string to_text_single(float v) {
    char buf[64];
    if (v == 0) v = 0;
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
    return buf;
}

std::string truth_text(bool v) { return v ? "真" : "假"; }

std::string to_text(DateTime d) {
    DateParts p = split(d);
    std::string s = std::to_string(p.year) + "年" + std::to_string(p.month) + "月" + std::to_string(p.day) + "日";
    if (p.second != 0)
        s += std::to_string(p.hour) + "时" + std::to_string(p.minute) + "分" + std::to_string(p.second) + "秒";
    else if (p.minute != 0)
        s += std::to_string(p.hour) + "时" + std::to_string(p.minute) + "分";
    else if (p.hour != 0)
        s += std::to_string(p.hour) + "时";
    return s;
}

double int_divide(double a, double b) {
    if (b == 0) return 0;
    return std::trunc(a / b);
}

double remainder_of(double a, double b) {
    if (b == 0) return 0;
    return std::fmod(a, b);
}

std::vector<std::string> split_text(std::string_view t, std::string_view sep) {
    std::vector<std::string> out;
    if (sep.empty()) { out.emplace_back(t); return out; }
    size_t start = 0;
    while (true) {
        size_t p = t.find(sep, start);
        if (p == std::string_view::npos) { out.emplace_back(t.substr(start)); break; }
        out.emplace_back(t.substr(start, p - start));
        start = p + sep.size();
    }
    return out;
}

}  // namespace qv
