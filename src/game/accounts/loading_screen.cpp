/*
 * Runs the loading screen on two routines that poll the static AuthLoginV2::menuLoading: one fills
 * tiles, the other animates the text. Start picks the scene to load from that flag, holds its
 * activation back and thins out the pictures before the filling begins. The filling routine reads
 * touches itself to hurry, and at its end decides which scene appears. The smaller components
 * handle the skip hint, a finger still down after a skip, and first-run preferences.
 */
#include "game/accounts/loading_screen.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/auth_login_v2.hpp"
#include "game/foundation/scene_index.hpp"

namespace game {

namespace {

bool PointerWentDown() {
    engine::Input* input = engine::World().GetSystem<engine::Input>();
    if (input == nullptr || input->TouchCount() == 0) return false;
    return input->GetTouch(0).phase == engine::TouchPhase::Began;
}

// A finger on the screen; one lifted in this frame is held no more (a tap that loads a scene
// has ended by the time the new scene is made).
bool PointerHeld() {
    engine::Input* input = engine::World().GetSystem<engine::Input>();
    if (input == nullptr) return false;
    for (const engine::Touch& touch : input->Touches()) {
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled)
            return true;
    }
    return false;
}

bool PointerReleased() {
    engine::Input* input = engine::World().GetSystem<engine::Input>();
    if (input == nullptr) return false;
    for (const engine::RawPointer& e : input->EventsThisFrame()) {
        if (e.fingerId == 0 && e.kind == engine::RawPointer::Kind::Up) return true;
    }
    return false;
}

}  // namespace

int LoadingScreen::PictureCount(engine::Random& random, int available) {
    // r runs from 0 to 99 and each limit adds the next chance to the sum: 22 is below 8 + 15 and
    // gives 2 pictures.
    int r = random.Range(0, 100);
    if (r < 8) return 1;
    if (r < 23) return 2;
    if (r < 43) return 3;
    if (r < 58) return 4;
    if (r < 65) return 5;
    if (r < 69) return 6;
    return random.Range(7, available + 1);
}

void LoadingScreen::Start() {
    engine::Engine& world = engine::World();
    if (AuthLoginV2::menuLoading) {
        _sceneLoading = world.LoadSceneAsync(scene_index::kMenu);
    } else if (LoadRegistrationScene) {
        _sceneLoading = world.LoadSceneAsync(scene_index::kRegistration);
        loadingRegistration = true;
    }
    // The scene may load but not appear until Fill allows it, or the filling would be cut short.
    if (_sceneLoading) _sceneLoading->allowActivation = false;
    int n = PictureCount(world.GetRandom(), static_cast<int>(_sprites.size()));
    // Random pictures are dropped until n are left, so the ones kept are distinct entries.
    while (static_cast<int>(_sprites.size()) > n && n > 0) {
        _sprites.erase(_sprites.begin() + world.GetRandom().Range(0, static_cast<int>(_sprites.size())));
    }
    engine::Handle<LoadingScreen> self(this);
    StartRoutine(Fill(self));
    StartRoutine(Dots(self));
}

void LoadingScreen::OnFrame() {
    if (!skip && PointerWentDown()) {
        skip = true;
        audioEachNblock = 5;
    }
}

// Needs at least one entry in _blocks. The entry is removed even if its tile no longer exists, so
// no entry is used twice and Fill's loop comes to an end.
void LoadingScreen::FillOne() {
    engine::Random& random = engine::World().GetRandom();
    size_t index = static_cast<size_t>(random.Range(0, static_cast<int>(_blocks.size())));
    if (engine::ui::Image* tile = _blocks[index].Get()) {
        if (!_sprites.empty()) {
            tile->sprite = _sprites[static_cast<size_t>(random.Range(0, static_cast<int>(_sprites.size())))];
        }
        tile->color = engine::Color{1, 1, 1, 1};
    }
    _blocks.erase(_blocks.begin() + static_cast<std::ptrdiff_t>(index));
}

engine::Routine LoadingScreen::Fill(engine::Handle<LoadingScreen> self) {
    bool fast = false;
    while (self.Alive() && !self->_blocks.empty()) {
        if (self->loadingRegistration && AuthLoginV2::menuLoading) self->skipToMenu = true;
        // A tap seen here drops the wait, and as its phase stays Began for the whole frame,
        // further tiles follow at once.
        if (!PointerWentDown()) {
            if (fast || self->skipToMenu) {
                co_await engine::Wait::Frames(1);
            } else {
                co_await engine::Wait::Seconds(self->_delay);
            }
            if (!self.Alive()) co_return;
        }
        self->blockCurrent += 1;
        self->FillOne();
        if (self->blockCurrent % self->audioEachNblock == 0) {
            // Waiting a frame lets the Began phase pass, so one tap stops at this tile: with
            // audioEachNblock at 5, a tap seen after tile 6 fills 7 to 10 together. The sound and
            // the switch to the fast pace are left out for this tile.
            if (!fast && PointerWentDown()) {
                co_await engine::Wait::Frames(1);
                continue;
            }
            if (AuthLoginV2::menuLoading) fast = true;
            if (engine::AudioSource* player = self->soundPlayer.Get())
                player->PlayOneShot(self->createBlockSound);
        }
    }
    if (!self.Alive()) co_return;
    // The menu takes precedence over the held scene: a registration load stays unactivated once
    // the login has ended.
    if (self->skipToMenu || (self->loadingRegistration && AuthLoginV2::menuLoading)) {
        engine::World().LoadScene(scene_index::kMenu);
    } else if (self->_sceneLoading) {
        self->_sceneLoading->allowActivation = true;
    } else {
        // Nothing was loading: the menu follows as soon as the login has ended.
        co_await engine::Wait::Until([] { return AuthLoginV2::menuLoading; });
        engine::World().LoadScene(scene_index::kMenu);
    }
}

// After texts[3], dotsCount goes from 3 to 4 with the text unchanged, so "Loading..." stays for
// two half-second steps before the cycle restarts at "Loading".
engine::Routine LoadingScreen::Dots(engine::Handle<LoadingScreen> self) {
    static const char* texts[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    while (true) {
        co_await engine::Wait::Seconds(0.5f);
        LoadingScreen* me = self.Get();
        if (me == nullptr) co_return;
        engine::ui::Text* text = me->_text.Get();
        if (AuthLoginV2::menuLoading) {
            if (text != nullptr) text->text = "Tap to skip.";
            co_return;
        }
        if (me->dotsCount <= 2) {
            if (text != nullptr) text->text = texts[me->dotsCount + 1];
            me->dotsCount += 1;
        } else if (me->dotsCount == 3) {
            me->dotsCount += 1;
        } else {
            me->dotsCount = 0;
            if (text != nullptr) text->text = texts[0];
        }
    }
}

void SplashTapToSkip::OnFrame() {
    if (load || !AuthLoginV2::menuLoading) return;
    if (engine::Object* hint = enableSkip.Get()) hint->SetActive(true);
    load = true;
}

void EnableAfterSkip::OnCreate() {
    // With no finger down there is nothing to wait for, so the component disables itself and
    // leaves the raycaster untouched.
    if (PointerHeld()) {
        if (engine::Component* r = raycaster.Get()) r->SetEnabled(false);
    } else {
        SetEnabled(false);
    }
}

void EnableAfterSkip::OnFrame() {
    bool done = PointerReleased();
    // The countdown runs only in frames with neither a finger nor a release, and covers a lift
    // whose event was not seen here.
    if (!done && !PointerHeld()) {
        time -= engine::World().GetTime().deltaTime;
        done = time < 0;
    }
    if (!done) return;
    if (engine::Component* r = raycaster.Get()) r->SetEnabled(true);
    engine::World().Destroy(*this);
}

void DisableMenuOnFirstPlay::Start() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    // An absent key reads as 1, meaning the first run; storing 0 makes later starts return here.
    if (prefs.GetInt(kKey, 1) != 1) return;
    prefs.SetInt(kKey, 0);
    GetObject().SetActive(false);
}

void GameStart::Start() {
    engine::Preferences::Shared().SetInt("FirstTime", 1);
}

}  // namespace game
