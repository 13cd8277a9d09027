#include "engine/graphics/clear_edges.hpp"

#include <cstddef>

namespace engine {
namespace {

// Below this alpha a pixel's colour is not trusted: an edge's antialiasing keeps too little of it.
constexpr uint32_t kTrustedAlpha = 48;

uint32_t Alpha(uint32_t argb) {
    return argb >> 24;
}

}  // namespace

void ColourClearEdges(uint32_t* pixels, int width, int height, int pitch) {
    auto row = [&](int y) {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                           static_cast<ptrdiff_t>(y) * pitch);
    };
    // Only faint pixels change, and only trusted ones are read for colour: one pass in place.
    for (int y = 0; y < height; ++y) {
        uint32_t* line = row(y);
        for (int x = 0; x < width; ++x) {
            if (Alpha(line[x]) >= kTrustedAlpha) continue;
            uint32_t weight = 0, r = 0, g = 0, b = 0;
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                if (ny < 0 || ny >= height) continue;
                const uint32_t* near = row(ny);
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (nx < 0 || nx >= width) continue;
                    const uint32_t p = near[nx];
                    const uint32_t a = Alpha(p);
                    if (a < kTrustedAlpha) continue;
                    weight += a;
                    r += ((p >> 16) & 0xffu) * a;
                    g += ((p >> 8) & 0xffu) * a;
                    b += (p & 0xffu) * a;
                }
            }
            if (weight == 0) continue;
            line[x] = (line[x] & 0xff000000u) | ((r / weight) << 16) | ((g / weight) << 8) | (b / weight);
        }
    }
}

}  // namespace engine
