#pragma once
// The one scene switch of the game proper. Every switch drops all subscribers of the level's
// build-complete event (each scene subscribes afresh), unpauses the game, and notes whether the
// scene index changed: a level replayed from play mode keeps its loaded background. The load
// itself takes effect at the end of the frame.
#include "game/foundation/singleton.hpp"

namespace game {

class AppManager : public Singleton<AppManager> {
  public:
    static inline int prevScene = -1;
    static inline bool needReloadBackground = true;

    static void LoadScene(int sceneIndex);

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game
