#pragma once
// A turret watches up, down, right and left, drawing an aiming line to the first block that stops
// a laser. When the robot stands on one of those lines in front of that block, the turret warns,
// and laserDelay seconds later fires a deadly beam along it for laserDuration seconds. A robot
// behind a wall is not seen; the four directions fire independently.
#include <array>
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class TurretBlockBehavoiur : public BlockBehaviour {
  public:
    /// Length of a line and a beam that nothing stops.
    float distance = 1000.0f;
    float laserDelay = 0.6f;
    float laserDuration = 0.8f;
    engine::Handle<engine::LineRenderer> lineUp, lineDown, lineRight, lineLeft;
    /// The beams, drawn along their own y axis (the side ones turned).
    engine::Handle<engine::Object> laserUp, laserDown, laserRight, laserLeft;
    engine::RoutineId upCo = 0, downCo = 0, rightCo = 0, leftCo = 0;
    std::shared_ptr<engine::AudioClip> _laserPass;
    std::shared_ptr<engine::AudioClip> _laserWork;
    static constexpr int kHits = 15;

    void Start() override;
    void OnFrame() override;

    /// Casts along d; sets the line and the beam; tells whether the robot is seen.
    bool CastRay(engine::Vec2 d, float length, engine::LineRenderer* line, engine::Object* beam);

  private:
    struct Direction {
        engine::Vec2 d;
        engine::Handle<engine::LineRenderer>* line;
        engine::Handle<engine::Object>* beam;
        engine::RoutineId* routine;
    };
    std::array<Direction, 4> Directions();
    void InitLaser(engine::LineRenderer* line, engine::Vec2 d, engine::Object* beam);
    static void LaserScale(engine::Vec2 d, engine::Object* beam, float length, engine::Vec2 from);
    [[nodiscard]] static bool HavePlatform(engine::Vec2 d, const BlockBehaviour& block);
    engine::Routine CastLaser(engine::Handle<engine::Object> beam, engine::RoutineId* handle);
    [[nodiscard]] bool InView() const;
    [[nodiscard]] bool RobotMaySee() const;
};

}  // namespace game
