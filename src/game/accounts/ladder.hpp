#pragma once
// One ladder on screen: a statistic's leaderboard in pages, rebuilt from page 0 each time it is
// shown, and the player's own row. A page request blocks the next until it has answered.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/ladder_rules.hpp"
#include "services/backend/backend.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class LadderEntry : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> pos, Name, value;
    engine::Handle<engine::ui::Image> icon;
    /// The player's robot look: its head in the skin's colours and its hat.
    engine::Handle<engine::ui::Image> iconSkin, hatSkin;
    float iconSize = 1.0f;

    void Set(int position, const std::string& name, int statistic);
    /// Pictures by asset name; an empty hat (the bare head) hides the hat.
    void SetSkinIcon(const std::string& head, const std::string& hat);
    void SetIcon(const Picture& picture, bool active);
    void SetIconSize(float scale);
    void SetColor(engine::Color color);
};

class Ladder : public engine::Component {
  public:
    std::string charName;
    engine::Template rowTemplate;
    engine::Handle<engine::Object> holder;
    LadderColors colors;
    LadderType type = LadderType::exp;
    /// The shop's robot look catalogue: each skin's head picture and each hat's picture, by number.
    std::vector<std::string> skinHeads, hatPictures;
    int page = 0;
    int pageSize = 100;
    engine::Handle<engine::ui::Button> pageSwitchButtonNext, pageSwitchButtonPrev;
    bool loading = false;
    engine::Handle<LadderEntry> self;
    /// The list's states: shown while a page loads, when it came back empty, when it failed.
    engine::Handle<engine::Object> loadingState, emptyState, failedState;
    std::vector<engine::Handle<engine::Object>> elements;

    void OnEnable() override;
    void LoadPage(int page);
    void LoadBoard(const std::vector<services::LeaderboardEntry>& entries);
    void SetEntryData(const services::LeaderboardEntry& entry, LadderEntry& row) const;
    void RemoveAll();

  private:
    void ShowState(engine::Handle<engine::Object> state);
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
