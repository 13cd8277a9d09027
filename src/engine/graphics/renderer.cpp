#include "engine/graphics/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "engine/device/paths.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/clear_edges.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/drawable_index.hpp"
#include "engine/graphics/frame_pacer.hpp"
#include "engine/graphics/shelf_packer.hpp"
#include "engine/graphics/svg_raster.hpp"
#include "engine/graphics/text.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {
// Atlas pages are made as needed; a small page wastes less of itself. 512 keeps a level's cells
// and pieces on a few pages, so that a quiet frame stays under 20 draw calls.
constexpr int kPageSize = 512;
constexpr int kOwnPageArea = 256 * 256;  // sprites this big get a texture of their own
constexpr float kPortraitAspect = 9.0f / 16.0f;
// Frames a new scene draws before the pages the old one alone drew are let go: time for its
// background's layers, which arrive a frame late, and its first screens to be drawn.
constexpr uint64_t kSettleFrames = 30;

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct Painting {
    const void* owner;
    int order;
    Renderer::Painter paint;
};
}  // namespace

struct Renderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    bool accelerated = false;
    int maxTexture = kPageSize;
    std::vector<SDL_Texture*> pages;  // index 0 is plain white; null once let go
    std::vector<bool> opaque;         // pages with no see-through pixel: drawn without blending
    std::vector<bool> ofAssets;       // pages of rasterised assets, which the store may let go
    std::vector<uint64_t> lastUsed;   // the frame a page was last drawn in or filled
    std::vector<size_t> pageBytes;
    uint64_t frame = 1;               // frames drawn
    uint64_t sceneStart = 0;          // the frame the last scene load took effect in
    uint64_t sweepAt = 0;             // when to let go of what only the old scene drew; 0: not due
    std::vector<uint32_t> releasing;  // let go of by their owners, destroyed before the next frame
    struct Atlas {
        uint32_t page;
        ShelfPacker packer;
    };
    std::vector<Atlas> atlases;
    std::vector<Rect> views;  // kept from frame to frame for their capacity
    std::vector<Drawable*> visible;
    // Rasters by asset and pixel size, found without building a key: sprites that switch
    // between rasters they have had (a blink's eyes) look them up every time.
    struct SvgKey {
        std::string_view path;
        int width, height;
    };
    struct SvgKeyOwned {
        std::string path;
        int width, height;
    };
    struct SvgLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tuple<std::string_view, int, int>(a.path, a.width, a.height) <
                   std::tuple<std::string_view, int, int>(b.path, b.width, b.height);
        }
    };
    std::map<SvgKeyOwned, TextureRef, SvgLess> svgs;
    std::map<std::string, TextureRef> pngs;
    DrawList world, overlay;
    std::vector<SDL_Vertex> vertices;
    std::vector<Painting> painters;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<FramePacer> pacer;  // for a window: a bound on the frames the driver queues
    Rect viewport;
    Color background = Color::Hex(0x9db8e6);
    bool hasCamera = false;

    ~Impl() {
        text.reset();
        pacer.reset();
        for (SDL_Texture* t : pages) {
            if (t) SDL_DestroyTexture(t);
        }
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }

    uint32_t AddPage(int w, int h, bool streaming, uint32_t format = SDL_PIXELFORMAT_RGBA32) {
        SDL_Texture* t = SDL_CreateTexture(
            sdl, format, streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        pages.push_back(t);
        opaque.push_back(false);
        ofAssets.push_back(false);
        lastUsed.push_back(frame);
        pageBytes.push_back(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        return static_cast<uint32_t>(pages.size() - 1);
    }

    /// The texture of a page of its own (not the shared white one) that is still held; null for
    /// page 0, a page never made and one let go of.
    SDL_Texture* OwnPage(const TextureRef& texture) const {
        return texture.page != 0 && texture.page < pages.size() ? pages[texture.page] : nullptr;
    }

    /// Lets go of the asset pages nothing has drawn since the last scene load began, and forgets
    /// the sprites on them: a level's background is not kept through the menu into the next
    /// level with another one. Holders see it in TextureStore::Current and ask again.
    void ReleaseUnused() {
        bool released = false;
        for (size_t p = 1; p < pages.size(); ++p) {
            if (!pages[p] || !ofAssets[p] || lastUsed[p] >= sceneStart) continue;
            SDL_DestroyTexture(pages[p]);
            pages[p] = nullptr;
            released = true;
        }
        if (!released) return;
        std::erase_if(atlases, [this](const Atlas& a) { return !pages[a.page]; });
        auto gone = [this](const auto& entry) { return entry.second.page != 0 && !pages[entry.second.page]; };
        std::erase_if(svgs, gone);
        std::erase_if(pngs, gone);
    }

    /// Puts a surface into an atlas page (a page of its own when it is big). Pages are in the
    /// format of the drawing surface, so that software drawing blends without converting.
    TextureRef Place(SDL_Surface* source) {
        SDL_Surface* argb = InPageFormat(source);
        if (!argb) return TextureRef{0, {}, 0, 0};
        ColourClearEdges(static_cast<uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch);
        int w = argb->w, h = argb->h;
        int page = std::min(kPageSize, maxTexture);
        TextureRef ref{0, {}, w, h};
        int x = 0, y = 0;
        bool placed = false;
        bool big = w * h >= kOwnPageArea;
        for (Atlas& a : atlases) {
            if (big) break;
            if (a.packer.Place(w, h, x, y)) {
                ref.page = a.page;
                placed = true;
                break;
            }
        }
        if (!placed && !big && w + 2 <= page && h + 2 <= page) {
            atlases.push_back(
                {AddPage(page, page, false, SDL_PIXELFORMAT_ARGB8888), ShelfPacker(page, page)});
            placed = atlases.back().packer.Place(w, h, x, y);
            ref.page = atlases.back().page;
        }
        if (!placed) ref.page = AddPage(w, h, false, SDL_PIXELFORMAT_ARGB8888);
        ofAssets[ref.page] = true;
        lastUsed[ref.page] = frame;
        if (placed) {
            SDL_Rect r{x, y, w, h};
            SDL_UpdateTexture(pages[ref.page], &r, argb->pixels, argb->pitch);
            ref.uv = {static_cast<float>(x) / page, static_cast<float>(y) / page,
                      static_cast<float>(w) / page, static_cast<float>(h) / page};
        } else {
            SDL_UpdateTexture(pages[ref.page], nullptr, argb->pixels, argb->pitch);
            ref.uv = {0, 0, 1, 1};
            opaque[ref.page] = Opaque(argb);
        }
        SDL_FreeSurface(argb);
        return ref;
    }

    /// The surface's pixels in the pages' format. The SVG reader gives RGBA: its red and blue
    /// are swapped in place and the pixels lent to a surface of the pages' format, so that a
    /// full-screen layer is not held twice while it is placed. Freed by the caller, before the
    /// source.
    static SDL_Surface* InPageFormat(SDL_Surface* source) {
        SDL_Surface* lent = source->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(source)
                                ? SDL_CreateRGBSurfaceWithFormatFrom(source->pixels, source->w, source->h, 32,
                                                                     source->pitch, SDL_PIXELFORMAT_ARGB8888)
                                : nullptr;
        if (lent) {
            for (int y = 0; y < source->h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(source->pixels) +
                                                        static_cast<ptrdiff_t>(y) * source->pitch);
                for (int x = 0; x < source->w; ++x) {
                    const uint32_t p = row[x];
                    row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
                }
            }
            return lent;
        }
        return SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    }

    static bool Opaque(SDL_Surface* argb) {
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                static_cast<ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                if ((row[x] >> 24) != 0xff) return false;
            }
        }
        return true;
    }

    void Setup() {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(sdl, &info) == 0) {
            accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            if (info.max_texture_width > 0)
                maxTexture = std::min(info.max_texture_width, info.max_texture_height);
        }
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        uint32_t white[16];
        std::fill(std::begin(white), std::end(white), 0xffffffffu);
        AddPage(4, 4, false);
        SDL_UpdateTexture(pages[0], nullptr, white, 16);
    }

    void RenderList(const DrawList& list, int& drawCalls, size_t& triangles) {
        const auto& src = list.Vertices();
        if (src.empty()) return;
        vertices.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) {
            const Vertex& v = src[i];
            vertices[i] = SDL_Vertex{{v.position.x, v.position.y},
                                     {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                     {v.uv.x, v.uv.y}};
        }
        const int* indices = list.Indices().data();
        for (const DrawList::Batch& b : list.Batches()) {
            if (b.indexCount == 0) continue;
            if (b.clipped) {
                SDL_Rect clip{static_cast<int>(b.clip.x), static_cast<int>(b.clip.y),
                              static_cast<int>(b.clip.w), static_cast<int>(b.clip.h)};
                SDL_RenderSetClipRect(sdl, &clip);
            } else {
                SDL_RenderSetClipRect(sdl, nullptr);
            }
            SDL_Texture* tex = b.page < pages.size() ? pages[b.page] : pages[0];
            if (!tex) continue;  // let go of after the list was made (a capture of an old frame)
            if (b.page < pages.size()) lastUsed[b.page] = frame;
            if (b.page < pages.size() && opaque[b.page]) {
                // Blending costs most in software: skip it unless a vertex fades the picture.
                bool fades = false;
                for (size_t i = b.firstIndex; i < b.firstIndex + b.indexCount && !fades; ++i) {
                    fades = vertices[static_cast<size_t>(indices[i])].color.a != 255;
                }
                SDL_SetTextureBlendMode(tex, fades ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            }
            SDL_RenderGeometry(sdl, tex, vertices.data(), static_cast<int>(vertices.size()),
                               indices + b.firstIndex, static_cast<int>(b.indexCount));
            ++drawCalls;
            triangles += b.indexCount / 3;
        }
        SDL_RenderSetClipRect(sdl, nullptr);
    }
};

Renderer::Renderer(SDL_Window* window, bool vsync) : impl_(std::make_unique<Impl>()) {
    impl_->window = window;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    uint32_t flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl_->sdl = SDL_CreateRenderer(window, -1, flags);
    if (!impl_->sdl) {
        log::Warning("no accelerated renderer ({}), drawing in software", SDL_GetError());
        impl_->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl_->sdl) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    impl_->Setup();
    impl_->pacer = std::make_unique<FramePacer>(impl_->sdl);
    SetTextureStore(this);
    impl_->text = std::make_unique<TextRenderer>();
    log::Info("renderer: {}", DriverName());
}

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>()) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl_->surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    impl_->sdl = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->sdl) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    impl_->Setup();
    SetTextureStore(this);
    impl_->text = std::make_unique<TextRenderer>();
}

Renderer::~Renderer() {
    impl_->text.reset();
    SetTextureStore(nullptr);
}

Vec2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Rect Renderer::GameViewport() const {
    Vec2 out = OutputSize();
    if (out.y <= 0) return {};
    if (out.x / out.y > kPortraitAspect) {
        float w = std::round(out.y * kPortraitAspect);
        return {std::round((out.x - w) * 0.5f), 0, w, out.y};
    }
    return {0, 0, out.x, out.y};
}

bool Renderer::Accelerated() const {
    return impl_->accelerated;
}

std::string Renderer::DriverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->sdl, &info) != 0) return "unknown";
    return info.name ? info.name : "unknown";
}

void Renderer::AddPainter(const void* owner, int order, Painter paint) {
    impl_->painters.push_back({owner, order, std::move(paint)});
    std::stable_sort(impl_->painters.begin(), impl_->painters.end(),
                     [](const Painting& a, const Painting& b) { return a.order < b.order; });
}

void Renderer::RemovePainter(const void* owner) {
    std::erase_if(impl_->painters, [owner](const Painting& p) { return p.owner == owner; });
}

void Renderer::Build(Engine& /*engine*/) {
    Impl& m = *impl_;
    m.viewport = GameViewport();
    Camera::SetViewport(m.viewport);
    std::vector<Rect>& views = m.views;
    views.clear();
    for (Camera* c : Camera::All()) views.push_back(c->ViewRect());
    std::vector<Drawable*>& visible = m.visible;
    visible = DrawableIndex::Get().Update(views);
    stats_.tested = DrawableIndex::Get().LastStats().boundsTested;

    m.world.Clear();
    m.overlay.Clear();
    Camera* main = Camera::Main();
    m.hasCamera = main != nullptr;
    if (!drawing_) return;
    if (main) {
        m.background = main->background;
        std::erase_if(visible, [](Drawable* d) { return !d->IsVisible() || !d->IsActiveAndEnabled(); });
        std::sort(visible.begin(), visible.end(), [](const Drawable* a, const Drawable* b) {
            if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
            if (a->orderInLayer != b->orderInLayer) return a->orderInLayer < b->orderInLayer;
            float za = a->GetTransform().Z(), zb = b->GetTransform().Z();
            if (za != zb) return za > zb;
            return a->SceneOrder() < b->SceneOrder();
        });
        DrawContext ctx{m.world, *main, *this, m.accelerated};
        m.world.PushClip(m.viewport);
        for (Drawable* d : visible) {
            try {
                d->Draw(ctx);
            } catch (const std::exception& e) {
                log::Error("drawing {} failed: {}", d->GetObject().name, e.what());
            }
        }
        m.world.PopClip();
        stats_.drawn = visible.size();
    }
    for (auto& p : m.painters) {
        try {
            p.paint(m.overlay);
        } catch (const std::exception& e) {
            log::Error("painting the overlay failed: {}", e.what());
        }
    }
    stats_.scaled = m.world.ScaledQuads() + m.overlay.ScaledQuads();
}

void Renderer::Render() {
    Impl& m = *impl_;
    SDL_SetRenderDrawColor(m.sdl, Byte(letterbox.r), Byte(letterbox.g), Byte(letterbox.b), 255);
    SDL_RenderClear(m.sdl);
    if (m.hasCamera) {
        SDL_SetRenderDrawColor(m.sdl, Byte(m.background.r), Byte(m.background.g), Byte(m.background.b), 255);
        SDL_Rect r{static_cast<int>(m.viewport.x), static_cast<int>(m.viewport.y),
                   static_cast<int>(m.viewport.w), static_cast<int>(m.viewport.h)};
        SDL_RenderFillRect(m.sdl, &r);
    }
    stats_.drawCalls = 0;
    stats_.triangles = 0;
    m.RenderList(m.world, stats_.drawCalls, stats_.triangles);
    m.RenderList(m.overlay, stats_.drawCalls, stats_.triangles);
}

void Renderer::OnDraw(Engine& engine) {
    // Textures let go of during the last frame may still have been in its lists.
    for (uint32_t page : impl_->releasing) {
        if (impl_->pages[page]) SDL_DestroyTexture(impl_->pages[page]);
        impl_->pages[page] = nullptr;
    }
    impl_->releasing.clear();
    auto start = std::chrono::steady_clock::now();
    Build(engine);
    stats_.buildMs = Ms(start);
    if (!drawing_) return;
    start = std::chrono::steady_clock::now();
    Render();
    if (!impl_->surface) SDL_RenderFlush(impl_->sdl);
    stats_.renderMs = Ms(start);
    SDL_RenderPresent(impl_->sdl);
    if (impl_->pacer) impl_->pacer->Presented();
    Impl& m = *impl_;
    if (m.sweepAt != 0 && m.frame >= m.sweepAt) {
        m.sweepAt = 0;
        m.ReleaseUnused();
    }
    ++m.frame;
}

void Renderer::OnSceneUnloaded(Engine& /*engine*/) {
    impl_->sceneStart = impl_->frame;
    impl_->sweepAt = impl_->frame + kSettleFrames;
}

void Renderer::Release(const TextureRef& texture) {
    if (impl_->OwnPage(texture) != nullptr) impl_->releasing.push_back(texture.page);
}

bool Renderer::Current(const TextureRef& texture) const {
    return texture.page == 0 || impl_->OwnPage(texture) != nullptr;
}

size_t Renderer::TextureBytes() const {
    size_t total = 0;
    for (size_t p = 0; p < impl_->pages.size(); ++p) {
        if (impl_->pages[p]) total += impl_->pageBytes[p];
    }
    return total;
}

bool Renderer::ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height) {
    // Drawn again from this frame's lists: a window's back buffer is undefined after presenting.
    Render();
    Vec2 out = OutputSize();
    width = static_cast<int>(out.x);
    height = static_cast<int>(out.y);
    rgba.assign(static_cast<size_t>(width) * height, 0);
    if (SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        log::Error("cannot read the frame: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool Renderer::Capture(const std::string& pngPath) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) return false;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) log::Error("cannot write the capture {}: {}", pngPath, SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

TextureRef Renderer::Upload(const uint32_t* rgba, int width, int height) {
    TextureRef ref{impl_->AddPage(width, height, false), {0, 0, 1, 1}, width, height};
    SDL_UpdateTexture(impl_->pages[ref.page], nullptr, rgba, width * 4);
    return ref;
}

void Renderer::Update(const TextureRef& texture, const uint32_t* rgba) {
    SDL_Texture* page = impl_->OwnPage(texture);
    if (!page) return;
    SDL_UpdateTexture(page, nullptr, rgba, texture.pixelWidth * 4);
}

void Renderer::UpdateRect(const TextureRef& texture, int x, int y, int width, int height, const void* rgba,
                          int pitch) {
    SDL_Texture* page = impl_->OwnPage(texture);
    if (!page) return;
    SDL_Rect r{x, y, width, height};
    SDL_UpdateTexture(page, &r, rgba, pitch);
}

TextureRef Renderer::Svg(const std::string& assetPath, int pixelWidth, int pixelHeight) {
    auto it = impl_->svgs.find(Impl::SvgKey{assetPath, pixelWidth, pixelHeight});
    if (it != impl_->svgs.end()) return it->second;
    TextureRef ref{0, {}, 0, 0};
    try {
        SDL_Surface* s = RasteriseSvg(paths::Asset(assetPath).string(), pixelWidth, pixelHeight);
        if (s) {
            ref = impl_->Place(s);
            SDL_FreeSurface(s);
        } else {
            log::Error("cannot read the sprite {}: {}", assetPath, SDL_GetError());
        }
    } catch (const std::exception& e) {
        log::Error("{}", e.what());
    }
    impl_->svgs.emplace(Impl::SvgKeyOwned{assetPath, pixelWidth, pixelHeight}, ref);
    return ref;
}

TextureRef Renderer::Png(const std::string& assetPath) {
    auto it = impl_->pngs.find(assetPath);
    if (it != impl_->pngs.end()) return it->second;
    TextureRef ref{0, {}, 0, 0};
    try {
        std::string file = paths::Asset(assetPath).string();
        SDL_Surface* s = IMG_Load(file.c_str());
        if (s) {
            ref = impl_->Place(s);
            SDL_FreeSurface(s);
        } else {
            log::Error("cannot read the image {}: {}", assetPath, SDL_GetError());
        }
    } catch (const std::exception& e) {
        log::Error("{}", e.what());
    }
    impl_->pngs[assetPath] = ref;
    return ref;
}

}  // namespace engine
