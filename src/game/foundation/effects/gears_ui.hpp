#pragma once
// Gear icons that can be recoloured together: every shown gear takes the menu's colour.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/ui/image.hpp"

namespace game {

class GearsUI : public engine::Component {
  public:
    static inline std::vector<engine::Handle<GearsUI>> allGears;
    static inline std::vector<engine::Handle<GearsUI>> activeGears;
    engine::Handle<engine::ui::Image> top;
    engine::Handle<engine::ui::Image> bottom;

    /// Gives both images of every shown gear the colour.
    static void SetColorsToActive(engine::Color color);

    void OnCreate() override;
    void OnDestroyed() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
