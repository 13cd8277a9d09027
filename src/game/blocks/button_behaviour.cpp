/*
 * A press flows through Contact: the button lights up, releases the others of its group, and has
 * the group's blocks and, for some colours, the glass build their replacements. These steps only
 * collect what was made and what goes, in toNewChange and toDelete. The lists shared through
 * PlaymodeManager are brought up to date at the very end, once no loop is walking them.
 */
#include "game/blocks/button_behaviour.hpp"

#include <utility>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/enemy.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

namespace {

// The result points at a static group of PlaymodeManager, so buttons of one colour share it and
// see each other's changes. Null means the type has no group.
ButtonsAndBlocks* GroupOf(BlockType type) {
    switch (type) {
        case BlockType::redButton:
            return &PlaymodeManager::_Red;
        case BlockType::pinkButton:
            return &PlaymodeManager::_Pink;
        case BlockType::orangeButton:
            return &PlaymodeManager::_Orange;
        case BlockType::greenButton:
            return &PlaymodeManager::_Green;
        case BlockType::yellowButton:
            return &PlaymodeManager::_Yellow;
        case BlockType::defaultButton:
            return &PlaymodeManager::_Default;
        case BlockType::redNblackButton:
            return &PlaymodeManager::_redNBlack;
        default:
            return nullptr;
    }
}

}  // namespace

void ButtonBehaviour::Initialization() {
    toChange = GroupOf(blockType);
    // Without a group there is nothing to release or replace, so such a button removes itself.
    if (!toChange) engine::World().Destroy(GetObject());
}

void ButtonBehaviour::Enable() {
    isEnabled = true;
    ShowSprite(lightSprite);
    if (blockType == BlockType::redNblackButton) {
        // Every live enemy switches between its red and black form (a copy: a switch may not add or
        // remove enemies, but the list is the enemies' own).
        const std::vector<engine::Handle<Enemy>> live = Enemy::enemies;
        for (const engine::Handle<Enemy>& enemy : live) {
            if (Enemy* e = enemy.Get(); e && !e->GetObject().Destroying()) e->Switch();
        }
    }
    if (Seen()) AudioManager::PlaySound(_onSwitch);
}

// Releasing changes only the flag and the sprite. Blocks replaced by the earlier press stay as
// they are until another button is pressed.
void ButtonBehaviour::Disable() {
    isEnabled = false;
    ShowSprite(defaultSprite);
}

void ButtonBehaviour::Contact() {
    // Repeated contacts from a robot standing on a lit button end here; otherwise each would
    // replace the blocks again.
    if (isEnabled) return;
    Enable();
    if (!toChange) return;
    for (const auto& handle : toChange->buttons) {
        auto* other = dynamic_cast<ButtonBehaviour*>(handle.Get());
        if (other && other != this) other->Disable();
    }
    BlockList toNewChange;
    BlockList toDelete;
    const int slot = blockType == BlockType::orangeButton ? 1 : 0;
    const BlockList blocks = toChange->blocks;  // a copy: replacing does not file during the loop
    for (const auto& handle : blocks) {
        if (BlockBehaviour* block = handle.Get(); block && !block->GetObject().Destroying())
            block->Change(slot, toNewChange, toDelete);
    }
    // Each row exchanges two kinds, one direction per pass. The second pass does not turn back
    // what the first made, because new glass is not filed in PlaymodeManager::glass until the last
    // loop of this method.
    const std::pair<BlockType, BlockType> swaps[][2] = {
        {{BlockType::greenGlass, BlockType::glassBlock}, {BlockType::glassBlock, BlockType::greenGlass}},
        {{BlockType::purpleGlass, BlockType::greenGlass}, {BlockType::greenGlass, BlockType::purpleGlass}},
        {{BlockType::glassBlock, BlockType::purpleGlass}, {BlockType::purpleGlass, BlockType::glassBlock}},
    };
    // The number is a row of swaps: a yellow button gives 2 and so exchanges glassBlock with
    // purpleGlass. Other colours give -1 and leave the glass alone.
    const int pair = blockType == BlockType::greenButton    ? 0
                     : blockType == BlockType::pinkButton   ? 1
                     : blockType == BlockType::yellowButton ? 2
                                                            : -1;
    if (pair >= 0) {
        for (const auto& [from, to] : swaps[pair]) SwitchGlassBlocks(from, to, toNewChange, toDelete);
    }
    // Old blocks leave the lists before the new ones enter, and both happen after
    // SwitchGlassBlocks has finished iterating over them.
    for (const auto& handle : toDelete) PlaymodeManager::RemoveFromButtons(handle.Get());
    for (const auto& handle : toNewChange) PlaymodeManager::CheckForButtons(handle.Get());
}

void ButtonBehaviour::SwitchGlassBlocks(BlockType from, BlockType to, BlockList& toNewChange,
                                        BlockList& toDelete) {
    for (const auto& handle : PlaymodeManager::glass) {
        BlockBehaviour* glass = handle.Get();
        if (!glass || glass->GetObject().Destroying() || glass->blockType != from) continue;
        for (const BlockTemplate* replacement : glass->replacingBlocks) {
            if (!replacement || replacement->blockType != to) continue;
            engine::Object& made = InstantiateBlock(*replacement, glass->GetTransform().Position());
            toNewChange.emplace_back(made.Get<BlockBehaviour>());
            toDelete.emplace_back(glass);
            // One replacement per glass, even if several of its templates have the wanted type.
            break;
        }
    }
}

}  // namespace game
