/*
 * Books a reward first and then plays it as falling coins. Start shows the old balance and calls
 * PayOnOpening, which picks a rain or switches the object off. A rain spawns coins, places them
 * above the screen and pays the whole sum through AddCoins. OnFrame collects the coins that pass
 * the bottom edge and, when none are left, takes the next step: multiplier bonus, week's bonus,
 * then a delayed Close. The counters cachedMoney and CoinLeft serve the display alone.
 */
#include "game/menus/money_fall.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/random.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/profile_screen.hpp"
#include "game/accounts/start_notifications.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/number_format.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/shop_coin_pill.hpp"
#include "game/modes/level_of_day.hpp"
#include "game/modes/level_of_seven_day.hpp"
#include "game/modes/spark_burst.hpp"
#include "game/online/story_mode_list.hpp"

namespace game {

namespace {

void SetActive(const engine::Handle<engine::ui::Text>& t, bool on) {
    if (auto* text = t.Get()) text->GetObject().SetActive(on);
}

// The leading # is optional. A text that does not have six characters after it, or that makes
// stoul throw, gives white.
engine::Color ParseColor(const std::string& html) {
    std::string hex = html;
    if (!hex.empty() && hex.front() == '#') hex.erase(0, 1);
    if (hex.size() != 6) return {1, 1, 1, 1};
    try {
        return engine::Color::Hex(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
    } catch (...) {
        return {1, 1, 1, 1};
    }
}

std::string RateText(double rate) {
    return "x" + numbers::Fixed(rate, 1);
}

}  // namespace

// Speed grows before the move, and y grows downwards: a coin that starts at 500 falls at 2300
// after one second.
void FailCoin::OnFrame() {
    auto* rect = GetObject().Get<engine::ui::RectTransform>();
    if (!rect) return;
    const float dt = engine::World().GetTime().deltaTime;
    speed += kGravity * dt;
    rect->position.y += speed * dt;
}

void MoneyFall::SetConfig(const WinOrLoseConfig& config) {
    _winOrLoseConfig = config;
    CasinoValueColors.clear();
    // Keeps one colour for each rate, so both lists share an index. With three rates and two
    // colours the third rate takes the first colour; without colours all are white.
    for (size_t i = 0; i < config.Rates.size(); ++i) {
        CasinoValueColors.push_back(
            ParseColor(config.Colors.empty() ? "" : config.Colors[i < config.Colors.size() ? i : 0]));
    }
}

// Each round tries the kinds in order, which mixes small and large coins. With costs 1, 5 and 10,
// an amount of 18 takes 1, 5 and 10 in the first round and 1 in each of the next two, giving kinds
// 0, 1, 2, 0, 0.
std::vector<int> MoneyFall::CoinKindsFor(int amount, const std::array<int, 3>& cost) {
    std::vector<int> kinds;
    if (amount < 0) return kinds;
    int spawned = 0;
    // The round limit ends the loop when no cost fits what is left.
    for (int round = 0; round <= amount && spawned < amount; ++round) {
        for (int kind = 0; kind < 3 && spawned < amount; ++kind) {
            if (cost[kind] > 0 && cost[kind] <= amount - spawned) {
                kinds.push_back(kind);
                spawned += cost[kind];
            }
        }
    }
    return kinds;
}

// The rates multiply each other: 40 coins with rates 2 and 1.5 become 120, so 80 are extra. A
// product below the reward, such as 10 at 0.5, gives 0 and takes nothing away.
int MoneyFall::MultiplierBonus(int reward, const std::vector<double>& rates) {
    long double desired = reward;
    for (double r : rates) desired *= static_cast<long double>(r);
    // The rates are decimals: keep a product like 7 x 0.7 x 10 from landing a hair under 49.
    const long double whole = std::floor(desired + 1e-9L);
    return std::max(0, static_cast<int>(whole) - reward);
}

std::string MoneyFall::Grouped(int value) {
    return value == 0 ? std::string() : CoinsText(value);
}

// The balance changes before any coin lands, so the payment does not depend on the animation.
// CoinLeft restarts for the new fall, and coinsAdd keeps the amount as the base for the multiplier
// in OnFrame.
void MoneyFall::AddCoins(int amount) {
    engine::log::Info("Try to add coins: {}", amount);
    CoinLeft = 0;
    BackendController::PlayerInfo::Money(BackendController::PlayerInfo::Money() + amount);
    BackendController::SavePlayerStats();
    if (auto* t = moneyAtPanelNow.Get()) t->text = Grouped(BackendController::PlayerInfo::Money());
    PlayerInfoScreen::OnMoneyChange();
    SetActive(coinsLeft, true);
    coinsAdd = amount;
}

void MoneyFall::ShowCasino(bool on) {
    if (auto* b = casino.Get()) b->GetObject().SetActive(on);
    SetActive(casinoText, on);
}

void MoneyFall::Listen() {
    // The static's initializer runs once, so repeated calls add no second subscriber.
    static const bool listening = [] {
        StartNotifications::OnSettings.SubscribeForever([](const RemoteStartSettings& settings) {
            if (settings.winOrLose) SetConfig(*settings.winOrLose);
        });
        return true;
    }();
    (void)listening;
}

void MoneyFall::Start() {
    if (auto* t = coinsLeft.Get()) t->text.clear();
    ShowCasino(false);
    if (auto* b = casino.Get()) b->onClick.Subscribe(*this, [this] { OnCasinoTap(); });
    // Read before PayOnOpening changes the balance, so the label starts at the old sum and landing
    // coins count it up. StartStoryRain relies on this value, as it does not read the balance
    // itself.
    cachedMoney = BackendController::PlayerInfo::Money();
    if (auto* t = moneyNow.Get()) t->text = Grouped(cachedMoney);
    engine::log::Info("money ={}", cachedMoney);
    PayOnOpening();
    engine::log::Info("now money ={}", BackendController::PlayerInfo::Money());
    // Cleared only after PayOnOpening has read the coins; otherwise a story reward would be lost.
    StoryModeList::levelsRandomCoins = 0;
    StoryModeList::levelsRandomStreak = 0;
    StoryModeList::levelsRandomStreaNoSkips = 0;
}

void MoneyFall::PayOnOpening() {
    using Menu = LastMenuHandler::PrevMenu;
    const Menu menu = LastMenuHandler::GetPrevMenu();
    const OnlineLevelScreen::LevelDifficultyFilter won = completedLevel;
    const bool finalBonus = IsFinalX2ScreenShouldBeDisplayed;
    // The hand-over pays once: a second menu opening finds nothing to pay.
    completedLevel = OnlineLevelScreen::no;
    IsFinalX2ScreenShouldBeDisplayed = false;
    // Only noted here, because PayWeekBonus pays after the rain's own coins. The flag implies the
    // seven-day menu, so the last paying branch serves a finished week opened without a new win.
    weekBonusOwed_ = menu == Menu::playLevelOf7Day && LevelOfSevenDay::CompletedAllThisWeek() &&
                     !LevelOfSevenDay::IsWeekBonusPaid();
    if (menu == Menu::playLevelOf7Day && (won != OnlineLevelScreen::no || finalBonus)) {
        StartRain(won, true);
    } else if (menu == Menu::playLevelOfDay && won != OnlineLevelScreen::no &&
               !LevelOfDay::CompletedToday()) {
        StartRain(won, true);
        LevelOfDay::ClaimReward();
    } else if (menu == Menu::playStory && LevelBuilder::infStoryLevel &&
               StoryModeList::levelsRandomCoins != 0) {
        StartStoryRain(StoryModeList::levelsRandomCoins);
    } else if (weekBonusOwed_) {
        StartRain(OnlineLevelScreen::no, false);
    } else {
        GetObject().SetActive(false);
    }
}

// Coins fall only for a positive amount. With -30 the balance drops by 30, nothing falls, and
// OnFrame goes straight on to the delayed close.
void MoneyFall::StartStoryRain(int amount) {
    GetObject().SetActive(true);
    wait = false;
    if (amount > 0) {
        engine::Object& parent = originT.Get() ? *originT.Get() : GetObject();
        for (int kind : CoinKindsFor(amount, moneyCost)) Spawn(kind, parent);
        Place();
    }
    AddCoins(amount);
    // The panel's label already holds the new balance, so it stays hidden until Close while
    // moneyNow counts up.
    if (auto* t = moneyAtPanelNow.Get()) t->SetEnabled(false);
    ShowCasino(false);
}

bool MoneyFall::PayWeekBonus(bool withRain) {
    if (!weekBonusOwed_) return false;
    // Cleared before paying, because both OnFrame and Close call this method and the bonus may be
    // booked only once.
    weekBonusOwed_ = false;
    const int week = LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum();
    const int multiplier = LevelOfSevenDay::GetX2BonusMultiplier();
    const int x2 = week * multiplier;
    LevelOfSevenDay::MarkWeekBonusPaid();
    if (withRain) {
        if (engine::Object* banner = X2CongratulationsImg.Get()) {
            banner->SetActive(true);
            BurstAt(*banner);
        }
        for (auto& label : CasinoFellRatesInstances) {
            if (engine::Object* o = label.Get()) o->SetActive(false);
        }
        for (int kind : CoinKindsFor(x2, moneyCost)) Spawn(kind, GetObject());
        Place();
    }
    AddCoins(x2);
    engine::log::Info(
        "Try to add x2 bonus coins. Current week earned coins: {}. Multiplier: {}. Final emount: {}", week,
        multiplier, x2);
    return true;
}

void MoneyFall::BurstAt(engine::Object& banner) {
    const auto* rect = banner.Get<engine::ui::RectTransform>();
    const auto* own = GetObject().Get<engine::ui::RectTransform>();
    if (!rect || !own) return;
    // The banner has only now been shown, so it is not laid out yet: its middle comes from its
    // anchor in the rain's rectangle.
    const engine::Rect& in = own->LocalRect();
    const engine::Vec2 anchor{in.w * rect->anchorMin.x, in.h * rect->anchorMin.y};
    const engine::Vec2 centre{anchor.x + rect->position.x + rect->size.x * (0.5f - rect->pivot.x),
                              anchor.y + rect->position.y + rect->size.y * (0.5f - rect->pivot.y)};
    engine::Random& random = engine::World().GetRandom();
    auto near = [&random](engine::Vec2 p, float radius) {
        const float angle = random.Range(0.0f, 6.2831853f);
        // The square root spreads the points evenly over the disc: a random value of 0.25 gives
        // half the radius, which encloses a quarter of the area.
        const float r = radius * std::sqrt(random.Value());
        return engine::Vec2{p.x + std::cos(angle) * r, p.y + std::sin(angle) * r};
    };
    // Two bursts of gold: one about the banner's middle, one towards its left end.
    const engine::Color gold{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    BurstSparks(sparkTemplate, GetObject(), near(centre, 40.0f), gold, 12, 320.0f);
    BurstSparks(sparkTemplate, GetObject(), near({centre.x - rect->size.x * 0.3f, centre.y}, 50.0f), gold, 9,
                260.0f);
}

// A new coin enters coins, from which OnFrame collects, and unplaced_, which Place empties, so
// each batch of spawns needs a Place afterwards. An unknown kind or empty template makes no coin.
void MoneyFall::Spawn(int kind, engine::Object& parent) {
    if (kind < 0 || kind > 2 || !moneyTemplate[kind]) return;
    engine::Object& o = engine::World().Instantiate(moneyTemplate[kind], {}, 0, &parent, "coin");
    if (auto* coin = o.Get<FailCoin>()) {
        coin->cost = moneyCost[kind];
        coins.emplace_back(*coin);
        unplaced_.emplace_back(*coin);
    }
}

void MoneyFall::Place() {
    engine::Random& random = engine::World().GetRandom();
    int placed = 0;
    for (auto& c : unplaced_) {
        FailCoin* coin = c.Get();
        if (!coin) continue;
        // The height range grows with each row, so a large sum falls as a longer stream. With
        // areaHeight 1920, the first twenty coins start 80 to 1424 above the top edge, the next
        // twenty 80 to 3344.
        const int row = placed++ / 20;  // twenty coins a row
        const float k = static_cast<float>(row);
        auto* rect = coin->GetObject().Get<engine::ui::RectTransform>();
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->position = {random.Range(areaLeft, areaRight),
                          -random.Range(0.0f, areaHeight * (k + 0.7f)) - 80};
    }
    unplaced_.clear();
}

int MoneyFall::SpawnDrop(int difficulty) {
    int amount = 0;
    engine::Object& parent = originT.Get() ? *originT.Get() : GetObject();
    // Difficulties 1 to 4 use variants 0 to 3; other values drop nothing and return 0.
    if (difficulty >= 1 && difficulty <= 4) {
        engine::Random& random = engine::World().GetRandom();
        for (const auto& entry : variants[difficulty - 1].vv) {
            const int n = entry.maxCount > entry.minCount ? random.Range(entry.minCount, entry.maxCount)
                                                          : entry.minCount;
            for (int i = 0; i < n; ++i) Spawn(entry.moneyId, parent);
            // Counted from the number drawn, not from the objects made, so an empty template does
            // not lower the reward: three coins of kind 1 at cost 5 give 15.
            if (entry.moneyId >= 0 && entry.moneyId <= 2) amount += moneyCost[entry.moneyId] * n;
        }
    }
    return amount;
}

void MoneyFall::StartRain(OnlineLevelScreen::LevelDifficultyFilter difficulty, bool withCasino) {
    GetObject().SetActive(true);
    wait = false;
    // The old balance is read before AddCoins raises it, since moneyNow counts up from there.
    cachedMoney = BackendController::PlayerInfo::Money();
    if (auto* t = moneyNow.Get()) t->text = Grouped(cachedMoney);
    const int amount = SpawnDrop(difficulty);
    Place();
    LevelOfSevenDay::AddCurrentWeekEarnedCoins(amount);
    AddCoins(amount);
    if (auto* t = moneyAtPanelNow.Get()) t->SetEnabled(false);
    ShowCasino(withCasino);
}

void MoneyFall::OnCasinoTap() {
    // The first tap brings the game into play: from then on OnFrame leaves the ticker text alone
    // and an ended touch no longer closes the rain.
    if (!CasinoEnabled) {
        CasinoFellRates.clear();
        if (CasinoValueNow) {
            if (auto* t = casinoText.Get()) t->text = RateText(*CasinoValueNow);
        }
        CasinoEnabled = true;
    }
    if (!_winOrLoseConfig) return;
    const size_t max = _winOrLoseConfig->MaxAllowedClicksOnButton;
    // CasinoValueNow is empty until the ticker's first change, and a tap before that takes no
    // rate.
    if (CasinoFellRates.size() < max && CasinoValueNow) {
        const double rate = _winOrLoseConfig->Rates.at(static_cast<size_t>(CasinoValueNowIndex));
        CasinoFellRates.push_back(rate);
        engine::Object* label = RateTemplate.Get();
        if (label && CasinoFellRates.size() > 1 && rateLabelTemplate) {
            engine::Object& copy =
                engine::World().Instantiate(rateLabelTemplate, {}, 0, label->Parent(), "rate");
            auto* from = label->Get<engine::ui::RectTransform>();
            if (auto* to = copy.Get<engine::ui::RectTransform>(); from && to) {
                to->anchorMin = from->anchorMin;
                to->anchorMax = from->anchorMax;
                to->pivot = from->pivot;
                to->size = from->size;
                // The count already includes this rate, so the second label sits 90 above the
                // first and the third 180.
                to->position =
                    from->position - engine::Vec2{0, 90.0f * static_cast<float>(CasinoFellRates.size() - 1)};
            }
            label = &copy;
        }
        if (label) {
            if (auto* t = label->GetInChildren<engine::ui::Text>()) {
                t->text = RateText(rate);
                if (static_cast<size_t>(CasinoValueNowIndex) < CasinoValueColors.size())
                    t->color = CasinoValueColors[CasinoValueNowIndex];
            }
            label->SetActive(true);
            CasinoFellRatesInstances.emplace_back(*label);
        }
    }
    if (CasinoFellRates.size() >= max) ShowCasino(false);
}

void MoneyFall::Close() {
    // A rain closed before the week's bonus fell still pays it.
    PayWeekBonus(false);
    if (engine::Object* banner = X2CongratulationsImg.Get()) banner->SetActive(false);
    GetObject().SetActive(false);
    // Hidden after PayWeekBonus, whose AddCoins switches this label on.
    SetActive(coinsLeft, false);
    if (auto* t = moneyAtPanelNow.Get()) t->SetEnabled(true);
}

void MoneyFall::OnFrame() {
    engine::Engine& world = engine::World();
    if (_winOrLoseConfig && !_winOrLoseConfig->Rates.empty()) {
        CasinoDelay -= world.GetTime().deltaTime;
        if (CasinoDelay <= 0) {
            // Adding to the remainder keeps the pace even: at -0.01 a draw of 0.07 leaves 0.06.
            CasinoDelay += world.GetRandom().Range(0.05f, 0.1f);
            CasinoValueNowIndex =
                world.GetRandom().Range(0, static_cast<int>(_winOrLoseConfig->Rates.size()));
            CasinoValueNow = _winOrLoseConfig->Rates[CasinoValueNowIndex];
            if (auto* t = casinoText.Get(); t && !CasinoEnabled) {
                t->text = RateText(*CasinoValueNow);
                if (static_cast<size_t>(CasinoValueNowIndex) < CasinoValueColors.size())
                    t->color = CasinoValueColors[CasinoValueNowIndex];
            }
        }
    }
    bool collected = false;
    // Handles whose coin is gone are dropped too; otherwise the list would never empty and the
    // closing steps would not come.
    std::erase_if(coins, [&](const engine::Handle<FailCoin>& c) {
        FailCoin* coin = c.Get();
        if (!coin) return true;
        auto* rect = coin->GetObject().Get<engine::ui::RectTransform>();
        if (!rect || rect->position.y < areaHeight) return false;
        cachedMoney += coin->cost;
        CoinLeft += coin->cost;
        collected = true;
        world.Destroy(coin->GetObject());
        return true;
    });
    if (collected) {
        if (auto* t = moneyNow.Get()) t->text = Grouped(cachedMoney);
        if (auto* t = coinsLeft.Get()) t->text = Grouped(CoinLeft);
    }
    if (coins.empty()) {
        ShowCasino(false);
        if (!CasinoFellRates.empty()) {
            const int bonus = MultiplierBonus(coinsAdd, CasinoFellRates);
            std::string rates;
            for (double rate : CasinoFellRates)
                rates += (rates.empty() ? "" : ", ") + numbers::Fixed(rate, 2);
            engine::log::Info(
                "Try to add casino coins. CoinsStart: {}. Rates: {}. Desired Coins: {}. Bonus Coins: {}",
                coinsAdd, rates, coinsAdd + bonus, bonus);
            for (int kind : CoinKindsFor(bonus, moneyCost)) Spawn(kind, GetObject());
            Place();
            // Emptied so that the next frame without coins does not multiply again.
            CasinoFellRates.clear();
            // PayWeekBonus runs in a later frame, so an owed week's bonus is worked out after
            // these coins are added.
            if (bonus > 0) LevelOfSevenDay::AddCurrentWeekEarnedCoins(bonus);
            AddCoins(bonus);
            return;
        }
        if (PayWeekBonus(true)) return;
        // This point is reached on every frame until the rain closes, and wait lets only one
        // delayed Close be set. Starting a rain resets it.
        if (!wait) {
            wait = true;
            closing_ = engine::Tween::DelayedCall(*this, closeDelay, [this] { Close(); });
        }
    }
    auto* input = world.GetSystem<engine::Input>();
    // A lifted finger closes the rain even while coins fall: their sum is already booked, and
    // Close pays a week's bonus still owed.
    if (input && !CasinoEnabled) {
        for (const engine::Touch& touch : input->Touches()) {
            if (touch.phase == engine::TouchPhase::Ended) {
                Close();
                return;
            }
        }
    }
}

}  // namespace game
