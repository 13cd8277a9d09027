#pragma once
// The menu's busy indicator, shown while story mode or an X-lives run waits for a level to
// download. It stands in the scene shown and hides itself as soon as it is made, so that the
// scene can be read with it in place; Set shows or hides it for story mode, and the X-lives run
// shows and hides its object directly.
#include "game/foundation/singleton.hpp"

namespace game {

class LoadingEffect : public Singleton<LoadingEffect> {
  public:
    /// Shows or hides the indicator; without one (play mode has none) it only logs.
    static void Set(bool shown);

  protected:
    void Initialize() override;
};

}  // namespace game
