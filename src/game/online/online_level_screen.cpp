/*
 * Lists online levels page by page and holds the menu screen that opens those lists. ChooseList
 * picks the ids for the current play option, Filter narrows them by the search texts, and
 * CreateLevels builds the rows of one page and ends in ShowState, which reports whether the list
 * is ready, loading, failed or empty. TheWorldScreen and NameFilter steer the list through its
 * static filter and sorting values, which must be set before the list is shown or filtered. Ids
 * that arrive late are picked up by the OnLevelsLoad subscription or by OnFrame.
 */
#include "game/online/online_level_screen.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/value_view.hpp"
#include "game/online/constructor_level_button.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/online_hooks.hpp"
#include "game/online/story_mode_list.hpp"

namespace game {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// Pages count from 0. With a size of 10, 20 entries give 19 / 10 = 1 and 21 give 2; an empty list
// still has page 0. The size must be above 0.
int OnlineLevelListScreen::LastPageOf(int n, int size) {
    return n <= 0 ? 0 : (n - 1) / size;
}

// Both searches look inside the id itself, ignoring case, and an id must pass both; an empty
// search passes everything. The creator text arrives with "(by " in front from NameFilter, so
// "maze" and "(by an" keep "Maze (by Ann)". The order of the ids is kept, so a sorted list stays
// sorted.
std::vector<std::string> OnlineLevelListScreen::FilterIds(const std::vector<std::string>& ids,
                                                          const std::string& name,
                                                          const std::string& creator) {
    const std::string n = Lower(name), c = Lower(creator);
    std::vector<std::string> kept;
    for (const auto& id : ids) {
        std::string lower = Lower(id);
        if (!n.empty() && lower.find(n) == std::string::npos) continue;
        if (!c.empty() && lower.find(c) == std::string::npos) continue;
        kept.push_back(id);
    }
    return kept;
}

void OnlineLevelListScreen::ClearFilter() {
    nameFilter.clear();
    nameCreatorFilter.clear();
}

void OnlineLevelListScreen::LogPlayLevelBtnClickByDifficulty(int difficulty) {
    // The empty first entry lets the difficulty value serve as the index. The range check below
    // keeps that entry and values outside 1 to 4 from being logged.
    static constexpr std::string_view names[] = {
        {},
        IngameEvent::MainMenu_PlayTheWorld_BlueList_BlueListInGame,
        IngameEvent::MainMenu_PlayTheWorld_GreyList_GreyListInGame,
        IngameEvent::MainMenu_PlayTheWorld_YellowList_YellowListInGame,
        IngameEvent::MainMenu_PlayTheWorld_OrangeList_OrangeListInGame};
    if (difficulty >= 1 && difficulty <= 4) analytics::LogEvent(names[difficulty]);
}

void OnlineLevelListScreen::Start() {
    if (pageSwitchButtonNext) pageSwitchButtonNext->onClick.Subscribe(*this, [this] { NextPage(); });
    if (pageSwitchButtonPrev) pageSwitchButtonPrev->onClick.Subscribe(*this, [this] { PrevPage(); });
}

void OnlineLevelListScreen::OnShow() {
    // A search typed during an earlier showing must not hide levels in this one.
    ClearFilter();
    // OnShow runs on each showing, so the flag keeps the subscription from being added again.
    if (!subscribed_) {
        subscribed_ = true;
        // A list opened before the catalogue arrived fills itself when it does.
        LevelCloud::OnLevelsLoad.Subscribe(*this, [this] {
            // Only an open, still empty catalogue list is filled; rows already on screen are not
            // replaced under the player.
            if (IsActive() && playHistory == PlayOption::levels && levels.empty()) {
                ChooseList();
                Filter();
            }
        });
    }
    ChooseList();
    Filter();
}

// Fills levels from the source that playHistory names and, for challenges, history and the
// catalogue, tells the menu memory which menu to return to. It builds no rows, so callers follow
// it with Filter.
void OnlineLevelListScreen::ChooseList() {
    switch (playHistory) {
        case PlayOption::challenge:
            levels = LevelCloud::GetChallengeLevelNameArray();
            currentFilter = LevelDifficultyFilter::no;
            OnlineHooks::saveMenu(OnlineHooks::playChallengle);
            break;
        case PlayOption::history: {
            const auto& played = BackendController::PlayerInfo::Data().MapPlayHistoryIDs;
            // Copied in reverse, so the last id in the stored history is listed first.
            levels.assign(played.rbegin(), played.rend());
            currentFilter = LevelDifficultyFilter::no;
            ClearFilter();
            OnlineHooks::saveMenu(OnlineHooks::playHistory);
            break;
        }
        case PlayOption::levels:
            OnlineHooks::saveMenu(OnlineHooks::playOnline);
            // Sorting takes precedence over difficulty: the difficulty filter is looked at only
            // when the sorting is no. A sorting other than plays or likes gives the whole
            // catalogue.
            if (currentSorting == LevelSorting::plays) {
                levels = LevelCloud::GetMostPlayedLevelNameArray();
            } else if (currentSorting == LevelSorting::likes) {
                levels = LevelCloud::GetMostLikedLevelNameArray();
            } else if (currentSorting != LevelSorting::no) {
                levels = LevelCloud::GetLevelNameArray();
            } else {
                switch (currentFilter) {
                    case LevelDifficultyFilter::easy:
                        levels = LevelCloud::easyMapNames();
                        break;
                    case LevelDifficultyFilter::medium:
                        levels = LevelCloud::mediumMapNames();
                        break;
                    case LevelDifficultyFilter::hard:
                        levels = LevelCloud::hardMapNames();
                        break;
                    case LevelDifficultyFilter::expert:
                        levels = LevelCloud::expertMapNames();
                        break;
                    default:
                        levels = LevelCloud::GetLevelNameArray();
                        break;
                }
            }
            break;
        // Leaves levels and the menu memory as they were.
        case PlayOption::training:
            break;
    }
}

// Works from levels without choosing them again, so it can run on each change of a search text. A
// new search starts at page 0, as the old page number means nothing in the new result.
void OnlineLevelListScreen::Filter() {
    filtered = FilterIds(levels, nameFilter, nameCreatorFilter);
    int p = fromPrevMenu ? page : 0;
    // The saved page counts for one call; later filtering starts from the first page.
    fromPrevMenu = false;
    CreateLevels(p);
    if (p != page) CreateLevels(0);  // a saved page beyond a list that has shrunk
}

// Builds nothing itself: the page is kept until the next Filter uses it, so call this before the
// list is shown.
void OnlineLevelListScreen::SetPageExternal(int savedPage) {
    page = savedPage;
    fromPrevMenu = true;
}

// Replaces the rows with those of page p, counted from 0. With 23 entries and a size of 10, page 2
// has from = 20 and to = min(23, 30) - 1 = 22, so three rows. An empty list gives to = -1 and the
// loop does not run.
void OnlineLevelListScreen::CreateLevels(int p) {
    const int n = static_cast<int>(filtered.size());
    lastPage = LastPageOf(n, pageSize);
    // Leaves before the old rows are destroyed, so a page out of range keeps the current rows and
    // page number.
    if (p < 0 || p > lastPage) return;
    for (auto& row : activeButtons) {
        // A row may already be gone, so its handle is checked before it is destroyed.
        if (row) engine::World().Destroy(*row);
    }
    activeButtons.clear();
    from = p * pageSize;
    to = std::min(n, (p + 1) * pageSize) - 1;
    if (rowTemplate && buttonsContentT) {
        for (int i = from; i <= to; ++i) {
            engine::Object& row = engine::World().Instantiate(rowTemplate, {}, 0.0f, buttonsContentT.Get());
            activeButtons.emplace_back(&row);
            if (auto* button = row.GetInChildren<ConstructorLevelButton>()) {
                button->Initialize(filtered[static_cast<size_t>(i)], forPlay);
                if (button->levelButton) {
                    if (playHistory == PlayOption::levels) {
                        // Captures nothing and reads the static filter when clicked, not when the
                        // row is built. History rows get no such log.
                        button->levelButton->onClick.Subscribe(*button, [] {
                            LogPlayLevelBtnClickByDifficulty(static_cast<int>(currentFilter));
                        });
                    } else if (playHistory == PlayOption::challenge) {
                        button->levelButton->onClick.Subscribe(*button, [] {
                            analytics::LogEvent(IngameEvent::MainMenu_Traning_TraningChallengeInGame);
                        });
                    }
                }
            }
        }
    }
    // Each switch button is hidden at its end of the list, and both are hidden when there is one
    // page.
    if (pageSwitchButtonPrev) pageSwitchButtonPrev->GetObject().SetActive(p != 0);
    if (pageSwitchButtonNext) pageSwitchButtonNext->GetObject().SetActive(p != lastPage);
    // A list of one page needs no page count.
    if (pageLabel) pageLabel->text = lastPage == 0 ? "" : fmt::format("{} / {}", p + 1, lastPage + 1);
    page = p;
    OnlineHooks::savePage(p);
    // Comes last because it reads filtered, and so that each rebuilt page also updates the loading
    // or empty message.
    ShowState();
}

void OnlineLevelListScreen::OnFrame() {
    // The challenge ids and the player's history come with reads of their own, which may end after
    // the list was opened.
    if (!levels.empty()) return;
    bool arrived = false;
    if (playHistory == PlayOption::challenge) {
        arrived = !LevelCloud::challengeMapNames.empty();
        // Repeated while waiting, so the message can move from loading to failed or empty when the
        // read ends without ids.
        if (!arrived) ShowState();
    } else if (playHistory == PlayOption::history) {
        arrived = !BackendController::PlayerInfo::Data().MapPlayHistoryIDs.empty();
    }
    if (arrived) {
        ChooseList();
        Filter();
    }
}

// Rows win over everything else, so a list with something to show is Ready. Without rows, an
// unfinished source gives Loading or Failed. A search that matches nothing in a loaded catalogue
// gives Empty, as does an empty history, which has no waiting state here.
void OnlineLevelListScreen::ShowState() {
    bool waits = false, failed = false;
    if (playHistory == PlayOption::levels && LevelCloud::onlineMapNames().empty()) {
        waits = true;
        failed = LevelCloud::catalogueReadFailed;
    } else if (playHistory == PlayOption::challenge && !LevelCloud::challengesRead) {
        waits = true;
        failed = LevelCloud::challengesReadFailed;
    }
    if (!filtered.empty()) {
        showState(ListState::Ready);
    } else if (waits && failed) {
        showState(ListState::Failed);
    } else if (waits) {
        showState(ListState::Loading);
    } else {
        showState(ListState::Empty);
    }
}

void TheWorldScreen::Start() {
    // Buttons the scene leaves unset are skipped, so a menu may offer just some of these ways.
    auto wire = [this](engine::Handle<engine::ui::Button>& button, std::function<void()> action) {
        if (button) button->onClick.Subscribe(*this, std::move(action));
    };
    wire(exit, [this] { Hide(); });
    wire(randomLevelB, [] {
        analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld_RandomList);
        StoryModeList::RandomLevel();
    });
    using F = LevelDifficultyFilter;
    using S = OnlineLevelListScreen::LevelSorting;
    wire(easyLevels, [this] { Open(F::easy, S::no, IngameEvent::MainMenu_PlayTheWorld_BlueList); });
    wire(mediumLevels, [this] { Open(F::medium, S::no, IngameEvent::MainMenu_PlayTheWorld_GreyList); });
    wire(hardLevels, [this] { Open(F::hard, S::no, IngameEvent::MainMenu_PlayTheWorld_YellowList); });
    wire(expertLevels, [this] { Open(F::expert, S::no, IngameEvent::MainMenu_PlayTheWorld_OrangeList); });
    wire(allLevels, [this] { Open(F::no, S::no, IngameEvent::MainMenu_PlayTheWorld_AllList); });
    wire(likedLevels, [this] { Open(F::no, S::likes, IngameEvent::MainMenu_PlayTheWorld_LikedList); });
    wire(lives30Levels, [this] { Open(F::no, S::plays, IngameEvent::MainMenu_PlayTheWorld_PopularList); });
    wire(historyLevels, [this] {
        if (levelScreenHolder) levelScreenHolder->Show();
        if (historyScreen) historyScreen->Show();
    });
    wire(endlessLevels, [this] {
        LogPlayEndlessBtnClick();
        startEndless();
    });
    // The card's row reports the level of the day as it is chosen, from here as from the card.
    wire(levelOfTheDay, [this] {
        if (levelOfDayRow) levelOfDayRow->OnLevelButtonClick();
    });
    // Remembers this screen as the way to the daily game, so that OnDailyLevelChosen can tell such
    // a choice from one made by another route.
    wire(dailyGame, [this] {
        LogPlayDailyGameBtnClick();
        Hide();
        dailyOpenedFrom_ = this;
    });
}

void TheWorldScreen::OnShow() {
    // Back on this screen, the earlier visit to the daily game no longer counts, and a later
    // choice must not be logged as coming from here.
    if (dailyOpenedFrom_.Get() == this) dailyOpenedFrom_ = nullptr;
    ShowCounts();
    ShowDailyWays();
}

void TheWorldScreen::OnFrame() {
    ShowDailyWays();  // the level of the day and the challenge arrive with the menu's settings
}

// Mirrors the menu's daily entries: a button shows while its row or card is active in the
// hierarchy, and the surrounding row shows while at least one of them does.
void TheWorldScreen::ShowDailyWays() {
    auto show = [](engine::Handle<engine::ui::Button>& button, bool shown) {
        // Runs each frame, so SetActive is called only on a change. The button's own flag is
        // compared, since its state in the hierarchy also depends on its parents.
        if (button && button->GetObject().ActiveSelf() != shown) button->GetObject().SetActive(shown);
        return shown;
    };
    const engine::Object* card = dailyCard.Get();
    const bool cardShown = card != nullptr && card->ActiveInHierarchy();
    bool any = show(levelOfTheDay, levelOfDayRow && levelOfDayRow->GetObject().ActiveInHierarchy());
    // show stands left of || on purpose: with any first, a visible level of the day would skip the
    // call and leave the dailyGame button out of date.
    any = show(dailyGame, cardShown) || any;
    if (engine::Object* row = dailyWays.Get(); row && row->ActiveSelf() != any) row->SetActive(any);
}

void TheWorldScreen::OnDailyLevelChosen() {
    if (!dailyOpenedFrom_) return;
    // Cleared at once, so one visit logs at most one chosen level.
    dailyOpenedFrom_ = nullptr;
    LogPlayDailyGameLevelBtnClick();
}

void TheWorldScreen::LogPlayDailyGameBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld_PTWDaylyGameMenu);
}

void TheWorldScreen::LogPlayDailyGameLevelBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld_PTWDaylyGameMenu_PTWDaylyGameInGame);
}

void TheWorldScreen::LogPlayEndlessBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld_PlayEndlessLevel);
}

void TheWorldScreen::LogPlayLevelOfTheDayBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld_LevelOfTheDay);
}

// Filter and sorting are set before Show because the list reads them in ChooseList when it is
// shown. Both are written each time, so a sorting from an earlier list cannot override a
// difficulty chosen now.
void TheWorldScreen::Open(LevelDifficultyFilter filter, OnlineLevelListScreen::LevelSorting sorting,
                          std::string_view event) {
    analytics::LogEvent(event);
    OnlineLevelListScreen::currentFilter = filter;
    OnlineLevelListScreen::currentSorting = sorting;
    if (levelScreenHolder) levelScreenHolder->Show();
    if (levelScreen) levelScreen->Show();
}

void TheWorldScreen::ShowCounts() {
    // Before the catalogue arrives the labels keep their text instead of showing zeros.
    if (LevelCloud::easyMapNames().empty() && LevelCloud::onlineMapNames().empty()) return;
    auto set = [](engine::Handle<engine::ui::Text>& label, size_t n) {
        if (label) label->text = ValueView::ValueToString(static_cast<int>(n));
    };
    set(easyLevelsCountLabel, LevelCloud::easyMapNames().size());
    set(mediumLevelsCountLabel, LevelCloud::mediumMapNames().size());
    set(hardLevelsCountLabel, LevelCloud::hardMapNames().size());
    set(expertLevelsCountLabel, LevelCloud::expertMapNames().size());
}

// Each change of text stores the search and filters again from the ids already chosen.
void NameFilter::Start() {
    if (inputField) {
        inputField->onChanged.Subscribe(*this, [this](const std::string& text) {
            OnlineLevelListScreen::nameFilter = text;
            if (levelScreen) levelScreen->Filter();
        });
    }
    if (inputCreatorField) {
        inputCreatorField->onChanged.Subscribe(*this, [this](const std::string& text) {
            // The prefix ties the search to the start of the creator part: "an" becomes "(by an",
            // which finds "(by Ann)" but not "(by Dan)". Empty input stays empty, since a bare
            // "(by " would drop ids without that part.
            OnlineLevelListScreen::nameCreatorFilter = text.empty() ? std::string() : "(by " + text;
            if (levelScreen) levelScreen->Filter();
        });
    }
}

}  // namespace game
