#pragma once
// A texture store that keeps every texture in memory, for tests that look at what was drawn.
// Page 0 is plain white. SVG assets are rasterised at the asked size (each its own page);
// svgRaster off skips the rasteriser and gives blank pages of the right size.
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/textures.hpp"

namespace engine::ui {

class SoftwareTextureStore : public TextureStore {
  public:
    struct Page {
        int width = 0, height = 0;
        std::vector<uint32_t> rgba;
    };
    explicit SoftwareTextureStore(bool svgRaster = true);

    TextureRef Upload(const uint32_t* rgba, int width, int height) override;
    void Update(const TextureRef& texture, const uint32_t* rgba) override;
    void UpdateRect(const TextureRef& texture, int x, int y, int width, int height, const void* rgba,
                    int pitch) override;
    TextureRef Svg(const std::string& assetPath, int pixelWidth, int pixelHeight) override;
    TextureRef Png(const std::string& assetPath) override;

    [[nodiscard]] const std::vector<Page>& Pages() const { return pages_; }
    /// Asks for each asset: how many distinct (asset, size) pairs were rasterised.
    [[nodiscard]] size_t SvgCount() const { return svgs_.size(); }

  private:
    TextureRef Load(const std::string& assetPath, int w, int h, bool svg);
    bool raster_;
    std::vector<Page> pages_;
    std::map<std::tuple<std::string, int, int>, TextureRef> svgs_;
};

}  // namespace engine::ui
