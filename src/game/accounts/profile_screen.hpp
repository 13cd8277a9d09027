#pragma once
// The profile screen of the menu: the player panel, the creator panel and the coin balance, read
// from the player-data cache each time the screen is shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/exp_tables.hpp"
#include "game/foundation/level.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

/// A row of icons lit in proportion to the experience within the level.
class ExpImageBar : public engine::Component {
  public:
    engine::Template iconTemplate;  // an object with an Image
    engine::Handle<engine::Object> parent;
    int count = 10;
    float maxAlpha = 0.6f, minAlpha = 0.2f;
    std::vector<engine::Handle<engine::ui::Image>> imgs;

    void Spawn(const Picture& icon, float fillFactor);
    void Evaulate(float fillFactor);
    void DestroyPrev();
};

/// A staircase triangle of icons, the first `progress` share of them full.
class HalfRectGrid : public engine::Component {
  public:
    engine::Template iconTemplate, blankTemplate;
    int size = 4;
    engine::Handle<engine::Object> holder;
    Picture fullSprite, emptySprite;
    std::vector<engine::Handle<engine::Object>> allElements;

    void SetSprites(const Picture& full, const Picture& empty);
    void SetGrid(float progress);
};

class PlayerInfoScreen : public engine::Component {
  public:
    using Label = engine::Handle<engine::ui::Text>;
    Label playerNameLevels, playerLevel, totalLevels, totalManyLivesRecords, totalTimeRecords,
        totalJumpRecords;
    Label totalLevelsEasy, totalLevelsMedium, totalLevelsHard, totalLevelsExpert, fails, wins, winrate;
    Label playerNameCreator, creatorLevel, totalCreatedLevels, CreatedLevelsEasy, CreatedLevelsMedium;
    Label CreatedLevelsHard, CreatedLevelsExpert, CreatedLevelsLikes, CreatedLevelsDislike;
    Label ladderPlace, moneyCount, moneyCountProfile;
    std::string winrateFormat = "%";
    engine::Handle<engine::ui::Image> playerIcon;
    engine::Handle<ExpImageBar> playerIconBar;
    engine::Handle<HalfRectGrid> creatorExpBar;

    /// Refreshes the coin labels of the last profile screen shown; a no-op until one is.
    static inline std::function<void()> OnMoneyChange = [] {};

    /// The uploaded levels' results and summed rating of a creator; set by the cloud level service.
    using CreatedMapsQuery =
        std::function<void(const std::string& creator, std::function<void(std::vector<Results>, Rating)>)>;
    static inline CreatedMapsQuery createdMapsQuery;

    void Start() override;
    void OnEnable() override;
    void Set();
    void CreatorPanel();
    static void LogPlayerProfileBtnClick();
    static void LogCreatorProfileBtnClick();
    static void LogProfileSkinsBtnClick();

  private:
    void RefreshMoney();
    void ShowCreator(const std::vector<Results>& uploads, const Rating& rating);
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
