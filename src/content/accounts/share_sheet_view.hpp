#pragma once
// The share sheet as the player sees it: the text to pass on, where the picture was saved and a
// button that copies the text. It comes over any scene while a share is open, stays across scene
// loads, and closing it ends the share.
#include "engine/scene/engine.hpp"
#include "services/device/share_sheet.hpp"

namespace content::accounts {

/// The dialog of the open share; the sheet must have one.
engine::Object& BuildShareSheet(engine::Engine& engine, services::ShareSheet& sheet);

}  // namespace content::accounts
