/*
 * Sets both static handles on creation, so the label created last wins.
 */
#include "game/playmode/camera_label.hpp"

#include "engine/scene/object.hpp"

namespace game {

void CameraLabel::OnCreate() {
    mainCam = mainCamLabel;
    mainCamT = engine::Handle<engine::Object>(GetObject());
}

}  // namespace game
