/*
 * Lays the held level out on the tilemaps, turns gestures into tool actions and writes the grid
 * back on saving. A gesture passes Gate and Zone, then UseTool builds the chosen tool, runs it and
 * records it on history if its Do returns true; UnDo pops from the same stack. Hand and selection
 * tools live across a whole hold in usingTool instead. LevelBuilder::_LevelForBuild is both the
 * source for BuildLevel and the target of SaveLvl, and tilesPos must list every tile's cell, since
 * saving finds tiles only through it.
 */
#include "game/editor/constructor.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/audio/clip.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/brush_tool.hpp"
#include "game/editor/constructor_camera_behaviour.hpp"
#include "game/editor/constructor_ui_manager.hpp"
#include "game/editor/delete_all_tool.hpp"
#include "game/editor/erase_tool.hpp"
#include "game/editor/hand_tool.hpp"
#include "game/editor/rotate_tool.hpp"
#include "game/editor/selection_tool.hpp"
#include "game/editor/tool_batch.hpp"
#include "game/editor/win_platform_constructor.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"

namespace game {

// The win condition is copied out of the held level here and copied back by SaveLvl, so edits to
// the member reach the file only through a save.
void Constructor::Start() {
    needOneMore = BlockType::none;
    SetTool(static_cast<int>(ToolsIndex::Hand));
    InputManager::OnTap.Subscribe(*this, [this](engine::Vec2 p) { OnTap(p); });
    InputManager::OnTouchStart.Subscribe(*this, [this](engine::Vec2 p) { OnHoldStart(p); });
    InputManager::OnTouch.Subscribe(*this, [this](float t, engine::Vec2 p) { OnHold(t, p); });
    InputManager::OnTouchEnd.Subscribe(*this, [this](engine::Vec2 p) { OnHoldEnd(p); });
    BuildLevel();
    WinCondition = LevelBuilder::_LevelForBuild.StructInfo.WinCondition;
    LevelBuilder::OnLevelBuildComplete();
}

// The handlers capture this, so they must be gone before the component is.
void Constructor::OnDestroyed() {
    InputManager::OnTap.UnsubscribeAll(*this);
    InputManager::OnTouchStart.UnsubscribeAll(*this);
    InputManager::OnTouch.UnsubscribeAll(*this);
    InputManager::OnTouchEnd.UnsubscribeAll(*this);
}

// CameraToPlayer clears canUseTools, and the next frame sets it again. Gestures that arrive in
// between are dropped by Gate.
void Constructor::OnFrame() {
    if (!canUseTools) canUseTools = true;
}

void Constructor::OnAppPause(bool paused) {
    if (paused) SaveLvl();
}

void Constructor::OnAppQuit() {
    SaveLvl();
}

// Building ----------------------------------------------------------------------------------------

void Constructor::FillFromPalette(BlockTile& tile, BlockType type, BlockType from, BlockType to,
                                  bool withRotations) const {
    // The search runs on after a match, so the last matching entry wins. An entry without a
    // template matches on type alone; with one, both end blocks must agree too. When nothing
    // matches, the tile keeps the looks it came with.
    for (const PaletteGroupEntries& group : palette) {
        for (const PaletteEntry& entry : group) {
            if (entry.blockType != type) continue;
            if (entry.tmpl && (entry.tmpl->fromBlock != from || entry.tmpl->toBlock != to)) continue;
            tile.sprite = entry.sprite;
            tile.color = entry.color;
            if (withRotations) {
                tile.rotations = entry.rotations;
                tile.dragToRotate = entry.dragToRotate;
            }
        }
    }
}

void Constructor::BuildLevel() {
    const Level& level = LevelBuilder::_LevelForBuild;
    size_ = parameters.GetSize(level.StructInfo.levelScreens);
    DrawGrid();
    for (const Block& record : level.StructInfo.BlockTiles) {
        BlockTile tile;
        tile.Block = record;
        FillFromPalette(tile, record.BlockType, record.FromBlock, record.ToBlock, true);
        // The angle is compared exactly, so a saved angle that equals none of the palette's
        // rotations keeps the entry's plain sprite, as does a rotation without a sprite of its
        // own.
        if (record.ZAngle != 0.0f) {
            for (const BlockRotation& r : tile.rotations) {
                if (r.ZAngle == record.ZAngle) {
                    if (!r.sprite.empty()) tile.sprite = r.sprite;
                    break;
                }
            }
        }
        // The remainder keeps the index within the three maps: a layer value of 4 would land on
        // map 1.
        EditorTilemap& map = tilemaps[static_cast<size_t>(record.BlockLayer) % 3];
        map.SetTile(record.BlockPosition, tile);
        tilesPos.push_back(record.BlockPosition);
        if (record.BlockType == BlockType::extraLife) ++currentExtraLifes;
        // A pair is saved as one record, so its other half is rebuilt here as a mirror with types
        // and positions swapped. A record at (2,3) connected to (5,3) gives a partner at (5,3)
        // that points back to (2,3). Both halves go on the same layer and both cells are listed.
        if (record.ConnectedBlockType != BlockType::none && record.ConnectedBlockPos != kNoCell) {
            BlockTile partner;
            partner.Block = record;
            partner.Block.BlockType = record.ConnectedBlockType;
            partner.Block.BlockPosition = record.ConnectedBlockPos;
            partner.Block.ConnectedBlockType = record.BlockType;
            partner.Block.ConnectedBlockPos = record.BlockPosition;
            FillFromPalette(partner, partner.Block.BlockType, record.FromBlock, record.ToBlock, false);
            map.SetTile(record.ConnectedBlockPos, partner);
            tilesPos.push_back(record.ConnectedBlockPos);
            // The line starts at the partner's cell, and that cell is its key: RemoveLine must be
            // given the connected position, not the record's own.
            AddLine(record.ConnectedBlockPos, record.BlockPosition, record.BlockType);
        }
    }
    const Vector3& spawn = level.StructInfo.PlayerSpawnPoint;
    // A player tile held by the level builder takes precedence; the editor's own template is used
    // only without one, at the saved spawn point.
    if (LevelBuilder::_instance && LevelBuilder::_instance->playerTile) {
        player = LevelBuilder::_instance->InstantiatePlayerTile();
    } else if (playerTemplate) {
        player = engine::World().Instantiate(playerTemplate, {spawn.x, spawn.y});
    }
    if (camera && player) camera->SetPos(player->GetTransform().Position());
    if (finishTemplate) {
        const Vector3& finish = level.StructInfo.FinishPosition;
        engine::Object& marker = engine::World().Instantiate(finishTemplate, {finish.x, finish.y});
        // Without this component on the marker winPlatform stays empty, and saving then leaves the
        // level's finish position as it was.
        if (auto* platform = marker.Get<WinPlatformConstructor>()) {
            winPlatform = *platform;
            platform->_constructor = *this;
        }
    }
}

void Constructor::DrawGrid() {
    const int W = size_.x, H = size_.y;
    if (grid) {
        // The cell lines themselves are drawn by the grid layer; the line is the outer border.
        grid->SetPoints({{0, 0},
                         {static_cast<float>(W), 0},
                         {static_cast<float>(W), static_cast<float>(H)},
                         {0, static_cast<float>(H)},
                         {0, 0}});
    }
    if (screensDraw) {
        const Vector2Int screens = LevelBuilder::_LevelForBuild.StructInfo.levelScreens;
        const Vector2Int s = parameters.screenSize;
        std::vector<engine::Vec2> points;
        const float ht = static_cast<float>(screens.y * s.y);
        // One strip, a cell wide, stands before each screen and one after the last, hence the <=.
        // Two screens 10 cells wide give strips at x = 0, 11 and 22, and a total width of 2 * 11 +
        // 1 = 23. Rows have no such dividing cell.
        for (int k = 0; k <= screens.x; ++k) {
            const float x0 = static_cast<float>(k * (s.x + 1));
            // All rectangles share one polyline. Each ends on the corner it began with, so the
            // join to the next runs along the bottom edge here, and along the left edge for the
            // rows below, never diagonally across the grid.
            points.insert(points.end(), {{x0, 0}, {x0 + 1, 0}, {x0 + 1, ht}, {x0, ht}, {x0, 0}});
        }
        const float wt = static_cast<float>(screens.x * (s.x + 1) + 1);
        for (int r = 0; r < screens.y; ++r) {
            const float y0 = static_cast<float>(r * s.y);
            const float y1 = y0 + static_cast<float>(s.y);
            points.insert(points.end(), {{0, y0}, {wt, y0}, {wt, y1}, {0, y1}, {0, y0}});
        }
        screensDraw->SetPoints(std::move(points));
    }
}

// Pair lines ----------------------------------------------------------------------------------------

void Constructor::AddLine(Vector3Int start, Vector3Int end, BlockType block) {
    // The key is x and y only, so a start cell has at most one line whatever the layer. A live
    // line is kept as it is; an entry whose line object is gone gets a new one.
    const auto key = std::make_pair(start.x, start.y);
    if (lines.count(key) && lines[key]) return;
    engine::Object& object = engine::World().CreateObject("PairLine");
    if (lineTemplate) lineTemplate(object);
    auto* line = object.Get<engine::LineRenderer>();
    if (!line) line = &object.Add<engine::LineRenderer>();
    const engine::Color color = block == BlockType::teleport ? engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}
                                                             : engine::Color{0.5f, 0.5f, 0.5f, 1};
    line->startColor = line->endColor = color;
    line->SetPoints({EditorTilemap::CellCentre(start), EditorTilemap::CellCentre(end)});
    lines[key] = *line;
}

// Finds a line by its start cell only; given the far end, it does nothing. The entry is erased
// even if the line object is already gone.
void Constructor::RemoveLine(Vector3Int pos) {
    auto it = lines.find({pos.x, pos.y});
    if (it == lines.end()) return;
    if (it->second) engine::World().Destroy(it->second->GetObject());
    lines.erase(it);
}

// A cell with tiles on two layers is listed twice, and just one listing may go with one tile, or
// SaveLvl would no longer find the other.
void Constructor::Unlist(Vector3Int cell) {
    auto it = std::find(tilesPos.begin(), tilesPos.end(), cell);
    if (it != tilesPos.end()) tilesPos.erase(it);
}

void Constructor::TakeBackPendingPair() {
    needOneMore = BlockType::none;
    if (pendingCell_ == kNoCell) return;
    // The cell is copied and the pending state cleared before anything is removed, so a second
    // call finds nothing left to take back.
    const Vector3Int cell = pendingCell_;
    pendingCell_ = kNoCell;
    EditorTilemap& map = tilemaps[static_cast<size_t>(pendingLayer_) % 3];
    const BlockTile* half = map.GetTile(cell);
    // A half that has found its partner in the meantime is a finished pair and stays.
    if (half && !half->HasPartner()) {
        if (half->Block.BlockType == BlockType::extraLife) --currentExtraLifes;
        map.ClearTile(cell);
        Unlist(cell);
        PlaySound(RemoveBlock);
    }
    if (!history.empty()) {
        // Only the newest entry is looked at, so this must run before another tool is pushed on
        // top of the brush that placed the half.
        if (auto* brush = dynamic_cast<BrushTool*>(history.back().get()); brush && brush->Cell() == cell) {
            history.pop_back();
        }
    }
}

// Sounds -------------------------------------------------------------------------------------------

void Constructor::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const {
    // quiet_ counts the living QuietSounds, so nested ones hold the sounds back until the last is
    // gone.
    if (clip && quiet_ == 0) AudioManager::PlaySound(clip);
}

void Constructor::PlayPlaceSound(BlockType type) const {
    switch (PlaceSoundOf(type)) {
        case PlaceSound::Back:
            PlaySound(SetBack);
            break;
        case PlaceSound::Gear:
            PlaySound(SetGear);
            break;
        case PlaceSound::Block:
            PlaySound(SetBlock);
            break;
    }
}

// Buttons and panels -------------------------------------------------------------------------------

void Constructor::UnDo() {
    DelayCanDo(0.5f);
    if (history.empty()) return;
    // The entry leaves the history before its UnDo runs, and this pointer keeps the tool alive
    // until it is done.
    std::shared_ptr<Tool> last = history.back();
    history.pop_back();
    const bool batch = dynamic_cast<ToolBatch*>(last.get()) != nullptr;
    if (batch) {
        {
            // The inner scope ends the silence before the single removal sound; in the same scope
            // that sound would be held back as well.
            QuietSounds quiet(*this);
            last->UnDo();
        }
        PlaySound(RemoveBlock);
    } else {
        last->UnDo();
    }
    if (batch && std::dynamic_pointer_cast<SelectionTool>(usingTool)) {
        // The selection's tiles are where they were; a new selection starts afresh.
        SetTool(toolIndex);
    }
}

// A new call restarts the wait instead of adding to it: with 0.5 s asked for at 0 and again at
// 0.3, canDo comes back at 0.8. delayRunning_ ensures that only a routine still waiting is
// stopped.
void Constructor::DelayCanDo(float time) {
    if (delayRunning_) StopRoutine(delayCanDoRoutine);
    canDo = false;
    delayRunning_ = true;
    delayCanDoRoutine = Invoke(time, [this] {
        canDo = true;
        delayRunning_ = false;
    });
}

void Constructor::SetTool(int index) {
    if (selectionZone) selectionZone->SetActive(false);
    // A selection must not outlive a tool change, as the hold handlers would pick it up again from
    // usingTool. UnDo calls this with the current index just for that reset.
    if (std::dynamic_pointer_cast<SelectionTool>(usingTool)) usingTool.reset();
    toolIndex = index;
}

void Constructor::SelectTile(const PaletteEntry& entry) {
    selectedTile = entry.MakeTile();
    toolIndex = static_cast<int>(ToolsIndex::Brush);
}

void Constructor::DeleteAll() {
    // The pending half goes before the tool is built and recorded: afterwards its brush would no
    // longer be the newest entry and would stay in the history.
    if (needOneMore != BlockType::none) TakeBackPendingPair();
    usingTool = std::make_shared<DeleteAllTool>(*this);
    history.push_back(usingTool);
}

bool Constructor::InMenu() const {
    return menuPanel && menuPanel->ActiveInHierarchy();
}

// Alternates between the markers: with the flag false it goes to the player, with it true to the
// finish. The flag flips even when there is no target to go to.
void Constructor::CameraToPlayer() {
    canUseTools = false;
    if (camera) {
        engine::Object* target =
            cameraOnPlayer ? (winPlatform ? &winPlatform->GetObject() : nullptr) : player.Get();
        if (target) camera->SetPos(target->GetTransform().Position());
    }
    cameraOnPlayer = !cameraOnPlayer;
}

bool Constructor::OnExitButtonClick() {
    DelayCanDo(0.5f);
    return SaveLvl();
}

void Constructor::PlayTest() {
    analytics::LogEvent(IngameEvent::MainMenu_Constructor_LevelSavedPlay);
    DelayCanDo(0.5f);
    // Saving comes first because it writes the grid into the very level that is handed to
    // PlayLevel below.
    if (!SaveLvl()) return;
    LevelBuilder::SetLocalLevel();
    LevelBuilder::PlayLevel(LevelBuilder::_LevelForBuild, false, scene_index::kPlaymode);
}

void Constructor::ExitToMenu() {
    analytics::LogEvent(IngameEvent::MainMenu_Constructor_LeveSavedNoPlay);
    DelayCanDo(0.5f);
    if (!SaveLvl()) return;
    AppManager::LoadScene(scene_index::kMenu);
}

// Saving -------------------------------------------------------------------------------------------

bool Constructor::SaveLvl() {
    // The list is only read here: a pair is written once, from the half listed first, and its
    // other half is remembered rather than taken off the list.
    auto key = [](int layer, Vector3Int c) {
        // Packs layer into the low 2 bits, y into the next 32 and x above them. Cell (3,5) on
        // layer 1 gives 3 << 34 with 5 * 4 + 1 = 21 below it. The casts to 32 bits stop a negative
        // y from spilling into x.
        return (static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 34) ^
               (static_cast<uint64_t>(static_cast<uint32_t>(c.y)) << 2) ^ static_cast<uint64_t>(layer);
    };
    std::vector<Block> records;
    std::unordered_set<uint64_t> partnersWritten;
    std::unordered_set<Block, BlockHash> seen;
    // Listings carry no layer, so each cell is looked up on all three. A cell with tiles on two
    // layers is listed twice and hit four times; the seen set brings that down to two records. The
    // result is ordered by layer first, then by placing order.
    for (int layer = 0; layer < 3; ++layer) {
        for (const Vector3Int& cell : tilesPos) {
            const BlockTile* tile = tilemaps[static_cast<size_t>(layer)].GetTile(cell);
            if (!tile || partnersWritten.count(key(layer, cell))) continue;
            if (tile->HasPartnerKind()) {
                if (tile->Block.ConnectedBlockPos == kNoCell) continue;  // half a pair: not written
                // BuildLevel recreates the other half from this record, so writing it too would
                // store the pair twice. It is looked for on the same layer.
                partnersWritten.insert(key(layer, tile->Block.ConnectedBlockPos));
            }
            Block record = tile->Block;
            // The cell it was found in decides, whatever position the tile itself carries.
            record.BlockPosition = cell;
            if (seen.insert(record).second) records.push_back(record);
        }
    }
    Level& level = LevelBuilder::_LevelForBuild;
    if (player) {
        const engine::Vec2 p = player->GetTransform().Position();
        level.StructInfo.PlayerSpawnPoint = {p.x, p.y, 0};
    }
    if (winPlatform) {
        const engine::Vec2 p = winPlatform->GetTransform().Position();
        level.StructInfo.FinishPosition = {p.x, p.y, 0};
    }
    // The held level is updated before the file is written, so after a failed save it still holds
    // the edited grid.
    level.StructInfo.BlockTiles = std::move(records);
    level.StructInfo.WinCondition = WinCondition;
    try {
        SaveManager::SaveLevel(level);
        return true;
    } catch (const std::exception& error) {
        engine::log::Error("save level {}: {}", level.MetaData.LevelName, error.what());
        if (onSaveFailed) onSaveFailed(error.what());
        return false;
    }
}

// Gestures -----------------------------------------------------------------------------------------

bool Constructor::Gate() const {
    // Leaves canDo out on purpose of the callers, which test it just before UseTool: while a delay
    // runs, the edge arrows can still move the camera.
    return canUseTools && !InMenu() && !Pinching();
}

bool Constructor::Zone(engine::Vec2 touch) const {
    // Without a UI manager every touch counts as being on the grid.
    return !UIManager || UIManager->IsNotIngoreZone(touch);
}

bool Constructor::Pinching() const {
    auto* input = engine::World().GetSystem<engine::Input>();
    return input && input->TouchCount() >= 2;
}

void Constructor::Nudge(engine::Vec2 touch) {
    if (UIManager && camera) camera->Move(UIManager->NeedMoveCamera(touch));
}

// Returning early, also at the extra life limit, leaves usingTool and the history untouched. With
// a limit of 3 and 3 lives placed, a fourth gets no brush at all.
void Constructor::UseTool(engine::Vec2 touch) {
    if (InMenu() || !canUseTools || !Zone(touch)) return;
    std::shared_ptr<Tool> tool;
    switch (Chosen()) {
        case ToolsIndex::Rotate:
            tool = std::make_shared<RotateTool>(*this, touch);
            break;
        case ToolsIndex::Erase:
            tool = std::make_shared<EraseTool>(*this, touch);
            break;
        case ToolsIndex::Brush:
            if (selectedTile.Block.BlockType == BlockType::extraLife && currentExtraLifes >= maxExtraLifes)
                return;
            tool = std::make_shared<BrushTool>(*this, touch, selectedTile);
            break;
        default:
            return;
    }
    usingTool = tool;
    // Any tool but a brush gives up a half-placed pair. This has to come before Do and the push,
    // while the brush of that half can still be the newest entry.
    if (needOneMore != BlockType::none && !dynamic_cast<BrushTool*>(tool.get())) TakeBackPendingPair();
    if (tool->Do()) {
        history.push_back(tool);
        // Only a recorded brush can be turned later, since TurnPlacedTile compares it with the
        // newest history entry.
        if (auto brush = std::dynamic_pointer_cast<BrushTool>(tool)) placedThisHold_ = brush;
    }
}

void Constructor::OnTap(engine::Vec2 touch) {
    if (!Gate() || !Zone(touch)) return;
    Nudge(touch);
    if (canDo) UseTool(touch);
}

void Constructor::OnHoldStart(engine::Vec2 touch) {
    // Reset ahead of the checks, so that even a rejected hold cannot go on turning the tile of an
    // earlier one.
    placedThisHold_.reset();
    if (!Gate() || !Zone(touch)) return;
    switch (Chosen()) {
        case ToolsIndex::Hand: {
            std::vector<engine::Handle<engine::Object>> markers{player};
            if (winPlatform) markers.emplace_back(winPlatform->GetObject());
            usingTool = std::make_shared<HandTool>(touch, markers, size_);
            return;
        }
        case ToolsIndex::Selection: {
            if (auto selection = std::dynamic_pointer_cast<SelectionTool>(usingTool)) {
                // A hold on a selection ready to move adds steps to it; the count so far marks
                // where this hold's steps begin.
                if (selection->_isMovingStage) {
                    selection->SetStartTouch(touch);
                    selectionStepsAtHoldStart_ = selection->Steps();
                    return;
                }
                // When the selection accepts the touch it is kept; otherwise a new one replaces
                // it.
                if (selection->CorrectStartPos(touch)) return;
            }
            usingTool = std::make_shared<SelectionTool>(*this, touch, selectionZone);
            return;
        }
        case ToolsIndex::None:
            return;
        default:
            Nudge(touch);
            if (canDo) UseTool(touch);
            return;
    }
}

void Constructor::TurnPlacedTile(engine::Vec2 touch) {
    // Only the tile this hold placed turns; a hold that placed nothing turns nothing.
    if (!placedThisHold_ || history.empty() || history.back() != placedThisHold_) return;
    placedThisHold_->Correct(touch);
    // Correct can take the tile back, which changes the history; the brush is then forgotten, so
    // the rest of the drag does nothing.
    if (history.empty() || history.back() != placedThisHold_) placedThisHold_.reset();
}

void Constructor::OnHold(float, engine::Vec2 touch) {
    if (!Gate()) return;
    switch (Chosen()) {
        case ToolsIndex::Rotate:
            return;
        case ToolsIndex::Selection:
            if (auto selection = std::dynamic_pointer_cast<SelectionTool>(usingTool);
                selection && Zone(touch)) {
                selection->CorrectEndPos(touch);
            }
            return;
        case ToolsIndex::Hand:
            if (auto hand = std::dynamic_pointer_cast<HandTool>(usingTool); hand && Zone(touch))
                hand->Do(touch);
            return;
        default:
            break;
    }
    // A piece that turns by dragging does not paint along the drag. Zone is not asked here, so the
    // finger may turn it from over the panels too.
    if (Chosen() == ToolsIndex::Brush && selectedTile.dragToRotate) {
        TurnPlacedTile(touch);
        return;
    }
    if (!Zone(touch)) return;
    Nudge(touch);
    if (canDo) UseTool(touch);
}

// Bundles the steps made since the hold began into one history entry, so that a single UnDo
// reverts the whole move. A hold that made no steps records nothing.
void Constructor::EndSelectionMove() {
    auto selection = std::dynamic_pointer_cast<SelectionTool>(usingTool);
    if (!selection || selection->Steps() <= selectionStepsAtHoldStart_) return;
    history.push_back(std::make_shared<ToolBatch>(selection->TakeSteps(selectionStepsAtHoldStart_)));
    selectionStepsAtHoldStart_ = 0;
}

void Constructor::OnHoldEnd(engine::Vec2 touch) {
    if (!Gate()) return;
    switch (Chosen()) {
        case ToolsIndex::Rotate:
            return;
        case ToolsIndex::Selection:
            if (auto selection = std::dynamic_pointer_cast<SelectionTool>(usingTool);
                selection && Zone(touch)) {
                // Read before SetEndPos, so that the answer is the stage this hold ran in and not
                // one it leads to.
                const bool moving = selection->_isMovingStage;
                selection->SetEndPos(touch);
                if (moving) EndSelectionMove();
                selectionStepsAtHoldStart_ = 0;
            }
            return;
        case ToolsIndex::Hand:
            if (auto hand = std::dynamic_pointer_cast<HandTool>(usingTool); hand && Zone(touch)) {
                // The hand tool is recorded once, at the end of the hold; its moves during OnHold
                // are not.
                if (hand->Do(touch)) history.push_back(usingTool);
            }
            return;
        default:
            break;
    }
    if (Chosen() == ToolsIndex::Brush && selectedTile.dragToRotate) {
        // Turns once more at the release point, then lets go of the brush, so the hold ends
        // without placing another tile.
        TurnPlacedTile(touch);
        placedThisHold_.reset();
        return;
    }
    placedThisHold_.reset();
    if (!Zone(touch)) return;
    Nudge(touch);
    if (canDo) UseTool(touch);
}

}  // namespace game
