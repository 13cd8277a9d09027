/*
 * Polls the balance each frame and rebuilds the label text only when the number differs from the
 * last one shown.
 */
#include "game/menus/shop_coin_pill.hpp"

#include "game/accounts/backend_controller.hpp"

namespace game {

std::string CoinsText(int coins) {
    const std::string digits = std::to_string(coins < 0 ? -coins : coins);
    std::string out = coins < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1250, three digits remain at i = 1, so the comma follows the 1.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void CoinPill::Refresh() {
    const int coins = BackendController::PlayerInfo::Money();
    if (coins == shown_) return;
    shown_ = coins;
    if (auto* text = label.Get()) text->text = CoinsText(coins);
}

}  // namespace game
