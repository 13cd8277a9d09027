/*
 * Builds the online menus as hidden object trees and hands their labels, buttons and row templates
 * to the game components that run them. BuildOnlineScreens makes the world screen, three lists
 * from one builder and the information screen, then links them: the world screen gets two of the
 * lists directly, and the information screen is opened through a static hook. The story screen is
 * built by a separate call and is not part of that result. Callbacks that reach a screen mostly
 * hold a handle and test it first, because a callback can outlast the scene.
 */
#include "content/online/online_screens.hpp"

#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/effects/spark_pool.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/menus/level_kind_panels.hpp"
#include "game/online/constructor_level_button.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/level_info_screen.hpp"
#include "game/online/online_hooks.hpp"
#include "game/online/story_mode_list.hpp"
#include "game/playmode/background_manager.hpp"

namespace content::online {

using namespace engine;
namespace eui = engine::ui;
using game::OnlineLevelListScreen;

namespace {

// One level row: a difficulty edge, the name with its creator beneath, and the rate on the right.
void LevelRowTemplate(Object& row) {
    // The template receives a bare object and must add everything itself, the RectTransform
    // included. Labels are left blank for ConstructorLevelButton to fill. The last four numbers of
    // an overlay are its left, right, top and bottom insets: in a row 150 high, 18 and 70 give an
    // upper line from 18 to 80, and 84 and 14 a lower one from 84 to 136.
    row.name = "level row";
    row.Add<eui::RectTransform>();
    kit::Want(row, -1, 150);
    kit::Paint(row, theme::kRowSprite, {1, 1, 1, 1}, true);
    auto& button = row.Add<game::ConstructorLevelButton>();
    button.levelButton = &row.Add<eui::Button>();
    row.Add<game::SparkButton>();  // in the colour of the level's difficulty
    button.text =
        &kit::Overlay(row, "", theme::kBodySize, theme::kText, eui::Align::Start, true, 40, 330, 18, 70);
    button.creatorText = &kit::Overlay(row, "", theme::kSmallSize - 4, theme::kMuted, eui::Align::Start,
                                       false, 40, 330, 84, 14);
    button.difficultyText =
        &kit::Overlay(row, "", theme::kSmallSize, theme::kMuted, eui::Align::End, true, 36, 36, 18, 70);
    button.likeRateText =
        &kit::Overlay(row, "", theme::kSmallSize - 4, theme::kMuted, eui::Align::End, false, 36, 36, 84, 14);
    // Shares the lower line with the creator on the left and the like rate on the right, kept to
    // the middle by insets of 300 on both sides.
    button.completedText = &kit::Overlay(row, "", theme::kSmallSize - 6, theme::kCyan, eui::Align::Center,
                                         true, 300, 300, 84, 14);
    // Only the name and the creator are marked plain: these are the texts that players write,
    // while the other labels are the game's own.
    for (auto* label : {button.text.Get(), button.creatorText.Get()}) label->plain = true;
}

// A world-screen row that opens a list: a coloured edge, the list's name and its count.
eui::Text& ListRow(Object& parent, const char* name, Color band, Handle<eui::Button>& button) {
    // The row gives back two things: the button through the reference parameter and the blank
    // count label as the result. The name serves as both the object's name and the visible
    // caption.
    Object& row = kit::Node(parent, name);
    kit::Want(row, -1, theme::kRowHeight + 12);
    kit::Paint(row, theme::kRowSprite, {1, 1, 1, 1}, true);
    Object& edge = kit::Node(row, "band");
    auto& rect = *edge.Get<eui::RectTransform>();
    // Anchored along the row's whole left side, so the size is relative in height: -16 makes the
    // edge 16 shorter than the row, 8 at either end, while 12 is its real width. The pivot at x 0
    // keeps it inside the row.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 0.5f};
    rect.size = {12, -16};
    kit::Paint(edge, theme::kPillSprite, band);
    kit::Overlay(row, name, theme::kBodySize, theme::kText, eui::Align::Start, true, 44, 200);
    button = &row.Add<eui::Button>();
    return kit::Overlay(row, "", theme::kSmallSize + 4, band, eui::Align::End, true, 36, 36);
}

// Finds the value as the last text under the row, which relies on kit::InfoRow adding the label
// first and the value after it.
eui::Text& Value(Object& parent, const char* label) {
    Object& row = kit::InfoRow(parent, label, "");
    std::vector<eui::Text*> texts;
    row.CollectInChildren(texts);
    return *texts.back();
}

// Small cells side by side, each a name over a value; returns the values.
std::vector<eui::Text*> Cells(Object& parent, std::initializer_list<const char*> names) {
    // The returned texts are in the order of the names, and callers pick them by index, so a
    // change of the names' order must be matched where the result is read.
    Object& row = kit::Node(parent, "cells");
    kit::Want(row, -1, 120);
    auto& layout = row.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Row;
    layout.spacing = 16;
    std::vector<eui::Text*> values;
    for (const char* name : names) {
        Object& cell = kit::Node(row, name);
        // Cells ask for the same width and the same weight, so they share the row evenly however
        // many names are given.
        kit::Want(cell, 100, 120, 1);
        kit::Paint(cell, theme::kRowSprite, {1, 1, 1, 1});
        kit::Overlay(cell, name, theme::kSmallSize - 4, theme::kMuted, eui::Align::Center, true, 0, 0, 8, 62);
        values.push_back(
            &kit::Overlay(cell, "", theme::kBodySize, theme::kText, eui::Align::Center, true, 0, 0, 56, 8));
    }
    return values;
}

// Renames the button's object and returns the same button, so it can wrap a kit call inside an
// assignment. The object's name is then independent of the caption.
eui::Button& Named(eui::Button& button, const char* name) {
    button.GetObject().name = name;
    return button;
}

// Builds the world screen with its buttons but without its destinations: levelScreen and
// historyScreen are set later by BuildOnlineScreens, once the lists exist.
Handle<game::TheWorldScreen> BuildWorld(Engine& engine) {
    Object& screen = kit::Screen(engine, 20);
    screen.name = "World screen";
    auto& world = screen.Add<game::TheWorldScreen>();
    Object& panel = kit::Panel(screen, {60, 160, 960, 0});
    kit::Title(panel, "World");
    kit::Label(panel, "Levels made by players", theme::kSmallSize, theme::kMuted);
    // One call fills two fields: the count label is assigned from the result, and the button is
    // written through the last argument.
    world.easyLevelsCountLabel = &ListRow(panel, "Easy", theme::kEasy, world.easyLevels);
    world.mediumLevelsCountLabel = &ListRow(panel, "Medium", theme::kNormal, world.mediumLevels);
    world.hardLevelsCountLabel = &ListRow(panel, "Hard", theme::kHard, world.hardLevels);
    world.expertLevelsCountLabel = &ListRow(panel, "Expert", theme::kExtreme, world.expertLevels);
    Object& tops = kit::ButtonRow(panel);
    world.allLevels = &kit::DarkButton(tops, "Newest");
    world.likedLevels = &kit::DarkButton(tops, "Most liked");
    // The field's name and the caption differ: lives30Levels holds the button that reads "Most
    // played".
    world.lives30Levels = &kit::DarkButton(tops, "Most played");
    Object& ways = kit::ButtonRow(panel);
    world.historyLevels = &Named(kit::DarkButton(ways, "Played levels"), "PlayedLevels");
    world.endlessLevels = &Named(kit::Button(ways, "X Lives", kit::Style::Cyan), "WorldXLives");
    Object& daily = kit::ButtonRow(panel);
    daily.name = "daily ways";
    // The row is kept besides its two buttons, so the screen can address both daily entries as
    // one.
    world.dailyWays = daily;
    world.levelOfTheDay = &Named(kit::DarkButton(daily, "Level of the day"), "WorldLevelOfDay");
    world.dailyGame = &Named(kit::DarkButton(daily, "Daily challenge"), "WorldDaily");
    Object& bottom = kit::ButtonRow(panel);
    world.exit = &kit::DarkButton(bottom, "Back");
    world.randomLevelB = &kit::MainButton(bottom, "Endless run");
    screen.SetActive(false);
    return &world;
}

// What each kind of list is called and says when it has no rows.
struct ListWords {
    // The members are filled by position in WordsFor. They point at string literals, so copying
    // the struct is cheap and the texts stay valid.
    const char *screen, *title, *empty, *failed;
};

// Kinds other than challenge and history get the general level wording, so a new kind works
// without a case of its own.
ListWords WordsFor(OnlineLevelListScreen::PlayOption kind) {
    using K = OnlineLevelListScreen::PlayOption;
    if (kind == K::challenge)
        return {"Challenge list", "Challenges", "No challenges yet", "The challenges could not be loaded"};
    if (kind == K::history)
        return {"Played list", "Played levels", "No levels played yet", "The levels could not be loaded"};
    return {"Level list", "Levels", "No levels here yet", "The levels could not be loaded"};
}

// Builds the challenge, history and world lists alike. The kind changes only the wording and the
// value stored in playHistory, which tells the component what it lists.
Handle<OnlineLevelListScreen> BuildList(Engine& engine, OnlineLevelListScreen::PlayOption kind) {
    const ListWords words = WordsFor(kind);
    Object& screen = kit::Screen(engine, 30);
    screen.name = words.screen;
    auto& list = screen.Add<OnlineLevelListScreen>();
    list.playHistory = kind;
    Object& panel = kit::Panel(screen, {60, 120, 960, 0});
    kit::Title(panel, words.title);
    auto& name = kit::TextInput(panel, "Level name");
    name.GetObject().name = "Level name filter";
    auto& creator = kit::TextInput(panel, "Creator");
    creator.GetObject().name = "Creator filter";
    kit::List& rows = kit::MakeList(panel, 1000, words.empty, words.failed);
    list.buttonsContentT = rows.content;
    // The function itself is handed over, not a finished row, so the list can make as many rows as
    // it needs.
    list.rowTemplate = LevelRowTemplate;
    Handle<kit::List> view(&rows);
    // Translates the list's state into the view's, so the game component needs no knowledge of the
    // kit. The view is held by handle, and a call after it is gone does nothing.
    list.showState = [view](OnlineLevelListScreen::ListState state) {
        if (!view) return;
        using S = OnlineLevelListScreen::ListState;
        // Ready, Empty and Failed map by name, and whatever else comes in shows as Loading.
        view->Show(state == S::Ready    ? kit::List::State::Ready
                   : state == S::Empty  ? kit::List::State::Empty
                   : state == S::Failed ? kit::List::State::Failed
                                        : kit::List::State::Loading);
    };
    Object& pages = kit::ButtonRow(panel);
    list.pageSwitchButtonPrev = &kit::DarkButton(pages, "Previous");
    list.pageLabel = &kit::Label(pages, "", theme::kBodySize, theme::kMuted, eui::Align::Center, true);
    // Asks for the same width whatever the page text is, since the label sits between the two
    // buttons.
    kit::Want(list.pageLabel->GetObject(), 160, theme::kButtonHeight);
    list.pageSwitchButtonNext = &kit::DarkButton(pages, "Next");
    Handle<OnlineLevelListScreen> handle(&list);
    kit::DarkButton(panel, "Back").onClick.Subscribe(list, [handle] {
        if (handle) handle->Hide();
    });
    // The filter sits on the screen's object beside the list. It needs both input fields and the
    // list's handle, so it is added after them.
    auto& filter = screen.Add<game::NameFilter>();
    filter.inputField = &name;
    filter.inputCreatorField = &creator;
    filter.levelScreen = handle;
    screen.SetActive(false);
    return handle;
}

/// A notice with one OK button, hidden, as a screen the upload shows.
game::Screen& Notice(Engine& engine, const char* name, std::string title, std::string body,
                     eui::Text** bodyText = nullptr) {
    // The OK button only hides the notice, so one notice serves repeated uploads. It is built once
    // and returned hidden.
    std::vector<eui::Button*> made;
    Object& notice = kit::Dialog(engine, std::move(title), std::move(body), {"OK"}, &made);
    notice.name = name;
    auto& screen = notice.Add<game::Screen>();
    made[0]->onClick.Subscribe(screen, [&screen] { screen.Hide(); });
    if (bodyText) {
        std::vector<eui::Text*> texts;
        notice.CollectInChildren(texts);
        *bodyText = texts.size() > 1 ? texts[1] : nullptr;
    }
    notice.SetActive(false);
    return screen;
}

}  // namespace

// Makes the button together with its three notices, which are dialogs of their own and not
// children of the panel. A second call therefore builds a second set of notices. The returned
// object is the button's, so callers can show or hide it.
Object& PublishButton(Engine& engine, Object& panel, bool goneOncePublished) {
    eui::Button& button = kit::Button(panel, "Publish to the world", kit::Style::Cyan);
    button.GetObject().name = "Publish level";
    auto& share = button.GetObject().Add<game::ShareButton>();
    share.shareButton = button;
    share.uploadSuccess =
        Notice(engine, "Published", "Published",
               "Your level is in the shared world. Other players can find it by its name or yours.");
    share.NotLoggedIn =
        Notice(engine, "SignInToPublish", "Sign in to publish",
               "Publishing needs an account. Sign in from the menu's profile, then try again.");
    // The failure notice starts with a blank body, and its text is handed to ShareButton so the
    // reason can be written there when an upload fails.
    eui::Text* reason = nullptr;
    share.uploadFailed = Notice(engine, "NotPublished", "Not published", "", &reason);
    if (reason) share.failedText = *reason;
    if (goneOncePublished) {
        // The button is hidden, not destroyed, so the reference returned below stays usable after
        // publishing. Without the flag afterShare is left unset and the button remains.
        Object* self = &button.GetObject();
        share.afterShare = [self] { self->SetActive(false); };
    }
    return button.GetObject();
}

namespace {

// One screen serves both online levels and the player's own. The parts that differ are registered
// with LevelKindPanels, and the rest is filled by LevelInfoScreen.
Handle<game::LevelInfoScreen> BuildInfo(Engine& engine) {
    Object& screen = kit::Screen(engine, 40, theme::kInk.WithAlpha(0.85f));
    screen.name = "Level info";
    auto& info = screen.Add<game::LevelInfoScreen>();
    Object& panel = kit::Panel(screen, {90, 160, 900, 0});
    info._levelName = &kit::Title(panel, "");
    // The level's name comes from its author, so it is marked plain like the names in the list
    // rows.
    info._levelName->plain = true;
    info._levelCreatorName = &kit::PlayerText(panel, "", theme::kBodySize);
    info._levelCreatorName->horizontal = eui::Align::Center;
    info._levelDifficulty = &kit::Label(panel, "", theme::kBodySize, theme::kMuted, eui::Align::Center, true);
    auto results = Cells(panel, {"Wins", "Losses", "Win rate"});
    // The indices follow the names passed to Cells just above: 0 wins, 1 losses, 2 win rate.
    info._wins = results[0];
    info._defeats = results[1];
    info._successRate = results[2];
    // The three limits share a column of their own, so the screen can handle them together through
    // LimitsPanel.
    Object& limits = kit::Column(panel);
    info.LimitsPanel = &limits;
    info.TimeLimit = &Value(limits, "Time limit");
    info.JumpLimit = &Value(limits, "Jump limit");
    info.GroundLimit = &Value(limits, "Ground jump limit");
    info._bestScoreOwner = &kit::Label(panel, "", theme::kSmallSize, theme::kMuted, eui::Align::Center);
    info._bestScoreOwner->plain = true;
    info._bestScoreOwner->wrap = true;
    kit::Want(info._bestScoreOwner->GetObject(), -1, 100);

    // The vote buttons and the rating cells go into one column because they belong together:
    // registering that column as onlineOnly covers both.
    Object& votes = kit::Column(panel);
    votes.name = "votes panel";
    VoteButtons(votes);
    auto rating = Cells(votes, {"Likes", "Dislikes", "Liked by"});
    info._likes = rating[0];
    info._dislikes = rating[1];
    info._likeRate = rating[2];
    auto& kinds = screen.Add<game::LevelKindPanels>();
    kinds.onlineOnly.emplace_back(&votes);
    // Built without goneOncePublished, so here the button does not hide itself after a successful
    // upload.
    kinds.ownOnly.emplace_back(&PublishButton(engine, panel));

    Object& buttons = kit::ButtonRow(panel);
    Handle<game::LevelInfoScreen> handle(&info);
    auto& close = kit::DarkButton(buttons, "Back");
    close.GetObject().name = "Close info";
    // "Back" is the screen's No and "Play" its Yes. Both go through the component's own handlers,
    // so leaving is not just a matter of hiding the object.
    close.onClick.Subscribe(info, [handle] {
        if (handle) handle->OnNoButtonClick();
    });
    auto& play = kit::MainButton(buttons, "Play");
    play.GetObject().name = "Play level";
    play.onClick.Subscribe(info, [handle] {
        if (handle) handle->OnYesButtonClick();
    });
    screen.SetActive(false);
    return handle;
}

// Has the level row's measures but no creator: the completed text takes the creator's place on the
// lower line, at the left, instead of standing in the middle.
void StoryRowTemplate(Object& row) {
    row.name = "story row";
    row.Add<eui::RectTransform>();
    kit::Want(row, -1, 150);
    kit::Paint(row, theme::kRowSprite, {1, 1, 1, 1}, true);
    auto& button = row.Add<game::StoryButton>();
    button.levelButton = &row.Add<eui::Button>();
    row.Add<game::SparkButton>();  // in the colour of the level's difficulty
    button.text =
        &kit::Overlay(row, "", theme::kBodySize, theme::kText, eui::Align::Start, true, 40, 330, 18, 70);
    button.text->plain = true;
    button.completedText =
        &kit::Overlay(row, "", theme::kSmallSize - 4, theme::kCyan, eui::Align::Start, true, 40, 330, 84, 14);
    button.difficultyText =
        &kit::Overlay(row, "", theme::kSmallSize, theme::kMuted, eui::Align::End, true, 36, 36, 18, 70);
    button.likeRateText =
        &kit::Overlay(row, "", theme::kSmallSize - 4, theme::kMuted, eui::Align::End, false, 36, 36, 84, 14);
}

}  // namespace

// Returns the story list hidden, for the caller to show. It uses the same order, 30, as the level
// lists.
Handle<game::StoryScreen> BuildStoryScreen(Engine& engine) {
    Object& screen = kit::Screen(engine, 30);
    screen.name = "Story";
    auto& story = screen.Add<game::StoryScreen>();
    Object& panel = kit::Panel(screen, {60, 120, 960, 0});
    kit::Title(panel, "Story");
    kit::List& rows = kit::MakeList(panel, 1200, "The story is on its way", "The story could not be loaded");
    story.rowsParent = rows.content;
    story.rowTemplate = StoryRowTemplate;
    story.playRandomButton = &kit::MainButton(panel, "Endless run");
    Handle<game::StoryScreen> handle(&story);
    Handle<kit::List> view(&rows);
    kit::DarkButton(panel, "Back").onClick.Subscribe(story, [handle] {
        if (handle) handle->Hide();
    });
    // The component reports only how many rows it made. Five rows, for instance, switch the view
    // to Ready, while zero shows Loading.
    story.onFilled = [view](size_t count) {
        if (view) view->Show(count > 0 ? kit::List::State::Ready : kit::List::State::Loading);
    };
    screen.SetActive(false);
    return handle;
}

namespace {

// A dialog of the current scene with one button that closes it.
void Tell(const std::string& title, const std::string& body) {
    // Called from a static hook that has no engine passed in, so it asks for the current one. The
    // dialog is left active and therefore appears at once.
    std::vector<eui::Button*> made;
    Object& dialog = kit::Dialog(engine::World(), title, body, {"OK"}, &made);
    dialog.name = "LevelNotLoaded";
    Handle<Object> handle(dialog);
    // Built anew for each message, this dialog is destroyed on OK instead of hidden as the upload
    // notices are. The handle is tested in case the dialog has already gone.
    made[0]->onClick.Subscribe(dialog, [handle] {
        if (handle) engine::World().Destroy(*handle);
    });
}

}  // namespace

// Makes the two buttons and ties them to each other, so that a press on one can also change the
// other. The caller may ignore the result, as BuildInfo does, since the row is already under the
// parent.
VoteRow VoteButtons(Object& parent) {
    Object& votes = kit::ButtonRow(parent);
    votes.name = "votes";
    auto& likeButton = kit::Button(votes, "Like");
    auto& like = likeButton.GetObject().Add<game::LikeButton>();
    like.button = &likeButton;
    like.image = likeButton.GetObject().Get<eui::Image>();
    auto& dislikeButton = kit::Button(votes, "Dislike");
    auto& dislike = dislikeButton.GetObject().Add<game::DislikeButton>();
    dislike.button = &dislikeButton;
    dislike.image = dislikeButton.GetObject().Get<eui::Image>();
    // The link goes both ways, so it can only be made after both components exist.
    like.dislikeButton = &dislike;
    dislike.likeButton = &like;
    // Both buttons get the same pair of colours: cyan when pressed and white, which leaves the
    // image untinted, otherwise.
    like.pressed = dislike.pressed = theme::kCyan;
    like.usual = dislike.usual = {1, 1, 1, 1};
    return {&votes, &likeButton, &dislikeButton};
}

// Sets static callbacks, so a repeated call simply replaces them. They capture nothing and do not
// depend on the screens built here, so this can be called without BuildOnlineScreens.
void HookOnlineDialogs() {
    game::OnlineHooks::levelNotLoaded = [] {
        Tell("Level not loaded", "The level could not be fetched. Check the connection and try again.");
    };
    game::OnlineHooks::resetBackground = [] { game::BackgroundManager::ResetBackground(); };
}

// Both managers share one object, so they live and go together.
void AddOnlineManagers(Engine& engine) {
    Object& managers = engine.CreateObject("online managers");
    managers.Add<game::LevelCloud>();
    managers.Add<game::StoryModeList>();
}

// The screens must exist before they are linked, so the building comes first. The challenge list
// is not linked to the world screen here: the caller reaches it through the result.
OnlineScreens BuildOnlineScreens(Engine& engine) {
    using K = OnlineLevelListScreen::PlayOption;
    OnlineScreens screens;
    screens.world = BuildWorld(engine);
    screens.list = BuildList(engine, K::levels);
    screens.challenges = BuildList(engine, K::challenge);
    screens.history = BuildList(engine, K::history);
    screens.info = BuildInfo(engine);
    screens.world->levelScreen = screens.list;
    screens.world->historyScreen = screens.history;
    // Copied out so that the hook holds its own handle and not a reference to the local struct,
    // which ends with this call.
    Handle<game::LevelInfoScreen> info = screens.info;
    // The hook is static and outlives the menu scene. The test makes it do nothing once the
    // information screen is gone, and the next build replaces it.
    game::OnlineHooks::showLevelInfo = [info] {
        if (info) info->Show();
    };
    HookOnlineDialogs();
    return screens;
}

}  // namespace content::online
