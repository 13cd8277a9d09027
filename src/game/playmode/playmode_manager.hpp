#pragma once
// Play mode: builds the level held by LevelBuilder into scene objects, then runs its rules.
//
// The finish opens only while no block of the win condition's kinds is left. With a jump or
// ground-jump limit N above 0, N jumps pass and the next one kills the robot. The countdown shows
// the time limit T, T - 1, ..., 0 and kills one second after 0 (at once, once the robot has
// started, for a negative limit); a robot that cannot die then (invincible) dies as soon as it
// can. The level's end, won or lost, is announced through _GameOver.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/block_template.hpp"
#include "game/blocks/constructor_parameters.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/singleton.hpp"
#include "game/playmode/buttons_and_blocks.hpp"

namespace engine {
class AudioClip;
}

namespace game {

class PlayerController;
class WinPlatform;

class PlaymodeManager : public Singleton<PlaymodeManager> {
  public:
    // Set by the scene.
    ConstructorParameters parameters;
    /// The block catalogue.
    std::vector<BlockGroup> allBlocksTemplates;
    engine::Template playerTemplate;
    engine::Template winPlatformTemplate;
    /// A boundary laser: its length runs along its local y axis, one unit before scaling.
    engine::Template laserTemplate;
    /// The partner made for moving blocks: it marks the far end of the path.
    const BlockTemplate* noneBlock = nullptr;

    engine::Handle<PlayerController> player;
    engine::Handle<WinPlatform> winPlatform;
    float _time = 0.0f;
    float timeLeft = 0.0f;
    /// Jumps and ground jumps counted so far.
    int allJumpsLimit = 0;
    int groundJumpsLimit = 0;
    engine::RoutineId timer = 0;
    engine::RoutineId timeScore = 0;
    bool game = true;
    int _lifes = 0;
    /// The warning played at 4 seconds left.
    std::shared_ptr<engine::AudioClip> _timeLeft;

    /// The level's end; true for a win.
    static inline engine::Event<bool> _GameOver;
    /// For each kind of the win condition, how many of its blocks still stand.
    static inline std::map<BlockType, int> NeedToWin;
    /// Cells of every switching block and of both members of every pair.
    static inline std::vector<Vector2Int> blocksPos;
    static inline ButtonsAndBlocks _Red, _Pink, _Orange, _Green, _Yellow, _redNBlack, _Default, _Laser;
    /// Every glass block, once each.
    static inline BlockList glass;

    void Start() override;

    void BuildLevel();
    void ProcessBlock(const Block& block, int groupIndex, int templateIndex,
                      const BlockTemplate& blockTemplate);
    void TryConnectBlocks(const Block& block, const BlockTemplate& blockTemplate, float angle,
                          BlockBehaviour* instance);
    void CreateBoundLasers();
    /// The angle a block is built at: its own, except the turned one-way platforms.
    [[nodiscard]] static float RoAngle(const BlockTemplate& blockTemplate, const Block& block);
    void StartGame();

    // The win condition.
    static void TryCheckWinConditions(BlockBehaviour* block);
    static void CheckWinConditions(BlockBehaviour* block);
    [[nodiscard]] static bool WinPlatformActive();
    static void DecrementWinConditions(BlockType type);
    static void IncrementWinConditions(BlockType type);

    // Registries.
    static void CheckForButtons(BlockBehaviour* block);
    /// Takes a block a button replaces off the registries, then destroys it.
    static void RemoveFromButtons(BlockBehaviour* block);
    [[nodiscard]] static bool IsThereBlock(Vector2Int cell);

    // Limits.
    /// Counts a jump; false (and the robot dies) when it exceeds the limit.
    static bool DecreaseAllJumps();
    static bool DecreaseGroundJumps();
    static void IncreaseAllJumps();
    static void IncreaseGroundJumps();
    static void IncreaseTimer();
    static void StopTimer();
    /// The level ends: stops the clocks and tells _GameOver's subscribers.
    static void OnGameOver(bool win);

    [[nodiscard]] static float Time();
    [[nodiscard]] static int Jumps();
    [[nodiscard]] static int GroundJumps();
    [[nodiscard]] static int Lifes();
    static void Lifes(int value);

    /// The robot's transform, or null when there is no robot.
    [[nodiscard]] static engine::Transform* GetPlayer();

  protected:
    void Initialize() override;
    void OnDestroyed() override;

  private:
    engine::Routine Timer();
    engine::Routine TimeScore();
    [[nodiscard]] const StructInfo& Info() const;

    // The robot, reached through its controller.
    void CreatePlayer(engine::Vec2 position);
    void SetPlayerControl(bool control);
    [[nodiscard]] engine::Object* PlayerObject() const;
    void PlayerDie();
    [[nodiscard]] bool PlayerDead() const;
    [[nodiscard]] bool PlayerAntigrav() const;
};

}  // namespace game
