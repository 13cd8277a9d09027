#pragma once
// The overlay shown while play mode is left: hidden when the manager is made, shown by Activate()
// (the level backgrounds call it as they go).
#include "engine/scene/object.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class ExitLoading : public Singleton<ExitLoading> {
  public:
    engine::Handle<engine::Object> loading;

    static void Activate() {
        if (ExitLoading* self = _instance.Get(); self != nullptr && self->loading.Alive()) {
            self->loading->SetActive(true);
        }
    }

  protected:
    void Initialize() override {
        if (loading.Alive()) loading->SetActive(false);
    }
};

}  // namespace game
