/*
 * Fills the profile screen's labels and icon bars with the panels worked out by MakePlayerPanel
 * and MakeCreatorPanel. Each OnEnable runs Set, which reads the cached player data and ends in
 * CreatorPanel; that shows empty totals first and the real ones when the uploads query answers.
 * The coin labels are refreshed apart from this, through the shared OnMoneyChange hook. Late
 * answers reach the screen through handles, which are tested before use.
 */
#include "game/accounts/profile_screen.hpp"

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/profile_rules.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/value_view.hpp"

namespace game {

namespace {

// A label that is unset or gone is skipped, so a scene need not wire up every one.
void Put(const PlayerInfoScreen::Label& label, const std::string& text) {
    if (engine::ui::Text* t = label.Get()) t->text = text;
}

void PutCount(const PlayerInfoScreen::Label& label, int value) {
    Put(label, ValueView::ValueToString(value));
}

}  // namespace

void ExpImageBar::DestroyPrev() {
    for (auto& img : imgs) {
        if (engine::ui::Image* i = img.Get()) engine::World().Destroy(i->GetObject());
    }
    imgs.clear();
}

// The old icons go first, so a missing parent or template leaves an empty bar. Evaulate comes last
// because it sets the alphas of the icons collected here.
void ExpImageBar::Spawn(const Picture& icon, float fillFactor) {
    DestroyPrev();
    engine::Object* into = parent.Get();
    if (into == nullptr || !iconTemplate) return;
    for (int i = 0; i < count; ++i) {
        engine::Object& made = engine::World().Instantiate(iconTemplate, {}, 0.0f, into);
        if (auto* image = made.Get<engine::ui::Image>()) {
            image->sprite = icon;
            imgs.emplace_back(image);
        }
    }
    Evaulate(fillFactor);
}

// Changes only the opacity, so the fill can be updated without spawning the icons again.
void ExpImageBar::Evaulate(float fillFactor) {
    std::vector<float> alphas = ExpBarAlphas(count, fillFactor, minAlpha, maxAlpha);
    for (size_t i = 0; i < imgs.size() && i < alphas.size(); ++i) {
        if (engine::ui::Image* image = imgs[i].Get()) image->color.a = alphas[i];
    }
}

// Only stored here; the cells take the pictures when SetGrid builds them.
void HalfRectGrid::SetSprites(const Picture& full, const Picture& empty) {
    fullSprite = full;
    emptySprite = empty;
}

// Rebuilds the whole grid. Blanks get an object too, which keeps the cells in row order: size 4
// makes 16 objects, of which 10 are icons.
void HalfRectGrid::SetGrid(float progress) {
    for (auto& cell : allElements) {
        if (engine::Object* o = cell.Get()) engine::World().Destroy(*o);
    }
    allElements.clear();
    engine::Object* into = holder.Get();
    if (into == nullptr || !iconTemplate || !blankTemplate) return;
    for (GridCell cell : HalfRectCells(size, progress)) {
        bool blank = cell == GridCell::Blank;
        engine::Object& made =
            engine::World().Instantiate(blank ? blankTemplate : iconTemplate, {}, 0.0f, into);
        if (auto* image = made.Get<engine::ui::Image>(); image != nullptr && !blank) {
            image->sprite = cell == GridCell::Full ? fullSprite : emptySprite;
        }
        allElements.emplace_back(&made);
    }
}

void PlayerInfoScreen::Start() {
    services::Backend* backend = AccountServices::Get().backend;
    if (backend == nullptr) return;
    // The callback holds a copy of the label handle rather than the screen itself.
    Label place = ladderPlace;
    backend->GetLeaderboardAroundPlayer(
        "playerExpKey", 1,
        {life_,
         [place](const std::vector<services::LeaderboardEntry>& entries) {
             // Positions count from 0, so 0 is shown as 1. An empty answer leaves the label as it
             // was.
             if (!entries.empty()) Put(place, std::to_string(entries.front().position + 1));
         },
         [](const services::Error& e) { BackendController::Instance().OnError(e); }});
}

// The hook is static, so the screen enabled last takes it over; the handle makes it do nothing
// once that screen is destroyed. It is called at once because Set does not write the coin labels.
void PlayerInfoScreen::OnEnable() {
    Set();
    engine::Handle<PlayerInfoScreen> self(this);
    OnMoneyChange = [self] {
        if (PlayerInfoScreen* screen = self.Get()) screen->RefreshMoney();
    };
    OnMoneyChange();
}

void PlayerInfoScreen::RefreshMoney() {
    // The digit grouping writes a balance of 0 as an empty text; a coin pill shows "0", as the
    // menu's own pill does.
    const std::string grouped = MoneyText(BackendController::PlayerInfo::Money());
    const std::string text = grouped.empty() ? std::string(1, '0') : grouped;
    Put(moneyCountProfile, text);
    Put(moneyCount, text);
}

void PlayerInfoScreen::Set() {
    const PlayerData& data = BackendController::PlayerInfo::Data();
    PlayerPanel p = MakePlayerPanel(data, winrateFormat);
    Put(playerLevel, p.playerLevel);
    if (engine::ui::Image* icon = playerIcon.Get()) icon->sprite = ExpToLevel::GetLevelPlayerIcon(p.level);
    // The bar shows the icon of the next level, lit by the progress towards it.
    if (ExpImageBar* bar = playerIconBar.Get())
        bar->Spawn(ExpToLevel::GetLevelPlayerIcon(p.level + 1), p.barFill);
    PutCount(totalLevels, p.totalLevels);
    PutCount(totalLevelsEasy, p.byDifficulty[0]);
    PutCount(totalLevelsMedium, p.byDifficulty[1]);
    PutCount(totalLevelsHard, p.byDifficulty[2]);
    PutCount(totalLevelsExpert, p.byDifficulty[3]);
    PutCount(totalManyLivesRecords, data.Stat("30LivesBestKey"));
    PutCount(fails, data.Stat("FailsKey"));
    PutCount(wins, p.wins);
    Put(winrate, p.winrate);
    // Coloured by the fraction, which is 0.5 when no games were played.
    if (engine::ui::Text* t = winrate.Get()) t->color = DifficultyColors::Evaulate(p.rate);
    if (engine::ui::Text* t = playerNameLevels.Get()) {
        t->plain = true;
        t->text = data.DisplayName;
    }
    PutCount(totalTimeRecords, data.top1TimeOnMap);
    PutCount(totalJumpRecords, data.top1JumpOnMap);
    CreatorPanel();
}

void PlayerInfoScreen::ShowCreator(const std::vector<Results>& uploads, const Rating& rating) {
    // The qualifier is needed because inside the class CreatorPanel names the member function.
    game::CreatorPanel c = MakeCreatorPanel(uploads, rating);
    Put(creatorLevel, c.creatorLevel);
    PutCount(CreatedLevelsLikes, c.likes);
    PutCount(CreatedLevelsDislike, c.dislikes);
    PutCount(totalCreatedLevels, c.uploads);
    PutCount(CreatedLevelsEasy, c.byDifficulty[0]);
    PutCount(CreatedLevelsMedium, c.byDifficulty[1]);
    PutCount(CreatedLevelsHard, c.byDifficulty[2]);
    PutCount(CreatedLevelsExpert, c.byDifficulty[3]);
    if (HalfRectGrid* grid = creatorExpBar.Get()) {
        // Full cells carry the next level's icon and the others the current one's. The pictures
        // must be set before SetGrid, which copies them into the cells.
        grid->SetSprites(CreatorExpToLvl::GetLevelPlayerIcon(c.level + 1),
                         CreatorExpToLvl::GetLevelPlayerIcon(c.level));
        grid->SetGrid(c.barFill);
    }
}

void PlayerInfoScreen::CreatorPanel() {
    const std::string& name = BackendController::PlayerInfo::DisplayName();
    if (engine::ui::Text* t = playerNameCreator.Get()) {
        t->plain = true;
        t->text = name;
    }
    ShowCreator({}, {});  // until the uploads' totals arrive
    // Without a query the empty totals stay, and the likes update below is skipped as well.
    if (!createdMapsQuery) return;
    engine::Handle<PlayerInfoScreen> self(this);
    createdMapsQuery(name, [self](const std::vector<Results>& uploads, Rating rating) {
        if (PlayerInfoScreen* me = self.Get()) me->ShowCreator(uploads, rating);
    });
    BackendController::UpdateCreatorLikes();
}

void PlayerInfoScreen::LogPlayerProfileBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Profile_MainProfile);
}

void PlayerInfoScreen::LogCreatorProfileBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Profile_ConstructorProfile);
}

void PlayerInfoScreen::LogProfileSkinsBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Profile_ProfileSkins);
}

}  // namespace game
