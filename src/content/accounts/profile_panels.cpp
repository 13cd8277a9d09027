/*
 * Builds the profile and ladder screens from kit parts and hands each text, image and button to
 * the game component that fills it. The builders set up layout, start values and click handlers;
 * the data itself comes later through the pointers stored in PlayerInfoScreen, Ladder, LadderEntry
 * and LoginAndNotificationsCallbacks. PlaceProfileEntry ties it together: it builds both screens,
 * links them to each other and to the shop, and puts the opening button on the front screen. Both
 * screens are built hidden and open through their game::Screen. Many links go by position or by
 * child name, such as "head" and "top bar", so order and names matter.
 */
#include "content/accounts/profile_panels.hpp"

#include <functional>
#include <utility>
#include <vector>

#include "content/menus/shop_items.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/auth.hpp"
#include "game/accounts/ladder.hpp"
#include "game/accounts/profile_screen.hpp"
#include "game/foundation/screen.hpp"
#include "game/menus/shop_coin_pill.hpp"

namespace content::accounts {

using namespace engine;
namespace eui = engine::ui;

namespace {

// Under the coin counter and the panel tabs.
constexpr float kPanelsTop = 330;

// A row with a label on the left and a value on the right; returns the value.
eui::Text& ValueRow(Object& parent, std::string label, std::string value = "") {
    Object& o = kit::Node(parent, "row");
    kit::Want(o, -1, 96);
    kit::Paint(o, theme::kRowSprite, {1, 1, 1, 1});
    kit::Overlay(o, std::move(label), theme::kBodySize, theme::kMuted, eui::Align::Start, false, 36, 36);
    return kit::Overlay(o, std::move(value), theme::kBodySize, theme::kText, eui::Align::End, true, 36, 36);
}

// Small cells in a row, each a name over a value; returns the values.
std::vector<eui::Text*> Cells(Object& parent, const std::vector<std::pair<const char*, Color>>& names) {
    Object& row = kit::Node(parent, "cells");
    kit::Want(row, -1, 120);
    auto& layout = row.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Row;
    layout.spacing = 16;
    std::vector<eui::Text*> values;
    for (const auto& [name, color] : names) {
        Object& cell = kit::Node(row, name);
        kit::Want(cell, 100, 120, 1);
        kit::Paint(cell, theme::kRowSprite, {1, 1, 1, 1});
        // The last two insets split the 120 high cell into bands: the name from 8 to 58, the value
        // from 56 to 112.
        kit::Overlay(cell, name, theme::kSmallSize - 4, color, eui::Align::Center, true, 0, 0, 8, 62);
        // Values are returned in the order of the names. Callers pick them by index, so reordering
        // a list of names means reordering the assignments after it.
        values.push_back(
            &kit::Overlay(cell, "0", theme::kBodySize, theme::kText, eui::Align::Center, true, 0, 0, 56, 8));
    }
    return values;
}

// The order is fixed as easy, medium, hard, expert; the callers read it as indexes 0 to 3.
std::vector<eui::Text*> DifficultyCells(Object& parent) {
    return Cells(parent, {{"Easy", theme::kEasy},
                          {"Medium", theme::kNormal},
                          {"Hard", theme::kHard},
                          {"Expert", theme::kExtreme}});
}

// Puts a title on the left and an empty name text on the right, and returns the name through the
// pointer. The node must stay named "head": BuildProfileScreen looks it up by that name to add the
// rename button.
void Heading(Object& panel, const std::string& text, eui::Text** name) {
    Object& head = kit::Node(panel, "head");
    kit::Want(head, -1, 80);
    kit::Overlay(head, text, theme::kHeadingSize, theme::kGold, eui::Align::Start, true);
    *name = &kit::Overlay(head, "", theme::kBodySize, theme::kCyan, eui::Align::End, true);
    (*name)->plain = true;
}

// Gives back a recipe, not an object: it is run later on each new object. The size is captured by
// value because the call that made the recipe has long returned by then.
Template Icon(float size) {
    return [size](Object& o) {
        auto& rect = o.Add<eui::RectTransform>();
        rect.size = {size, size};
        kit::Want(o, size, size);
        kit::Paint(o, {}, {1, 1, 1, 1});  // a rank badge, in its own colours
    };
}

// Takes the same room as an icon of that size but paints nothing, so it can hold a place in a
// grid.
Template Blank(float size) {
    return [size](Object& o) {
        o.Add<eui::RectTransform>().size = {size, size};
        kit::Want(o, size, size);
    };
}

/// The window that gives the player a new nickname, over the profile.
Object& NicknameWindow(Engine& engine, game::LoginAndNotificationsCallbacks& names) {
    // Order 20 lies above the profile's 10 and the ladders' 12.
    Object& window = kit::Screen(engine, 20, theme::kInk.WithAlpha(0.75f));
    window.name = "NicknameWindow";
    Object& panel = kit::Panel(window, {90, 560, 900, 0});
    kit::Title(panel, "Your nickname", theme::kText);
    kit::Label(panel, "3 to 10 letters or digits. Levels you publish from now on carry it.", theme::kBodySize,
               theme::kMuted, eui::Align::Center)
        .wrap = true;
    // The limit of 10 repeats the upper bound in the label above; change both together.
    names.NewNickNameInput = kit::TextInput(panel, "New nickname", eui::InputField::Content::Name, 10);
    names.NewNickNameInput->GetObject().name = "NicknameInput";
    eui::Text& status = kit::Label(panel, "", theme::kSmallSize, theme::kGold, eui::Align::Center, true);
    names.NewNickStatusLabel = status;
    Object& buttons = kit::ButtonRow(panel);
    eui::Button& no = kit::DarkButton(buttons, "Cancel");
    no.GetObject().name = "NicknameCancel";
    eui::Button& yes = kit::MainButton(buttons, "Save");
    yes.GetObject().name = "NicknameSave";
    names.NewNickYesBtn = yes;
    // Cancel hides the window right here. Save only calls the callbacks, which hold the window as
    // NewNickWindow, so a click on Save does not by itself close it in this code.
    no.onClick.Subscribe(names, [&names, &window] {
        names.OnChangeNickNameWindowNoBtnClick();
        window.SetActive(false);
    });
    yes.onClick.Subscribe(names, [&names] { names.OnChangeNickNameWindowYesBtnClick(); });
    window.SetActive(false);
    return window;
}

/// A small button at the end of the player's heading that opens the nickname window.
void NicknameChange(Engine& engine, Object& profile, Object& head, eui::Text& name) {
    // The callbacks live on the profile object and are made before the window, because
    // NicknameWindow fills their input, status and button fields.
    auto& names = profile.Add<game::LoginAndNotificationsCallbacks>();
    names.PlayerNameTextFieldInProfile = name;
    names.NewNickWindow = NicknameWindow(engine, names);
    // Keeps the name 200 clear of the right edge, room for the 180 wide button and a gap of 20.
    name.GetObject().Get<eui::RectTransform>()->Stretch(0, 0, 200, 0);
    eui::Button& rename = kit::DarkButton(head, "Rename");
    rename.GetObject().name = "RenameButton";
    // The pivot on the right middle makes the button end exactly at the heading's right edge.
    rename.GetObject().Get<eui::RectTransform>()->At({1, 0.5f}, {180, 72}).pivot = {1, 0.5f};
    if (auto* label = rename.GetObject().GetInChildren<eui::Text>()) label->size = theme::kSmallSize;
    rename.onClick.Subscribe(names, [&names] { names.OnChangeNickNameBtnClick(); });
}

// Runs its action each time its object is shown.
class OnShown : public engine::Component {
  public:
    std::function<void()> action;
    void OnEnable() override {
        // The action is assigned after the component is added, so an enable before that finds it
        // empty and does nothing.
        if (action) action();
    }
};

// The player and creator tabs over the two panels; the player's shows whenever the profile opens.
void PanelTabs(Object& screen, Object& player, Object& creator) {
    Object& row = kit::Place(screen, {60, 180, 960, theme::kTouch}, "panel tabs");
    auto& layout = row.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Row;
    layout.spacing = 16;
    std::vector<eui::Button*> tabs{&kit::DarkButton(row, "Player"), &kit::DarkButton(row, "Creator")};
    tabs[0]->GetObject().name = "PlayerTab";
    tabs[1]->GetObject().name = "CreatorTab";
    for (eui::Button* tab : tabs) kit::Want(tab->GetObject(), 300, theme::kTouch, 1);
    // Panels and tabs share an index: tab 0 opens the player, tab 1 the creator. The lambdas copy
    // both vectors, since these locals end with the function while the clicks come later.
    std::vector<Object*> panels{&player, &creator};
    auto& shown = screen.Add<OnShown>();
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->onClick.Subscribe(shown, [tabs, panels, i] { kit::SelectTab(tabs, panels, i); });
    // Runs on every showing, so a creator tab left open last time does not come back.
    shown.action = [tabs, panels] { kit::SelectTab(tabs, panels, 0); };
    // Also chosen now, because both panels sit in the same place and one must be hidden from the
    // start.
    kit::SelectTab(tabs, panels, 0);
}

}  // namespace

// Makes the screen without a game::Screen; PlaceProfileEntry adds that, with the back, ladder and
// skins buttons.
Object& BuildProfileScreen(Engine& engine) {
    Object& screen = kit::Screen(engine, 10);
    screen.name = "Profile";
    // Switched off before anything is added, so the half-built screen, with fields of info still
    // unset, is not shown.
    screen.SetActive(false);
    auto& info = screen.Add<game::PlayerInfoScreen>();

    Object& coins = kit::CoinCounter(screen, 0);
    coins.Get<eui::RectTransform>()->At({0, 0}, {320, 100}, {40, 48});
    info.moneyCountProfile = coins.GetInChildren<eui::Text>();

    // The player: level, experience bar, results and records.
    Object& player = kit::Panel(screen, {60, kPanelsTop, 960, 0});
    eui::Text* name = nullptr;
    Heading(player, "Player", &name);
    info.playerNameLevels = name;
    // Relies on the Heading call just above, which made the "head" child and set the name.
    NicknameChange(engine, screen, *player.FindChild("head"), *name);
    Object& level = kit::Node(player, "level");
    kit::Want(level, -1, 110);
    Object& icon = kit::Node(level, "icon");
    icon.Get<eui::RectTransform>()->At({0, 0.5f}, {100, 100});
    info.playerIcon = &kit::Paint(icon, {}, {1, 1, 1, 1});
    info.playerLevel = &kit::Overlay(level, "", theme::kBodySize, theme::kText, eui::Align::Start, true, 124);
    Object& bar = kit::Node(player, "experience");
    kit::Want(bar, -1, 64);
    auto& row = bar.Add<eui::LayoutGroup>();
    row.kind = eui::LayoutGroup::Kind::Row;
    row.spacing = 12;
    row.stretchCross = false;
    auto& expBar = bar.Add<game::ExpImageBar>();
    // The bar is its own holder: the badges go into the row that carries the layout.
    expBar.parent = &bar;
    expBar.iconTemplate = Icon(56);
    info.playerIconBar = &expBar;
    auto results =
        Cells(player, {{"Wins", theme::kMuted}, {"Losses", theme::kMuted}, {"Win rate", theme::kMuted}});
    // Indexes follow the list above: wins, losses, win rate.
    info.wins = results[0];
    info.fails = results[1];
    info.winrate = results[2];
    kit::Label(player, "First wins", theme::kSmallSize, theme::kMuted);
    auto firsts = DifficultyCells(player);
    info.totalLevelsEasy = firsts[0];
    info.totalLevelsMedium = firsts[1];
    info.totalLevelsHard = firsts[2];
    info.totalLevelsExpert = firsts[3];
    auto records = Cells(
        player,
        {{"X-lives best", theme::kMuted}, {"Time records", theme::kMuted}, {"Jump records", theme::kMuted}});
    info.totalManyLivesRecords = records[0];
    info.totalTimeRecords = records[1];
    info.totalJumpRecords = records[2];
    info.totalLevels = &ValueRow(player, "Levels won");
    // A dash until the ladder answers with the player's place (a new player has none).
    info.ladderPlace = &ValueRow(player, "Ladder place", "\xE2\x80\x94");

    // The creator: rank from the likes of uploaded levels.
    Object& creator = kit::Panel(screen, {60, kPanelsTop, 960, 0});
    // Reuses the same pointer for the second heading. The player's name was already handed to
    // info, so overwriting it here loses nothing.
    Heading(creator, "Creator", &name);
    info.playerNameCreator = name;
    Object& rank = kit::Node(creator, "rank");
    kit::Want(rank, -1, 170);
    Object& grid = kit::Node(rank, "grid");
    grid.Get<eui::RectTransform>()->At({0, 0.5f}, {160, 160});
    auto& cells = grid.Add<eui::LayoutGroup>();
    cells.kind = eui::LayoutGroup::Kind::Grid;
    // Cells of 40, four to a side, fill the 160 square set above. The icon and blank templates
    // below use 40 too, so a new cell size or count has to be carried through all of them.
    cells.cellSize = {40, 40};
    auto& triangle = grid.Add<game::HalfRectGrid>();
    triangle.size = 4;
    triangle.holder = &grid;
    triangle.iconTemplate = Icon(40);
    triangle.blankTemplate = Blank(40);
    info.creatorExpBar = &triangle;
    info.creatorLevel = &kit::Overlay(rank, "", theme::kBodySize, theme::kText, eui::Align::Start, true, 190);
    auto votes = Cells(
        creator, {{"Levels shared", theme::kMuted}, {"Likes", theme::kCyan}, {"Dislikes", theme::kRed}});
    info.totalCreatedLevels = votes[0];
    info.CreatedLevelsLikes = votes[1];
    info.CreatedLevelsDislike = votes[2];
    // The vector is reused; info already holds the player's own four texts, and these are the
    // creator's.
    firsts = DifficultyCells(creator);
    info.CreatedLevelsEasy = firsts[0];
    info.CreatedLevelsMedium = firsts[1];
    info.CreatedLevelsHard = firsts[2];
    info.CreatedLevelsExpert = firsts[3];
    // Comes last because it needs both finished panels and hides the one not chosen.
    PanelTabs(screen, player, creator);
    return screen;
}

namespace {

// One row for each ladder: the label names the tab and its panel, the statistic becomes the
// ladder's charName, and the type goes to it unchanged. The order of kLadders is the order of the
// tabs, and the first one is open at the start.
struct LadderTab {
    const char* label;
    const char* statistic;
    game::LadderType type;
};

// Each ladder a statistic of the player data.
constexpr LadderTab kLadders[] = {{"Level", "playerExpKey", game::LadderType::exp},
                                  {"Hard", "HardLevelsKey", game::LadderType::hard},
                                  {"Expert", "ExpertLevelsKey", game::LadderType::expert},
                                  {"Builder", "ConstructorLikes", game::LadderType::constructed},
                                  {"Rich", "money", game::LadderType::rich},
                                  {"X-lives", "30LivesBestKey", game::LadderType::xLives}};

// The player's robot on a row: the head in the skin's colours with the robot's face, and the hat,
// at a third of the shop preview's size.
void RobotLook(Object& row, game::LadderEntry& entry) {
    Object& look = kit::Node(row, "look");
    look.Get<eui::RectTransform>()->At({0, 0.5f}, {80, 80}, {244, 0});
    // Makes one picture of the robot at a left, top, width and height inside the 80 square look.
    // The hat's top of -6 lets it stand out above the square; it ends at 24, where the head
    // begins.
    const auto part = [&look](const char* name, engine::Rect area, const std::string& asset) -> eui::Image& {
        Object& o = kit::Node(look, name);
        o.Get<eui::RectTransform>()->At({0, 0}, {area.w, area.h}, {area.x, area.y});
        return kit::Paint(o, {asset, {area.w, area.h}, 0}, {1, 1, 1, 1});
    };
    // The entry keeps the head and the hat, the parts that change with the player. The face and
    // eyes are the same on every row, so their results are dropped.
    entry.iconSkin = &part("head", {0, 24, 80, 50}, "sprites/robot/head.svg");
    part("face", {9, 34, 62, 34}, "sprites/robot/face.svg");
    part("eyes", {19, 42, 42, 18}, "sprites/robot/eyes.svg");
    entry.hatSkin = &part("hat", {15, -6, 50, 30}, "");
    entry.hatSkin->SetEnabled(false);  // until the row knows the player's hat
}

// Lays out one row and stores its parts in a LadderEntry. It serves both as the template for
// listed rows and for the player's own row. From the left: place at 30, badge from 150 to 226,
// robot from 244 to 324, name from 340. The name stops 220 short of the right edge, which leaves
// that space to the value; a wider part has to push the ones after it.
void LadderRow(Object& o) {
    o.Add<eui::RectTransform>();
    kit::Want(o, -1, theme::kRowHeight);
    kit::Paint(o, theme::kRowSprite, {1, 1, 1, 1});
    auto& entry = o.Add<game::LadderEntry>();
    entry.pos = &kit::Overlay(o, "", theme::kBodySize, theme::kMuted, eui::Align::Start, true, 30);
    Object& icon = kit::Node(o, "icon");
    icon.Get<eui::RectTransform>()->At({0, 0.5f}, {76, 76}, {150, 0});
    entry.icon = &kit::Paint(icon, {}, {1, 1, 1, 1});
    entry.icon->SetEnabled(false);  // until the row knows its rank
    RobotLook(o, entry);
    entry.Name = &kit::Overlay(o, "", theme::kBodySize, theme::kText, eui::Align::Start, true, 340, 220);
    entry.Name->plain = true;  // a player's name
    entry.value = &kit::Overlay(o, "", theme::kBodySize, theme::kGold, eui::Align::End, true, 0, 30);
}

// One ladder: its list with the paging buttons, and the player's own row under it.
Object& LadderPanel(Object& parent, const LadderTab& tab) {
    // Each tab has its own panel in this same place, so just one of them may be active at a time;
    // kit::SelectTab in BuildLaddersScreen sees to that.
    Object& panel = kit::Panel(parent, {60, 360, 960, 0});
    panel.name = std::string("Ladder ") + tab.label;
    kit::List& list = kit::MakeList(panel, 930, "No one is on this ladder yet", "Could not load the ladder");
    // The rows always show: the ladder lays its own loading, empty and failed notes over them.
    list.Show(kit::List::State::Ready);
    auto& ladder = panel.Add<game::Ladder>();
    ladder.charName = tab.statistic;
    ladder.type = tab.type;
    // The ladder gets the list's content and its three note objects, so it can fill the rows and
    // switch the notes itself.
    ladder.holder = list.content;
    ladder.loadingState = list.loading;
    ladder.emptyState = list.empty;
    ladder.failedState = list.failed;
    // Gold for the first places, cyan as far as the top 100, and the plain text colour for
    // everyone below.
    ladder.colors.top1 = ladder.colors.top3 = theme::kGold;
    ladder.colors.top10 = ladder.colors.top100 = theme::kCyan;
    ladder.colors.top300 = ladder.colors.top1000 = ladder.colors.topOther = theme::kText;
    ladder.rowTemplate = LadderRow;
    menus::FillLadderLooks(ladder);
    Object& buttons = kit::ButtonRow(panel);
    ladder.pageSwitchButtonPrev = &kit::DarkButton(buttons, "Previous");
    ladder.pageSwitchButtonNext = &kit::DarkButton(buttons, "Next");
    // Hidden until there is something to page through; the ladder holds both buttons.
    ladder.pageSwitchButtonPrev->GetObject().SetActive(false);
    ladder.pageSwitchButtonNext->GetObject().SetActive(false);
    kit::Label(panel, "You", theme::kSmallSize, theme::kMuted);
    Object& own = kit::Node(panel, "own row");
    // Built by the same function as the listed rows, so the player's row lines up with them.
    LadderRow(own);
    ladder.self = own.Get<game::LadderEntry>();
    // Until the ladder finds the player (one with no score yet is not on it).
    if (eui::Text* name = ladder.self->Name.Get()) {
        name->text = "Not on this ladder yet";
        name->color = theme::kMuted;
    }
    return panel;
}

// The pivot on the top right corner makes fromRight the gap between the button and the screen's
// right edge. It is negated because x grows to the right: 40 becomes an offset of -40.
eui::Button& CornerButton(Object& screen, const char* icon, const char* name, float fromRight) {
    eui::Button& button = kit::IconButton(screen, icon);
    button.GetObject()
        .Get<eui::RectTransform>()
        ->At({1, 0}, {theme::kTouch, theme::kTouch}, {-fromRight, 40})
        .pivot = {1, 0};
    button.GetObject().name = name;
    return button;
}

}  // namespace

Object& BuildLaddersScreen(Engine& engine) {
    Object& screen = kit::Screen(engine, 12);
    screen.name = "Ladders";
    // Added here, unlike on the profile; PlaceProfileEntry fetches it with Get and depends on it
    // being present.
    auto& shown = screen.Add<game::Screen>();
    Object& head = kit::Place(screen, {70, 60, 940, 130}, "head");
    kit::Overlay(head, "Ladders", theme::kTitleSize, theme::kGold, eui::Align::Center, true);

    Object& tabRow = kit::Place(screen, {40, 210, 1000, theme::kTouch}, "tabs");
    auto& layout = tabRow.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Row;
    layout.spacing = 10;
    std::vector<eui::Button*> tabs;
    std::vector<Object*> panels;
    // Tab and panel are pushed in the same pass, so index i means the same ladder in both vectors.
    // Every panel is built up front, not on the first click.
    for (const LadderTab& tab : kLadders) {
        eui::Button& button = kit::DarkButton(tabRow, tab.label);
        kit::Want(button.GetObject(), 150, theme::kTouch, 1);
        if (auto* label = button.GetObject().GetInChildren<eui::Text>()) label->size = theme::kSmallSize;
        button.GetObject().name = std::string("Tab ") + tab.label;
        tabs.push_back(&button);
        panels.push_back(&LadderPanel(screen, tab));
    }
    // Copies of the pointer vectors go into each handler, as the locals are gone when a tab is
    // clicked.
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->onClick.Subscribe(shown, [tabs, panels, i] { kit::SelectTab(tabs, panels, i); });
    kit::SelectTab(tabs, panels, 0);

    Object& bottom = kit::Place(screen, {70, 1760, 940, theme::kButtonHeight}, "bottom");
    eui::Button& back = kit::DarkButton(bottom, "Back");
    back.GetObject().name = "LaddersBack";
    // Insets of 220 on both sides of the 940 wide strip leave a button 500 wide.
    back.GetObject().Get<eui::RectTransform>()->Stretch(220, 0, 220, 0);
    back.onClick.Subscribe(shown, [&shown] { shown.Hide(); });
    screen.SetActive(false);
    return screen;
}

// Call it once the account services are published, and with a front screen that has a "top bar"
// child. The shop is taken by reference and used on later clicks, so it has to live as long as the
// button that opens it.
void PlaceProfileEntry(Engine& engine, Object& front, game::Screen& shop) {
    // With no backend there is no profile to fill, so neither the screens nor the button are made.
    if (game::AccountServices::Get().backend == nullptr) return;
    Object& profileScreen = BuildProfileScreen(engine);
    auto& profile = profileScreen.Add<game::Screen>();
    Object& laddersScreen = BuildLaddersScreen(engine);
    auto& ladders = *laddersScreen.Get<game::Screen>();
    // The coin pill is optional: a front screen without one leaves the profile's moneyCount unset.
    if (auto* pill = front.GetInChildren<game::CoinPill>())
        profileScreen.Get<game::PlayerInfoScreen>()->moneyCount = pill->label;

    // Handlers are subscribed with the component they act on, here the profile; the next one
    // belongs to the ladders, which open over the profile without hiding it here.
    CornerButton(profileScreen, "back", "ProfileBack", 40).onClick.Subscribe(profile, [&profile] {
        profile.Hide();
    });
    CornerButton(profileScreen, "ladder", "LaddersButton", 190).onClick.Subscribe(ladders, [&ladders] {
        ladders.Show();
    });
    Object& bottom = kit::Place(profileScreen, {70, 1760, 940, theme::kButtonHeight}, "bottom");
    eui::Button& skins = kit::Button(bottom, "Skins", kit::Style::Cyan);
    skins.GetObject().name = "ProfileSkins";
    skins.GetObject().Get<eui::RectTransform>()->Stretch(220, 0, 220, 0);
    skins.onClick.Subscribe(shop, [&shop] { shop.Show(); });

    Object& bar = *front.FindChild("top bar");
    eui::Button& open = kit::IconButton(bar, "profile");
    open.GetObject()
        .Get<eui::RectTransform>()
        ->At({1, 0.5f}, {theme::kTouch, theme::kTouch}, {-300, 0})
        .pivot = {1, 0.5f};
    open.GetObject().name = "ProfileButton";
    open.onClick.Subscribe(profile, [&profile] { profile.Show(); });
}

}  // namespace content::accounts
