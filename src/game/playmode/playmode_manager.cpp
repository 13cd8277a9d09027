// The level build: blocks from the catalogue, their partners, the switching variants, the boundary
// lasers, the finish and the robot, then the build-complete event.
#include "game/playmode/playmode_manager.hpp"

#include "engine/scene/object.hpp"
#include "game/blocks/trap_block_black.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"
#include "game/playmode/win_platform.hpp"

namespace game {
namespace {

// A cell is named by its lower left corner, so cell (3, 4) has its centre at (3.5, 4.5).
engine::Vec2 CellCentre(const Vector3Int& cell) {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
}

// Reverses CellCentre for coordinates from 0 up, where dropping the fraction gives the cell: (3.5,
// 4.5) becomes (3, 4).
Vector2Int CellOf(const BlockBehaviour& block) {
    engine::Vec2 at = block.GetTransform().Position();
    return {static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)};
}

}  // namespace

// These registries are static and outlive a manager, so blocks of an earlier level would stay in
// them without this reset.
void PlaymodeManager::Initialize() {
    NeedToWin.clear();
    blocksPos.clear();
    for (ButtonsAndBlocks* group :
         {&_Red, &_Pink, &_Orange, &_Green, &_Yellow, &_redNBlack, &_Default, &_Laser}) {
        *group = ButtonsAndBlocks{};
    }
    glass.clear();
}

void PlaymodeManager::Start() {
    // The subscription must come before BuildLevel, which announces the finished build as its last
    // step and so starts the game.
    LevelBuilder::_OnLevelBuildComplete.Subscribe(*this, [this] { StartGame(); });
    BuildLevel();
    Lifes(3);
}

void PlaymodeManager::OnDestroyed() {
    // The event is static and the callback captures this manager, so it must not stay subscribed
    // after the manager is gone.
    LevelBuilder::_OnLevelBuildComplete.UnsubscribeAll(*this);
}

const StructInfo& PlaymodeManager::Info() const {
    return LevelBuilder::_LevelForBuild.StructInfo;
}

void PlaymodeManager::BuildLevel() {
    LevelBuilder::buildedLevel = false;
    BlockBehaviour::blockCount.clear();
    TrapBlockBlack::ClearTrapList();
    const StructInfo& info = Info();
    // Where each kind stands in the groups (every group that holds it, in group order), found
    // once a kind rather than by a scan of all the templates for every block.
    std::map<BlockType, std::vector<std::pair<int, int>>> places;
    for (const Block& block : info.BlockTiles) {
        // Only the first block of a kind is fresh and searches the groups; later ones reuse the
        // result. A kind in no group keeps an empty list and builds nothing.
        auto [at, fresh] = places.try_emplace(block.BlockType);
        if (fresh) {
            for (size_t g = 0; g < allBlocksTemplates.size(); ++g) {
                const int index = allBlocksTemplates[g].IndexOf(block.BlockType);
                if (index >= 0) at->second.emplace_back(static_cast<int>(g), index);
            }
        }
        // A kind held by two groups is built twice, once from each.
        for (const auto& [g, index] : at->second) {
            const BlockGroup& group = allBlocksTemplates[static_cast<size_t>(g)];
            ProcessBlock(block, g, index, *group.blocks[static_cast<size_t>(index)]);
        }
    }
    // Adds the kinds that have no entry yet with a count of 0 and leaves existing counts
    // untouched. It must precede the finish, whose state depends on the win condition.
    for (BlockType type : info.WinCondition) NeedToWin.try_emplace(type, 0);
    CreateBoundLasers();

    engine::Engine& world = engine::World();
    engine::Object& finish = world.Instantiate(
        winPlatformTemplate, {info.FinishPosition.x, info.FinishPosition.y}, 0.0f, nullptr, "Finish");
    winPlatform = finish.Get<WinPlatform>();
    if (winPlatform) winPlatform->SetState(WinPlatformActive());

    // The robot has to exist before the build-complete event, because StartGame looks it up for
    // the camera to follow.
    CreatePlayer({info.PlayerSpawnPoint.x, info.PlayerSpawnPoint.y});

    // Set before the event as well: StartGame shows both counters and starts the countdown from
    // timeLeft.
    allJumpsLimit = 0;
    groundJumpsLimit = 0;
    timeLeft = static_cast<float>(info.TimeLimit);
    LevelBuilder::OnLevelBuildComplete();
}

// For the three turned platforms the kind alone fixes the angle, and the block's stored ZAngle is
// ignored.
float PlaymodeManager::RoAngle(const BlockTemplate& blockTemplate, const Block& block) {
    switch (blockTemplate.blockType) {
        case BlockType::platformRightBlock:
            return 270.0f;
        case BlockType::platformBottomBlock:
            return 180.0f;
        case BlockType::platformLeftBlock:
            return 90.0f;
        default:
            return block.ZAngle;
    }
}

void PlaymodeManager::ProcessBlock(const Block& block, int groupIndex, int templateIndex,
                                   const BlockTemplate& blockTemplate) {
    const float angle = RoAngle(blockTemplate, block);
    const Vector3Int& cell = block.BlockPosition;
    engine::Vec2 position = CellCentre(cell);
    // A spring sits on an edge of its cell, not at the centre. In cell (3, 4), angle 0 gives the
    // bottom edge (3.5, 4), 90 the right edge (4, 4.5), and any other angle the left edge (3,
    // 4.5).
    if (block.BlockType == BlockType::Spring) {
        const auto x = static_cast<float>(cell.x);
        const auto y = static_cast<float>(cell.y);
        position = angle == 0.0f    ? engine::Vec2{x + 0.5f, y}
                   : angle == 90.0f ? engine::Vec2{x + 1.0f, y + 0.5f}
                                    : engine::Vec2{x, y + 0.5f};
    }

    // A switching block is chosen by its from and to kinds, not by its template alone. Every match
    // from templateIndex to the group's end is built in the same cell and recorded in blocksPos,
    // but only the last one goes on to the win condition and the button registries.
    if (block.BlockType == BlockType::switchingBlock) {
        const BlockGroup& group = allBlocksTemplates[static_cast<size_t>(groupIndex)];
        BlockBehaviour* last = nullptr;
        for (size_t i = static_cast<size_t>(templateIndex); i < group.blocks.size(); ++i) {
            const BlockTemplate* variant = group.blocks[i];
            if (!variant || variant->fromBlock == BlockType::none || variant->toBlock == BlockType::none)
                continue;
            if (variant->fromBlock != block.FromBlock || variant->toBlock != block.ToBlock) continue;
            last = InstantiateBlock(*variant, CellCentre(cell), block.ZAngle).Get<BlockBehaviour>();
            if (last) blocksPos.push_back(CellOf(*last));
        }
        TryCheckWinConditions(last);
        CheckForButtons(last);
        return;
    }

    BlockBehaviour* instance = InstantiateBlock(blockTemplate, position, angle).Get<BlockBehaviour>();
    TryConnectBlocks(block, blockTemplate, angle, instance);
    TryCheckWinConditions(instance);
    CheckForButtons(instance);
}

void PlaymodeManager::TryConnectBlocks(const Block& block, const BlockTemplate& blockTemplate, float angle,
                                       BlockBehaviour* instance) {
    if (block.ConnectedBlockType == BlockType::none || !instance) return;
    // A moving block gets the marker as its partner, while other kinds get a second block from
    // their own template at the same angle.
    const BlockTemplate* partnerTemplate =
        BlockBehaviour::IsMoving(block.BlockType) ? noneBlock : &blockTemplate;
    bool held = false;
    BlockBehaviour* partner = nullptr;
    for (const BlockGroup& group : allBlocksTemplates) {
        // Each group holding the partner's kind makes one partner, and the last one made is
        // linked.
        if (!group.Find(block.ConnectedBlockType)) continue;
        held = true;
        if (!partnerTemplate) continue;
        partner = InstantiateBlock(*partnerTemplate, CellCentre(block.ConnectedBlockPos), angle)
                      .Get<BlockBehaviour>();
    }
    // A block whose partner kind is in no group is removed. If the kind is known but no partner
    // was made, the block stays unlinked.
    if (!held) {
        engine::World().Destroy(instance->GetObject());
        return;
    }
    if (!partner) return;
    // The link runs both ways, so either block can reach the other.
    instance->connectedBlock = partner;
    partner->connectedBlock = instance;
    blocksPos.push_back(CellOf(*instance));
    blocksPos.push_back(CellOf(*partner));
}

void PlaymodeManager::CreateBoundLasers() {
    const Vector2Int size = parameters.GetSize(Info().levelScreens);
    const auto w = static_cast<float>(size.x);
    const auto h = static_cast<float>(size.y);
    struct Laser {
        engine::Vec2 position;
        float angle;
        float length;
    };
    // The lasers stand 5 units outside the level and are 10 longer than its sides, so they meet at
    // the corners. For a 20 by 10 level the bottom one is centred at (10, -5) with length 30, and
    // the left one at (-5, 5) with length 20. Angle 90 lays a laser flat, since its length runs
    // along y.
    const Laser lasers[] = {{{w / 2, -5}, 90.0f, w + 10},
                            {{-5, h / 2}, 0.0f, h + 10},
                            {{w + 5, h / 2}, 0.0f, h + 10},
                            {{w / 2, h + 5}, 90.0f, w + 10}};
    for (const Laser& laser : lasers) {
        engine::Object& made = engine::World().Instantiate(laserTemplate, laser.position, laser.angle);
        made.GetTransform().SetLocalScale({1.0f, laser.length});
    }
}

void PlaymodeManager::StartGame() {
    SetPlayerControl(true);
    // The routine ids are kept because StopTimer needs them to end both clocks.
    timer = StartRoutine(Timer());
    PlaymodeUIManager::SetAllJumpsLimitText(allJumpsLimit);
    PlaymodeUIManager::SetGroundJumpsLimitText(groundJumpsLimit);
    // Without a robot the camera keeps its place and the clocks still start.
    if (engine::Transform* robot = GetPlayer()) PlaymodeCameraBehaviour::SetFollowedTransform(robot);
    timeScore = StartRoutine(TimeScore());
}

engine::Transform* PlaymodeManager::GetPlayer() {
    PlaymodeManager* manager = _instance.Get();
    if (!manager) return nullptr;
    engine::Object* robot = manager->PlayerObject();
    return robot ? &robot->GetTransform() : nullptr;
}

}  // namespace game
