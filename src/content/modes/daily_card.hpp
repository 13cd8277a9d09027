#pragma once
// The main menu's daily card: the level of the day, then the seven-day challenge with its timer,
// a star a day, today's progress and today's unwon levels.
#include "engine/scene/engine.hpp"

namespace content::modes {

/// Builds the card on the menu's front, in the given area of the reference canvas (774 high).
engine::Object& BuildDailyCard(engine::Object& front, engine::Rect area);

}  // namespace content::modes
