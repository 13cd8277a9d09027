#pragma once
// The play scene's HUD and the router of the level's end.
//
// It shows the loading screen until the level is built, the limit counters, the time left, the
// score, the power-up icons and the win-condition hint, and owns the pause, restart and exit
// buttons. It is the only listener of PlaymodeManager::_GameOver: the first report turns into the
// win screen or the fail screen, and any later one (a loss is reported every frame) finds nobody.
//
// Its start must run before play mode's: it subscribes to the build-complete event that play
// mode raises at the end of its own start (startOrder is below play mode's for that).
#include <array>
#include <string>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"
#include "game/foundation/singleton.hpp"
#include "game/player/bonuses.hpp"

namespace game {

class WinScreen;
class FailScreen;

namespace eui = engine::ui;

/// An icon's two pictures: [0] charged, [1] used.
using BonusSprites = std::array<eui::Sprite, 2>;

class PlaymodeUIManager : public Singleton<PlaymodeUIManager> {
  public:
    PlaymodeUIManager() { startOrder = -100; }

    // Set by the scene.
    engine::Handle<Screen> enterScreen;
    engine::Handle<eui::Text> enterScreenText;
    engine::Handle<eui::Text> scoreText;
    engine::Handle<eui::Text> invicibilityTimeLeftText;
    engine::Handle<engine::Object> winConditionText;
    engine::Handle<eui::Text> timeLimitText, allJumpsLimitText, groundJumpsLimitText;
    std::vector<engine::Handle<eui::Text>> extraLifeTexts;
    /// The rows of jump, dash and bunny-hop charges.
    std::vector<engine::Handle<eui::Image>> jumpBonuses, dashBonuses, bhopBonuses;
    BonusSprites jumpBonusSprite, dashBonusSprite, bhopBonusSprite;
    engine::Handle<eui::Image> rageBonus, invicibilityBonus, propellerBonus, whiteGearBonus;
    BonusSprites rageBonusSprites, invicibilityBonusSprites, propellerBonusSprites, whiteGearBonusSprites;
    engine::Handle<WinScreen> _winScreen;
    engine::Handle<FailScreen> _lostScreen;
    engine::Handle<eui::Image> _pauseButton;
    eui::Sprite _pauseButtonUnpr, _pauseButtonPr;
    engine::Handle<Screen> _pauseScreen;

    /// The countdown's own colour, taken when the HUD starts.
    engine::Color timeLimitColor;
    /// The hint routine while it runs, else 0.
    engine::RoutineId _conditionCo = 0;

    void Start() override;
    void OnDestroyed() override;

    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    /// Build complete: the loading screen goes.
    void GameStart();
    void OnGameOverHandler(bool win);
    /// A lost online level: one try and one failed try more, in the catalogue and the Scores document.
    static void CountFailedTry(const std::string& id);

    // Buttons (the result screens use the exits too).
    void OnExitButtonClick();
    void ExitMenu();
    /// Restarts at once: counts the retry and reloads play mode.
    void OnRestartButtonClick();
    /// Pauses, or resumes when already paused.
    void OnPauseButtonCLick();
    void OnPauseExitButtonClick();

    // Written by play mode, the robot and its power-up inventory.
    static void SetAllJumpsLimitText(int count);
    static void SetGroundJumpsLimitText(int count);
    /// The last ten seconds blink red on even numbers.
    static void SetTimeLimitText(float timeLeft);
    static void SetExtraLifetext(int count);
    static void SetScore(int score);

    /// Shows one charge icon. A row's index counts stored charges: the robot's first jump and the
    /// first dash and hop have no icon.
    static void AddBonus(Bonuses bonus, int index);
    /// Marks the last charged icon of the kind used.
    static void UseBonus(Bonuses bonus);
    /// Marks the used icons of a row from the end down to `count` charged again.
    static void RechargeBonus(Bonuses bonus, int count);
    static void ClearBonuses();
    static void DeactivateRage();
    static void DeactivateInvicibility();
    static void DeactivateAntigrav();
    static void RemoveWhiteGearBonus();

    static void ActivateInvicibilityTimeLeftText(float timeLeft);
    /// Writes the seconds; below 4 each call pulses the text.
    static void SetInvicibilityTimeLeftText(float timeLeft);
    static void DeactivateInvicibilityTimeLeftText();

    /// Shows the win-condition hint for a second; calls while it shows do nothing.
    static void ShowWinConditionText();
    /// False when the world point lies on a piece of the HUD (the robot ignores such a tap).
    static bool IsTappedToScreen(float x, float y);

  protected:
    void Initialize() override {}

  private:
    engine::Routine ConditionRoutine();
    bool subscribed_ = false;
};

}  // namespace game
