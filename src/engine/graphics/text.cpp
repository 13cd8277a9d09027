/*
 * Turns UTF-8 runs into textured quads. Measuring, caret positions, preparing and drawing all go
 * through one walk over the text, so their pen positions agree; they differ only in what they do
 * with each glyph. The walk fetches glyphs from a cache, which rasterises a missing one with
 * SDL_ttf and packs it into an atlas page in the texture store. Even measuring can therefore
 * upload pixels, so the texture store has to be set before text is used.
 */
#include "engine/graphics/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/device/paths.hpp"
#include "engine/graphics/shelf_packer.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/scene/log.hpp"

namespace engine {
namespace {
// A glyph page starts small and doubles while it is the last one, up to the full size: the menu's
// and the HUD's type fill about a quarter of a full page.
constexpr int kFirstPage = 512;
// Has to be kFirstPage times a power of two, since growth stops at the first side not below this:
// 512 doubles once to 1024.
constexpr int kPage = 1024;
TextRenderer* g_text = nullptr;

// The faces: Play for what it covers, DejaVu Sans for the rest.
std::string FontFile(bool fallback, FontWeight weight) {
    bool bold = weight == FontWeight::Bold;
    const char* asset = fallback ? (bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf")
                                 : (bold ? "fonts/Play-Bold.ttf" : "fonts/Play-Regular.ttf");
    if (auto found = paths::FindAsset(asset); !found.empty()) return found.string();
    return fallback ? (bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                            : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
                    : (bold ? "/usr/share/fonts/truetype/play/Play-Bold.ttf"
                            : "/usr/share/fonts/truetype/play/Play-Regular.ttf");
}

// Reads one code point of UTF-8; a broken sequence gives U+FFFD and moves on by a byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow; -1 marks a stray continuation byte or an invalid
    // lead. For C3 A9, extra is 1, C3 leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xfffd;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (b & 0x3f);
    }
    i += extra + 1;
    return cp;
}

struct Glyph {
    TextureRef texture{0, {}, 0, 0};  // invalid for blanks
    float advance = 0;
    TTF_Font* font = nullptr;
    uint32_t codePoint = 0;
    int x = 0, y = 0;  // its place on its page, in pixels
};

// A glyph as straight RGBA, white with its coverage in alpha.
SDL_Surface* RenderGlyph(TTF_Font* font, uint32_t cp) {
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!drawn) return nullptr;
    // The texture store takes RGBA bytes, so SDL_ttf's own pixel layout is converted first. The
    // caller frees the surface returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    return rgba;
}
}  // namespace

struct TextRenderer::Impl {
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts;    // (fallback, weight, size)
    std::map<std::tuple<int, int, uint32_t>, Glyph> glyphs;  // (weight, size, code point)
    // Glyphs go straight into their page's texture: the page keeps no copy of its pixels.
    struct Page {
        TextureRef texture;
        int side = kFirstPage;
        ShelfPacker packer{kFirstPage, kFirstPage, 2};
    };
    std::vector<Page> pages;

    ~Impl() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
    }

    // A font that fails to open is cached as null too, so the error is logged once per face,
    // weight and size and not for each character.
    TTF_Font* Font(bool fallback, FontWeight weight, int size) {
        auto key = std::make_tuple(fallback ? 1 : 0, static_cast<int>(weight), size);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        std::string file = FontFile(fallback, weight);
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font) log::Error("cannot open the font {}: {}", file, TTF_GetError());
        fonts[key] = font;
        return font;
    }

    // When neither face has the character, whichever font opened is used, Play first; the result
    // is null only if neither opened.
    TTF_Font* FaceFor(uint32_t cp, FontWeight weight, int size) {
        TTF_Font* play = Font(false, weight, size);
        if (play && TTF_GlyphIsProvided32(play, cp)) return play;
        TTF_Font* dejavu = Font(true, weight, size);
        if (dejavu && TTF_GlyphIsProvided32(dejavu, cp)) return dejavu;
        return play ? play : dejavu;
    }

    // The reference stays good while later glyphs are added, because map nodes do not move. A
    // glyph without a font or picture is cached as well and is not tried again.
    const Glyph& GetGlyph(uint32_t cp, FontWeight weight, int size) {
        auto key = std::make_tuple(static_cast<int>(weight), size, cp);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        g.font = FaceFor(cp, weight, size);
        if (g.font) {
            int minx, maxx, miny, maxy, advance = 0;
            if (TTF_GlyphMetrics32(g.font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
                g.advance = advance;
            g.codePoint = cp;
            // Blanks keep their advance but take no atlas space; their texture stays invalid,
            // which Draw skips.
            if (cp != ' ' && cp != '\t') {
                if (SDL_Surface* s = RenderGlyph(g.font, cp)) {
                    Store(s, g);
                    SDL_FreeSurface(s);
                }
            }
        }
        // Inserted only after Store, so a Grow set off by this glyph does not meet it in the map;
        // Store fills in its place afterwards.
        return glyphs[key] = g;
    }

    // Texture rectangles are fractions of the page side: a glyph 32 wide at x 64 has 0.125 and
    // 0.0625 on a 512 page, but 0.0625 and 0.03125 once the side is 1024. This is why Grow
    // rewrites the references of the page's glyphs.
    static TextureRef On(const Page& page, int x, int y, int w, int h) {
        const auto side = static_cast<float>(page.side);
        return {page.texture.page,
                {static_cast<float>(x) / side, static_cast<float>(y) / side, static_cast<float>(w) / side,
                 static_cast<float>(h) / side},
                w,
                h};
    }

    static TextureRef NewPage(int side) {
        const std::vector<uint32_t> clear(static_cast<size_t>(side) * side, 0);
        return Textures().Upload(clear.data(), side, side);
    }

    /// Doubles the last page: its glyphs are drawn again at their places on a page twice the
    /// size (the page keeps no copy of its pixels) and the old texture goes.
    void Grow(Page& page) {
        // Kept because this page's glyphs are found by the old texture's page, which must still be
        // known after page.texture is replaced.
        const TextureRef old = page.texture;
        page.side *= 2;
        page.texture = NewPage(page.side);
        page.packer.Grow(page.side, page.side);
        for (auto& [key, g] : glyphs) {
            if (!g.texture.Valid() || g.texture.page != old.page || !g.font) continue;
            if (SDL_Surface* s = RenderGlyph(g.font, g.codePoint)) {
                Textures().UpdateRect(page.texture, g.x, g.y, s->w, s->h, s->pixels, s->pitch);
                SDL_FreeSurface(s);
            }
            g.texture = On(page, g.x, g.y, g.texture.pixelWidth, g.texture.pixelHeight);
        }
        Textures().Release(old);
    }

    void Store(SDL_Surface* s, Glyph& glyph) {
        int x = 0, y = 0;
        Page* page = nullptr;
        for (Page& p : pages) {
            if (p.packer.Place(s->w, s->h, x, y)) {
                page = &p;
                break;
            }
        }
        // Only the last page can be below full size, as a new one is added only when the last
        // cannot grow.
        while (!page && !pages.empty() && pages.back().side < kPage) {
            Grow(pages.back());
            if (pages.back().packer.Place(s->w, s->h, x, y)) page = &pages.back();
        }
        if (!page) {
            Page fresh;
            fresh.texture = NewPage(fresh.side);
            pages.push_back(std::move(fresh));
            page = &pages.back();
            while (!page->packer.Place(s->w, s->h, x, y)) {
                if (page->side >= kPage) return;  // bigger than a page: drawn as nothing
                Grow(*page);
            }
        }
        Textures().UpdateRect(page->texture, x, y, s->w, s->h, s->pixels, s->pitch);
        glyph.x = x;
        glyph.y = y;
        glyph.texture = On(*page, x, y, s->w, s->h);
    }

    // Calls visit(glyph, penX) for each character, kerning included; returns the advance.
    template <class Visit>
    float Walk(std::string_view utf8, float pixelSize, FontWeight weight, Visit&& visit) {
        // Sizes are whole pixels and at least 1: 15.6 becomes 16 and 0.3 becomes 1. Nearby sizes
        // thus share cached glyphs.
        int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
        float pen = 0;
        uint32_t previous = 0;
        TTF_Font* previousFont = nullptr;
        for (size_t i = 0; i < utf8.size();) {
            uint32_t cp = NextCodePoint(utf8, i);
            const Glyph& g = GetGlyph(cp, weight, size);
            // Kerning pairs exist only within one font, so none applies where the face changes. It
            // is added before the visit so that carets and quads both sit at the kerned position.
            if (previous && g.font && g.font == previousFont) {
                pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(g.font, previous, cp));
            }
            visit(g, pen);
            pen += g.advance;
            previous = cp;
            previousFont = g.font;
        }
        return pen;
    }
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start fonts: ") + TTF_GetError());
    g_text = this;
}

TextRenderer::~TextRenderer() {
    impl_.reset();
    // A newer renderer may have taken g_text over; it is then left alone.
    if (g_text == this) g_text = nullptr;
}

TextRenderer& TextRenderer::Get() {
    if (!g_text) throw std::logic_error("no text renderer: the renderer has not started");
    return *g_text;
}

LineMetrics TextRenderer::Metrics(float pixelSize, FontWeight weight) {
    TTF_Font* f = impl_->Font(false, weight, std::max(1, static_cast<int>(std::lround(pixelSize))));
    // Without a font, rough proportions keep layout going: size 20 gives 16, 4 and 24.
    if (!f) return {pixelSize * 0.8f, pixelSize * 0.2f, pixelSize * 1.2f};
    return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
            static_cast<float>(TTF_FontLineSkip(f))};
}

float TextRenderer::Measure(std::string_view utf8, float pixelSize, FontWeight weight) {
    return impl_->Walk(utf8, pixelSize, weight, [](const Glyph&, float) {});
}

// The visit sees the pen before each character and the walk's result adds the end, so empty text
// gives one offset, 0.
std::vector<float> TextRenderer::CaretOffsets(std::string_view utf8, float pixelSize, FontWeight weight) {
    std::vector<float> offsets;
    float end =
        impl_->Walk(utf8, pixelSize, weight, [&](const Glyph&, float pen) { offsets.push_back(pen); });
    offsets.push_back(end);
    return offsets;
}

void TextRenderer::Prepare(std::string_view utf8, float pixelSize, FontWeight weight) {
    impl_->Walk(utf8, pixelSize, weight, [](const Glyph&, float) {});
}

size_t TextRenderer::GlyphCount() const {
    return impl_->glyphs.size();
}

float TextRenderer::Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, const TextStyle& style) {
    // Rounded to whole pixels so that glyphs are drawn texel for pixel: a left edge of 10.4
    // becomes 10. The returned advance leaves this shift out.
    Vec2 origin{std::round(topLeft.x), std::round(topLeft.y)};
    return impl_->Walk(utf8, style.pixelSize, style.weight, [&](const Glyph& g, float pen) {
        if (!g.texture.Valid() || g.texture.pixelWidth == 0) return;
        float x = origin.x + std::round(pen);
        list.AddRect(g.texture,
                     {x, origin.y, static_cast<float>(g.texture.pixelWidth),
                      static_cast<float>(g.texture.pixelHeight)},
                     style.color);
    });
}

}  // namespace engine
