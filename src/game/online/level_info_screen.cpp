/*
 * Turns the level in LevelBuilder::_LevelForBuild into label texts, lets the player vote on it,
 * and hands uploads to LevelCloud. LevelInfoTexts::Of does the formatting without touching a
 * label; OnShow then copies the result to the labels that are set. The vote buttons take their id
 * and marks when enabled and switch through BackendController::Liker on a click, while
 * LikeButton::OnDisable reports to the cloud for both. ShareButton works apart from these, and its
 * sharing flag spans the time from an accepted click to the callback of ShareOnline.
 */
#include "game/online/level_info_screen.hpp"

#include <fmt/format.h>
#include <cmath>

#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/number_format.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/foundation/value_view.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/online_hooks.hpp"

namespace game {

namespace {

// A limit counts only when above 0 (a new level's -1 is none); 999 is the editor's "none".
bool NoLimit(int32_t limit) {
    return limit <= 0 || limit == 999;
}

std::string LimitText(int32_t limit) {
    return NoLimit(limit) ? "No limit" : std::to_string(limit);
}

// Writes the flag on each call, so a label does not keep it from an earlier text. True is passed
// for texts that carry a level name, a creator or a record owner.
void Set(const engine::Handle<engine::ui::Text>& label, const std::string& text, bool plain = false) {
    if (!label) return;
    label->text = text;
    label->plain = plain;
}

}  // namespace

// Rounds to whole milliseconds before splitting, so the parts carry over: 83.456 gives 83456 ms
// and "01:23:456", while 59.9996 gives 60000 ms and "01:00:000". Minutes are not capped and take a
// third digit from 100 on.
std::string LevelInfoTexts::TimeFormat(float seconds) {
    // The negated test also catches NaN, for which the comparison is false, and turns it into 0
    // like a negative time.
    if (!(seconds > 0.0f)) seconds = 0.0f;
    auto ms = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    return fmt::format("{:02}:{:02}:{:03}", ms / 60000, (ms / 1000) % 60, ms % 1000);
}

LevelInfoTexts LevelInfoTexts::Of(const Level& level) {
    LevelInfoTexts t;
    t.levelName = level.MetaData.LevelName;
    t.creatorName = level.MetaData.CreatorName;
    t.wins = ValueView::ValueToString(level.results.wins);
    t.defeats = ValueView::ValueToString(level.results.fails);
    // Starts at 0 because the difficulty text and colour below use it even when TryWinrate reports
    // no rate.
    float rate = 0.0f;
    t.successRate = level.results.TryWinrate(rate) ? numbers::Fixed(rate, 1) + "%" : "??%";
    const StructInfo& s = level.StructInfo;
    // One real limit shows the whole panel: with 999 jumps, 0 ground jumps and a time of 30, it
    // reads "No limit" twice and "30" once.
    t.limitsShown = !NoLimit(s.AllJumpsLimit) || !NoLimit(s.GroundJumpsLimit) || !NoLimit(s.TimeLimit);
    t.timeLimit = LimitText(s.TimeLimit);
    t.jumpLimit = LimitText(s.AllJumpsLimit);
    t.groundLimit = LimitText(s.GroundJumpsLimit);
    // A best time of 0 is no record: "00:00:000 by" would name a record no one set.
    t.bestScoreOwner = level.results.TimeBestScore > 0
                           ? "Time record " + TimeFormat(level.results.TimeBestScore) + "\nby " +
                                 level.results.TimeBestScore_Owner
                           : "No time record yet";
    TextLabel band;
    DifficultyColors::EvaulateText(rate, band);
    t.levelDifficulty = band.text;
    t.difficultyColor = DifficultyColors::Evaulate(rate);
    t.likes = ValueView::ValueToString(level.rating.likes);
    t.dislikes = ValueView::ValueToString(level.rating.dislikes);
    t.likeRate = level.rating.RateText();
    return t;
}

void LevelInfoScreen::OnShow() {
    // Read afresh on each showing, so the chosen level must be in _LevelForBuild before the screen
    // is shown.
    LevelInfoTexts t = LevelInfoTexts::Of(LevelBuilder::_LevelForBuild);
    Set(_levelName, t.levelName, true);
    if (_levelName) _levelName->color = t.difficultyColor;
    Set(_levelCreatorName, t.creatorName, true);
    Set(_wins, t.wins);
    Set(_defeats, t.defeats);
    Set(_successRate, t.successRate);
    if (LimitsPanel) LimitsPanel->SetActive(t.limitsShown);
    Set(TimeLimit, t.timeLimit);
    Set(JumpLimit, t.jumpLimit);
    Set(GroundLimit, t.groundLimit);
    Set(_bestScoreOwner, t.bestScoreOwner, true);
    Set(_levelDifficulty, t.levelDifficulty);
    if (_levelDifficulty) _levelDifficulty->color = t.difficultyColor;
    Set(_likes, t.likes);
    Set(_dislikes, t.dislikes);
    Set(_likeRate, t.likeRate);
}

void LevelInfoScreen::OnYesButtonClick() {
    OnlineHooks::showLoadScreen(true);
    AppManager::LoadScene(scene_index::kPlaymode);
}

// ---- votes ----

void RateButton::Start() {
    // The click goes through the virtual TrySwitchState, so this one subscription serves both
    // kinds of vote button.
    if (button) button->onClick.Subscribe(*this, [this] { TrySwitchState(); });
}

// Leaves startState alone, so ChangedState can still compare with the mark at showing.
void RateButton::SetStateActive() {
    active = true;
    if (image) image->color = pressed;
}

void RateButton::SetStatePassive() {
    active = false;
    if (image) image->color = usual;
}

void RateButton::ShowState() {
    if (active) {
        SetStateActive();
    } else {
        SetStatePassive();
    }
}

void LikeButton::OnEnable() {
    id = LevelBuilder::_LevelForBuild.MetaData.ID;
    // Both marks start equal, so a vote set and taken back before closing is no change and is not
    // sent.
    active = startState = BackendController::Liker::IsLikedMap(id);
    ShowState();
}

void DislikeButton::OnEnable() {
    id = LevelBuilder::_LevelForBuild.MetaData.ID;
    active = startState = BackendController::Liker::IsDislikedMap(id);
    ShowState();
}

// The mark follows the Liker's answer: a refused call leaves the button as it was. If the new like
// removed a dislike, the other button is switched off too and then counts as changed. For a level
// shown as disliked, one click here leads OnDisable to send Like true and DisLike false.
void LikeButton::TrySwitchState() {
    if (active) {
        if (BackendController::Liker::TryUnLikeMap(id)) SetStatePassive();
        return;
    }
    bool removedDislike = false;
    if (BackendController::Liker::TryLikeMap(id, removedDislike)) {
        SetStateActive();
        if (removedDislike && dislikeButton) dislikeButton->SetStatePassive();
    }
}

void DislikeButton::TrySwitchState() {
    if (active) {
        if (BackendController::Liker::TryUnDislikeMap(id)) SetStatePassive();
        return;
    }
    bool removedLike = false;
    if (BackendController::Liker::TryDislikeMap(id, removedLike)) {
        SetStateActive();
        if (removedLike && likeButton) likeButton->SetStatePassive();
    }
}

// DislikeButton has no OnDisable of its own, so its change reaches the cloud through the
// dislikeButton handle here. Without an id or a full account nothing is sent.
void LikeButton::OnDisable() {
    if (id.empty() || !Login::States::IsFullAcc()) return;
    if (ChangedState()) LevelCloud::Scores::Like(id, active);
    if (dislikeButton && dislikeButton->ChangedState())
        LevelCloud::Scores::DisLike(id, dislikeButton->active);
    // Sent once: the next showing compares with the marks as they are now.
    startState = active;
    if (dislikeButton) dislikeButton->startState = dislikeButton->active;
}

// ---- upload ----

void ShareButton::OnEnable() {
    if (shareButton) shareButton->onClick.Subscribe(*this, [this] { ShareMap(); });
}

// Pairs with the subscription in OnEnable, so showing the button again does not stack a second
// handler.
void ShareButton::OnDisable() {
    if (shareButton) shareButton->onClick.Clear();
}

void ShareButton::ShareMap() {
    AudioManager::PlayClick();
    if (!Login::States::IsFullAcc()) {
        if (NotLoggedIn) NotLoggedIn->Show();
        return;
    }
    if (sharing) return;
    // Runs before sharing is set, so a false answer leaves the button ready for another try.
    if (beforeShare && !beforeShare()) return;
    sharing = true;
    if (shareButton) shareButton->SetInteractable(false);
    // The upload may end after this component is gone, so the callback holds a handle and checks
    // it before touching a member.
    engine::Handle<ShareButton> self(this);
    LevelCloud::ShareOnline([self](bool shared) {
        if (!self.Alive()) return;
        // Released on success and failure alike, before either result is shown, so a failed upload
        // can be tried again.
        self->sharing = false;
        if (self->shareButton) self->shareButton->SetInteractable(true);
        if (shared) {
            analytics::LogEvent(IngameEvent::MainMenu_Constructor_LevelUploaded);
            if (self->uploadSuccess) self->uploadSuccess->Show();
            if (self->afterShare) self->afterShare();
            return;
        }
        if (self->uploadSuccess) self->uploadSuccess->Hide();
        if (self->failedText) self->failedText->text = LevelCloud::lastShareError;
        if (self->uploadFailed) self->uploadFailed->Show();
    });
}

}  // namespace game
