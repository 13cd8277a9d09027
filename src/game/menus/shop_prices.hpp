#pragma once
// The shop's remote prices ("StorePrices"): skin and hat prices by the item picture's name. While
// no table has arrived (guests, or before the start-up fetch) every item keeps its own price.
#include <map>
#include <optional>
#include <string>

namespace game {

struct PriceConfig {
    std::map<std::string, int> SkinPrices, HatPrices;
    /// Reads {"skins": [{"title", "price"}...], "hats": [...]}; a title twice in one list throws.
    static PriceConfig Parse(const std::string& text);
};

class PricesContainer {
  public:
    static inline std::optional<PriceConfig> PricesConfig;
    /// Counts the tables stored, so that a shop already built takes up prices that arrive later.
    static inline int version = 0;
    /// Stores the table read from the text; an unreadable text is logged and stores nothing.
    static void SetConfig(const std::string& text);
    static std::optional<int> GetSkinPrice(const std::string& title);
    static std::optional<int> GetHatPrice(const std::string& title);
    /// Takes the table from every start-up fetch of the remote settings from now on (once is enough).
    static void Listen();
};

}  // namespace game
