/*
 * Loads a background's layer sprites through deferred calls and counts them as they arrive, on one
 * manager that the static instance handle points to. OnCreate either makes this object that
 * manager or switches it off, and the static functions reach the kept one through the handle.
 * AsyncLoad compares ids and picks the entry, LoadBackAsync queues one call per layer, and each
 * call that is still current ends in SpriteLoaded, which places the sprite through SetBackground.
 */
#include "game/playmode/background_manager.hpp"

#include "engine/device/paths.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/exit_loading.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/playmode/parallax_effect.hpp"
#include "game/playmode/parallax_transform_updater.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"

namespace game {

void BackgroundManager::OnCreate() {
    if (AppManager::needReloadBackground) {
        engine::World().Keep(GetObject());
        AsyncLoad();
        haveMain = true;
        instance = engine::Handle<BackgroundManager>(this);
    } else if (haveMain) {
        // The routine is started on the kept manager because this object is switched off right
        // after.
        if (BackgroundManager* kept = instance.Get()) kept->StartRoutine(kept->updateCam());
        GetObject().SetActive(false);
    }
}

void BackgroundManager::Start() {
    ParallaxTransformUpdater::Refresh();
}

engine::Routine BackgroundManager::updateCam() {
    co_await engine::Wait::NextFrame();
    PlaymodeCameraBehaviour::Default();
}

void BackgroundManager::DestroyBackground() {
    ExitLoading::Activate();
    if (BackgroundManager* kept = instance.Get()) engine::World().Destroy(kept->GetObject());
}

void BackgroundManager::ResetBackground() {
    if (BackgroundManager* kept = instance.Get()) kept->AsyncLoad();
}

int BackgroundManager::GetBackID() {
    BackgroundManager* kept = instance.Get();
    return kept ? kept->currentBackgroundLoadedId : -9999;
}

bool BackgroundManager::Loading() {
    BackgroundManager* kept = instance.Get();
    // With 2 of 4 sprites in, this is true. A plain colour sets both counts to 0, and the first
    // test then gives false.
    return kept && kept->totalSprites > 0 && kept->loadedSprites < kept->totalSprites;
}

void BackgroundManager::ClearLayers() {
    for (const auto& layer : _backgroundParts) {
        if (engine::SpriteRenderer* renderer = layer.Get()) renderer->SetSprite("");
    }
}

void BackgroundManager::AsyncLoad() {
    const int id = LevelBuilder::_LevelForBuild.MetaData.BackgroundId;
    engine::log::Info("AsyncLoad {}<={}", id, currentBackgroundLoadedId);
    if (id == currentBackgroundLoadedId) return;
    // The requested id is stored, not the fallback. With 10 backgrounds, id 12 loads entry 0 but
    // is remembered as 12, so asking for 12 again returns early and GetBackID gives 12.
    currentBackgroundLoadedId = id;
    int load = id;
    if (id < 0 || id >= static_cast<int>(_backgroundsLoad.backgrounds.size())) {
        engine::log::Info("load background 0{}", id);
        load = 0;
    }
    ClearLayers();
    LoadBackAsync(load);
    // The back sprite must be set after LoadBackAsync, whose ClearLayers call also empties layer
    // 0. It is set for plain-colour backgrounds too.
    if (!_backgroundParts.empty() && load < static_cast<int>(_backgroundBacksLoad.size())) {
        if (engine::SpriteRenderer* back = _backgroundParts[0].Get())
            back->SetSprite(_backgroundBacksLoad[load]);
    }
}

void BackgroundManager::LoadBackAsync(int id) {
    if (id < 0 || id >= static_cast<int>(_backgroundsLoad.backgrounds.size())) return;
    const BackgroundLoad back = _backgroundsLoad.backgrounds[static_cast<size_t>(id)];
    if (back.colorOnly) {
        if (engine::SpriteRenderer* plain = emptySprite.Get()) {
            plain->SetEnabled(true);
            plain->color = back.color;
        }
        // No layers are loading: nothing is outstanding.
        loadedSprites = totalSprites = 0;
        return;
    }
    ClearLayers();
    if (engine::SpriteRenderer* plain = emptySprite.Get()) plain->SetEnabled(false);

    onLoadAllSprites.Clear();
    loadedSprites = 0;
    const std::vector<std::string> paths = back.GetPaths();
    totalSprites = static_cast<int>(paths.size());
    // Without parts no call is queued, so onLoadAllSprites is not raised.
    if (totalSprites == 0) return;
    // Each load that queues sprites takes a new number. Calls still waiting from an earlier load
    // carry the old one and drop out, so they neither draw their sprite nor add to the new count.
    const int generation = ++loadGeneration_;
    for (size_t i = 0; i < paths.size(); ++i) {
        // Part 0 goes to layer 1, since layer 0 holds the back. A part with no layer to go to is
        // not drawn, yet it is still counted in SpriteLoaded.
        const int layer = static_cast<int>(i) + 1;
        if (layer < static_cast<int>(_backgroundParts.size())) {
            if (engine::SpriteRenderer* renderer = _backgroundParts[static_cast<size_t>(layer)].Get()) {
                if (auto* parallax = renderer->GetObject().Get<ParallaxEffect>())
                    parallax->infiniteVertical = back.infY;
            }
        }
        // The sprite is rasterised when it is first drawn; what arrives here is the
        // found asset.
        const std::string& path = paths[i];
        // The path and settings are captured by value because the locals they come from are gone
        // when the call runs.
        Invoke(0.0f, [this, layer, path, back, generation] {
            if (generation != loadGeneration_) return;  // a newer load took over
            SpriteLoaded(layer, engine::paths::FindAsset(path).empty() ? std::string() : path, back);
        });
    }
}

void BackgroundManager::SpriteLoaded(int layer, const std::string& sprite, const BackgroundLoad& settings) {
    if (!sprite.empty()) {
        SetBackground(layer, sprite, settings);
    } else {
        engine::log::Error("layer {} is null", layer);
    }
    // A missing sprite counts as well: with 3 parts and one not found, the event is still raised
    // at the third arrival.
    if (++loadedSprites == totalSprites) onLoadAllSprites.Raise();
}

void BackgroundManager::SetBackground(int layer, const std::string& sprite, const BackgroundLoad& settings) {
    if (layer < 0 || layer >= static_cast<int>(_backgroundParts.size())) return;
    if (engine::SpriteRenderer* renderer = _backgroundParts[static_cast<size_t>(layer)].Get()) {
        // Three tiles across (and down, for backgrounds that wrap vertically): a layer that has
        // wrapped a whole tile away from the camera still covers the view.
        renderer->SetSprite(sprite);
        renderer->drawMode = engine::DrawMode::Tiled;
        renderer->size = settings.size;
        // A size of 100 by 100 gives an area of 300 by 100, or 300 by 300 with infY.
        renderer->area = {settings.size.x * 3.0f, settings.size.y * (settings.infY ? 3.0f : 1.0f)};
        renderer->MarkChanged();
    }
}

}  // namespace game
