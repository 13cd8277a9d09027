/*
 * Carries a share from the button press to the share sheet, and ties another button to the social
 * page. The share buttons end up in TakeScreenShotAndShareF, which sets isProcessing and starts
 * the Share routine; the routine clears the flag when it is done. Because the routine spans
 * frames, it holds a handle to the component and tests it after each wait.
 */
#include "game/accounts/social_share.hpp"

#include "engine/device/paths.hpp"
#include "engine/device/platform.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/foundation/level_builder.hpp"

namespace game {

void SocialShare::OnCreate() {
    if (Screen* panel = share.Get()) panel->Show();
    SetButtons();
    if (Screen* panel = share.Get()) panel->Hide();
}

void SocialShare::SetButtons() {
    for (auto& b : shareButtons) {
        if (b.Alive()) b->onClick.Subscribe(*this, [this] { TakeScreenShotAndShareF(); });
    }
    if (exitShareButton.Alive()) {
        exitShareButton->onClick.Subscribe(*this, [this] {
            if (Screen* panel = share.Get()) panel->Hide();
        });
    }
    if (FB_ShareButton.Alive()) FB_ShareButton->onClick.Subscribe(*this, [this] { ShareBtnPress(); });
    if (Google_ShareButton.Alive())
        Google_ShareButton->onClick.Subscribe(*this, [this] { TakeScreenShotAndShareF(); });
}

void SocialShare::TakeScreenShotAndShareF() {
    if (isProcessing) return;
    isProcessing = true;  // at once: a second tap in the same frame starts nothing
    StartRoutine(Share(engine::Handle<SocialShare>(this)));
}

// Tests the busy flag itself as well, so that a press during a running share does not switch the
// overlay on.
void SocialShare::ShareBtnPress() {
    if (isProcessing) return;
    if (engine::Object* overlay = CanvasShareObj.Get()) overlay->SetActive(true);
    TakeScreenShotAndShareF();
}

// With addName, "Hi" becomes: Hi in map "Cave" constructed by Bob.
std::string SocialShare::ShareText(const std::string& mainText, bool addName) {
    if (!addName) return mainText;
    const MetaData& meta = LevelBuilder::_LevelForBuild.MetaData;
    return mainText + " in map \"" + meta.LevelName + "\" constructed by " + meta.CreatorName;
}

engine::Routine SocialShare::Share(engine::Handle<SocialShare> self) {
    // The capture waits for the end of the frame, after ShareBtnPress has switched the overlay on.
    co_await engine::Wait::EndOfFrame();
    if (!self.Alive()) co_return;
    std::string text = ShareText(self->mainText, self->addName);
    std::string file = (engine::paths::DataFolder() / "share_screenshot.png").string();
    AccountServices& s = AccountServices::Get();
    // False when screenshots are off, no capture function is set or the capture fails; the sheet
    // then gets an empty file name and the text alone.
    bool captured = self->addScreenshot && s.captureScreen && s.captureScreen(file);
    co_await engine::Wait::EndOfFrame();
    if (!self.Alive()) co_return;
    if (services::ShareSheet* sheet = s.shareSheet) {
        const std::string& store = s.settings.storePageUrl;
        sheet->Share({"Subj", store.empty() ? text : text + " " + store, captured ? file : ""});
        engine::log::Info("Share result: Shown, selected app: share sheet");
    }
    // Reached without a share sheet too, so that the next press is not blocked.
    self->isProcessing = false;
}

void FB_ShareMenuButton::Start() {
    const std::string& page = AccountServices::Get().settings.socialPageUrl;
    if (!button.Alive()) button = GetObject().Get<engine::ui::Button>();
    if (page.empty() || !engine::platform::IsOpenableUrl(page)) {
        GetObject().SetActive(false);
        return;
    }
    // The lambda keeps its own copy of the address, because it runs long after this method has
    // returned.
    if (button.Alive()) button->onClick.Subscribe(*this, [page] { engine::platform::OpenUrl(page); });
}

}  // namespace game
