// The X-lives run's manager with its difficulty schedule and stage titles, and the menu's button
// that starts a run (the menu's busy indicator shows while the first level downloads).
#include "content/menus/menu_screens.hpp"
#include "content/modes/many_lives_screens.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/modes/many_lives.hpp"

namespace content::modes {

using engine::Color;
using engine::Object;
using game::OnlineLevelScreen;
namespace eui = engine::ui;

namespace {

using Stage = game::ManyLives::NextLevel::Stage;

/// Chances in percent of easy, medium, hard and expert.
Stage Chances(float easy, float medium, float hard, float expert) {
    return {{{{OnlineLevelScreen::easy, easy},
              {OnlineLevelScreen::medium, medium},
              {OnlineLevelScreen::hard, hard},
              {OnlineLevelScreen::expert, expert}}}};
}

void Tune(game::ManyLives& run) {
    // Ten levels a stage: the first are mostly easy, and from the fortieth hard and expert lead.
    run.next.stages = {Chances(70, 30, 0, 0), Chances(40, 45, 15, 0), Chances(20, 45, 30, 5),
                       Chances(10, 35, 40, 15), Chances(5, 25, 45, 25)};
    auto stage = [](const char* title, Color colour, float from, float to) {
        return game::RangedList<game::ValuePair<std::string, Color>>::RangeElement{{title, colour}, from, to};
    };
    run.letsRockNames.elements = {
        stage("WARM UP", Color::Hex(0x26D9E1), 0, 10), stage("LET'S ROCK", Color::Hex(0xF6BF31), 10, 20),
        stage("HEATING UP", Color::Hex(0xff9a3d), 20, 30), stage("ON FIRE", Color::Hex(0xff4d5e), 30, 40),
        stage("UNSTOPPABLE", Color::Hex(0xb98cff), 40, 100000)};
    run.letsRockNames.defaultValue = {"LET'S ROCK", Color::Hex(0xF6BF31)};
}

}  // namespace

void BuildManyLivesEntry(engine::Engine& world, Object& front) {
    // Made at every menu opening; the first one keeps itself and later ones go.
    Object& managerObject = world.CreateObject("ManyLives");
    auto& manager = managerObject.Add<game::ManyLives>();
    Tune(manager);

    // The third of the menu's bottom tabs.
    Object& area = menus::FrontTab(front, "x lives");
    eui::Button& button = kit::Button(area, "X Lives", kit::Style::Cyan);
    button.GetObject().name = "XLivesButton";
    button.GetObject().Get<eui::RectTransform>()->Stretch();
    button.onClick.Subscribe(button, [] { StartManyLivesRun(); });
}

void StartManyLivesRun() {
    if (game::ManyLives* run = game::ManyLives::_instance.Get()) {
        engine::log::Info("Try load queue 0");
        run->GetLevelQueue();
    }
}

}  // namespace content::modes
