/*
 * Listen passes the price text of each settings fetch to SetConfig, which parses it, replaces the
 * shared table and raises the version that shops compare with their own. The getters look a title
 * up in that table and return nullopt when there is no table or no such title, leaving the
 * fallback price to the caller.
 */
#include "game/menus/shop_prices.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/log.hpp"
#include "game/accounts/start_notifications.hpp"

namespace game {

namespace {

// A missing list counts as empty, but an entry without a title or price throws through at().
void ReadList(const nlohmann::json& doc, const char* key, std::map<std::string, int>& into) {
    if (!doc.contains(key)) return;
    for (const auto& item : doc.at(key)) {
        const std::string title = item.at("title").get<std::string>();
        if (!into.emplace(title, item.at("price").get<int>()).second) {
            throw std::runtime_error("the price of \"" + title + "\" is given twice");
        }
    }
}

// The member pointer picks the skin or hat map, so both getters share one lookup.
std::optional<int> Find(const std::map<std::string, int> PriceConfig::*table, const std::string& title) {
    if (!PricesContainer::PricesConfig) return std::nullopt;
    const auto& prices = (*PricesContainer::PricesConfig).*table;
    auto it = prices.find(title);
    if (it == prices.end()) return std::nullopt;
    return it->second;
}

}  // namespace

PriceConfig PriceConfig::Parse(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text);
    PriceConfig config;
    ReadList(doc, "skins", config.SkinPrices);
    ReadList(doc, "hats", config.HatPrices);
    return config;
}

void PricesContainer::SetConfig(const std::string& text) {
    try {
        // Parse finishes before the assignment, so when it throws, the earlier table and version
        // stay as they were.
        PricesConfig = PriceConfig::Parse(text);
        ++version;
    } catch (const std::exception& e) {
        engine::log::Error("store prices: {}", e.what());
    }
}

std::optional<int> PricesContainer::GetSkinPrice(const std::string& title) {
    return Find(&PriceConfig::SkinPrices, title);
}

std::optional<int> PricesContainer::GetHatPrice(const std::string& title) {
    return Find(&PriceConfig::HatPrices, title);
}

void PricesContainer::Listen() {
    // A static local is initialised once, so repeated calls add no second subscription.
    static const bool listening = [] {
        StartNotifications::OnSettings.SubscribeForever([](const RemoteStartSettings& settings) {
            if (settings.storePrices) SetConfig(*settings.storePrices);
        });
        return true;
    }();
    (void)listening;
}

}  // namespace game
