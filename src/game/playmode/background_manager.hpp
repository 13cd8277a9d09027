#pragma once
// Shows a level's background behind the play scene. Loading the layers is slow, so the manager
// that loaded a background outlives reloads of the play scene: a restart or the next level keeps
// it (and loads again only for a new id); leaving play mode destroys it. An id outside the list
// shows background 0.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "game/playmode/background_load.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BackgroundManager : public engine::Component {
  public:
    // Set by the scene.
    BackgroundsLoad _backgroundsLoad;
    /// The back sprite of each background id.
    std::vector<std::string> _backgroundBacksLoad;
    /// Layer 0 is the back; layers 1.. are the parts.
    std::vector<engine::Handle<engine::SpriteRenderer>> _backgroundParts;
    /// The plain-colour layer.
    engine::Handle<engine::SpriteRenderer> emptySprite;

    /// A kept manager exists.
    static inline bool haveMain = false;
    static inline engine::Handle<BackgroundManager> instance;
    int currentBackgroundLoadedId = -999;
    int loadedSprites = 0;
    int totalSprites = 8;
    /// Raised when the last layer of a load has arrived; every new load drops its handlers.
    static inline engine::Event<> onLoadAllSprites;

    /// Leaving play mode: the leaving overlay shows and the kept background goes.
    static void DestroyBackground();
    /// Shows the current level's background on the kept manager (loads only for a new id).
    static void ResetBackground();
    /// The kept manager's background id, or -9999 without one.
    [[nodiscard]] static int GetBackID();
    /// A load of layer sprites is under way.
    [[nodiscard]] static bool Loading();

    void OnCreate() override;
    void Start() override;
    void AsyncLoad();
    void LoadBackAsync(int id);
    void SpriteLoaded(int layer, const std::string& sprite, const BackgroundLoad& settings);
    void SetBackground(int layer, const std::string& sprite, const BackgroundLoad& settings);

  private:
    engine::Routine updateCam();
    void ClearLayers();
    int loadGeneration_ = 0;
};

}  // namespace game
