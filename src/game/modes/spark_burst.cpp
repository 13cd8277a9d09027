/*
 * Throws copies of a spark template outward in a ring, giving each its place, colour and a
 * slightly random drift.
 */
#include "game/modes/spark_burst.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/object.hpp"
#include "engine/scene/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/modes/disco.hpp"

namespace game {

void BurstSparks(const engine::Template& spark, engine::Object& parent, engine::Vec2 at, engine::Color colour,
                 int count, float speed) {
    // A count of zero must leave here, since the step below divides by it.
    if (!spark || count <= 0) return;
    engine::Random& random = engine::World().GetRandom();
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        engine::Object& o = engine::World().Instantiate(spark, {}, 0, &parent, "spark");
        if (auto* rect = o.Get<engine::ui::RectTransform>()) {
            // Position is measured from the anchor, so both anchors go to the parent's corner
            // whatever the template had.
            rect->anchorMin = rect->anchorMax = {0, 0};
            rect->pivot = {0.5f, 0.5f};
            rect->position = at;
        }
        if (auto* image = o.Get<engine::ui::Image>()) image->color = colour;
        if (auto* motion = o.Get<DiscoSpark>()) {
            // Evenly round the point, each a little off its line and its pace.
            const float angle = step * static_cast<float>(i) + random.Range(-0.3f, 0.3f);
            // With the default count of 8 the step is 45 degrees and the jitter at most about 17
            // either way, so neighbours keep their order; at speed 260 the pace lies between 182
            // and 338.
            const float pace = speed * random.Range(0.7f, 1.3f);
            motion->drift = {std::cos(angle) * pace, std::sin(angle) * pace};
        }
    }
}

}  // namespace game
