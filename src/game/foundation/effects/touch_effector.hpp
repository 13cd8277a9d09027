#pragma once
// The touch rings the robot's controller asks for. A jump leaves a double ring: one at once and a
// second at the same place betweenDelay seconds of real time later (it goes on while paused). A
// swipe leaves a trail of yellow rings one unit apart along its path and one at its end.
#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"
#include "game/foundation/effects/click_effect_pool.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class TouchEffector : public Singleton<TouchEffector> {
  public:
    using effectType = ClickEffectPool::effectType;

    float swipeDrawDelay = 0.02f;
    float betweenDelay = 0.1f;
    /// The last swipe trail.
    engine::RoutineId swipeRoutine = 0;

    static void CreateJumpTouchEffect(engine::Vec2 position, effectType type);
    /// Invincible beats rage, rage beats a bunny hop: red, purple, green, else blue.
    static void CreateJumpTouchEffect(engine::Vec2 position, bool isBhop, bool isRage, bool isInvicible);
    static void CreateBlackTouchEffect(engine::Vec2 position);
    static void CreateYellowTouchEffect(engine::Vec2 position);
    static void DrawSwipe(const Swipe& swipe);

  protected:
    void Initialize() override {}

  private:
    engine::Routine SecondRing(engine::Vec2 position, effectType type);
    engine::Routine Trail(engine::Vec2 startPoint, engine::Vec2 endPoint, float magnitude);
};

}  // namespace game
