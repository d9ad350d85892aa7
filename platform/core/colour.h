#pragma once
// The one colour type of the program and the one palette every page draws
// from. The layouts give colours as 0x00BBGGRR (red in the low byte); a
// Colour keeps that value, and only the Qt edge (platform/ui/controls.h)
// turns it into a QColor.
#include <cstdint>

namespace qv {

class Colour {
public:
    // Black, as a fresh cell of a table starts out.
    constexpr Colour() = default;
    // 0x00BBGGRR, as the layouts write colours; the top byte is no part of
    // a colour and is dropped.
    static constexpr Colour from_bgr(std::uint32_t bgr) { return Colour(bgr & 0xFFFFFFu); }
    static constexpr Colour from_rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return Colour(static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
                      (static_cast<std::uint32_t>(blue) << 16));
    }
    constexpr std::uint32_t bgr() const { return bgr_; }
    constexpr int red() const { return static_cast<int>(bgr_ & 0xFFu); }
    constexpr int green() const { return static_cast<int>((bgr_ >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((bgr_ >> 16) & 0xFFu); }
    friend constexpr bool operator==(Colour, Colour) = default;

private:
    constexpr explicit Colour(std::uint32_t bgr) : bgr_(bgr) {}
    std::uint32_t bgr_ = 0;
};

// Every colour the program shows, by what it is.
namespace palette {
inline constexpr Colour black = Colour::from_bgr(0x000000);
inline constexpr Colour white = Colour::from_bgr(0xFFFFFF);
inline constexpr Colour red = Colour::from_bgr(0x0000FF);
inline constexpr Colour dark_red = Colour::from_bgr(0x000080);
inline constexpr Colour green = Colour::from_bgr(0x008000);
inline constexpr Colour blue = Colour::from_bgr(0xFF0000);
inline constexpr Colour navy = Colour::from_bgr(0x800000);
inline constexpr Colour yellow = Colour::from_bgr(0x00FFFF);
inline constexpr Colour pale_yellow = Colour::from_bgr(0x84ECFB);
inline constexpr Colour violet = Colour::from_bgr(0xFF0090);
inline constexpr Colour silver = Colour::from_bgr(0xC0C0C0);
inline constexpr Colour light_grey = Colour::from_bgr(0xF0F0F0);
}  // namespace palette

}  // namespace qv
