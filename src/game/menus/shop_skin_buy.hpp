#pragma once
// The skin shop. Each item is a tile with its picture and price; an owned item is chosen with a
// tap, which dresses the robot and publishes the look as the player's avatar text for the
// ladders. Ownership is in the player's backend data, the choice in the preferences, and item 0
// of each kind is free. Ids: a hat is its index, a skin 1000 + its index.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/player_data.hpp"
#include "game/menus/shop_robot_skin.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

/// The owned list of an item id's kind (0 hats, 1 skins, 2 flags).
IntList& OwnedList(int itemId);

class SkinBuy : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> buyButton, selectButton;
    engine::Handle<engine::ui::Text> costText;
    engine::Handle<engine::ui::Image> image;
    /// Shown on the item the robot wears.
    engine::Handle<engine::Object> selectedMark;
    int cost = 100;
    int itemId = 0;
    /// The number of items of this tile's kind: a stored choice beyond them means item 0.
    int kindCount = 1;
    bool opened = false;
    std::shared_ptr<engine::AudioClip> coinFall;
    std::function<void()> OnChoose, OnNotEnaughtMoneyToBuy;

    void SetCost(int price);
    void Initialize();
    void Buy();
    void CheckOwned();
    void RefreshSelection();
    void OnEnable() override;
};

class MenuSkinChoose : public engine::Component {
  public:
    /// An item's picture name (the key of its remote price), its picture and its own price.
    struct Item {
        std::string name, icon;
        int price = 100;
    };
    engine::Handle<engine::Object> hatOriginT, skinOriginT;
    std::vector<Item> skinIcons, hatIcons;
    engine::Template skinTemplate, hatTemplate;
    engine::Handle<RobotSkin> robot;
    engine::Handle<engine::ui::Image> MoneyPanelImageComponent;
    engine::Handle<engine::Object> NoEnaughtCoinsLabel;
    engine::Handle<engine::ui::Text> skinCount;
    std::vector<engine::Handle<SkinBuy>> skinTiles, hatTiles;

    void Start() override;
    /// Initialises the tiles once the player's data is there, and takes up later prices.
    void OnFrame() override;
    void OnEnable() override { ShowOwnedShare(); }
    void ShowOwnedShare();
    void DressAndPublish();
    void ChooseSkin(int index);
    void ChooseHat(int index);
    void OnNotEnoughMoney();

  private:
    SkinBuy& MakeTile(const engine::Template& assemble, engine::Object& parent, const Item& item, int id);
    /// The player's owned lists are known: loaded for a full account, local for a guest.
    static bool OwnershipKnown();
    void InitializeTiles();
    void ApplyPrices();
    bool tilesInitialized_ = false;
    int pricesVersion_ = -1;
    bool moneyBlink_ = false, labelBlink_ = false;
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
