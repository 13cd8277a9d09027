/*
 * Turns an open share into a dialog with two buttons, one copying the text and one ending the
 * share. The text is read from the sheet once, while the dialog is built, so a later change to the
 * request does not reach the screen. Both callbacks hold the sheet by reference, so it must
 * outlive the dialog.
 */
#include "content/accounts/share_sheet_view.hpp"

#include <string>
#include <vector>

#include "content/ui/kit.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace content::accounts {

namespace eui = engine::ui;

namespace {

// The line about the saved picture is added only when the request names one.
std::string Body(const services::ShareRequest& request) {
    if (request.picture.empty()) return request.text;
    return request.text + "\n\nThe picture is saved as share_screenshot.png in the game's data folder.";
}

void SetLabel(eui::Button& button, const char* label) {
    if (auto* text = button.GetObject().GetInChildren<eui::Text>()) text->text = label;
}

}  // namespace

engine::Object& BuildShareSheet(engine::Engine& engine, services::ShareSheet& sheet) {
    std::vector<eui::Button*> buttons;
    engine::Object& dialog =
        kit::Dialog(engine, "Share", Body(*sheet.Current()), {"Copy text", "Close"}, &buttons);
    dialog.name = "ShareSheet";
    engine.Keep(dialog);
    // The text holds level and player names: it is shown as it is, never read as markup.
    std::vector<eui::Text*> texts;
    // The texts are picked by position: index 1 is taken as the body, after the title, so this
    // depends on the order in which kit::Dialog makes its labels.
    dialog.CollectInChildren(texts);
    if (texts.size() > 1) texts[1]->plain = true;
    eui::Button& copy = *buttons[0];
    eui::Button& close = *buttons[1];
    copy.GetObject().name = "CopyShareText";
    close.GetObject().name = "CloseShare";
    copy.onClick.Subscribe(dialog,
                           [&sheet, &copy] { SetLabel(copy, sheet.CopyText() ? "Copied" : "Cannot copy"); });
    close.onClick.Subscribe(dialog, [&engine, &sheet, &dialog] {
        sheet.Close();
        engine.Destroy(dialog);
    });
    return dialog;
}

}  // namespace content::accounts
