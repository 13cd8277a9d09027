// The training screen: a row for each training level, a gold mark on the ones won, and Back.
#include "content/menus/menu_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/train_screen.hpp"

namespace content::menus {

using engine::Object;
namespace eui = engine::ui;

namespace {

// Serves as the template for a row, so it sets nothing that belongs to one level: the name starts
// empty and the parts are handed over through TrainButton.
void AssembleRow(Object& row) {
    row.Add<eui::RectTransform>();
    kit::Want(row, -1, kTrainRowHeight);
    kit::Paint(row, theme::kRowSprite, {1, 1, 1, 1}, true);
    Object& edge = kit::Node(row, "band");
    auto& edgeRect = *edge.Get<eui::RectTransform>();
    // Anchored to the full height of the left edge, so the height of -20 is relative: the band is
    // 20 shorter than the row, 10 at each end.
    edgeRect.anchorMin = {0, 0};
    edgeRect.anchorMax = {0, 1};
    edgeRect.pivot = {0, 0.5f};
    edgeRect.size = {12, -20};
    kit::Paint(edge, theme::kPillSprite, theme::kCyan);

    auto& train = row.Add<game::TrainButton>();
    // The insets keep the name clear of the band on the left and leave room for the Done mark on
    // the right.
    train.text = kit::Overlay(row, "", theme::kBodySize, theme::kText, eui::Align::Start, true, 48, 220);

    Object& done = kit::Node(row, "completed");
    // With the pivot on its right edge, the mark ends 28 inside the row.
    done.Get<eui::RectTransform>()->At({1, 0.5f}, {200, 70}, {-28, 0}).pivot = {1, 0.5f};
    Object& check = kit::Node(done, "check");
    check.Get<eui::RectTransform>()->At({0, 0.5f}, {56, 56}, {0, 0}).pivot = {0, 0.5f};
    kit::Paint(check, theme::Icon("check"), theme::kGold);
    // The inset of 64 clears the 56 wide check.
    kit::Overlay(done, "Done", theme::kSmallSize + 4, theme::kGold, eui::Align::End, true, 64);
    train.completedText = done;
    train.levelButton = row.Add<eui::Button>();
    train._onClick = engine::AudioClip::Load("sounds/click.wav");
}

}  // namespace

game::TrainScreen& BuildTrainingScreen(engine::Engine& engine, game::MainMenuManager& menu) {
    Object& screen = kit::Screen(engine, 10);
    screen.name = "Training";
    auto& train = screen.Add<game::TrainScreen>();

    Object& head = kit::Place(screen, {70, 70, 940, 220}, "head");
    kit::Overlay(head, "Training", theme::kTitleSize + 16, theme::kGold, eui::Align::Center, true, 0, 0, 0,
                 90);
    kit::Overlay(head, "Learn the moves, one level at a time", theme::kBodySize, theme::kMuted,
                 eui::Align::Center, false, 0, 0, 130);

    Object& panel = kit::Panel(screen, {70, 300, 940, 0});
    Object& rows = kit::Column(panel, theme::kGap * 0.7f);
    kit::Want(rows, -1, 0);
    train.layout = *rows.Get<eui::LayoutGroup>();
    train.buttonTemplate = AssembleRow;
    // Must agree with the height AssembleRow asks for, so both use the same constant.
    train.buttonHeight = kTrainRowHeight;

    Object& bottom = kit::Place(screen, {70, 1700, 940, theme::kButtonHeight}, "bottom");
    eui::Button& back = kit::DarkButton(bottom, "Back");
    back.GetObject().Get<eui::RectTransform>()->Stretch(220, 0, 220, 0);
    back.onClick.Subscribe(menu, [&menu] { menu.OnBackTrainingClick(); });

    // The menu gets the screen here, before it is hidden, and so can reach it while it is
    // inactive.
    menu.trainScreen = train;
    screen.SetActive(false);
    return train;
}

}  // namespace content::menus
