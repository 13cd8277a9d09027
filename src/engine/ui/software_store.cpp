/*
 * Keeps each texture as its own page of 32-bit pixels in memory. Every image, decoded or blank,
 * enters through Upload, and a reference's page number is its index in the page list. Pages are
 * only appended, so earlier references keep pointing at the same page. SVG results are also kept
 * by asset and size.
 */
#include "engine/ui/software_store.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/device/paths.hpp"
#include "engine/scene/log.hpp"

namespace engine::ui {

namespace {

std::vector<uint32_t> Pixels(SDL_Surface* surface) {
    // On a little-endian machine this format lays the bytes out as red, green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    std::vector<uint32_t> pixels;
    if (!rgba) return pixels;
    pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are copied one by one because a surface's pitch may be larger than width times 4,
        // while a page has no gaps between rows.
        std::memcpy(pixels.data() + static_cast<size_t>(row) * rgba->w,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

SoftwareTextureStore::SoftwareTextureStore(bool svgRaster) : raster_(svgRaster) {
    const uint32_t white = 0xffffffffu;
    // This must be the first upload, as it is what makes page 0 the white one.
    Upload(&white, 1, 1);
}

TextureRef SoftwareTextureStore::Upload(const uint32_t* rgba, int width, int height) {
    Page page{width, height, std::vector<uint32_t>(rgba, rgba + static_cast<size_t>(width) * height)};
    pages_.push_back(std::move(page));
    return {static_cast<uint32_t>(pages_.size() - 1), {0, 0, 1, 1}, width, height};
}

void SoftwareTextureStore::Update(const TextureRef& texture, const uint32_t* rgba) {
    if (texture.page >= pages_.size()) return;
    Page& page = pages_[texture.page];
    // The count comes from the page, so the caller must supply as many pixels as the page was
    // created with.
    std::copy(rgba, rgba + page.rgba.size(), page.rgba.begin());
}

void SoftwareTextureStore::UpdateRect(const TextureRef& texture, int x, int y, int width, int height,
                                      const void* rgba, int pitch) {
    if (texture.page >= pages_.size()) return;
    Page& page = pages_[texture.page];
    // A rectangle that sticks out of the page is dropped whole, not clipped.
    if (x < 0 || y < 0 || width <= 0 || x + width > page.width || y + height > page.height) return;
    for (int row = 0; row < height; ++row) {
        // The pitch counts bytes, so the step between rows is taken on a byte pointer before the
        // cast to pixels.
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba) +
                                                             static_cast<ptrdiff_t>(row) * pitch);
        std::copy(from, from + width, page.rgba.begin() + static_cast<ptrdiff_t>(y + row) * page.width + x);
    }
}

TextureRef SoftwareTextureStore::Load(const std::string& assetPath, int w, int h, bool svg) {
    const auto path = paths::FindAsset(assetPath);
    if (path.empty()) {
        log::Error("no such sprite: {}", assetPath);
        return {0, {}, 0, 0};
    }
    if (svg && !raster_) {
        std::vector<uint32_t> blank(static_cast<size_t>(w) * h, 0xffffffffu);
        return Upload(blank.data(), w, h);
    }
    SDL_Surface* surface = nullptr;
    if (svg) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) surface = IMG_LoadSizedSVG_RW(rw, w, h);
        // The sized SVG loader does not close the stream it reads from, so it is closed here
        // whether or not decoding worked.
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(path.c_str());
    }
    if (!surface) {
        log::Error("cannot read sprite {}: {}", assetPath, IMG_GetError());
        return {0, {}, 0, 0};
    }
    std::vector<uint32_t> pixels = Pixels(surface);
    // The page takes the decoded surface's size: for a PNG the w and h passed in are 0. It is read
    // before the surface is freed.
    const int sw = surface->w, sh = surface->h;
    SDL_FreeSurface(surface);
    return Upload(pixels.data(), sw, sh);
}

TextureRef SoftwareTextureStore::Svg(const std::string& assetPath, int pixelWidth, int pixelHeight) {
    auto key = std::make_tuple(assetPath, pixelWidth, pixelHeight);
    if (auto it = svgs_.find(key); it != svgs_.end()) return it->second;
    TextureRef ref = Load(assetPath, pixelWidth, pixelHeight, true);
    // A failed load is kept as well, so a missing sprite asked for every frame at one size is
    // logged once.
    svgs_[key] = ref;
    return ref;
}

TextureRef SoftwareTextureStore::Png(const std::string& assetPath) {
    // Nothing is kept by name here: each call reads the file again and adds a page, so callers
    // should hold on to the reference.
    return Load(assetPath, 0, 0, false);
}

}  // namespace engine::ui
