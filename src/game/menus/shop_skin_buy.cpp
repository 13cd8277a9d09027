/*
 * MenuSkinChoose builds a SkinBuy tile per skin and hat, prices them, and initialises them once
 * the player's owned lists are known. A tap goes through the tile, which either buys the item or
 * calls OnChoose; that leads back to ChooseSkin or ChooseHat, which store the choice, dress the
 * robot and refresh all tiles of that kind. Tiles hold no ownership of their own: their opened
 * flag is recomputed from the player's data, and the item id decides which list is read.
 */
#include "game/menus/shop_skin_buy.hpp"

#include <algorithm>

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/accounts/profile_screen.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/number_format.hpp"
#include "game/foundation/value_view.hpp"
#include "game/menus/shop_prices.hpp"

namespace game {

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// The id is split by 1000: 1003 is skin 3 and 5 is hat 5. The index is then compared with the
// stored choice of that kind.
bool IsCurrent(int itemId, int kindCount) {
    auto [skin, hat, flag] = RobotSkin::GetCurrentSkin();
    const int index = itemId % 1000;
    int current = itemId / 1000 == 0 ? hat : itemId / 1000 == 1 ? skin : flag;
    // A stored choice this list does not hold (an older or newer item list) shows item 0.
    if (current < 0 || current >= kindCount) current = 0;
    return index == current;
}

void Show(const engine::Handle<engine::ui::Button>& b, bool on) {
    if (auto* button = b.Get()) button->GetObject().SetActive(on);
}

}  // namespace

// Returns a reference into the player's data, so a push_back on the result changes what the player
// owns.
IntList& OwnedList(int itemId) {
    PlayerData& data = BackendController::PlayerInfo::Data();
    switch (itemId / 1000) {
        case 0:
            return data.openedHats;
        case 1:
            return data.openedSkins;
        default:
            return data.openedFlags;
    }
}

void SkinBuy::SetCost(int price) {
    cost = price;
    if (auto* t = costText.Get()) t->text = ValueView::ValueToString(price);
}

// Recomputes opened from the owned list, then hides the buy button and price of an owned item.
// Callers run it before they rely on opened.
void SkinBuy::CheckOwned() {
    const IntList& owned = OwnedList(itemId);
    opened = std::find(owned.begin(), owned.end(), itemId % 1000) != owned.end();
    Show(buyButton, !opened);
    if (auto* t = costText.Get()) t->GetObject().SetActive(!opened);
}

void SkinBuy::RefreshSelection() {
    CheckOwned();
    if (auto* mark = selectedMark.Get()) mark->SetActive(opened && IsCurrent(itemId, kindCount));
}

void SkinBuy::Initialize() {
    CheckOwned();
    // The first item of a kind is given through the normal purchase path at no cost, so it is
    // added to the owned list and chosen as well.
    if (itemId % 1000 == 0 && !opened) {
        cost = 0;
        Buy();
    }
    if (auto* select = selectButton.Get()) {
        select->onClick.Subscribe(*this, [this] {
            // The same button chooses an owned item and buys one that is not owned yet.
            if (opened) {
                if (OnChoose) OnChoose();
            } else {
                Buy();
            }
        });
    }
    if (auto* buy = buyButton.Get()) buy->onClick.Subscribe(*this, [this] { Buy(); });
    RefreshSelection();
}

void SkinBuy::OnEnable() {
    if (auto* t = costText.Get()) t->text = ValueView::ValueToString(cost);
    RefreshSelection();
}

void SkinBuy::Buy() {
    // Ownership is checked again at the moment of the tap, so an item already owned is never
    // charged twice.
    CheckOwned();
    if (opened) return;
    const int money = BackendController::PlayerInfo::Money();
    // A balance equal to the price is enough. With 250 coins and a price of 100, 150 remain; a
    // free item plays no coin sound.
    if (cost <= money) {
        if (cost > 0) AudioManager::PlaySoundLowPriority(coinFall);
        BackendController::PlayerInfo::Money(money - cost);
        BackendController::SavePlayerStats();
        PlayerInfoScreen::OnMoneyChange();
        analytics::LogEvent(IngameEvent::SkinBought);
        // The item has to be in the list before OnChoose runs, because the refresh that follows
        // marks a tile only if it is owned, and the owned share counts these lists.
        OwnedList(itemId).push_back(itemId % 1000);
        if (OnChoose) OnChoose();
        RefreshSelection();
        BackendController::Instance().SaveLevelHistory();
        return;
    }
    if (auto* t = costText.Get()) {
        const engine::Color before = t->color;
        t->color = kRed;
        // The price is shown in red for 0.2 seconds. The label is fetched again through its
        // handle, since it may be gone by then.
        engine::Tween::DelayedCall(*this, 0.2f, [this, before] {
            if (auto* text = costText.Get()) text->color = before;
        });
    }
    if (OnNotEnaughtMoneyToBuy) OnNotEnaughtMoneyToBuy();
}

// Creates one tile under the parent and wires it to this shop. The template must carry a SkinBuy.
// Each kind needs fewer than 1000 items, as hat id 1000 would be read as skin 0.
SkinBuy& MenuSkinChoose::MakeTile(const engine::Template& assemble, engine::Object& parent, const Item& item,
                                  int id) {
    engine::Object& o = engine::World().Instantiate(assemble, {}, 0, &parent, item.name);
    SkinBuy& tile = *o.Get<SkinBuy>();
    tile.itemId = id;
    if (auto* picture = tile.image.Get()) picture->sprite.asset = item.icon;
    const bool hat = id < 1000;
    tile.kindCount = static_cast<int>(hat ? hatIcons.size() : skinIcons.size());
    tile.SetCost(item.price);
    const int index = id % 1000;
    // The index and kind are captured by value, so the callback does not depend on the arguments
    // of this call.
    tile.OnChoose = [this, index, hat] { hat ? ChooseHat(index) : ChooseSkin(index); };
    tile.OnNotEnaughtMoneyToBuy = [this] { OnNotEnoughMoney(); };
    return tile;
}

void MenuSkinChoose::Start() {
    engine::log::Info("hats opened = {}", BackendController::PlayerInfo::Data().openedHats.size());
    if (engine::Object* skins = skinOriginT.Get(); skins && skinTemplate) {
        for (size_t i = 0; i < skinIcons.size(); ++i) {
            skinTiles.emplace_back(MakeTile(skinTemplate, *skins, skinIcons[i], 1000 + static_cast<int>(i)));
        }
    }
    if (engine::Object* hats = hatOriginT.Get(); hats && hatTemplate) {
        for (size_t i = 0; i < hatIcons.size(); ++i) {
            hatTiles.emplace_back(MakeTile(hatTemplate, *hats, hatIcons[i], static_cast<int>(i)));
        }
    }
    // Prices go in before any tile can be bought, so a tap pays the remote price if one is already
    // there.
    ApplyPrices();
    if (OwnershipKnown()) InitializeTiles();
}

// A guest's lists can be used at once; a full account has to wait until its user data has loaded.
bool MenuSkinChoose::OwnershipKnown() {
    return !Login::States::IsFullAcc() || BackendController::Instance().UserDataLoaded();
}

void MenuSkinChoose::OnFrame() {
    // Covers the case where the data was not ready in Start. The flag keeps it to one run, as each
    // Initialize subscribes the button handlers.
    if (!tilesInitialized_ && OwnershipKnown()) InitializeTiles();
    if (pricesVersion_ != PricesContainer::version) ApplyPrices();
}

void MenuSkinChoose::InitializeTiles() {
    tilesInitialized_ = true;
    // Tiles are initialised once all exist: a free first item chooses itself and marks the others.
    // Before the player's data is in, item 0 would be given again over what the player owns.
    for (auto* list : {&skinTiles, &hatTiles}) {
        for (auto& t : *list) {
            if (SkinBuy* tile = t.Get()) tile->Initialize();
        }
    }
    ShowOwnedShare();
    DressAndPublish();
}

// Sets each tile's price from the remote table, or from the item's own price when the table has
// none. Recording the version first means OnFrame calls this again only after another table is
// stored.
void MenuSkinChoose::ApplyPrices() {
    pricesVersion_ = PricesContainer::version;
    auto apply = [](std::vector<engine::Handle<SkinBuy>>& tiles, const std::vector<Item>& items, bool hat) {
        for (size_t i = 0; i < tiles.size() && i < items.size(); ++i) {
            SkinBuy* tile = tiles[i].Get();
            if (!tile || tile->itemId % 1000 == 0) continue;  // item 0 stays free
            const std::optional<int> price = hat ? PricesContainer::GetHatPrice(items[i].name)
                                                 : PricesContainer::GetSkinPrice(items[i].name);
            tile->SetCost(price.value_or(items[i].price));
        }
    };
    apply(skinTiles, skinIcons, false);
    apply(hatTiles, hatIcons, true);
}

void MenuSkinChoose::ShowOwnedShare() {
    const size_t items = skinIcons.size() + hatIcons.size();
    if (items == 0) return;
    const PlayerData& data = BackendController::PlayerInfo::Data();
    // Owning 3 hats and 2 skins out of 20 items gives 25. Flags are not counted on either side.
    const float share = static_cast<float>(data.openedHats.size() + data.openedSkins.size()) * 100.0f /
                        static_cast<float>(items);
    if (auto* t = skinCount.Get()) t->text = numbers::UpTo(share, 1) + "%";
}

// Dresses the preview even without a backend; only the publishing is skipped then. Skin 2 with hat
// 5 is sent as "2|5".
void MenuSkinChoose::DressAndPublish() {
    if (RobotSkin* r = robot.Get()) r->SetCurrentSkin();
    services::Backend* backend = AccountServices::Get().backend;
    if (!backend) return;
    auto [skin, hat, flag] = RobotSkin::GetCurrentSkin();
    backend->SetAvatarUrl(RobotSkin::AvatarText(skin, hat),
                          {life_, [](const services::Done&) { engine::log::Info("avatar updated"); },
                           [](const services::Error& e) {
                               engine::log::Error("Error updating character virtual currency: {}", e.message);
                           }});
}

void MenuSkinChoose::ChooseSkin(int index) {
    AudioManager::PlayClick();
    RobotSkin::ChangeSkin(index);
    DressAndPublish();
    // All skin tiles are refreshed, not just the chosen one, so that the mark also leaves the
    // previous skin.
    for (auto& t : skinTiles) {
        if (SkinBuy* tile = t.Get()) tile->RefreshSelection();
    }
    ShowOwnedShare();
}

void MenuSkinChoose::ChooseHat(int index) {
    AudioManager::PlayClick();
    RobotSkin::ChangeHat(index);
    DressAndPublish();
    for (auto& t : hatTiles) {
        if (SkinBuy* tile = t.Get()) tile->RefreshSelection();
    }
    ShowOwnedShare();
}

void MenuSkinChoose::OnNotEnoughMoney() {
    AudioManager::PlayBadClick();
    // While a blink is running, further taps start no second one, so one delayed call is pending
    // at a time.
    if (!moneyBlink_) {
        if (auto* panel = MoneyPanelImageComponent.Get()) {
            moneyBlink_ = true;
            panel->color = kRed;
            engine::Tween::DelayedCall(*this, 0.2f, [this] {
                moneyBlink_ = false;
                if (auto* p = MoneyPanelImageComponent.Get()) p->color = kWhite;
            });
        }
    }
    // The label has its own flag because it stays for 2 seconds, far longer than the red panel.
    // Without it, the timer of an earlier tap would hide the label too soon after a later one.
    if (!labelBlink_) {
        if (engine::Object* label = NoEnaughtCoinsLabel.Get()) {
            labelBlink_ = true;
            label->SetActive(true);
            engine::Tween::DelayedCall(*this, 2.0f, [this] {
                labelBlink_ = false;
                if (engine::Object* l = NoEnaughtCoinsLabel.Get()) l->SetActive(false);
            });
        }
    }
}

}  // namespace game
