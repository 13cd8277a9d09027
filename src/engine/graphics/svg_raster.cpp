/*
 * Rasterises an SVG file to an SDL surface, stretched to the size asked for. RasteriseSvg reads
 * the file, has SizedSvgText rewrite the root tag in memory, gives the text to SDL_image and crops
 * the result. Where the root cannot be rewritten, SizedSvgText returns an empty string and the
 * text is used as it stands. The caller owns the surface returned, which is null on failure.
 */
#include "engine/graphics/svg_raster.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Attribute {
    std::string name;
    std::string value;
};

bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A length without units or in pixels; false for percentages and the like.
bool PlainNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    // Also writes value when it returns false, so callers must go by the result. "64" and "64px"
    // pass; "50%" and "4em" leave a rest that fails below.
    if (end == begin || value <= 0) return false;
    std::string rest(end);
    while (!rest.empty() && Space(rest.back())) rest.pop_back();
    return rest.empty() || rest == "px";
}

// Shrinks a surface the reader made a pixel too big (it rounds up) to the size asked for.
SDL_Surface* CropTo(SDL_Surface* surface, int width, int height) {
    // Takes over the surface: it is either handed back or freed once its copy is made.
    if (surface->w <= width && surface->h <= height) return surface;
    SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(
        0, std::min(width, surface->w), std::min(height, surface->h), 32, surface->format->format);
    // Without memory for the copy, the slightly too big surface is still returned.
    if (!cropped) return surface;
    // The blit has to copy colour and alpha as they are; blending onto the empty surface would
    // darken half-transparent pixels.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect part{0, 0, cropped->w, cropped->h};
    SDL_BlitSurface(surface, &part, cropped, nullptr);
    SDL_FreeSurface(surface);
    return cropped;
}

}  // namespace

std::string SizedSvgText(const std::string& svg, int width, int height) {
    // Passes over longer tag names that merely begin with "<svg": a space, ">" or "/" must follow.
    size_t open = svg.find("<svg");
    while (open != std::string::npos && open + 4 < svg.size() && !Space(svg[open + 4]) &&
           svg[open + 4] != '>' && svg[open + 4] != '/')
        open = svg.find("<svg", open + 4);
    if (open == std::string::npos || open + 4 >= svg.size()) return {};

    // The root's attributes, read up to the end of its tag.
    std::vector<Attribute> attributes;
    size_t i = open + 4;
    size_t close = std::string::npos;
    while (i < svg.size()) {
        while (i < svg.size() && Space(svg[i])) ++i;
        if (i >= svg.size()) return {};
        if (svg[i] == '>' || svg.compare(i, 2, "/>") == 0) {
            close = i;
            break;
        }
        const size_t nameStart = i;
        while (i < svg.size() && !Space(svg[i]) && svg[i] != '=' && svg[i] != '>' && svg[i] != '/') ++i;
        Attribute a{svg.substr(nameStart, i - nameStart), {}};
        while (i < svg.size() && Space(svg[i])) ++i;
        // An attribute without a value, or a stray slash, gives up on rewriting.
        if (a.name.empty() || i >= svg.size() || svg[i] != '=') return {};
        ++i;
        while (i < svg.size() && Space(svg[i])) ++i;
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return {};
        const char quote = svg[i++];
        const size_t end = svg.find(quote, i);
        if (end == std::string::npos) return {};
        a.value = svg.substr(i, end - i);
        i = end + 1;
        attributes.push_back(std::move(a));
    }
    if (close == std::string::npos) return {};

    std::string tag = "<svg";
    bool viewBox = false;
    double oldWidth = 0, oldHeight = 0;
    bool sized = true;
    for (const Attribute& a : attributes) {
        if (a.name == "width") {
            // One length that is not plain, such as "100%", leaves sized false for good, so no
            // viewBox is derived from it.
            sized = sized && PlainNumber(a.value, oldWidth);
        } else if (a.name == "height") {
            sized = sized && PlainNumber(a.value, oldHeight);
        } else if (a.name != "preserveAspectRatio") {
            viewBox = viewBox || a.name == "viewBox";
            tag += " " + a.name + "=\"" + a.value + "\"";
        }
    }
    // The viewBox is what maps the drawing onto a new size, so a missing one is made from the old
    // size: width "64" and height "32px" give "0 0 64 32".
    if (!viewBox) {
        if (!sized || oldWidth <= 0 || oldHeight <= 0) return {};
        std::ostringstream box;
        box << " viewBox=\"0 0 " << oldWidth << " " << oldHeight << "\"";
        tag += box.str();
    }
    // "none" lets each axis stretch by itself. The root's own three attributes of these names were
    // left out above, as a repeated attribute is not valid XML.
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    // close stands on ">" or "/>", so the tag keeps its own ending.
    return svg.substr(0, open) + tag + svg.substr(close);
}

SDL_Surface* RasteriseSvg(const std::string& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SDL_SetError("cannot open %s", file.c_str());
        return nullptr;
    }
    std::ostringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    // Unless both sizes are positive, the text is neither rewritten nor the result cropped.
    const std::string sized = width > 0 && height > 0 ? SizedSvgText(text, width, height) : std::string();
    const std::string& source = sized.empty() ? text : sized;
    // The stream reads the string in place without copying it, so text and sized must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    // IMG_LoadSizedSVG_RW does not close the stream, so it is closed here whether or not loading
    // worked.
    if (rw) SDL_RWclose(rw);
    return surface && width > 0 && height > 0 ? CropTo(surface, width, height) : surface;
}

}  // namespace engine
