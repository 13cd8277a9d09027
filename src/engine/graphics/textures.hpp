#pragma once
// Where textures come from. The renderer implements it; headless runs use the same store with
// a software target. Sprites are SVG files rasterised for the screen's size on first use.
#include <cstdint>
#include <string>

#include "engine/graphics/draw_list.hpp"

namespace engine {

class TextureStore {
  public:
    virtual ~TextureStore() = default;
    /// Uploads straight RGBA pixels (8 bits a channel, row by row) as a texture of its own.
    virtual TextureRef Upload(const uint32_t* rgba, int width, int height) = 0;
    /// Replaces the pixels of a texture made by Upload (same size).
    virtual void Update(const TextureRef& texture, const uint32_t* rgba) = 0;
    /// Replaces a rectangle of such a texture's pixels; `rgba` holds its rows, `pitch` bytes apart.
    virtual void UpdateRect(const TextureRef& texture, int x, int y, int width, int height, const void* rgba,
                            int pitch) = 0;
    /// An SVG asset rasterised at this pixel size, placed in an atlas; invalid when it fails
    /// (the failure is logged with the asset's name).
    virtual TextureRef Svg(const std::string& assetPath, int pixelWidth, int pixelHeight) = 0;
    /// A PNG asset at its own size.
    virtual TextureRef Png(const std::string& assetPath) = 0;
    /// Lets go of a texture made by Upload; refs to it draw nothing afterwards.
    virtual void Release(const TextureRef& /*texture*/) {}
    /// False once the store has let go of a texture it made from an asset (stores may free what
    /// no frame has drawn for a while): its holder asks for the asset again. Textures made by
    /// Upload stay while the store lives.
    [[nodiscard]] virtual bool Current(const TextureRef& /*texture*/) const { return true; }
};

/// The store of the running app.
TextureStore& Textures();
void SetTextureStore(TextureStore* store);

}  // namespace engine
