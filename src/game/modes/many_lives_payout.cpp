// The X-lives run's coins: every won level drops its difficulty's coins, scaled by the length of
// the run, so that a long run pays more for each level than a short one.
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/money_fall.hpp"

namespace game {

void MoneyFall::XLivesPanel(const int (&completed)[5]) {
    if (LastMenuHandler::GetPrevMenu() != LastMenuHandler::PrevMenu::playXLives) return;
    GetObject().SetActive(true);
    wait = false;
    cachedMoney = BackendController::PlayerInfo::Money();
    if (auto* t = moneyNow.Get()) t->text = Grouped(cachedMoney);
    const float scale = static_cast<float>(completed[0] + 1) / 45.0f;
    engine::Object& parent = originT.Get() ? *originT.Get() : GetObject();
    engine::Random& random = engine::World().GetRandom();
    int amount = 0;
    for (int d = 1; d <= 4; ++d) {
        for (int won = 0; won < completed[d]; ++won) {
            for (const auto& entry : variants[static_cast<size_t>(d - 1)].vv) {
                const int drawn = random.Range(entry.minCount, entry.maxCount);
                const int n = static_cast<int>(static_cast<float>(drawn) * scale);
                for (int i = 0; i < n; ++i) Spawn(entry.moneyId, parent);
                if (entry.moneyId >= 0 && entry.moneyId <= 2) amount += moneyCost[entry.moneyId] * n;
            }
        }
    }
    Place();
    AddCoins(amount);
    if (auto* t = moneyAtPanelNow.Get()) t->SetEnabled(false);
    ShowCasino(false);
}

}  // namespace game
