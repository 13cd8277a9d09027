/*
 * Sets up what the game needs at launch: the long-lived manager objects, then the loading screen
 * with its grid of tiles. The managers carry login, rank badges, difficulty colours and
 * orientation as components on separate objects. The loading screen's component receives the tile
 * images, the pictures to put in them, a sound and a label, and drives the filling itself.
 * BuildLoadingScene can also be called alone, without making the managers again.
 */
#include <fmt/format.h>

#include "content/accounts/account_scenes.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/auth_login.hpp"
#include "game/accounts/auth_login_v2.hpp"
#include "game/accounts/exp_tables.hpp"
#include "game/accounts/loading_screen.hpp"
#include "game/accounts/login_states.hpp"
#include "game/accounts/orientation.hpp"
#include "game/foundation/difficulty_colors.hpp"

namespace content::accounts {

using namespace engine;
namespace eui = engine::ui;

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr float kTile = 168;
constexpr float kTileGap = 16;

// Pictures the tiles fill with: the world's pieces.
std::vector<eui::Sprite> TilePictures() {
    std::vector<eui::Sprite> pictures;
    for (const char* name : {"demo/stone.svg", "demo/gear_cyan.svg", "demo/gear_gold.svg", "demo/spikes.svg",
                             "demo/robot.svg", "ui/star.svg", "ui/coin.svg", "ui/gear.svg"}) {
        pictures.push_back({std::string("sprites/") + name, {64, 64}, 0});
    }
    return pictures;
}

/// The 20 rank badges of a table: five colours of four steps each, the last colour with a star.
std::vector<eui::Sprite> RankBadges(const char* table) {
    std::vector<eui::Sprite> badges;
    for (int rank = 1; rank <= 20; ++rank) {
        // The number is padded to two digits, so rank 7 of "player" gives
        // sprites/ranks/player_07.svg. Rank 1 lands at index 0, so a rank's badge is at rank - 1.
        badges.push_back({fmt::format("sprites/ranks/{}_{:02}.svg", table, rank), {64, 64}, 0});
    }
    return badges;
}

}  // namespace

void AddStartupManagers(Engine& engine) {
    Object& managers = engine.CreateObject("managers");
    managers.Add<game::Login::States>();
    managers.Add<game::DifficultyColors>();
    managers.Add<game::ExpToLevel>().playerLevelIcon = RankBadges("player");
    managers.Add<game::CreatorExpToLvl>().LevelIcon = RankBadges("creator");
    managers.Add<game::XLivesIcons>().LevelIcon = RankBadges("xlives");
    engine.CreateObject("scene hook").Add<game::Orientation>();
    engine.CreateObject("game start").Add<game::GameStart>();
    engine.CreateObject("start-up login").Add<game::AuthLoginV2>();
    Object& link = engine.CreateObject("games link");
    // Switched off before AuthLogin is added, so the component joins an inactive object; adding it
    // first would put it on an active one.
    link.SetActive(false);
    link.Add<game::AuthLogin>();
}

void BuildLoadingScene(Engine& engine) {
    Object& screen = kit::Screen(engine);
    eui::Text& title =
        kit::Label(screen, "BOPVEX", theme::kTitleSize * 1.4f, theme::kText, eui::Align::Center, true);
    title.GetObject().Get<eui::RectTransform>()->At({0.5f, 0}, {1000, 220}, {0, 300});

    // Five tiles and four gaps give 5 * 168 + 4 * 16 = 904 across; six tiles and five gaps give 6
    // * 168 + 5 * 16 = 1088 down. On a width of 1080 the left margin is (1080 - 904) / 2 = 88, and
    // the grid ends at 520 + 1088 = 1608, just above the label at 1640. Changing the tile counts
    // or sizes moves that lower edge.
    float gridWidth = kColumns * kTile + (kColumns - 1) * kTileGap;
    float gridHeight = kRows * kTile + (kRows - 1) * kTileGap;
    Object& grid = kit::Place(screen, {(1080 - gridWidth) / 2, 520, gridWidth, gridHeight}, "tiles");
    auto& layout = grid.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Grid;
    layout.cellSize = {kTile, kTile};
    layout.gridSpacing = {kTileGap, kTileGap};

    auto& loading = screen.Add<game::LoadingScreen>();
    for (int i = 0; i < kColumns * kRows; ++i) {
        Object& tile = kit::Node(grid, "tile");
        // An empty tile is a dim slot; filling it shows its picture in full colour.
        kit::Paint(tile, theme::kRaisedSprite, theme::kRaised.WithAlpha(0.55f));
        Object& picture = kit::Node(tile, "picture");
        picture.Get<eui::RectTransform>()->Stretch(22, 22, 22, 22);
        // Starts with no sprite and zero alpha, so only the dim slot shows; filling a tile has to
        // set both the picture and its colour.
        eui::Image& image = kit::Paint(picture, {}, Color{1, 1, 1, 0});
        image.preserveAspect = true;
        // The blocks are stored in the order the tiles are made, which is also their order as
        // children of the grid.
        loading._blocks.emplace_back(&image);
    }
    // Eight pictures serve thirty tiles, so a full grid repeats some of them.
    loading._sprites = TilePictures();
    loading._delay = 0.3f;
    loading.LoadRegistrationScene = true;
    loading.createBlockSound = AudioClip::Load("sounds/click.wav");
    loading.soundPlayer = &screen.Add<AudioSource>();

    eui::Text& text =
        kit::Label(screen, "Loading", theme::kHeadingSize, theme::kMuted, eui::Align::Center, true);
    text.GetObject().Get<eui::RectTransform>()->At({0.5f, 0}, {800, 100}, {0, 1640});
    loading._text = &text;
}

// The managers come first, so they already exist when the loading screen is built.
void BuildStartupScene(Engine& engine) {
    AddStartupManagers(engine);
    BuildLoadingScene(engine);
}

}  // namespace content::accounts
