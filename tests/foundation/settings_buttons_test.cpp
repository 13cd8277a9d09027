// App settings and the small one-job buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/device/paths.hpp"
#include "engine/device/platform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/audio/click_sound_button.hpp"
#include "game/foundation/effects/gears_ui.hpp"
#include "game/foundation/settings/app_settings.hpp"
#include "game/foundation/settings/small_buttons.hpp"

namespace {

using engine::Vec2;

// Gives each test its own engine, an empty preference store in a temporary folder and a list of
// the analytics events sent. The preferences, data folder, event sink and URL opener are global,
// so the destructor resets them for the tests that follow.
class Settings : public ::testing::Test {
  protected:
    Settings() {
        engine::log::SetQuiet(true);
        previous_ = engine::paths::DataFolder();
        folder_ = std::filesystem::temp_directory_path() / ("bopvex-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::paths::SetDataFolder(folder_);
        // The shared store may still be open on the previous folder. Closing it after the folder
        // has changed makes the next Shared() call start afresh, and DeleteAll clears what an
        // earlier run may have left.
        engine::Preferences::CloseShared();
        engine::Preferences::Shared().DeleteAll();
        game::analytics::SetSink([this](std::string_view name) { events.emplace_back(name); });
    }
    ~Settings() override {
        // The sink captures this fixture, so it must be gone before the events list is destroyed.
        game::analytics::SetSink(nullptr);
        engine::platform::SetUrlOpener(nullptr);
        // The store is closed while the data folder still points at the temporary one, and before
        // that folder is deleted.
        engine::Preferences::CloseShared();
        engine::paths::SetDataFolder(previous_);
        std::filesystem::remove_all(folder_);
    }
    void Frame(int n = 1) {
        // Each frame advances by the fixed step, so results do not depend on the speed of the
        // machine.
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    engine::ui::Button& NewButton() { return engine.CreateObject("button").Add<engine::ui::Button>(); }
    /// The audio manager's effect player, to see what it plays.
    engine::AudioSource& Sounds() {
        engine::Object& o = engine.CreateObject("audio");
        auto& manager = o.Add<game::AudioManager>();
        auto& source = o.Add<engine::AudioSource>();
        // The player and clips are wired by hand, so a test can count the manager's sounds through
        // the returned source.
        manager._soundPlayer = source;
        manager.click = engine::AudioClip::Load("sounds/click.wav");
        manager.exitButton = engine::AudioClip::Load("sounds/exit.wav");
        return source;
    }

    engine::Engine engine;
    // Members are initialised in the order they are declared, so this must stay below engine,
    // which it uses. The silent output spares the tests a sound device.
    engine::Audio& audio = engine.AddSystem<engine::Audio>(engine::Audio::Output::Silent);
    std::vector<std::string> events;
    std::filesystem::path folder_, previous_;
};

struct Panel : game::Screen {};

TEST_F(Settings, TheFixedCameraIsOnUntilSwitchedOffAndTheSwitchIsReported) {
    // Nothing is stored yet, so this reads the default.
    EXPECT_TRUE(game::CameraClipSettings::isActive());
    game::CameraClipSettings::SetState(false);
    EXPECT_FALSE(game::CameraClipSettings::isActive());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Preferences::Shared().GetInt("CameraClipSettings", -1), 0);
    EXPECT_EQ(events, std::vector<std::string>{"Options_FixedCamera"});
    game::CameraClipSettings::SetState(true);
    EXPECT_TRUE(game::CameraClipSettings::isActive());
}

TEST_F(Settings, DebugObjectsShowOnlyWhenSwitchedOn) {
    // Here -1 means that nothing is stored. It has to come first, because a value written in one
    // pass is still there in the next.
    for (int stored : {-1, 0, 1}) {
        if (stored >= 0) engine::Preferences::Shared().SetInt("DebugSettings", stored);
        engine::Object& debug = engine.CreateObject("debug");
        engine::Object& manager = engine.CreateObject("settings");
        // The null entry must be skipped without harm.
        manager.Add<game::DebugSettings>().debugObjects = {debug, nullptr};
        Frame();
        EXPECT_EQ(debug.ActiveSelf(), stored == 1) << stored;
        engine.Destroy(manager);
        engine.Destroy(debug);
        Frame();
    }
}

TEST_F(Settings, SmallComponentsSizeTheColliderHideAndSetTheFrameRate) {
    engine.AddSystem<engine::Physics>();
    engine::platform::Screen screen;
    screen.width = 1080;
    screen.height = 1920;
    engine::platform::SetScreen(screen);
    // Starts from 30 so that the 60 expected at the end can be told apart from the value set here.
    engine::platform::SetTargetFrameRate(30);
    engine::Object& o = engine.CreateObject("zone");
    auto& box = o.Add<engine::BoxCollider>();
    engine::Object& other = engine.CreateObject("other");
    // The object stays inactive while its parts are added, so their fields are set by the time
    // SetActive(true) enables them.
    o.SetActive(false);
    auto& resize = o.Add<game::CameraSafezoneResize>();
    resize.baseScreenSize = {1080, 1920};
    resize.boxStartSize = {2, 3};
    resize.collider2D = box;
    o.Add<game::HideOnEnable>().obj = other;
    o.Add<game::VSyncMobile>();
    o.SetActive(true);
    Frame();
    // With 1080 by 1920 the width becomes 2 * 1080 / 1920 = 1.125, and the height below 3 * 1920 /
    // 1080, about 5.33.
    EXPECT_NEAR(box.Size().x, 2.0f * 1080 / 1920, 1e-5f);  // the first side by the height
    EXPECT_NEAR(box.Size().y, 3.0f * 1920 / 1080, 1e-5f);  // the second by the width
    EXPECT_FALSE(other.ActiveSelf());
    EXPECT_EQ(engine::platform::TargetFrameRate(), 60);
}

TEST_F(Settings, ButtonsHideShowOpenAndQuit) {
    engine::AudioSource& sounds = Sounds();
    auto& panel = engine.CreateObject("panel").Add<Panel>();
    struct Case {
        bool playAudio;
        int voices;
    };
    // The silent case runs first: the voice count is shared by both passes, so a sound from the
    // first would spoil the count in the second.
    for (Case c : {Case{false, 0}, Case{true, 1}}) {
        panel.Show();
        engine::ui::Button& b = NewButton();
        auto& exit = b.GetObject().Add<game::ExitButton>();
        exit.button = b;
        exit.screenToHide = panel;
        exit.playAudio = c.playAudio;
        // The new component gets a frame to attach itself to the button before the click is
        // raised.
        Frame();
        b.onClick.Raise();
        EXPECT_FALSE(panel.IsActive());
        EXPECT_FALSE(panel.GetObject().ActiveSelf());
        EXPECT_EQ(sounds.PlayingVoices(), c.voices);
    }

    engine::ui::Button& open = NewButton();
    auto& opener = open.GetObject().Add<game::ScreenOpenButton>();
    opener.button = open;
    opener.screenToShow = panel;
    std::vector<std::string> opened;
    // Replaces the system's opener, so no browser starts and the address can be checked. It refers
    // to the local list, and the fixture's destructor removes it.
    engine::platform::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::ui::Button& link = NewButton();
    auto& web = link.GetObject().Add<game::OpenURLButton>();
    web.button = link;
    web.url = "https://example.org/bopvex";
    engine::ui::Button& unset = NewButton();
    unset.GetObject().Add<game::OpenURLButton>().button = unset;  // no address: no button
    engine::ui::Button& quit = NewButton();
    quit.GetObject().Add<game::AppExitButton>().button = quit;
    Frame();
    EXPECT_FALSE(unset.GetObject().ActiveSelf());
    open.onClick.Raise();
    EXPECT_TRUE(panel.IsActive());
    link.onClick.Raise();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/bopvex"});
    // Checked before the click, to show that merely having the quit button in the scene does not
    // ask the engine to stop.
    EXPECT_FALSE(engine.QuitRequested());
    quit.onClick.Raise();
    Frame();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(Settings, ClickSoundButtonsClick) {
    engine::AudioSource& sounds = Sounds();
    Frame();
    // Unlike the other buttons, this one is given no button field: it has to work with the Button
    // on its own object. The click comes with no frame in between, so the sound must be hooked up
    // by the time Instantiate returns.
    engine::Object& o = engine.Instantiate([](engine::Object& made) {
        made.Add<engine::ui::Button>();
        made.Add<game::ClickSoundButton>();
    });
    engine::ui::Button& b = *o.Get<engine::ui::Button>();
    b.onClick.Raise();
    EXPECT_EQ(sounds.PlayingVoices(), 1);
}

TEST_F(Settings, OnlyShownGearsTakeTheMenuColour) {
    auto gear = [&](bool shown) -> game::GearsUI& {
        engine::Object& o = engine.CreateObject("gear");
        auto& g = o.Add<game::GearsUI>();
        g.top = o.Add<engine::ui::Image>();
        g.bottom = engine.CreateObject("bottom", &o).Add<engine::ui::Image>();
        // Hiding the gear comes after its images are set, so a hidden gear is complete and differs
        // from a shown one in its active state alone.
        o.SetActive(shown);
        return g;
    };
    game::GearsUI& shown = gear(true);
    game::GearsUI& hidden = gear(false);
    game::GearsUI& gone = gear(true);
    // The object goes away during the next frame, so gone must not be used after it.
    engine.Destroy(gone.GetObject());
    Frame();
    // Three gears were made and one destroyed, which leaves two; the hidden one is not among the
    // active, which leaves one there.
    EXPECT_EQ(game::GearsUI::allGears.size(), 2u);
    EXPECT_EQ(game::GearsUI::activeGears.size(), 1u);
    const engine::Color cyan = engine::Color::Hex(0x26d9e1);
    game::GearsUI::SetColorsToActive(cyan);
    EXPECT_EQ(shown.top->color, cyan);
    EXPECT_EQ(shown.bottom->color, cyan);
    EXPECT_NE(hidden.top->color, cyan);
    // The gear lists are static and outlive this engine, so the test removes its gears and checks
    // that none stays listed.
    engine.Destroy(shown.GetObject());
    engine.Destroy(hidden.GetObject());
    Frame();
    EXPECT_TRUE(game::GearsUI::allGears.empty());
}

}  // namespace
