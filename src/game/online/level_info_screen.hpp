#pragma once
// Before a level chosen in a menu list is played: its name, creator, results, limits, time record
// and votes, with a button to play it. The like and dislike buttons change the player's marks at
// once; the cloud counts change once, when the screen goes away, by comparing each button with its
// state when shown. The upload button publishes the level held for the editor (full accounts only).
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/screen.hpp"

namespace game {

/// What the information screen shows of a level.
struct LevelInfoTexts {
    std::string levelName, levelDifficulty, creatorName, wins, defeats, successRate, likes, dislikes,
        likeRate, bestScoreOwner;
    engine::Color difficultyColor;
    bool limitsShown = false;
    std::string timeLimit, jumpLimit, groundLimit;

    static LevelInfoTexts Of(const Level& level);
    /// Seconds as "mm:ss:fff".
    static std::string TimeFormat(float seconds);
};

class LevelInfoScreen : public Screen {
  public:
    using Label = engine::Handle<engine::ui::Text>;
    Label _levelName, _levelDifficulty, _levelCreatorName, _wins, _defeats, _successRate, _likes, _dislikes,
        _likeRate, _bestScoreOwner;
    engine::Handle<engine::Object> LimitsPanel;
    Label TimeLimit, JumpLimit, GroundLimit;

    void OnYesButtonClick();
    void OnNoButtonClick() { Hide(); }

  protected:
    void OnShow() override;
};

class RateButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    /// Drawn in the pressed colour while the vote is set.
    engine::Handle<engine::ui::Image> image;
    engine::Color pressed{0.15f, 0.85f, 0.88f, 1.0f}, usual{0.17f, 0.22f, 0.39f, 1.0f};
    std::string id;
    bool startState = false;
    bool active = false;

    void Start() override;
    void SetStateActive();
    void SetStatePassive();
    [[nodiscard]] bool GetState() const { return active; }
    [[nodiscard]] bool ChangedState() const { return active != startState; }
    virtual void TrySwitchState() {}

  protected:
    void ShowState();
};

class DislikeButton;

class LikeButton : public RateButton {
  public:
    engine::Handle<DislikeButton> dislikeButton;
    void OnEnable() override;
    /// The screen closes or the menu ends: the changed votes reach the cloud.
    void OnDisable() override;
    void TrySwitchState() override;
};

class DislikeButton : public RateButton {
  public:
    engine::Handle<LikeButton> likeButton;
    void OnEnable() override;
    void TrySwitchState() override;
};

/// Publishes the level held for the editor. Success is shown only when the upload has written
/// everything; a refused or failed upload shows its reason. One upload at a time.
class ShareButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> shareButton;
    engine::Handle<Screen> uploadSuccess, NotLoggedIn, uploadFailed;
    /// Where the reason of a failed upload is written.
    engine::Handle<engine::ui::Text> failedText;
    /// Runs before the upload (the editor saves the level there); false stops it.
    std::function<bool()> beforeShare;
    /// Runs after an upload that succeeded.
    std::function<void()> afterShare;
    bool sharing = false;

    void OnEnable() override;
    void OnDisable() override;
    void ShareMap();
};

}  // namespace game
