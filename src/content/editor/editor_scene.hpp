#pragma once
// Scene 4, the level editor, and its parts.
#include <vector>

#include "engine/scene/engine.hpp"
#include "game/editor/block_tile.hpp"

namespace game {
class Constructor;
class ConstructorUIManager;
}  // namespace game

namespace content {

void BuildEditorScene(engine::Engine& engine);

/// Every placeable kind of the catalogue as the palette offers it, group by group.
std::vector<game::PaletteGroupEntries> EditorPalette(engine::Engine& engine);

/// The editor's panels over the grid: top bar, palette, tools, edge arrows, settings and dialogs.
void BuildEditorPanels(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui);

struct BlockKind;
/// Whether a win condition may name the kind: its blocks can be collected, killed, broken or
/// blown up during play.
bool CanBeWinCondition(const BlockKind& kind);
/// The kinds the win-condition toggles offer, the most used first.
std::vector<game::BlockType> WinConditionKinds();

/// Cells of height the editor shows at its starting zoom.
inline constexpr float kEditorViewCells = 24.0f;

}  // namespace content
