/*
 * Builds the play HUD on one canvas, and the pause, result and loading screens on canvases of
 * their own. The manager and the run component are created first and passed to the builders, which
 * store their texts, buttons and screens in them. The small helpers here are shared by those
 * builders.
 */
#include "content/hud/play_hud.hpp"

#include "content/hud/hud_parts.hpp"
#include "content/modes/many_lives_screens.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/watch_ad_exit_screen.hpp"
#include "game/modes/many_lives_hud.hpp"
#include "game/playmode/hud/fail_screen.hpp"
#include "game/playmode/hud/win_screen.hpp"

namespace content {

using namespace content::hud;

namespace hud {

eui::Button& RewardedOffer(Object& panel, std::string rowName, std::string label, std::string buttonName) {
    Object& row = kit::Node(panel, std::move(rowName));
    kit::Want(row, -1, theme::kButtonHeight);
    eui::Button& watch = kit::Button(row, std::move(label), kit::Style::Cyan);
    watch.GetObject().name = std::move(buttonName);
    watch.GetObject().Get<eui::RectTransform>()->Stretch();
    // The row is hidden, not the button, so switching on the button alone shows nothing.
    row.SetActive(false);
    return watch;
}

Object& Overlay(engine::Engine& world, int sortOrder, std::string name) {
    Object& o = world.CreateObject(std::move(name));
    o.Add<eui::RectTransform>();
    o.Add<eui::Canvas>().sortOrder = sortOrder;
    return o;
}

Object& Dimmed(engine::Engine& world, int sortOrder, std::string name) {
    Object& o = kit::Screen(world, sortOrder, theme::kInk.WithAlpha(0.62f));
    o.name = std::move(name);
    return o;
}

eui::Text& PlacedText(Object& parent, engine::Rect area, std::string text, float size, engine::Color color,
                      eui::Align align, bool bold) {
    return kit::WriteFitted(kit::Place(parent, area, "text"), std::move(text), size, color, align, bold);
}

}  // namespace hud

game::PlaymodeUIManager& BuildPlayHud(engine::Engine& world) {
    Object& hud = Overlay(world, kHudOrder, "HUD");
    auto& manager = hud.Add<game::PlaymodeUIManager>();
    BuildBar(hud, manager);
    BuildBonuses(hud, manager);
    BuildTrainingHint(hud);
    BuildWinConditionHint(hud, manager);
    // Must exist before the pause, win and fail screens, as their builders receive it.
    auto& run = hud.Add<game::ManyLivesHud>();
    BuildPauseScreen(world, manager, run);
    manager._winScreen = BuildWinScreen(world, manager, run);
    manager._lostScreen = BuildFailScreen(world, manager, run);
    modes::BuildManyLivesPlay(world, hud, run);
    modes::BuildDisco(world);
    // Everything on the HUD steps down out of the way of an in-play banner.
    auto& margin = hud.Add<game::AdPlaymodeMargin>();
    // Takes the HUD's direct children as they are now, so a piece added to the HUD after this loop
    // would not be in the margin's list. The loading screens below are separate canvases and stay
    // out of it.
    for (Object* piece : hud.Children()) margin.transforms.emplace_back(piece->Get<eui::RectTransform>());
    BuildLoadingScreen(world, manager);
    BuildExitLoading(world);
    return manager;
}

}  // namespace content
