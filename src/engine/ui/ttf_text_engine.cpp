/*
 * Turns UTF-8 text into textured quads through two caches: open fonts by face and size, and glyphs
 * by size, weight and character. Measure and Draw both go through Get, which rasterises a glyph on
 * first use and packs it into the CPU copy of an atlas page. Changed pages reach the texture store
 * only in Flush, at the end of Draw, so glyphs first met while measuring wait there until the next
 * Draw.
 */
#include "engine/ui/ttf_text_engine.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/scene/log.hpp"

namespace engine::ui {

namespace {

constexpr int kPage = 1024;

// Reads the character at s[i] and moves i past it; i must be inside the string. The lead byte
// gives the number of continuation bytes, and the shifted mask keeps its payload bits: C3 A9 has
// one extra byte, C3 & 1F = 3, then 3 * 64 + 29 hex (41) = 233. A sequence cut off by the end of
// the string stops there instead of reading on.
char32_t Decode(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    ++i;
    for (; extra > 0 && i < s.size(); --extra, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

struct Glyph {
    TextureRef texture;
    float advance = 0;
    int width = 0, height = 0;
};

}  // namespace

struct TtfTextEngine::Impl {
    // Held by reference, so the store must outlive the engine's last measuring or drawing.
    TextureStore& store;
    FontFiles files;
    std::map<std::pair<int, int>, TTF_Font*> fonts;  // (face, pixel size)
    // Keyed by the weight asked for, not the face used, so a character taken from a fallback face
    // is found again without another font check. Map entries do not move, which keeps the
    // references Get returns valid as more glyphs are added.
    std::map<std::tuple<int, bool, char32_t>, Glyph> glyphs;
    struct Page {
        TextureRef ref;
        std::vector<uint32_t> pixels;
        int x = 0, y = 0, rowHeight = 0;
        // The pixels have changed since they were last sent to the store.
        bool dirty = false;
    };
    std::vector<Page> pages;

    explicit Impl(TextureStore& s, FontFiles f) : store(s), files(std::move(f)) {
        if (!TTF_WasInit() && TTF_Init() != 0) log::Error("fonts unavailable: {}", TTF_GetError());
    }
    ~Impl() {
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
    }

    TTF_Font* Font(int face, int size) {
        // A face that fails to open stays in the map as null, so it is tried and logged once per
        // size, not on each glyph.
        auto [it, added] = fonts.try_emplace({face, size}, nullptr);
        if (added) {
            const std::string& path = face == 0   ? files.regular
                                      : face == 1 ? files.bold
                                      : face == 2 ? files.fallback
                                                  : files.fallbackBold;
            it->second = TTF_OpenFont(path.c_str(), size);
            if (!it->second) log::Error("cannot open font {}: {}", path, TTF_GetError());
        }
        return it->second;
    }

    // Whole pixels, at least 4: 11.4 gives 11 and 2 gives 4. Metrics, Measure and Draw all round
    // through here, so they share the same fonts and glyphs.
    static int PixelSize(float size) { return std::max(4, static_cast<int>(std::lround(size))); }

    // Packs glyphs left to right in rows, always into the last page, with a one-pixel gap after
    // each so that neighbours do not touch. The caller keeps w and h below kPage, so that a glyph
    // and its gap fit an empty page. With x at 1010, a glyph 20 wide needs 1031 > 1024 and starts
    // a new row, below the tallest glyph of the old one.
    TextureRef Place(const uint32_t* rgba, int w, int h) {
        if (pages.empty() || pages.back().x + w + 1 > kPage) {
            if (!pages.empty()) {
                Page& p = pages.back();
                p.x = 0;
                p.y += p.rowHeight + 1;
                p.rowHeight = 0;
            }
        }
        // Tested after the row change, because the new row's y may be what no longer fits.
        if (pages.empty() || pages.back().y + h + 1 > kPage) {
            Page page;
            // Transparent white: the glyphs are white too, so only alpha differs at their edges
            // and blending there brings in no dark colour.
            page.pixels.assign(static_cast<size_t>(kPage) * kPage, 0x00ffffffu);
            page.ref = store.Upload(page.pixels.data(), kPage, kPage);
            pages.push_back(std::move(page));
        }
        Page& p = pages.back();
        for (int row = 0; row < h; ++row) {
            std::copy(rgba + static_cast<size_t>(row) * w, rgba + static_cast<size_t>(row + 1) * w,
                      p.pixels.begin() + static_cast<ptrdiff_t>((p.y + row) * kPage + p.x));
        }
        // A copy of the page's reference, narrowed to the glyph's rectangle as fractions of the
        // page; the page's own reference must keep covering the whole texture for Flush.
        TextureRef ref = p.ref;
        ref.uv = {static_cast<float>(p.x) / kPage, static_cast<float>(p.y) / kPage,
                  static_cast<float>(w) / kPage, static_cast<float>(h) / kPage};
        ref.pixelWidth = w;
        ref.pixelHeight = h;
        p.x += w + 1;
        p.rowHeight = std::max(p.rowHeight, h);
        p.dirty = true;
        return ref;
    }

    const Glyph& Get(int size, bool bold, char32_t cp) {
        // The entry is added before rasterising, so a glyph that fails is remembered as it stands
        // and not tried again. Without a font it has no advance and no texture; if only the
        // rendering fails it keeps its advance.
        auto [it, added] = glyphs.try_emplace({size, bold, cp});
        if (!added) return it->second;
        Glyph& g = it->second;
        TTF_Font* font = Font(bold ? 1 : 0, size);
        if (font && !TTF_GlyphIsProvided32(font, cp)) font = Font(bold ? 3 : 2, size);
        if (!font) return g;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
            g.advance = static_cast<float>(advance);
        if (cp == ' ') return g;
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
        if (!surface) return g;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return g;
        std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * rgba->h);
        // Copied row by row, because a surface's pitch can be larger than its width times 4 bytes,
        // while Place expects rows without padding.
        for (int row = 0; row < rgba->h; ++row) {
            std::memcpy(pixels.data() + static_cast<size_t>(row) * rgba->w,
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        }
        g.width = rgba->w;
        g.height = rgba->h;
        if (g.width > 0 && g.height > 0 && g.width < kPage && g.height < kPage)
            g.texture = Place(pixels.data(), g.width, g.height);
        SDL_FreeSurface(rgba);
        return g;
    }

    void Flush() {
        for (Page& p : pages) {
            if (!p.dirty) continue;
            store.Update(p.ref, p.pixels.data());
            p.dirty = false;
        }
    }
};

TtfTextEngine::TtfTextEngine(TextureStore& store, FontFiles files)
    : impl_(std::make_unique<Impl>(store, std::move(files))) {}
TtfTextEngine::~TtfTextEngine() = default;

FontMetrics TtfTextEngine::Metrics(float pixelSize, bool bold) {
    TTF_Font* font = impl_->Font(bold ? 1 : 0, Impl::PixelSize(pixelSize));
    if (!font) return {pixelSize, pixelSize * 1.2f};
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font))};
}

float TtfTextEngine::Measure(std::string_view utf8, float pixelSize, bool bold) {
    const int size = Impl::PixelSize(pixelSize);
    float width = 0;
    for (size_t i = 0; i < utf8.size();) width += impl_->Get(size, bold, Decode(utf8, i)).advance;
    return width;
}

float TtfTextEngine::Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize, Color color,
                          bool bold) {
    const int size = Impl::PixelSize(pixelSize);
    // Starting on whole pixels, with whole-number advances, keeps the glyph bitmaps aligned to the
    // pixel grid.
    float x = std::round(topLeft.x);
    const float y = std::round(topLeft.y);
    for (size_t i = 0; i < utf8.size();) {
        const Glyph& g = impl_->Get(size, bold, Decode(utf8, i));
        if (g.texture.pixelWidth > 1) {
            list.AddRect(g.texture, {x, y, static_cast<float>(g.width), static_cast<float>(g.height)}, color);
        }
        x += g.advance;
    }
    impl_->Flush();
    return x - topLeft.x;
}

}  // namespace engine::ui
