#pragma once
// The ring round a spiker: it keeps the robot, enemies, spikes and shot balls inside it, with the
// place each was last seen, and tells the spiker when to rage, when to fire and when all is quiet.
// The spiker's own body counts as one of them, so a lone robot stepping in provokes it.
#include <cstdint>
#include <map>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"

namespace game {

class SpikerEnemy;

class SpikerAura : public engine::Component {
  public:
    engine::Handle<SpikerEnemy> spiker;
    std::map<uint64_t, engine::Vec2> _irritants;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    [[nodiscard]] bool Counts(const engine::Collider& other) const;
};

}  // namespace game
