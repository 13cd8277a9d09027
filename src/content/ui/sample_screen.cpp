/*
 * Places each block on the 1080 x 1920 canvas by a fixed rectangle and leaves the inside of it to
 * a layout group or to the kit's panel. The texts, counts and times are literals, so the screen
 * needs no game behind it.
 */
#include "content/ui/sample_screen.hpp"

#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"

namespace content::kit {

using namespace engine;

Object& BuildSampleScreen(Engine& engine) {
    Object& screen = Screen(engine);

    // The top bar: coins on the left, help and settings on the right.
    Object& coins = CoinCounter(screen, 1250);
    coins.Get<eui::RectTransform>()->At({0, 0}, {320, 100}, {40, 48});
    // 680 + 360 = 1040 leaves 40 free at the right edge, the same as the coins' 40 on the left.
    Object& bar = Place(screen, {680, 38, 360, 120}, "bar");
    auto& barLayout = bar.Add<eui::LayoutGroup>();
    barLayout.kind = eui::LayoutGroup::Kind::Row;
    barLayout.spacing = 24;
    barLayout.mainAlign = 1;
    barLayout.stretchCross = false;
    IconButton(bar, "question");
    IconButton(bar, "gear");

    // The end of a level.
    Object& panel = Panel(screen, {70, 200, 940, 0});
    Title(panel, "Clock Tower");
    // The markup holds its own copies of the hex values of kGold and kCyan, so a change in the
    // theme does not reach these texts.
    Label(panel, "<color=#F6BF31><b>Hard</b></color> <color=#26D9E1>level</color>", theme::kBodySize + 4,
          theme::kText, eui::Align::Center);
    Object& time = InfoRow(panel, "Time", "<color=#F6BF31>00:12:483</color>");
    Object& badge = Badge(time, "new record");
    // The size set by Badge is read back and passed on, so only the anchor and offset change.
    badge.Get<eui::RectTransform>()->At({0, 0.5f}, badge.Get<eui::RectTransform>()->size, {170, 0});
    InfoRow(panel, "Jumps", "7 / <color=#F6BF31>5</color>");
    InfoRow(panel, "Ground jumps", "4 / <color=#F6BF31>4</color>");
    Label(panel, "+300xp", theme::kBodySize, theme::kCyan, eui::Align::Center, true);
    Progress(panel, 0.66f);
    Object& buttons = ButtonRow(panel);
    // Next gets 1.6 / 3.6, about 44 %, of the room left after 200 + 200 + 300.
    Want(DarkButton(buttons, "Exit").GetObject(), 200, theme::kButtonHeight, 1);
    Want(DarkButton(buttons, "Retry").GetObject(), 200, theme::kButtonHeight, 1);
    Want(MainButton(buttons, "Next").GetObject(), 300, theme::kButtonHeight, 1.6f);

    // The daily challenge: a list with its rows.
    Object& daily = Panel(screen, {70, 1150, 940, 0});
    Object& head = Node(daily, "head");
    // Both labels stretch over this bare node, one from each end, so its height is asked for here;
    // -1 asks for no width.
    Want(head, -1, 64);
    Overlay(head, "Daily challenge", theme::kHeadingSize, theme::kText, eui::Align::Start, true);
    Overlay(head, "17:42:08", theme::kBodySize, theme::kCyan, eui::Align::End, true);
    // 2 * 108 + 16 = 232, less than the 324 that three rows of kRowHeight take.
    List& list = MakeList(daily, 2 * theme::kRowHeight + 16, "No levels today", "Could not load the levels");
    LevelRow(list.Rows(), "Glass Garden", "Easy", theme::kEasy);
    LevelRow(list.Rows(), "Clock Tower", "Hard", theme::kHard);
    LevelRow(list.Rows(), "Gear Works", "Extreme", theme::kExtreme);
    list.Show(List::State::Ready);
    Toggle(daily, "Music", true);

    // The tabs at the bottom: the one shown is cyan.
    Object& tabs = Place(screen, {70, 1740, 940, theme::kButtonHeight}, "tabs");
    // The tabs end at 1740 + 136 = 1876, 44 above the canvas's bottom edge.
    auto& tabLayout = tabs.Add<eui::LayoutGroup>();
    tabLayout.kind = eui::LayoutGroup::Kind::Row;
    tabLayout.spacing = 28;
    DarkButton(tabs, "Menu");
    Button(tabs, "World", Style::Cyan);
    DarkButton(tabs, "Skins");
    return screen;
}

}  // namespace content::kit
