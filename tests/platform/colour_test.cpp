// The palette holds the colours the screen has always shown, in the layouts'
// 0x00BBGGRR form, and a colour reads the same whichever way it was made.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/colour.h"

namespace qv {
namespace {

// Red sits in the low byte, so palette red is 0x0000FF and blue is 0xFF0000. The case name goes
// into the failure message, so a broken entry is reported by name.
TEST(Palette, EveryColourKeepsTheValueTheLayoutsGiveIt) {
    struct Case {
        const char* name;
        Colour colour;
        std::uint32_t bgr;
    };
    const Case cases[] = {
        {"black", palette::black, 0x000000},
        {"white", palette::white, 0xFFFFFF},
        {"red", palette::red, 0x0000FF},
        {"dark red", palette::dark_red, 0x000080},
        {"green", palette::green, 0x008000},
        {"blue", palette::blue, 0xFF0000},
        {"navy", palette::navy, 0x800000},
        {"yellow", palette::yellow, 0x00FFFF},
        {"pale yellow", palette::pale_yellow, 0x84ECFB},
        {"violet", palette::violet, 0xFF0090},
        {"silver", palette::silver, 0xC0C0C0},
        {"light grey", palette::light_grey, 0xF0F0F0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colour.bgr(), c.bgr) << c.name;
}

TEST(Colour, RedSitsInTheLowByteWhicheverWayItIsMade) {
    struct Case {
        std::uint32_t bgr;
        int red, green, blue;
    };
    // Each case gives a packed value and the channels it must unpack to. For example, 0x84ECFB
    // splits into red 0xFB, green 0xEC and blue 0x84.
    const Case cases[] = {{0x0000FF, 255, 0, 0}, {0xFF0000, 0, 0, 255}, {0x84ECFB, 0xFB, 0xEC, 0x84},
                          {0x000080, 128, 0, 0}, {0x000000, 0, 0, 0}};
    for (const Case& c : cases) {
        const Colour from_bgr = Colour::from_bgr(c.bgr);
        EXPECT_EQ(from_bgr.red(), c.red) << std::hex << c.bgr;
        EXPECT_EQ(from_bgr.green(), c.green) << std::hex << c.bgr;
        EXPECT_EQ(from_bgr.blue(), c.blue) << std::hex << c.bgr;
        // The int fields are narrowed to bytes here, since every case keeps each channel within 0
        // to 255.
        const Colour from_rgb = Colour::from_rgb(static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                                                 static_cast<std::uint8_t>(c.blue));
        // A colour built from channels must equal the one unpacked from the packed value and pack
        // back to it, so both ways of building a colour use the same byte order.
        EXPECT_EQ(from_rgb, from_bgr) << std::hex << c.bgr;
        EXPECT_EQ(from_rgb.bgr(), c.bgr);
    }
    // The top byte is no part of a colour.
    EXPECT_EQ(Colour::from_bgr(0xFF0000FFu), palette::red);
    EXPECT_EQ(Colour(), palette::black);
    // Red and dark red differ only in the red byte (0xFF against 0x80), so this checks that
    // equality compares channel values and not just which channels are set.
    EXPECT_FALSE(palette::red == palette::dark_red);
}

}  // namespace
}  // namespace qv
