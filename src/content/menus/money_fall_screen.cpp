// The coin rain: coins of three sizes falling over a dimmed menu, the coins collected so far at
// the top, and the gold multiplier button with its ticker above the stacked taken rates.
#include "content/menus/money_fall_screen.hpp"
#include "content/effects/ui_spark.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/menus/money_fall.hpp"

namespace content::menus {

using engine::Object;
namespace eui = engine::ui;

namespace {

engine::Template Coin(float side) {
    return [side](Object& o) {
        o.Add<eui::RectTransform>().size = {side, side};
        kit::Paint(o, theme::Icon("coin"), {1, 1, 1, 1});
        o.Add<game::FailCoin>();
    };
}

// Coins by difficulty: easy, medium, hard, expert (the upper counts are never reached). At the
// least an easy level pays 19, a medium 24, a hard 35 and an expert 58, so that a day's five
// challenge levels and the level of the day (hard or expert) pay at least 130: a first skin.
void Drops(game::MoneyFall& fall) {
    fall.variants[0].vv = {{0, 14, 19}, {1, 1, 3}};
    fall.variants[1].vv = {{0, 14, 20}, {1, 2, 4}};
    fall.variants[2].vv = {{0, 15, 21}, {1, 2, 4}, {2, 1, 3}};
    fall.variants[3].vv = {{0, 18, 25}, {1, 4, 6}, {2, 2, 4}};
}

// A taken rate: its text in the rate's colour (the remote colours are dark) on a gold pill.
Object& RateLabel(Object& o) {
    if (!o.Get<eui::RectTransform>()) o.Add<eui::RectTransform>();
    kit::Paint(o, theme::kPillSprite, theme::kGold);
    kit::Overlay(o, "", theme::kHeadingSize, theme::kInk, eui::Align::Center, true);
    return o;
}

}  // namespace

game::MoneyFall& BuildMoneyFall(engine::Engine& engine) {
    Object& screen = kit::Screen(engine, 60, theme::kInk.WithAlpha(0.82f));
    screen.name = "MoneyFall";
    auto& fall = screen.Add<game::MoneyFall>();
    game::MoneyFall::Listen();
    Drops(fall);
    fall.moneyTemplate = {Coin(72), Coin(96), Coin(120)};

    Object& coins = kit::Place(screen, {0, 0, 1080, 1920}, "coins");
    fall.originT = coins;

    Object& head = kit::Place(screen, {140, 640, 800, 240}, "collected");
    kit::Overlay(head, "Coins", theme::kBodySize, theme::kMuted, eui::Align::Center, false, 0, 0, 0, 150);
    fall.coinsLeft =
        kit::Overlay(head, "", theme::kTitleSize + 40, theme::kGold, eui::Align::Center, true, 0, 0, 60);
    fall.moneyNow = kit::Label(kit::Place(screen, {140, 900, 800, 80}, "balance"), "", theme::kBodySize,
                               theme::kText, eui::Align::Center);

    // The week's bonus: shown, with bursts of gold, when the last challenge day's coins have fallen.
    Object& week = kit::Place(screen, {90, 400, 900, 200}, "week bonus");
    kit::Paint(week, theme::kPanelSprite, {1, 1, 1, 1});
    for (float x : {36.0f, 900.0f - 36.0f - 104.0f}) {
        kit::Paint(kit::Place(week, {x, 48, 104, 104}, "star"), theme::Icon("star"), theme::kGold);
    }
    kit::Overlay(week, "Week complete!", theme::kHeadingSize, theme::kGold, eui::Align::Center, true, 150,
                 150, 24, 96);
    kit::Overlay(week, "Your week's coins, multiplied", theme::kSmallSize, theme::kText, eui::Align::Center,
                 false, 150, 150, 112, 28);
    week.SetActive(false);
    fall.X2CongratulationsImg = week;
    fall.sparkTemplate = UiSpark(72.0f, 0.9f);

    Object& rate = kit::Place(screen, {390, 1240, 300, 84}, "rate");
    RateLabel(rate);
    rate.SetActive(false);
    fall.RateTemplate = rate;
    fall.rateLabelTemplate = [](Object& o) { RateLabel(o); };

    Object& area = kit::Place(screen, {240, 1400, 600, 180}, "casino");
    eui::Button& casino = kit::MainButton(area, "");
    casino.GetObject().name = "Multiply";
    casino.GetObject().Get<eui::RectTransform>()->Stretch();
    fall.casino = casino;
    if (Object* label = casino.GetObject().FindChild("text")) {
        auto* text = label->Get<eui::Text>();
        text->size = 80;
        fall.casinoText = *text;
    }
    return fall;
}

}  // namespace content::menus
