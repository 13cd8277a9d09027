/*
 * Shifts the spring against its launch direction, which Start has read beforehand.
 */
#include "game/blocks/spring1.hpp"

#include "engine/scene/transform.hpp"

namespace game {

void Spring1::Place() {
    GetTransform().Translate(direction * -0.5f);
}

}  // namespace game
