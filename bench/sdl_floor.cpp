// The floor of a frame drawn with no GPU: bare SDL's software renderer filling a 540 x 960
// surface with four full-screen layers and 700 blended sprites, as many as a full view of cells.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, uint32_t colour) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A soft edge, so that blending does real work.
            const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            pixels[static_cast<size_t>(y) * width + x] = edge ? (colour & 0x00ffffffu) | 0x80000000u : colour;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void BM_Bare700SpritesInSoftware(benchmark::State& state) {
    constexpr int kWidth = 540, kHeight = 960, kCell = 26;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Texture* layer = MakeTexture(renderer, kWidth, kHeight, 0xc0406080u);
    SDL_Texture* cell = MakeTexture(renderer, kCell, kCell, 0xff60a0e0u);
    int drawCalls = 0;
    for (auto _ : state) {
        drawCalls = 0;
        SDL_SetRenderDrawColor(renderer, 16, 20, 40, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 4; ++i, ++drawCalls) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
        for (int i = 0; i < 700; ++i, ++drawCalls) {
            const SDL_Rect at{(i % 20) * 27, (i / 20) * 27, kCell, kCell};
            SDL_RenderCopy(renderer, cell, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["draws/frame"] = drawCalls;
    SDL_DestroyTexture(cell);
    SDL_DestroyTexture(layer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Bare700SpritesInSoftware)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace bench
