// The skin shop: the coin pill and the share owned on top, the robot wearing the current look,
// a Skins and a Hats tab, and a grid of item tiles. A tile shows its picture and, until it is
// owned, its price; the worn item has a cyan frame and a check.
#include "content/effects/button_sparks.hpp"
#include "content/menus/menu_screens.hpp"
#include "content/menus/settings_screens.hpp"
#include "content/menus/shop_items.hpp"
#include "content/menus/shop_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/ladder.hpp"
#include "game/foundation/screen.hpp"
#include "game/menus/shop_coin_pill.hpp"
#include "game/menus/shop_prices.hpp"
#include "game/menus/shop_skin_buy.hpp"

namespace content::menus {

using engine::Object;
using engine::Rect;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// Five tiles fit across the 980 wide grid: 5 * 172 + 4 * 16 = 924, and a sixth would need 1112.
// The 14 hats then take three rows, 3 * 200 + 2 * 16 = 632 of the 680 high area, so a larger tile
// or a longer list needs this sum done again.
constexpr Vec2 kTile{172, 200};
std::string ShopSprite(const std::string& name) {
    return "sprites/shop/" + name + ".svg";
}

// The sprite gets the size of its area. An empty asset is allowed: it reserves the place for a
// picture that is set later.
Object& Picture(Object& parent, const std::string& asset, Rect area, std::string name) {
    Object& o = kit::Place(parent, area, std::move(name));
    kit::Paint(o, {asset, {area.w, area.h}, 0}, {1, 1, 1, 1});
    return o;
}

// The picture fills the tile above a strip at the bottom: the price until the item is owned, then
// "Worn" on the item the robot wears.
void Tile(Object& o, Vec2 picture) {
    o.Add<eui::RectTransform>();
    kit::Paint(o, theme::kRaisedSprite, {1, 1, 1, 1}, true);
    auto& tile = o.Add<game::SkinBuy>();
    tile.selectButton = o.Add<eui::Button>();
    tile.coinFall = engine::AudioClip::Load("sounds/coin.wav");

    // Centres the picture across the tile and in the band from 12 to 136, above the strip that
    // starts at 142. A 120 x 120 skin gets side 26 and top 14; a 140 x 84 hat gets side 16 and top
    // 32.
    const float side = (kTile.x - picture.x) / 2;
    const float top = 12 + (124 - picture.y) / 2;
    Object& image = kit::Node(o, "picture");
    image.Get<eui::RectTransform>()->Stretch(side, top, side, kTile.y - top - picture.y);
    tile.image = kit::Paint(image, {"", picture, 0}, {1, 1, 1, 1});

    // This pill and the price pill fill the same rectangle, so only one may show at a time.
    // Neither is hidden here, and the price, made later, lies on top.
    Object& mark = kit::Node(o, "worn");
    mark.Get<eui::RectTransform>()->Stretch(14, 142, 14, 14);
    kit::Paint(mark, theme::kPillSprite, theme::kCyan);
    kit::Overlay(mark, "Worn", theme::kSmallSize, theme::kInk, eui::Align::Center, true);
    tile.selectedMark = mark;

    Object& price = kit::Node(o, "price");
    price.Get<eui::RectTransform>()->Stretch(14, 142, 14, 14);
    kit::Paint(price, theme::kPillSprite, theme::kInk, true);
    Object& coin = kit::Node(price, "coin");
    coin.Get<eui::RectTransform>()->At({0, 0.5f}, {34, 34}, {24, 0});
    kit::Paint(coin, theme::Icon("coin"), {1, 1, 1, 1});
    // The left inset of 46 keeps the number clear of the coin.
    tile.costText = kit::Overlay(price, "", theme::kSmallSize, theme::kGold, eui::Align::End, true, 46, 16);
    // A second button inside the tile's own: the price pill buys, the tile around it selects.
    tile.buyButton = price.Add<eui::Button>();
}

Object& Grid(Object& screen, const char* name) {
    Object& grid = kit::Place(screen, {50, 1000, 980, 680}, name);
    // The grid hangs under the tabs above it, and moves with them in a tall window.
    auto& place = *grid.Get<eui::RectTransform>();
    // With both anchors at half height the position counts from the middle of the canvas, which is
    // 960 in the reference layout. The grid therefore sits 40 below the middle, where Place had
    // put it.
    place.anchorMin.y = place.anchorMax.y = 0.5f;
    place.position.y = 1000 - 960;
    auto& layout = grid.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Grid;
    layout.cellSize = kTile;
    layout.gridSpacing = {16, 16};
    layout.padding = {22, 0, 0, 0};
    return grid;
}

// The robot in the current look, drawn from the same pieces as in play.
game::RobotSkin& Preview(Object& screen) {
    Object& stand = kit::Place(screen, {290, 330, 500, 500}, "robot");
    Picture(stand, "sprites/ui/gear.svg", {40, 40, 420, 420}, "halo").Get<eui::Image>()->color =
        theme::kRaised.WithAlpha(0.7f);
    auto& skin = stand.Add<game::RobotSkin>();
    // Pieces made later cover earlier ones, and the boxes overlap to hide the joints: the torso
    // ends at 360 over legs that start at 345, and the head ends at 300 over a torso that starts
    // at 282. Keep this order when adding a piece.
    Object& legs = Picture(stand, "", {154, 345, 192, 72}, "legs");
    Object& torso = Picture(stand, "", {160, 282, 180, 78}, "torso");
    Picture(stand, "sprites/robot/antenna.svg", {226, 106, 48, 48}, "antenna");
    Object& head = Picture(stand, "", {130, 150, 240, 150}, "head");
    Picture(stand, "sprites/robot/face.svg", {157, 180, 186, 102}, "face");
    Picture(stand, "sprites/robot/eyes.svg", {187, 204, 126, 54}, "eyes");
    Object& hat = Picture(stand, "", {175, 62, 150, 90}, "hat");
    // The list order is head, torso, legs, then hat, which differs from the drawing order above.
    // The first three match the order of the sprites in each FillWardrobe entry. Antenna, face and
    // eyes stay out because they are the same in every look.
    for (Object* part : {&head, &torso, &legs, &hat}) skin.images.emplace_back(*part->Get<eui::Image>());
    FillWardrobe(skin);
    return skin;
}

void Tabs(Object& screen, Object& skins, Object& hats) {
    Object& row = kit::ButtonRow(*&kit::Place(screen, {140, 860, 800, theme::kButtonHeight}, "tabs"));
    row.Get<eui::RectTransform>()->Stretch();
    eui::Button& skinTab = kit::Button(row, "Skins", kit::Style::Cyan);
    eui::Button& hatTab = kit::DarkButton(row, "Hats");
    skinTab.GetObject().name = "SkinsTab";
    hatTab.GetObject().name = "HatsTab";
    // Captures references, so the grids and tabs must live as long as the row's subscriptions; all
    // of them belong to the same screen. Each handler keeps its own copy of the lambda.
    auto pick = [&skins, &hats, &skinTab, &hatTab](bool showSkins) {
        kit::SelectTab({&skinTab, &hatTab}, {&skins, &hats}, showSkins ? 0 : 1);
    };
    skinTab.onClick.Subscribe(row, [pick] { pick(true); });
    hatTab.onClick.Subscribe(row, [pick] { pick(false); });
    // No tab is picked at build time, so the opening state is set by hand: Skins already has the
    // cyan style, and its grid stays visible.
    hats.SetActive(false);
}

}  // namespace

// Appends to the lists, so they must start empty for index i to mean kSkins[i] and kHats[i].
void FillWardrobe(game::RobotSkin& skin) {
    for (const char* name : kSkins) {
        const std::string base = std::string("sprites/shop/skin_") + name;
        skin.skins.push_back({base + "_head.svg", base + "_torso.svg", base + "_legs.svg"});
    }
    // The loop also made an entry for item 0, which keeps the indices in step; here its files are
    // replaced by the robot's own parts.
    skin.skins.front() = {"sprites/robot/head.svg", "sprites/robot/body.svg", "sprites/robot/legs.svg"};
    for (const char* name : kHats) skin.Hat_sprites.push_back(ShopSprite(std::string("hat_") + name));
    // The entry is emptied, not erased: hat 0 means no hat, and erasing it would shift every other
    // hat down by one.
    skin.Hat_sprites.front().clear();
}

// Uses the same indices as FillWardrobe, so a look number means the same item in both, but takes
// only the head of each skin. These lists must start empty too.
void FillLadderLooks(game::Ladder& ladder) {
    for (const char* name : kSkins)
        ladder.skinHeads.push_back(ShopSprite(std::string("skin_") + name + "_head"));
    ladder.skinHeads.front() = "sprites/robot/head.svg";
    for (const char* name : kHats) ladder.hatPictures.push_back(ShopSprite(std::string("hat_") + name));
    ladder.hatPictures.front().clear();
}

game::Screen& BuildShopScreen(engine::Engine& engine) {
    game::PricesContainer::Listen();
    Object& screen = kit::Screen(engine, 20);
    screen.name = "Shop";
    auto& panel = screen.Add<game::Screen>();
    auto& shop = screen.Add<game::MenuSkinChoose>();

    Object& bar = kit::Place(screen, {40, 40, 1000, theme::kTouch}, "top bar");
    Object& pill = kit::CoinCounter(bar, 0);
    // The pivot on the left edge keeps the pill flush with the start of the bar.
    pill.Get<eui::RectTransform>()->At({0, 0.5f}, {320, 100}).pivot = {0, 0.5f};
    auto& coins = pill.Add<game::CoinPill>();
    coins.label = *pill.GetInChildren<eui::Text>();
    shop.MoneyPanelImageComponent = *pill.Get<eui::Image>();
    Object& owned = kit::Place(bar, {560, 10, 440, 100}, "owned");
    // The share of the wardrobe the player owns: a bare percentage would say nothing.
    kit::Overlay(owned, "Owned", theme::kBodySize, theme::kMuted, eui::Align::Start, false);
    shop.skinCount = kit::Overlay(owned, "", theme::kBodySize, theme::kCyan, eui::Align::End, true);

    Object& head = kit::Place(screen, {70, 190, 940, 120}, "head");
    kit::Overlay(head, "Robot wardrobe", theme::kTitleSize, theme::kGold, eui::Align::Center, true);
    shop.robot = Preview(screen);

    // Made after the preview so that it lies over the lower end of the robot's box. It starts at
    // 790, just where the halo ends (330 + 40 + 420), so it covers no part of the robot.
    Object& shortage = kit::Place(screen, {190, 790, 700, 60}, "not enough");
    kit::Overlay(shortage, "Not enough coins yet", theme::kBodySize, theme::kRed, eui::Align::Center, true);
    shortage.SetActive(false);
    shop.NoEnaughtCoinsLabel = shortage;

    // Both grids take the same area and must exist before Tabs, which switches between them.
    Object& skins = Grid(screen, "skins");
    Object& hats = Grid(screen, "hats");
    shop.skinOriginT = skins;
    shop.hatOriginT = hats;
    Tabs(screen, skins, hats);
    // Name, picture and price are joined by index: item 1 becomes skin_mint,
    // sprites/shop/skin_mint.svg, 120. Item 0 keeps its shop picture here, although the wardrobe
    // uses other files for it.
    for (size_t i = 0; i < kSkins.size(); ++i) {
        const std::string name = std::string("skin_") + kSkins[i];
        shop.skinIcons.push_back({name, ShopSprite(name), kSkinPrices[i]});
    }
    for (size_t i = 0; i < kHats.size(); ++i) {
        const std::string name = std::string("hat_") + kHats[i];
        shop.hatIcons.push_back({name, ShopSprite(name), kHatPrices[i]});
    }
    // The templates build a tile's parts without knowing the item; only the picture size differs,
    // as hats are wider and lower than skins.
    shop.skinTemplate = [](Object& o) { Tile(o, {120, 120}); };
    shop.hatTemplate = [](Object& o) { Tile(o, {140, 84}); };

    Object& bottom = kit::Place(screen, {70, 1730, 940, theme::kButtonHeight}, "bottom");
    eui::Button& back = kit::DarkButton(bottom, "Back");
    back.GetObject().name = "ShopBack";
    back.GetObject().Get<eui::RectTransform>()->Stretch(220, 0, 220, 0);
    CloseWith(back, panel, true);

    screen.SetActive(false);
    return panel;
}

// The shop has to be built first, since the button is bound to its screen here.
void BuildSkinsButton(Object& front, game::Screen& shop) {
    Object& area = FrontTab(front, "skins");
    eui::Button& skins = kit::DarkButton(area, "Skins");
    skins.GetObject().name = "SkinsButton";
    skins.GetObject().Get<eui::RectTransform>()->Stretch();
    OpenWith(skins, shop, "open:Skins");
    AddPressSparks(skins.GetObject(), theme::kCyan);
}

}  // namespace content::menus
