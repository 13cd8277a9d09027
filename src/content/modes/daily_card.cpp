/*
 * Lays out the card and hands its parts to two game components: LevelOfDay on the card itself, and
 * LevelOfSevenDay on an area that covers the whole card. The helper functions share the challenge
 * component and fill its handles, lists and callback as they build. Level names, difficulties and
 * the timer start empty, and the gold stars, the week banner and the greeting start hidden. The
 * order of the calls matters, because later objects lie over earlier ones: rows, the day's
 * message, stars, then the greeting.
 */
#include "content/modes/daily_card.hpp"

#include "content/effects/ui_spark.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/accounts/login_states.hpp"
#include "game/modes/level_of_day.hpp"
#include "game/modes/level_of_seven_day.hpp"
#include "game/online/constructor_level_button.hpp"

namespace content::modes {

using engine::Object;
using engine::Rect;
namespace eui = engine::ui;

namespace {

constexpr float kPad = 30;
constexpr float kRowHeight = theme::kTouch;
// The rows' area and the message that replaces them are both sized as three rows and two gaps, so
// a change here moves them together.
constexpr float kRowGap = 14;
/// Challenge rows on the card; the day's other levels take their place as these are won.
constexpr int kChallengeRows = 3;
// Also decides where the progress bar starts, as the bar follows the last star.
constexpr int kStars = 7;
// A star is 58 wide, which leaves a gap of 8.
constexpr float kStarStep = 66;
// One sprite for dim, gold and trophy stars; only the tint and the size differ.
const eui::Sprite kStar{"sprites/ui/star.svg", {64, 64}, 0};

// A level row: a coloured edge, the level's name and its difficulty on the right.
game::ConstructorLevelButton& Row(Object& parent, Rect area, const char* name, engine::Color edge) {
    Object& row = kit::Place(parent, area, name);
    kit::Paint(row, theme::kRowSprite, {1, 1, 1, 1}, true);
    Object& band = kit::Place(row, {0, 14, 10, area.h - 28}, "band");
    kit::Paint(band, theme::kPillSprite, edge);
    auto& button = row.Add<game::ConstructorLevelButton>();
    button.levelButton = &row.Add<eui::Button>();
    // The name keeps 300 free on the right, where the difficulty is written.
    button.text =
        &kit::Overlay(row, "", theme::kBodySize - 4, theme::kText, eui::Align::Start, true, 36, 300);
    button.text->plain = true;
    button.difficultyText =
        &kit::Overlay(row, "", theme::kSmallSize, theme::kMuted, eui::Align::End, true, 300, 30);
    return button;
}

void Header(Object& card, game::LevelOfSevenDay& challenge, float width) {
    kit::Overlay(kit::Place(card, {kPad, 190, 560, 70}, "title"), "Daily challenge", theme::kBodySize,
                 theme::kText, eui::Align::Start, true);
    eui::Text& timer = kit::Overlay(kit::Place(card, {width - kPad - 300, 190, 300, 70}, "timer"), "",
                                    theme::kBodySize - 4, theme::kCyan, eui::Align::End, true);
    challenge.timers.emplace_back(timer);
    // The bar begins 24 after the last star step, at 30 + 66 * 7 + 24 = 516, and ends at the
    // card's right padding. On a card 940 wide that leaves 394.
    Object& barArea = kit::Place(
        card,
        {kPad + kStarStep * kStars + 24, 284, width - 2 * kPad - kStarStep * kStars - 24, theme::kBarHeight},
        "today");
    kit::ProgressBar& bar = kit::Progress(barArea, 0.0f);
    bar.GetObject().Get<eui::RectTransform>()->Stretch();
    // The callback holds a handle, not a reference, because the challenge may still call it after
    // the bar is gone; the call then does nothing.
    challenge.fillerImage = [handle = engine::Handle<kit::ProgressBar>(bar)](float fraction) {
        if (kit::ProgressBar* b = handle.Get()) b->Set(fraction);
    };
}

// A dim star a day, and over each the gold star of a won day. They come after the rows, so that a
// landing star, five times its size at first, shows over them.
void Stars(Object& card, game::LevelOfSevenDay& challenge) {
    for (int i = 0; i < kStars; ++i) {
        Object& place = kit::Place(card, {kPad + kStarStep * i, 272, 58, 58}, "day");
        kit::Paint(place, kStar, theme::kRaised);
        // The gold star is a child of the dim one and has the same size, so showing it covers the
        // dim star exactly and hiding it brings the dim one back.
        Object& star = kit::Node(place, "star");
        star.Get<eui::RectTransform>()->At({0.5f, 0.5f}, {58, 58});
        // Entry i is the star at place i, counted from the left.
        challenge.daysOfWeek.emplace_back(kit::Paint(star, kStar, theme::kGold));
        star.SetActive(false);
    }
    challenge.starEndSound = engine::AudioClip::Load("sounds/star_land.wav");
    challenge.sparkTemplate = UiSpark();
}

// Shown in place of the rows once today's levels are all won; with the whole week won, its banner
// covers the day's message and leaves the offer of more levels.
void DayDone(Object& body, game::LevelOfSevenDay& challenge, float width) {
    const float inner = width - 2 * kPad;
    // Placed at the origin of the rows' area and made after the rows, so it covers them completely
    // while it is active.
    Object& done = kit::Place(body, {0, 0, inner, 3 * kRowHeight + 2 * kRowGap}, "day done");
    kit::Paint(done, theme::kRowSprite, {1, 1, 1, 1}, true);
    kit::Overlay(kit::Place(done, {0, 40, inner, 70}), "Today's levels are won!", theme::kBodySize,
                 theme::kGold, eui::Align::Center, true);
    kit::Overlay(kit::Place(done, {0, 110, inner, 60}), "New levels when the timer runs out",
                 theme::kSmallSize, theme::kMuted, eui::Align::Center, false);
    Object& adArea = kit::Place(done, {(inner - 520) / 2, 200, 520, theme::kTouch}, "more levels");
    eui::Button& ad = kit::Button(adArea, "More levels now", kit::Style::Cyan);
    ad.GetObject().name = "MoreLevels";
    ad.GetObject().Get<eui::RectTransform>()->Stretch();
    challenge.watchAdsGO = done;
    challenge.watchAds = ad;

    // At 196 high the banner hides both lines of the message, which end at 170, and stops just
    // above the button at 200.
    Object& week = kit::Place(done, {0, 0, inner, 196}, "WeekComplete");
    kit::Paint(week, theme::kRowSprite, {1, 1, 1, 1});
    Object& band = kit::Place(week, {0, 14, 10, 168}, "band");
    kit::Paint(band, theme::kPillSprite, theme::kGold);
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and starts higher, so the three stay nearly level: centres at
        // 8 + 36 = 44 and 22 + 25 = 47. Their centres are 90 apart around the middle; with an
        // inner width of 880 the left edges are 325, 404 and 505.
        const float side = i == 1 ? 72.0f : 50.0f;
        Object& star = kit::Place(
            week, {inner / 2 - 90 + 90.0f * i - side / 2, i == 1 ? 8.0f : 22.0f, side, side}, "trophy star");
        kit::Paint(star, kStar, theme::kGold);
    }
    kit::Overlay(kit::Place(week, {0, 82, inner, 60}), "Week complete!", theme::kBodySize, theme::kGold,
                 eui::Align::Center, true);
    kit::Overlay(kit::Place(week, {0, 140, inner, 46}), "A new challenge when the timer runs out",
                 theme::kSmallSize, theme::kMuted, eui::Align::Center, false);
    week.SetActive(false);
    challenge.completedAllLevels = week;
}

// A new challenge's greeting, over the header for a few seconds.
void Greeting(Object& card, game::LevelOfSevenDay& challenge, float width) {
    // Reaches 10 past the padding on both sides and runs from 180 to 336. That covers the title,
    // timer, stars and bar, and ends before the rows at 356.
    Object& greeting = kit::Place(card, {kPad - 10, 180, width - 2 * kPad + 20, 156}, "NewWeek");
    kit::Paint(greeting, theme::kGoldSprite, {1, 1, 1, 1});
    kit::Overlay(kit::Place(greeting, {0, 16, width - 2 * kPad + 20, 70}), "A new week begins!",
                 theme::kBodySize, theme::kInk, eui::Align::Center, true);
    kit::Overlay(kit::Place(greeting, {0, 84, width - 2 * kPad + 20, 50}), "Win a day's levels for its star",
                 theme::kSmallSize, theme::kInk, eui::Align::Center, false);
    greeting.SetActive(false);
    challenge.greetings = greeting;
}

}  // namespace

Object& BuildDailyCard(Object& front, Rect area) {
    Object& card = kit::Place(front, area, "daily");
    kit::Paint(card, theme::kPanelSprite, {1, 1, 1, 1}, true);
    const float inner = area.w - 2 * kPad;

    auto& day = card.Add<game::LevelOfDay>();
    // Row and tag share this area, so hiding the panel takes both away. The tag sits at -44, above
    // the area's own top, which is why the area starts at 60.
    Object& dayArea = kit::Place(card, {kPad, 60, inner, kRowHeight}, "level of the day");
    day.levelButton = Row(dayArea, {0, 0, inner, kRowHeight}, "LevelOfDayRow", theme::kGold);
    kit::Overlay(kit::Place(dayArea, {4, -44, 500, 40}, "tag"), "Level of the day", theme::kSmallSize - 8,
                 theme::kGold, eui::Align::Start, true);
    day.panel = dayArea;

    // Starts at the card's corner with its full size, so the helpers can use card coordinates. As
    // an object of its own it can be hidden without the level of the day.
    Object& challengeArea = kit::Place(card, {0, 0, area.w, area.h}, "seven days");
    auto& challenge = challengeArea.Add<game::LevelOfSevenDay>();
    challenge.sevenDayScreen = challengeArea;
    Header(challengeArea, challenge, area.w);
    Object& body = kit::Place(challengeArea, {kPad, 356, inner, 3 * kRowHeight + 2 * kRowGap}, "rows");
    for (int i = 0; i < kChallengeRows; ++i) {
        // Positions are relative to the rows' area: row i starts i row heights and i gaps down, so
        // the third ends exactly at its bottom.
        challenge.buttons.emplace_back(
            Row(body, {0, i * (kRowHeight + kRowGap), inner, kRowHeight}, "ChallengeRow", theme::kCyan));
    }
    DayDone(body, challenge, area.w);
    Stars(challengeArea, challenge);
    // Comes last because it has to cover the stars as well as the header.
    Greeting(challengeArea, challenge, area.w);
    // The daily modes need a full account; a guest sees no card at all.
    card.SetActive(game::Login::States::IsFullAcc());
    // The account is checked once, while building. The caller gets the card in either case,
    // inactive when the account is not a full one.
    return card;
}

}  // namespace content::modes
