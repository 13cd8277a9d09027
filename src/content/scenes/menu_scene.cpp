// Scene 2: the main menu. The training list is made here and outlives the scene; the reopen
// table brings the player back to the screen a level was started from. The front (with the daily
// card) is built before the coin rain: the menu memory, then the seven-day challenge, start
// before the rain at every opening.
#include "content/accounts/account_scenes.hpp"
#include "content/accounts/profile_panels.hpp"
#include "content/ads/menu_banner_margins.hpp"
#include "content/editor/own_levels_screens.hpp"
#include "content/effects/button_sparks.hpp"
#include "content/effects/scene_audio.hpp"
#include "content/menus/menu_screens.hpp"
#include "content/menus/menu_tab.hpp"
#include "content/menus/money_fall_screen.hpp"
#include "content/menus/settings_screens.hpp"
#include "content/menus/shop_screens.hpp"
#include "content/menus/training_levels.hpp"
#include "content/modes/many_lives_screens.hpp"
#include "content/online/online_screens.hpp"
#include "content/scenes/scenes.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "game/accounts/loading_screen.hpp"
#include "game/editor/levels_info_screen.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/loading_effect.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/train_screen.hpp"
#include "game/menus/training_list.hpp"
#include "game/modes/level_of_day.hpp"
#include "game/online/online_hooks.hpp"

namespace content {

using game::LastMenuHandler;
namespace eui = engine::ui;

namespace {

// The World tab between Menu and Skins: the online browser's first screen.
void BuildWorldButton(engine::Object& front, game::TheWorldScreen& world) {
    engine::Object& area = menus::FrontTab(front, "world");
    eui::Button& button = kit::DarkButton(area, "World");
    button.GetObject().name = "WorldButton";
    button.GetObject().Get<eui::RectTransform>()->Stretch();
    button.onClick.Subscribe(world, [&world] { world.Show(); });
    AddPressSparks(button.GetObject(), theme::kCyan);
}

// The online screens' calls into the menu: the menu memory and its list page, the load screen and
// the busy indicator.
void HookOnlineScreens(LastMenuHandler& handler, engine::Object& loadScreen,
                       const content::online::OnlineScreens& screens) {
    using game::OnlineHooks;
    OnlineHooks::saveMenu = [](int menu) {
        LastMenuHandler::SaveMenu(static_cast<LastMenuHandler::PrevMenu>(menu));
    };
    OnlineHooks::savePage = [](int page) { LastMenuHandler::savedPage = page; };
    OnlineHooks::showLevelInfo = [info = screens.info] {
        if (info) info->Show();
    };
    // The hooks outlive the menu scene (a run level started from play mode calls them), so they
    // hold the load screen by handle.
    engine::Handle<engine::Object> load(loadScreen);
    OnlineHooks::showLoadScreen = [load](bool) {
        if (load) load->SetActive(true);
    };
    OnlineHooks::loadingEffect = [](bool on) { game::LoadingEffect::Set(on); };
    (void)handler;
}

// The world screen's ways to the front's modes: the X-lives run and the daily card with its level
// of the day.
void HookWorldToFront(game::TheWorldScreen& world, engine::Object& front) {
    world.startEndless = modes::StartManyLivesRun;
    engine::Object* card = front.FindChild("daily");
    if (card == nullptr) return;
    world.dailyCard = *card;
    if (auto* day = card->GetInChildren<game::LevelOfDay>()) world.levelOfDayRow = day->levelButton;
}

}  // namespace

void BuildMenuScene(engine::Engine& engine) {
    content::FillTrainingList(engine.CreateObject("TrainingList").Add<game::TrainingList>());
    auto& handler = engine.CreateObject("LastMenuHandler").Add<LastMenuHandler>();
    auto& menu = engine.CreateObject("MainMenuManager").Add<game::MainMenuManager>();

    AddAudioManager(engine.CreateObject("Audio"), kMenuAudio);
    AddSparkPool(engine);

    engine::Object& front = menus::BuildFrontScreen(engine, menu);
    // The finger that skipped the loading may still be down: the front takes taps once it is lifted.
    engine::ui::GraphicRaycaster& taps = front.Add<engine::ui::GraphicRaycaster>();
    front.Add<game::EnableAfterSkip>().raycaster = engine::Handle<engine::Component>(&taps);
    menus::BuildFrontBar(front, menus::BuildSettingsScreen(engine), menus::BuildHelpScreen(engine));
    game::Screen& shop = menus::BuildShopScreen(engine);
    menus::BuildSkinsButton(front, shop);
    content::accounts::PlaceProfileEntry(engine, front, shop);
    menus::BuildMoneyFall(engine);
    modes::BuildManyLivesEntry(engine, front);
    modes::BuildDebugColorPanel(engine);
    game::TrainScreen& training = menus::BuildTrainingScreen(engine, menu);
    menus::BuildExitFrame(engine, menu);
    menus::BuildRatePrompt(engine);
    engine::Object& loadScreen = menus::BuildLoadScreen(engine, menu);
    menus::BuildLoadingEffect(engine);
    content::online::OnlineScreens online = content::online::BuildOnlineScreens(engine);
    engine::Handle<game::StoryScreen> story = content::online::BuildStoryScreen(engine);
    engine::Handle<game::StoryModeStartScreen> storyStart =
        content::online::BuildStoryStartScreen(engine, story, shop);
    BuildWorldButton(front, *online.world);
    HookOnlineScreens(handler, loadScreen, online);
    content::accounts::AddStartNotifications(engine);
    OwnLevelsEntry ownLevels = BuildEditorEntry(engine);
    menus::BuildMenuTab(engine, front,
                        {.training = training,
                         .story = storyStart,
                         .challenges = online.challenges,
                         .ownLevels = ownLevels.play});
    HookWorldToFront(*online.world, front);
    handler.onlineLevelsPanel = online.list;
    handler.challengeLevelsPanel = online.challenges;
    handler.historyLevelsPanel = online.history;

    if (auto* layout = training.layout.Get())
        content::ads::KeepClearOfMenuBanner(training.GetObject(), *layout);
    content::ads::KeepListsClearOfMenuBanner(ownLevels.edit.GetObject());
    content::ads::KeepListsClearOfMenuBanner(ownLevels.play.GetObject());
    for (const auto& list : {online.list, online.challenges, online.history})
        content::ads::KeepListsClearOfMenuBanner(list->GetObject());
    if (story) content::ads::KeepListsClearOfMenuBanner(story->GetObject());
    if (engine::Object* bar = front.FindChild("top bar")) content::ads::StepDownForMenuBanner(*bar);

    // A screen reopened after a level closes the story's start screen, except the story's own
    // list, which opens over it as its Levels button opens it, so that Back leads there again.
    // A list opened from the world screen reopens over it, at the page the level was started from.
    handler.startStoryScreen = storyStart->GetObject();
    handler.menuScreens = {
        {.prevMenu = LastMenuHandler::PrevMenu::playTraining, .objects = {training.GetObject()}},
        {.prevMenu = LastMenuHandler::PrevMenu::playConstructor, .objects = {ownLevels.edit.GetObject()}},
        {.prevMenu = LastMenuHandler::PrevMenu::playOffline, .objects = {ownLevels.play.GetObject()}},
        {.prevMenu = LastMenuHandler::PrevMenu::playOnline,
         .objects = {online.world->GetObject(), online.list->GetObject()}},
        {.prevMenu = LastMenuHandler::PrevMenu::playHistory,
         .objects = {online.world->GetObject(), online.history->GetObject()}},
        {.prevMenu = LastMenuHandler::PrevMenu::playChallengle, .objects = {online.challenges->GetObject()}},
        {.prevMenu = LastMenuHandler::PrevMenu::playStory,
         .objects = {storyStart->GetObject(), story->GetObject()},
         .hideStartStoryScreen = false},
        // The daily modes live on the front itself: nothing more to open.
        {.prevMenu = LastMenuHandler::PrevMenu::playLevelOfDay, .objects = {}},
        {.prevMenu = LastMenuHandler::PrevMenu::playLevelOf7Day, .objects = {}}};

    menus::BuildShareButton(front);
    menus::BindMenuReports(engine);
}

}  // namespace content
