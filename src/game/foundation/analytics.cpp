/*
 * Forwards event names to one shared, replaceable sink; a sink that throws a std::exception costs
 * a log line, not the game action that sent the event.
 */
#include "game/foundation/analytics.hpp"

#include <exception>

#include "engine/scene/log.hpp"

namespace game::analytics {
namespace {
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
}  // namespace

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void LogEvent(std::string_view eventName) {
    Sink& sink = CurrentSink();
    if (!sink) return;
    try {
        sink(eventName);
    } catch (const std::exception& e) {
        engine::log::Error("analytics event {} failed: {}", eventName, e.what());
    }
}

}  // namespace game::analytics
