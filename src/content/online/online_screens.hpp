#pragma once
// The online screens, built with the UI kit: the world screen that offers the lists, the paged
// level list with its name and creator filters, and the level information screen with votes.
// Every screen starts inactive (showing one records the menu it belongs to).
//
//   content::online::AddOnlineManagers(engine);            // in the start-up scene
//   auto screens = content::online::BuildOnlineScreens(engine);   // in the menu scene
//   screens.world->Show();
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "game/online/level_info_screen.hpp"
#include "game/online/online_level_screen.hpp"
#include "game/online/story_screens.hpp"

namespace content::online {

/// The kept managers: the cloud level service and story mode.
void AddOnlineManagers(engine::Engine& engine);

struct OnlineScreens {
    engine::Handle<game::TheWorldScreen> world;
    /// The world's levels, the challenge levels and the player's played levels.
    engine::Handle<game::OnlineLevelListScreen> list, challenges, history;
    engine::Handle<game::LevelInfoScreen> info;
};

/// The world screen, the three list screens and the information screen; choosing a row opens the
/// information screen. The world screen opens the world's lists and the played levels.
OnlineScreens BuildOnlineScreens(engine::Engine& engine);

/// The like and dislike buttons of a level, in a row of their own: they change the player's marks
/// at once and send the changed votes when they go away (the screen closes or the scene ends).
struct VoteRow {
    engine::Object* row;
    engine::ui::Button *like, *dislike;
};
VoteRow VoteButtons(engine::Object& parent);

/// The button that publishes the player's own level held for play, with its notices (published,
/// sign in first, not published and why). `goneOncePublished`: the button goes once the level is
/// in the shared world.
engine::Object& PublishButton(engine::Engine& engine, engine::Object& panel, bool goneOncePublished = false);

/// The hooks that tell the player: a level that could not be fetched, the deletion of an own
/// level; and the reset of the kept background before a story or run level.
void HookOnlineDialogs();

/// The story's list of open levels with the endless run's button, inactive.
engine::Handle<game::StoryScreen> BuildStoryScreen(engine::Engine& engine);

/// The story's start screen, inactive: the shares won and opened, Play for the next story level,
/// and buttons to the story list, the front's daily challenge and the shop.
engine::Handle<game::StoryModeStartScreen> BuildStoryStartScreen(engine::Engine& engine,
                                                                 engine::Handle<game::StoryScreen> list,
                                                                 game::Screen& shop);

}  // namespace content::online
