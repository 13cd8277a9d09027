#pragma once
// The level editor (scene 4). It lays the held level out on three grid layers, draws the grid and
// the screen borders, places the start and finish markers and turns the gestures into tool
// actions, each recorded on the undo history. Leaving, test play, pausing the app or closing its
// window writes the grid back into the level and saves it among the player's levels; a save that
// fails is shown and the editor stays open.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/line_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "game/blocks/constructor_parameters.hpp"
#include "game/editor/block_tile.hpp"
#include "game/editor/editor_tilemap.hpp"
#include "game/editor/tool.hpp"

namespace engine {
class AudioClip;
class Camera;
}  // namespace engine

namespace game {

class BrushTool;
class ConstructorCameraBehaviour;
class ConstructorUIManager;
class WinPlatformConstructor;

class Constructor : public engine::Component {
  public:
    // Scene settings.
    ConstructorParameters parameters;
    /// The palette: one list of entries per group of parameters.blockGroups.
    std::vector<PaletteGroupEntries> palette;
    int maxExtraLifes = 3;
    engine::Handle<engine::LineRenderer> grid, screensDraw;
    EditorTilemaps tilemaps;
    engine::Template lineTemplate;
    engine::Template finishTemplate;
    /// The start marker, when the level hand-over has none of its own.
    engine::Template playerTemplate;
    engine::Handle<ConstructorCameraBehaviour> camera;
    engine::Handle<ConstructorUIManager> UIManager;
    engine::Handle<engine::Object> selectionZone;
    engine::Handle<engine::Object> menuPanel;
    std::shared_ptr<engine::AudioClip> SetBlock, SetGear, SetBack, RemoveBlock;
    /// Shown with the reason when a save fails.
    std::function<void(const std::string&)> onSaveFailed;

    // State.
    /// Placed cells in placing order (a cell with tiles on two layers twice); a deque, so that
    /// clearing a full grid from the front stays linear.
    std::deque<Vector3Int> tilesPos;
    std::map<std::pair<int, int>, engine::Handle<engine::LineRenderer>> lines;
    engine::Handle<engine::Object> player;
    engine::Handle<WinPlatformConstructor> winPlatform;
    int currentExtraLifes = 0;
    BlockTile selectedTile;
    bool canDo = false;
    std::shared_ptr<Tool> usingTool;
    int toolIndex = static_cast<int>(ToolsIndex::None);
    std::vector<std::shared_ptr<Tool>> history;
    std::vector<BlockType> WinCondition;
    BlockType needOneMore = BlockType::none;
    static inline bool canUseTools = true;
    bool cameraOnPlayer = false;

    void Start() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // Buttons.
    void UnDo();
    void CameraToPlayer();
    /// Saves; false (and the failure shown) when the save failed.
    bool OnExitButtonClick();
    void DeleteAll();
    [[nodiscard]] bool InMenu() const;
    /// Saves and plays the level; stays when the save fails.
    void PlayTest();
    /// Saves and goes back to the menu; stays when the save fails.
    void ExitToMenu();

    // Panels and tools.
    void SetTool(int index);
    void SelectTile(const PaletteEntry& entry);
    void DelayCanDo(float time);
    void AddLine(Vector3Int start, Vector3Int end, BlockType block);
    void RemoveLine(Vector3Int pos);
    void UseTool(engine::Vec2 touch);
    /// Writes the grid into the held level and saves it. False when the file could not be written.
    bool SaveLvl();
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const;
    /// While one lives, the tools' sounds are held back: a bulk action sounds once.
    struct QuietSounds {
        explicit QuietSounds(Constructor& c) : constructor(c) { ++constructor.quiet_; }
        ~QuietSounds() { --constructor.quiet_; }
        QuietSounds(const QuietSounds&) = delete;
        QuietSounds& operator=(const QuietSounds&) = delete;
        Constructor& constructor;
    };
    void PlayPlaceSound(BlockType type) const;
    [[nodiscard]] Vector2Int Size() const { return size_; }
    /// Draws the grid and builds the held level (done by Start).
    void BuildLevel();
    /// Takes back the first half of a pair still waiting for its partner, with its history entry.
    void TakeBackPendingPair();
    void SetPendingHalf(Vector3Int cell, BlockLayer layer) {
        pendingCell_ = cell;
        pendingLayer_ = layer;
    }
    /// Removes a cell's first listing from tilesPos.
    void Unlist(Vector3Int cell);

    // Gestures (public for the scene's tests).
    void OnTap(engine::Vec2 touch);
    void OnHoldStart(engine::Vec2 touch);
    void OnHold(float time, engine::Vec2 touch);
    void OnHoldEnd(engine::Vec2 touch);

  private:
    [[nodiscard]] bool Gate() const;
    [[nodiscard]] bool Zone(engine::Vec2 touch) const;
    [[nodiscard]] bool Pinching() const;
    void Nudge(engine::Vec2 touch);
    void DrawGrid();
    void FillFromPalette(BlockTile& tile, BlockType type, BlockType from, BlockType to,
                         bool withRotations) const;
    void TurnPlacedTile(engine::Vec2 touch);
    void EndSelectionMove();
    [[nodiscard]] ToolsIndex Chosen() const { return static_cast<ToolsIndex>(toolIndex); }

    Vector2Int size_;
    int quiet_ = 0;
    Vector3Int pendingCell_ = kNoCell;
    BlockLayer pendingLayer_ = BlockLayer::backLayer;
    engine::RoutineId delayCanDoRoutine = 0;
    bool delayRunning_ = false;
    /// The brush that placed a tile in the current hold: the only one a drag may turn.
    std::shared_ptr<BrushTool> placedThisHold_;
    size_t selectionStepsAtHoldStart_ = 0;
};

}  // namespace game
