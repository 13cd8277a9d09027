#pragma once
// The one place that hears every change of the active scene, from its creation for the whole run:
// it reports the change to the game analytics ("Menu to Playmode", as a design event and as an
// info event) and the registration screen to the cloud analytics. It also watches the screen size
// and has the play camera fit a new one.
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/math.hpp"
#include "engine/ui/button.hpp"

namespace game {

class Orientation : public engine::Component {
  public:
    static inline float CheckDelay = 0.1f;
    static inline engine::Vec2 resolution;
    static inline bool isAlive = true;
    static inline engine::Event<engine::Vec2> OnResolutionChange;

    void OnCreate() override;
    void Start() override;
    void OnDestroyed() override;

    static void OnSceneChanged(const std::string& from, const std::string& to);

  private:
    static engine::Routine Check();
};

/// Sends its key as a design event at every click of its button.
class AnalyticsButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> b;
    std::string key = "open:";
    void Start() override;

  private:
    bool wired_ = false;
};

}  // namespace game
