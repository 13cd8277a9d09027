/*
 * Builds the help book from the group data in Start and afterwards only switches its parts on and
 * off. A group button shows the window at its own index and hides the others, so groups and
 * _blockSelectingWindows must keep the same order. A tile's HelpButton looks up the manager and
 * hands it the block's text. Each new touch closes the text frame.
 */
#include "game/menus/help_screen.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

namespace {

void SetPicture(engine::Object& o, const std::string& sprite) {
    // An object without an "icon" child, or whose icon has no Image, is left unchanged.
    engine::Object* icon = o.FindChild("icon");
    if (auto* image = icon ? icon->Get<engine::ui::Image>() : nullptr) image->sprite.asset = sprite;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, as it would match at each
    // position without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void HelpButton::Initialization(const std::string& sprite, const std::string& about) {
    SetPicture(GetObject(), sprite);
    _about = about;
    if (auto* button = GetObject().Get<engine::ui::Button>()) {
        button->onClick.Subscribe(*this, [this] {
            AudioManager::PlayClick();
            // The manager is looked up at each click, so the tile holds no pointer to it.
            if (HelpScreenManager* help = engine::World().FindComponent<HelpScreenManager>()) {
                help->ShowInfoFrame(_about);
            }
        });
    }
}

std::string HelpScreenManager::FormatHelp(const std::string& text) {
    std::string out = text;
    ReplaceAll(out, "\\n", "\n\n");
    ReplaceAll(out, "/n", "\n\n");
    return out;
}

void HelpScreenManager::Start() {
    engine::Engine& world = engine::World();
    engine::Object* windows = _blockSelectingWindow.Get();
    engine::Object* buttons = _groupSelectingWindow.Get();
    // A missing parent, tile template or button template stops the build before the first object
    // is made.
    if (!windows || !buttons || !_tileSelectTemplate || !_groupSelectingTemplate) return;
    for (const HelpGroup& group : groups) {
        engine::Object& window = world.Instantiate(_blockSelectingWindowTemplate, {}, 0, windows, group.name);
        for (const HelpEntry& block : group.blocks) {
            engine::Object& tile = world.Instantiate(_tileSelectTemplate, {}, 0, &window, "tile");
            tile.Add<HelpButton>().Initialization(block.sprite, block.about);
        }
        _blockSelectingWindows.emplace_back(window);
    }
    // This second pass makes one button per group. The lambda keeps the index by value, as i
    // changes with each turn of the loop.
    for (size_t i = 0; i < groups.size(); ++i) {
        engine::Object& b = world.Instantiate(_groupSelectingTemplate, {}, 0, buttons, groups[i].name);
        // The first block's picture stands for the group. An empty group has no front element to
        // read and keeps the template's picture.
        if (!groups[i].blocks.empty()) SetPicture(b, groups[i].blocks.front().sprite);
        if (auto* button = b.Get<engine::ui::Button>()) {
            button->onClick.Subscribe(*this, [this, i] {
                AudioManager::PlayClick();
                ShowGroup(i);
            });
        }
        _groupSelectingButtons.emplace_back(b);
    }
    // All windows start hidden, so the book opens with no group chosen.
    HideBlockSelectingWindows();
}

void HelpScreenManager::OnFrame() {
    auto* input = engine::World().GetSystem<engine::Input>();
    if (!input) return;
    for (const engine::Touch& touch : input->Touches()) {
        // Only the start of a touch counts; holding, moving or lifting a finger leaves the text
        // open.
        if (touch.phase == engine::TouchPhase::Began) HideInfoFrame();
    }
}

// An index past the last window hides them all.
void HelpScreenManager::ShowGroup(size_t index) {
    for (size_t i = 0; i < _blockSelectingWindows.size(); ++i) {
        if (engine::Object* w = _blockSelectingWindows[i].Get()) w->SetActive(i == index);
    }
}

void HelpScreenManager::ShowInfoFrame(const std::string& text) {
    // The text is set before the frame is shown, so the frame does not appear with the previous
    // block's help.
    if (auto* t = _infoText.Get()) t->text = FormatHelp(text);
    if (Screen* frame = _infoFrame.Get()) frame->Show();
}

void HelpScreenManager::HideInfoFrame() {
    // Without the IsActive test each touch would run the frame's hide hook again, even with the
    // frame closed.
    if (Screen* frame = _infoFrame.Get(); frame && frame->IsActive()) frame->Hide();
}

void HelpScreenManager::HideBlockSelectingWindows() {
    for (auto& w : _blockSelectingWindows) {
        if (engine::Object* o = w.Get()) o->SetActive(false);
    }
}

void HelpScreenManager::OnShow() {
    AudioManager::PlayClick();
}

// Screen::Hide runs this before it switches the object off. Closing the text and the windows here
// keeps them from still being open at the next Show.
void HelpScreenManager::OnHide() {
    AudioManager::PlayClick();
    HideInfoFrame();
    HideBlockSelectingWindows();
}

}  // namespace game
