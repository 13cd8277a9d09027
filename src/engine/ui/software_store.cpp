#include "engine/ui/software_store.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/device/paths.hpp"
#include "engine/scene/log.hpp"

namespace engine::ui {

namespace {

std::vector<uint32_t> Pixels(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    std::vector<uint32_t> pixels;
    if (!rgba) return pixels;
    pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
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
    std::copy(rgba, rgba + page.rgba.size(), page.rgba.begin());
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
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(path.c_str());
    }
    if (!surface) {
        log::Error("cannot read sprite {}: {}", assetPath, IMG_GetError());
        return {0, {}, 0, 0};
    }
    std::vector<uint32_t> pixels = Pixels(surface);
    const int sw = surface->w, sh = surface->h;
    SDL_FreeSurface(surface);
    return Upload(pixels.data(), sw, sh);
}

TextureRef SoftwareTextureStore::Svg(const std::string& assetPath, int pixelWidth, int pixelHeight) {
    auto key = std::make_tuple(assetPath, pixelWidth, pixelHeight);
    if (auto it = svgs_.find(key); it != svgs_.end()) return it->second;
    TextureRef ref = Load(assetPath, pixelWidth, pixelHeight, true);
    svgs_[key] = ref;
    return ref;
}

TextureRef SoftwareTextureStore::Png(const std::string& assetPath) {
    return Load(assetPath, 0, 0, false);
}

bool SavePng(const DrawList& list, const SoftwareTextureStore& store, int width, int height, Color background,
             const std::string& path) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!target) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        SDL_FreeSurface(target);
        return false;
    }
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer, byte(background.r), byte(background.g), byte(background.b), 255);
    SDL_RenderClear(renderer);
    std::vector<SDL_Texture*> textures;
    for (const auto& page : store.Pages()) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           page.width, page.height);
        if (t) {
            SDL_UpdateTexture(t, nullptr, page.rgba.data(), page.width * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        textures.push_back(t);
    }
    std::vector<SDL_Vertex> vertices;
    for (const Vertex& v : list.Vertices()) {
        vertices.push_back({{v.position.x, v.position.y},
                            {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                            {v.uv.x, v.uv.y}});
    }
    for (const auto& batch : list.Batches()) {
        if (batch.clipped) {
            SDL_Rect clip{static_cast<int>(batch.clip.x), static_cast<int>(batch.clip.y),
                          static_cast<int>(batch.clip.w + 0.5f), static_cast<int>(batch.clip.h + 0.5f)};
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_Texture* t = batch.page < textures.size() ? textures[batch.page] : nullptr;
        SDL_RenderGeometry(renderer, t, vertices.data(), static_cast<int>(vertices.size()),
                           list.Indices().data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    }
    SDL_RenderPresent(renderer);
    const bool saved = IMG_SavePNG(target, path.c_str()) == 0;
    for (SDL_Texture* t : textures) {
        if (t) SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return saved;
}

}  // namespace engine::ui
