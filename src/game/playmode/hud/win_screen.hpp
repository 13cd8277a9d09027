#pragma once
// The screen of a won level. Init writes everything the win changes before the screen shows:
// the progress key of a training or story level, the retries, and the level's records, which are
// compared with and written into the level held by LevelBuilder (a replay in the same run
// compares with the records just set). A player's own level is saved to its file once per new
// record; training and story levels never are. An online level's play goes to the cloud (one try
// and one win more, and the new records, which the cloud compares again with its own) and to the
// player's backend statistics and history. SetPanels then picks the buttons for the kind of level
// and asks for the ads that follow a win.
#include <string>

#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/screen.hpp"

namespace game {

namespace eui = engine::ui;
class PlaymodeUIManager;
struct Level;

class WinScreen : public Screen {
  public:
    static constexpr const char* PREFS_KEY_IS_FIRST_WIN = "is_first_win";
    static constexpr const char* PREFS_KEY_IS_FIRST_COINS = "is_first_coins";

    // Set by the scene.
    engine::Handle<eui::Text> _difficultyText;
    /// The level's name (player text), in its difficulty colour.
    engine::Handle<eui::Text> _levelName;
    engine::Handle<eui::Text> _timeText, _bestTimeText;
    engine::Handle<eui::Text> _jumpsText, _groundJumpText;
    engine::Handle<eui::Text> _bestScoreOwner;
    engine::Handle<engine::Object> _newTimeRecord, _newJumpRecord;
    /// The next level of a training or story run.
    engine::Handle<eui::Button> _nextTrainingButton;
    /// The offer to allow reminders, after the first win and after the first coins.
    engine::Handle<engine::Object> RequestNotificationsPermissionWindow;
    engine::Handle<eui::Button> exit;
    engine::Handle<PlaymodeUIManager> uIManager;
    engine::Handle<eui::Button> postLevel, editLevel;
    engine::Handle<eui::Button> likeButton, dislikeButton;
    engine::Handle<engine::Object> shareButton;

    void OnCreate() override;

    void Init(float time, int jumps, int groundJumps, bool online);
    void SetPanels(bool online);
    /// Offers the reminders once per install when a win first pays coins.
    void RequestNotificationPermissionIfFirstMoney();
    /// Bound to the share button: the result was shared from a win.
    static void LogShareBtnClick();

    /// "mm:ss:fff" with at least two, two and three digits.
    static std::string TimeFormat(float seconds);

  private:
    /// Shows the next-level button when the training list goes on after this level.
    void OfferNextTraining(const std::string& levelName);
    void SaveOwnLevel() const;
    /// Wires the next story level (or the endless run) and counts an endless-run win's streaks and coins.
    void OfferNextStory(const Level& level);
    /// Shows the reminder offer once for the preference `key`, unless reminders are already on.
    void OfferNotificationsOnce(const char* key);
    /// A won level of the day or seven-day challenge: marks it and hands its difficulty to the menu's coin
    /// rain.
    static void PayDailyModes(const Level& level);
};

}  // namespace game
