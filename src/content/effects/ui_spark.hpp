#pragma once
// A spark of the interface's bursts: a soft glow that flies out, grows a little and fades.
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/modes/disco.hpp"

namespace content {

inline engine::Template UiSpark(float side = 44.0f, float life = 0.7f) {
    return [side, life](engine::Object& o) {
        o.Add<engine::ui::RectTransform>().size = {side, side};
        auto& image = o.Add<engine::ui::Image>();
        image.sprite = {"sprites/fx/spark.svg", {side, side}, 0};
        image.raycastTarget = false;
        o.Add<game::DiscoSpark>().life = life;
    };
}

}  // namespace content
