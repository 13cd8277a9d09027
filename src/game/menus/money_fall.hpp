#pragma once
// The coin rain of the main menu. A reward is added to the balance when it is decided; the coins
// then fall over the screen and only show it. After a daily reward a ticker cycles through the
// remote multiplier rates; each tap on its button takes the rate shown, and once the coins have
// fallen the product of the taken rates multiplies the reward and the extra coins fall too.
// A tap while the multiplier game is untouched closes the rain at once.
#include <array>
#include <optional>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/remote_start_settings.hpp"
#include "game/foundation/level_difficulty_filter.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

/// One falling coin; it falls by itself.
class FailCoin : public engine::Component {
  public:
    int cost = 1;
    float speed = 500.0f;  // reference pixels a second, growing as it falls
    static constexpr float kGravity = 1800.0f;
    void OnFrame() override;
};

class MoneyFall : public Singleton<MoneyFall> {
  public:
    struct FallVariant {
        struct Money {
            int moneyId = 0, minCount = 0, maxCount = 0;
        };
        std::vector<Money> vv;
    };

    static inline std::optional<WinOrLoseConfig> _winOrLoseConfig;
    static inline std::vector<engine::Color> CasinoValueColors;
    static inline OnlineLevelScreen::LevelDifficultyFilter completedLevel = OnlineLevelScreen::no;
    static inline bool IsFinalX2ScreenShouldBeDisplayed = false;

    /// Drops by difficulty (index = difficulty - 1).
    std::array<FallVariant, 4> variants;
    /// Coin looks by kind; each makes an object with a FailCoin.
    std::array<engine::Template, 3> moneyTemplate;
    std::array<int, 3> moneyCost{1, 5, 10};
    engine::Handle<engine::ui::Text> moneyNow, moneyAtPanelNow, coinsLeft, casinoText;
    engine::Handle<engine::ui::Button> casino;
    engine::Handle<engine::Object> originT, RateTemplate, X2CongratulationsImg;
    /// Makes the labels of the second and later taken rates, stacked above the first.
    engine::Template rateLabelTemplate;
    /// A spark of the bursts that greet the week's bonus.
    engine::Template sparkTemplate;
    /// The visible area's height in reference pixels: coins below it are collected.
    float areaHeight = 1920.0f, areaLeft = 108.0f, areaRight = 972.0f;
    float closeDelay = 2.5f;

    bool CasinoEnabled = false;
    float CasinoDelay = 0.1f;
    std::optional<double> CasinoValueNow;
    int CasinoValueNowIndex = 0;
    std::vector<double> CasinoFellRates;
    std::vector<engine::Handle<engine::Object>> CasinoFellRatesInstances;
    int coinsAdd = 0, cachedMoney = 0, CoinLeft = 0;
    bool wait = false;
    std::vector<engine::Handle<FailCoin>> coins;

    static void SetConfig(const WinOrLoseConfig& config);
    /// Takes the multiplier rates from the start-up remote settings when they arrive.
    static void Listen();
    /// The coin kinds that add up to an amount: rounds over the kinds 0, 1, 2, each taking a coin
    /// whose value still fits; nothing for a negative amount.
    static std::vector<int> CoinKindsFor(int amount, const std::array<int, 3>& cost);
    /// The extra coins the taken rates give on top of a reward (never below 0).
    static int MultiplierBonus(int reward, const std::vector<double>& rates);
    /// "#,#": grouped thousands, empty for 0.
    static std::string Grouped(int value);

    void AddCoins(int amount);
    /// Pays and shows the drop of a won daily level, with the multiplier game when asked.
    void StartRain(OnlineLevelScreen::LevelDifficultyFilter difficulty, bool withCasino);
    /// Pays the endless story's coins (a negative amount is only taken off).
    void StartStoryRain(int amount);
    /// Pays an X-lives run (total, easy, medium, hard, expert won) when the run was the recorded menu.
    void XLivesPanel(const int (&completed)[5]);
    void OnCasinoTap();
    void Close();

    void Start() override;
    void OnFrame() override;

  protected:
    void Initialize() override {}

  private:
    /// Decides the reward of this opening from the menu the level was started from.
    void PayOnOpening();
    /// Pays the completed week's bonus when it is owed; false when it is not.
    bool PayWeekBonus(bool withRain);
    int SpawnDrop(int difficulty);
    void Spawn(int kind, engine::Object& parent);
    /// Gold sparks burst about the week's banner.
    void BurstAt(engine::Object& banner);
    void Place();
    void ShowCasino(bool on);
    engine::TweenHandle closing_;
    bool weekBonusOwed_ = false;
    std::vector<engine::Handle<FailCoin>> unplaced_;
};

}  // namespace game
