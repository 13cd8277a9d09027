#pragma once
// The help book: a button per palette group, a window per group with a tile per block, and a text
// frame that shows a block's help when its tile is tapped. A touch anywhere closes the text.
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"

namespace game {

/// One block of the book: its palette picture and its help text.
struct HelpEntry {
    std::string sprite;
    std::string about;
};
struct HelpGroup {
    std::string name;
    std::vector<HelpEntry> blocks;
};

/// A block's tile: tapping it shows its text in the help frame.
class HelpButton : public engine::Component {
  public:
    std::string _about = "Some text about";
    void Initialization(const std::string& sprite, const std::string& about);
};

class HelpScreenManager : public Screen {
  public:
    std::vector<HelpGroup> groups;
    engine::Handle<Screen> _infoFrame;
    engine::Handle<engine::ui::Text> _infoText;
    engine::Handle<engine::Object> _groupSelectingWindow, _blockSelectingWindow;
    /// Each template makes an object with a Button and an Image child named "icon".
    engine::Template _groupSelectingTemplate, _tileSelectTemplate;
    /// A group window: the tiles go into it.
    engine::Template _blockSelectingWindowTemplate;

    std::vector<engine::Handle<engine::Object>> _groupSelectingButtons, _blockSelectingWindows;

    /// The help text with "\n" and "/n" written out turned into an empty line.
    static std::string FormatHelp(const std::string& text);

    void Start() override;
    void OnFrame() override;
    void ShowInfoFrame(const std::string& text);
    void HideInfoFrame();
    void HideBlockSelectingWindows();
    void ShowGroup(size_t index);

  protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
