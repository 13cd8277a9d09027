#pragma once
// Opens the real editor scene on a level of the test's making.
#include <gtest/gtest.h>

#include "engine/graphics/camera.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/constructor.hpp"
#include "game/editor/win_platform_constructor.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "support/game_launch.hpp"

namespace editor_test {

using game::BlockType;
using game::Vector3Int;

inline game::Level NewLevel(const std::string& name = "Workshop") {
    game::Level level(name, "");
    level.StructInfo.levelScreens = {2, 1};
    return level;
}

/// Tests share a process: what one leaves in the statics must not open screens in the next.
struct FreshStatics {
    FreshStatics() {
        game::LastMenuHandler::SaveMenu(game::LastMenuHandler::PrevMenu::no);
        game::LevelBuilder::_LevelForBuild = {};
        game::Constructor::canUseTools = true;
    }
};

class EditorTest : public ::testing::Test {
  protected:
    FreshStatics fresh;
    support::Harness game{support::Game()};
    game::Constructor* editor = nullptr;

    void Open(const game::Level& level) {
        ASSERT_TRUE(support::ReachMenu(game));
        game::LevelBuilder::_LevelForBuild = level;
        game::AppManager::LoadScene(game::scene_index::kEditor);
        ASSERT_TRUE(game.WaitForScene(game::scene_index::kEditor));
        editor = game.Engine().FindComponent<game::Constructor>();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(game.WaitUntil([this] { return editor->canDo; }, 30, "the editor takes touches"));
    }

    /// Picks a kind from its palette group, as a player does.
    void Pick(const char* group, const char* kind) {
        game.Press(group);
        game.Frames(2);
        game.Press(kind);
        game.Seconds(0.2);
    }

    /// Taps the centre of a cell.
    void TapCell(int x, int y) {
        game.TapWorld({x + 0.5f, y + 0.5f});
        game.Frames(2);
    }

    [[nodiscard]] const game::BlockTile* Tile(int layer, int x, int y) const {
        return editor->tilemaps[static_cast<size_t>(layer)].GetTile({x, y, 0});
    }

    /// The first entry of the palette matching a test.
    template <class F>
    const game::PaletteEntry* Find(F&& match) const {
        for (const auto& group : editor->palette) {
            for (const auto& entry : group) {
                if (match(entry)) return &entry;
            }
        }
        return nullptr;
    }
    const game::PaletteEntry* Kind(BlockType type) const {
        return Find([type](const game::PaletteEntry& e) { return e.blockType == type; });
    }

    /// Rests the finger on a point until the hold begins, drags it to another and lifts it there.
    void HoldDrag(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        const engine::Vec2 a = game.ScreenOf(from), b = game.ScreenOf(to);
        game.Down(a);
        game.Frames(20);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            game.Move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            game.Frames(1);
        }
        game.Frames(3);
        game.Up(b);
        game.Frames(2);
    }

    /// Opens the held level's file again in a new editor scene.
    void Reopen(const std::string& name) {
        engine::Handle<game::Constructor> old(*editor);
        game::LevelBuilder::PlayLevel(name, false, game::scene_index::kEditor);
        ASSERT_TRUE(game.WaitUntil(
            [&] {
                auto* now = game.Engine().FindComponent<game::Constructor>();
                return !old && now && now->canDo;
            },
            60, "a new editor"));
        editor = game.Engine().FindComponent<game::Constructor>();
    }

    /// A kind drawn on the front layer (the catalogue's kinds all stand in the middle one).
    game::PaletteEntry FrontKind() const {
        game::PaletteEntry entry = *Kind(BlockType::iceBlock);
        entry.blockLayer = game::BlockLayer::frontLayer;
        return entry;
    }

    /// Paints a cell with a kind straight through the editor's brush path.
    void Paint(BlockType type, int x, int y) {
        editor->SelectTile(*Kind(type));
        editor->UseTool({x + 0.5f, y + 0.5f});
    }
};

}  // namespace editor_test
