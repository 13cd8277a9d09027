#pragma once
// The X-lives run's end screen: the levels won by difficulty, the best run and the player's place
// on the run's ladder. It waits inactive on a canvas of its own in play mode; when the run ends it
// is carried into the menu and shown there. Closing it pays the run's coins through the menu's
// coin rain and removes it. A guest has no ladder and no best: the screen removes itself at once,
// and the coins still fall.
#include <memory>

#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"

namespace game {

class ManyLivesWinScreen : public Screen {
  public:
    engine::Handle<engine::ui::Text> total, easy, normal, hard, expert, best, ladder;
    engine::Handle<engine::ui::Button> closeButton;
    /// The canvas the screen stands on, kept across the load of the menu.
    engine::Handle<engine::Object> root;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Keeps the screen across the coming scene load and shows it.
    void CarryIntoMenu();
    void Close();

  private:
    void RequestLadder();
    void ShowCounts();
    void Remove();

    bool removed_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace game
