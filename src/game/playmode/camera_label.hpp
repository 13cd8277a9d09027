#pragma once
// Publishes the scene's main camera for the background layers.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace engine {
class Camera;
}

namespace game {

class CameraLabel : public engine::Component {
  public:
    engine::Handle<engine::Camera> mainCamLabel;

    static inline engine::Handle<engine::Camera> mainCam;
    /// The main camera's object (its transform is what layers follow).
    static inline engine::Handle<engine::Object> mainCamT;

    void OnCreate() override;
};

}  // namespace game
