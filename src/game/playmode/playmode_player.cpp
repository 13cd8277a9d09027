// Play mode's hold on the robot: it places it, hands it control and kills it when a limit is out.
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

void PlaymodeManager::CreatePlayer(engine::Vec2 position) {
    engine::Object& robot = engine::World().Instantiate(playerTemplate, position, 0.0f, nullptr, "Player");
    player = robot.Get<PlayerController>();
    SetPlayerControl(false);
}

void PlaymodeManager::SetPlayerControl(bool control) {
    if (PlayerController* robot = player.Get()) {
        robot->SetEnabled(control);
        robot->Control = control;
    }
}

engine::Object* PlaymodeManager::PlayerObject() const {
    PlayerController* robot = player.Get();
    return robot ? &robot->GetObject() : nullptr;
}

void PlaymodeManager::PlayerDie() {
    if (PlayerController* robot = player.Get()) robot->Die();
}

bool PlaymodeManager::PlayerDead() const {
    PlayerController* robot = player.Get();
    return !robot || robot->IsDead();
}

bool PlaymodeManager::PlayerAntigrav() const {
    PlayerController* robot = player.Get();
    return robot && robot->HaveAntigrav();
}

}  // namespace game
