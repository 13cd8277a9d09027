#pragma once
// The base of everything the camera draws: sprites, lines, particles, tilemaps. A drawable
// tells its world bounds and draws itself into a DrawList when it is in view. It registers
// with the scene index while enabled; a still one lives in a grid and costs nothing per frame.
// Whether it is in view is worked out every frame, also when nothing is drawn: the object's
// components get OnBecameVisible and OnBecameInvisible.
#include <cstdint>
#include <string_view>

#include "engine/graphics/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera;
class TextureStore;

struct DrawContext {
    DrawList& list;
    const Camera& camera;
    TextureStore& textures;
    /// The renderer scales a texture at the cost of a copy (a GPU); in software a scaled quad
    /// costs many times a copied one.
    bool scalesFreely = false;
};

class Drawable : public Component {
  public:
    Drawable();
    ~Drawable() override;

    int sortingLayer = 1;  // index into kSortingLayers
    int orderInLayer = 0;
    void SetSortingLayer(std::string_view name);

    /// In view of a camera as of the last frame's drawing phase.
    [[nodiscard]] bool IsVisible() const { return visible_; }
    /// The world rectangle it covers.
    [[nodiscard]] virtual Rect WorldBounds() const = 0;
    virtual void Draw(DrawContext& context) = 0;
    /// Says that the bounds changed for a reason other than a transform (size, sprite, points).
    void MarkChanged();

    [[nodiscard]] uint64_t SceneOrder() const { return sceneOrder_; }

    /// Register and unregister with the scene index: an override calls these.
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class DrawableIndex;
    uint64_t sceneOrder_ = 0;
    uint64_t changes_ = 0;
    bool visible_ = false;
    bool registered_ = false;
    size_t indexSlot_ = 0;  // its entry in the index while registered
};

}  // namespace engine
