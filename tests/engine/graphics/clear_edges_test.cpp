#include "engine/graphics/clear_edges.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr uint32_t kRed = 0xffff0000u;
constexpr uint32_t kBlue = 0x800000ffu;  // half see-through

TEST(ClearEdges, FaintPixelsBesideAShapeTakeItsColourAndKeepTheirAlpha) {
    // Row 0: red, a faint black pixel, a clear one, a clear one, the half-see-through blue.
    // Rows 1 and 2 are clear. Rows are six pixels apart, one more than they hold.
    constexpr int kWidth = 5, kPitchPixels = 6;
    std::vector<uint32_t> pixels(kPitchPixels * 3, 0);
    pixels[0] = kRed;
    pixels[1] = 0x05000000u;
    pixels[4] = kBlue;
    pixels[5] = 0x12345678u;  // padding: never touched
    ColourClearEdges(pixels.data(), kWidth, 3, kPitchPixels * 4);

    EXPECT_EQ(pixels[0], kRed);
    EXPECT_EQ(pixels[4], kBlue);
    EXPECT_EQ(pixels[1], 0x05ff0000u) << std::hex << pixels[1];  // faint, beside the red
    EXPECT_EQ(pixels[kPitchPixels], 0x00ff0000u);                // clear, below the red
    EXPECT_EQ(pixels[2], 0u) << std::hex << pixels[2];           // beside the faint pixel only
    EXPECT_EQ(pixels[3], 0x000000ffu) << std::hex << pixels[3];  // clear, beside the blue
    EXPECT_EQ(pixels[5], 0x12345678u);
    EXPECT_EQ(pixels[kPitchPixels * 2], 0u);  // nothing drawn near it
}

TEST(ClearEdges, NeighboursCountByTheirAlpha) {
    // A clear pixel between opaque red and half-see-through blue leans two to one towards red.
    std::vector<uint32_t> pixels{kRed, 0x00000000u, kBlue};
    ColourClearEdges(pixels.data(), 3, 1, 3 * 4);
    const uint32_t mixed = pixels[1];
    EXPECT_EQ(mixed >> 24, 0u);
    EXPECT_EQ((mixed >> 16) & 0xffu, 255u * 255u / (255u + 128u));
    EXPECT_EQ(mixed & 0xffu, 255u * 128u / (255u + 128u));
}

}  // namespace
}  // namespace engine
