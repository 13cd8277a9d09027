#pragma once
// The start-up loading screen: while the start-up login runs, empty tiles fill one by one with
// pictures in random order, and the next scene loads in the background. Tiles come one per _delay
// until the login has ended, then (from the next sounding tile) one per frame; a tap fills tiles up
// to the next sounding one at once, and all of them once the fast pace is on. When all are full the
// loaded scene is shown, or the menu at once when the registration scene was loading but the login
// has ended meanwhile.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class LoadingScreen : public engine::Component {
  public:
    float _delay = 0.3f;
    std::vector<engine::Handle<engine::ui::Image>> _blocks;
    std::vector<engine::ui::Sprite> _sprites;
    bool LoadRegistrationScene = true;
    engine::Handle<engine::ui::Text> _text;
    std::shared_ptr<engine::AudioClip> createBlockSound;
    engine::Handle<engine::AudioSource> soundPlayer;

    bool loadingRegistration = false;
    int audioEachNblock = 3;
    bool skip = false;
    int dotsCount = 0;
    bool skipToMenu = false;
    int blockCurrent = 0;
    std::shared_ptr<engine::SceneLoad> _sceneLoading;

    /// 1 to 6 pictures with chances 8, 15, 20, 15, 7 and 4 in a hundred, else 7 up to all of them.
    static int PictureCount(engine::Random& random, int available);

    void Start() override;
    void OnFrame() override;

  private:
    static engine::Routine Fill(engine::Handle<LoadingScreen> self);
    static engine::Routine Dots(engine::Handle<LoadingScreen> self);
    void FillOne();
};

/// Shows the skip hint once the start-up login has ended.
class SplashTapToSkip : public engine::Component {
  public:
    engine::Handle<engine::Object> enableSkip;
    bool load = false;
    void OnFrame() override;
};

/// Keeps the finger that skipped the loading from pressing a button of the next scene: the canvas
/// takes no touches until that finger is lifted, or `time` seconds without a finger have passed.
class EnableAfterSkip : public engine::Component {
  public:
    engine::Handle<engine::Component> raycaster;
    float time = 0.3f;
    void OnCreate() override;
    void OnFrame() override;
};

/// Hides its object the first time its scene starts after installation.
class DisableMenuOnFirstPlay : public engine::Component {
  public:
    static constexpr const char* kKey = "FirstTimeForMenuButton";
    void Start() override;
};

/// Marks a new launch for the once-a-launch work (the remote settings).
class GameStart : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
