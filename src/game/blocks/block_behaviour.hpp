#pragma once
// The behaviour of every piece of a level in play, enemies included. A kind overrides only the
// reactions it needs; the robot, the enemies, the shot balls, the buttons and the bombs drive a
// block only through these virtual operations.
//
// Life cycle. A block made while the level is still being built initialises once, when the build
// completes (in creation order); one made later never does. Every live block is counted per kind
// in blockCount under the kind it had when made, and uncounted under the kind it has when it is
// destroyed; its destruction also takes it off the level's win condition.
//
// A subclass that overrides one of the Change overloads hides the others: add
// `using BlockBehaviour::Change;` (likewise for Contact).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"
#include "game/blocks/block_rotation.hpp"
#include "game/blocks/block_template.hpp"
#include "game/foundation/block_type.hpp"
#include "game/foundation/level.hpp"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BlockBehaviour;
using BlockList = std::vector<engine::Handle<BlockBehaviour>>;

class BlockBehaviour : public engine::Component {
  public:
    /// Live blocks per kind. Play mode clears it at the start of every build.
    static inline std::map<BlockType, int> blockCount;

    std::string _about = "Some text about block";
    /// The palette icon is the renderer's sprite (true) or spriteForConstructor (false).
    bool needDefaultSprite = true;
    std::string spriteForConstructor;
    BlockType blockType = BlockType::none;
    BlockLayer blockLayer = BlockLayer::backLayer;
    /// The robot may stick to this block's wall.
    bool isStickableBlock = false;
    /// Explode acts only while set; the first explosion clears it.
    bool canExplode = false;
    /// The block's renderer; the object's own when left empty.
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    /// A kind's period or delay in seconds (switching period, trap delay, laser guard).
    float delay = 0.0f;
    /// Switching blocks: the two alternating blocks.
    const BlockTemplate* fromBlock = nullptr;
    const BlockTemplate* toBlock = nullptr;
    /// What a colour button or a glass swap may replace this block with; "None" is no replacement.
    std::vector<const BlockTemplate*> replacingBlocks;
    /// In play, the paired partner set by the build on both blocks; empty when it has none.
    engine::Handle<BlockBehaviour> connectedBlock;
    /// Editor: rotated by dragging, and the rotations offered.
    bool dragToRotate = false;
    std::vector<BlockRotation> blockRotations;
    /// Played when the block explodes in view.
    std::shared_ptr<engine::AudioClip> _explode;

    // Virtual reactions, in their fixed order. The creation handler (OnCreate) comes first;
    // overrides call the base first.
    void OnCreate() override;
    /// Replaces this block by its replacement of that index (the length wraps to 0): the copy goes
    /// to toNewChange and this block to toDelete; the caller destroys and files them.
    virtual void Change(int index, BlockList& toNewChange, BlockList& toDelete);
    /// A moving laser starts or speeds up along the direction.
    virtual void Change(engine::Vec2 direction);
    /// A moving laser stops.
    virtual void Change(bool stop);
    /// An enemy switches between its red and black form.
    virtual void Change();
    /// A touch by the robot, an enemy, a shot ball, a spike or a bomb.
    virtual void Contact();
    /// Teleports: the partner's position, or (-1, -1, -1) when there is no partner. The partner's
    /// collider is off for a second so that the arrival does not send the traveller back.
    virtual void Contact(Vector3& conBlock);
    /// The end of a touch.
    virtual void UnContact();
    /// Destroys the block with debris, once; the partner explodes with it.
    virtual void Explode();

    // Non-virtual operations.
    [[nodiscard]] const std::string& About() const { return _about; }
    [[nodiscard]] engine::Color SpriteColor() const;
    void ExplodeWithDelay(float seconds);
    [[nodiscard]] BlockType GetBlockType() const { return blockType; }
    [[nodiscard]] BlockLayer GetBlockLayer() const { return blockLayer; }
    [[nodiscard]] bool IsStickable() const { return isStickableBlock; }
    [[nodiscard]] bool CanExplode() const { return canExplode; }
    void ChangeBlockType(BlockType type) { blockType = type; }
    /// The palette icon's sprite path.
    [[nodiscard]] std::string GetUISprite() const;

    // Classification of the block's current kind (and of any kind).
    [[nodiscard]] bool IsGlass() const { return IsGlass(blockType); }
    [[nodiscard]] bool IsMoving() const { return IsMoving(blockType); }
    [[nodiscard]] bool IsSlope() const { return IsSlope(blockType); }
    [[nodiscard]] bool IsIce() const { return IsIce(blockType); }
    [[nodiscard]] bool IsPlatform() const { return IsPlatform(blockType); }
    [[nodiscard]] bool IsPlatformHorizontal() const { return IsPlatformHorizontal(blockType); }
    /// Solid to the robot and the enemies.
    [[nodiscard]] bool IsBlockHard() const { return IsBlockHard(blockType); }
    /// Stops a turret's beam.
    [[nodiscard]] bool IsBlockHardLaser() const { return IsBlockHardLaser(blockType); }
    /// Whether a movement along dir may pass this block (false only against a one-way
    /// platform's solid side).
    [[nodiscard]] bool CheckPlatformDir(engine::Vec2 dir) const { return CheckPlatformDir(blockType, dir); }

    static bool IsGlass(BlockType type);
    static bool IsMoving(BlockType type);
    static bool IsSlope(BlockType type);
    static bool IsIce(BlockType type);
    static bool IsPlatform(BlockType type);
    static bool IsPlatformHorizontal(BlockType type);
    static bool IsBlockHard(BlockType type);
    static bool IsBlockHardLaser(BlockType type);
    static bool CheckPlatformDir(BlockType type, engine::Vec2 dir);

  protected:
    /// One-time set-up when the level build completes.
    virtual void Initialization() {}
    /// Uncounts the block and takes it off the win condition.
    void OnDestroyed() override;

    engine::Routine Co_EnableConnected();
    engine::Routine Co_ExplodeWithDelay(float seconds);

  private:
    void OnLevelBuildComplete();
    /// Takes the object's renderer when none was given and puts it on the blocks' sorting layer.
    void TakeRenderer();
    /// Debris that looks like the block, where it stands.
    void MakeDebris();
    [[nodiscard]] bool InView() const;
    bool awaitingBuild_ = false;
};

}  // namespace game
