// The win condition and the registries of colour groups while a level runs.
#include <algorithm>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "game/playmode/win_platform.hpp"

namespace game {
namespace {

/// The finish of the running play, unless it (or the manager) is gone or going.
WinPlatform* LiveFinish() {
    // A handle can still give an object that is already being destroyed, so the manager and the
    // finish are each tested for Destroying as well as for null.
    PlaymodeManager* manager = PlaymodeManager::_instance.Get();
    if (!manager || manager->GetObject().Destroying()) return nullptr;
    WinPlatform* finish = manager->winPlatform.Get();
    return finish && !finish->GetObject().Destroying() ? finish : nullptr;
}

// Evaluates every count again instead of taking the new state from the caller, since one kind
// reaching zero does not open the finish while another kind still stands at 1 or more.
void RefreshFinish() {
    if (WinPlatform* finish = LiveFinish()) finish->SetState(PlaymodeManager::WinPlatformActive());
}

// Erases at most one entry and keeps the rest in order; a block that is not listed leaves the list
// unchanged.
void RemoveFirst(BlockList& list, BlockBehaviour* block) {
    auto found = std::find(list.begin(), list.end(), engine::Handle<BlockBehaviour>(block));
    if (found != list.end()) list.erase(found);
}

}  // namespace

// ---- win condition

void PlaymodeManager::TryCheckWinConditions(BlockBehaviour* block) {
    if (!block) return;
    const std::vector<BlockType>& condition = LevelBuilder::_LevelForBuild.StructInfo.WinCondition;
    // A kind listed twice is one condition: its blocks count once.
    if (std::find(condition.begin(), condition.end(), block->blockType) != condition.end()) {
        CheckWinConditions(block);
    }
}

// The first block of a kind creates its entry at zero and raises it to 1, so three such blocks
// leave 3. Counting alone does not refresh the finish.
void PlaymodeManager::CheckWinConditions(BlockBehaviour* block) {
    ++NeedToWin[block->blockType];
}

// Zero and negative counts both pass as met: counts of 2 and 0 keep the finish closed, 0 and -1
// open it. An empty map has nothing left to meet and gives true.
bool PlaymodeManager::WinPlatformActive() {
    return std::none_of(NeedToWin.begin(), NeedToWin.end(),
                        [](const auto& entry) { return entry.second >= 1; });
}

// The finish is refreshed just on the step from 1 to 0: with three blocks, going to 2 and then to
// 1 leaves it alone. Further calls take the count below zero, and a kind without an entry is
// ignored.
void PlaymodeManager::DecrementWinConditions(BlockType type) {
    auto entry = NeedToWin.find(type);
    if (entry == NeedToWin.end()) return;
    if (--entry->second == 0) RefreshFinish();
}

// The violetAura count is set to 1 rather than raised because repeated decrements can take it
// below zero: from -1, adding one would give 0, which still passes as met.
void PlaymodeManager::IncrementWinConditions(BlockType type) {
    auto entry = NeedToWin.find(type);
    if (entry == NeedToWin.end()) return;
    // The rage condition: rage wearing off closes the finish again, however often it was used.
    entry->second = type == BlockType::violetAura ? 1 : entry->second + 1;
    RefreshFinish();
}

// ---- registries

void PlaymodeManager::CheckForButtons(BlockBehaviour* block) {
    if (!block) return;
    const engine::Handle<BlockBehaviour> handle(block);
    switch (block->blockType) {
        case BlockType::redButton:
            _Red.buttons.push_back(handle);
            return;
        // Filed under two groups, which is why RemoveFromButtons goes through its whole set of
        // groups instead of stopping at the first match.
        case BlockType::redDefault:
            _Red.blocks.push_back(handle);
            _Orange.blocks.push_back(handle);
            return;
        case BlockType::redSpike:
            _Red.blocks.push_back(handle);
            return;
        case BlockType::pinkButton:
            _Pink.buttons.push_back(handle);
            return;
        case BlockType::forceRight:
        case BlockType::forceUp:
        case BlockType::forceLeft:
        case BlockType::forceDown:
            _Pink.blocks.push_back(handle);
            return;
        case BlockType::jumpPlus:
        case BlockType::jumpMinus:
            _Green.blocks.push_back(handle);
            _Pink.blocks.push_back(handle);
            return;
        case BlockType::orangeButton:
            _Orange.buttons.push_back(handle);
            return;
        case BlockType::orangeDefault:
        case BlockType::orangeEmpty:
            _Orange.blocks.push_back(handle);
            return;
        case BlockType::greenButton:
            _Green.buttons.push_back(handle);
            return;
        case BlockType::yellowButton:
            _Yellow.buttons.push_back(handle);
            return;
        case BlockType::bounceBlock:
        case BlockType::bounceDashBlock:
            _Yellow.blocks.push_back(handle);
            return;
        case BlockType::defaultButton:
            _Default.buttons.push_back(handle);
            return;
        case BlockType::defaultBlock:
        case BlockType::iceBlock:
            _Default.blocks.push_back(handle);
            return;
        case BlockType::redNblackButton:
            _redNBlack.buttons.push_back(handle);
            return;
        case BlockType::movingLaser:
            _Laser.blocks.push_back(handle);
            return;
        default:
            break;
    }
    // Reached just by types without a case above. Slopes are tested first, so a block that answers
    // to both tests is filed as a slope.
    if (block->IsSlope()) {
        _Default.blocks.push_back(handle);
    } else if (block->IsGlass() && std::find(glass.begin(), glass.end(), handle) == glass.end()) {
        // Registering the same glass block again leaves one entry; the group lists above make no
        // such test.
        glass.push_back(handle);
    }
}

void PlaymodeManager::RemoveFromButtons(BlockBehaviour* block) {
    if (!block) return;
    if (block->IsGlass()) {
        std::erase(glass, engine::Handle<BlockBehaviour>(block));
    } else {
        for (ButtonsAndBlocks* group : {&_Red, &_Pink, &_Orange, &_Green, &_Yellow, &_Default}) {
            RemoveFirst(group->blocks, block);
        }
    }
    // Comes last because the list searches above still need the block to build their handles.
    engine::World().Destroy(block->GetObject());
}

bool PlaymodeManager::IsThereBlock(Vector2Int cell) {
    return std::find(blocksPos.begin(), blocksPos.end(), cell) != blocksPos.end();
}

}  // namespace game
