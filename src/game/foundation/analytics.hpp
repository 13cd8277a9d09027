#pragma once
// The hook through which the rules send analytics events by name. The services layer sets the
// sink; until then events go nowhere. The names are the constants of IngameEvent.
#include <functional>
#include <string_view>

#include "game/foundation/ingame_event.hpp"

namespace game::analytics {

using Sink = std::function<void(std::string_view eventName)>;

/// Replaces the sink; an empty one drops events.
void SetSink(Sink sink);
void LogEvent(std::string_view eventName);

}  // namespace game::analytics
