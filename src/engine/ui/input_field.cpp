/*
 * Edits a UTF-8 string and mirrors it into a Text view. Typing, deleting and focus changes restart
 * the blink, so the caret shows at once, and end in Refresh, the one place that writes to the
 * view. Focus normally travels through EventSystem, which calls SetFocused back and feeds in the
 * typed text; OnFrame only keeps the caret blinking.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/scene/engine.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text_engine.hpp"

namespace engine::ui {

namespace {

// Decodes one character; advances i.
char32_t NextChar(const std::string& s, size_t& i) {
    // Expects i inside the string. The lead byte tells how many bytes follow, and the loop also
    // stops at the string's end. The bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9.
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    ++i;
    for (; extra > 0 && i < s.size(); --extra, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool IsAsciiAlnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (content) {
        case Content::Integer:
            return c >= '0' && c <= '9';
        case Content::Name:
            return IsAsciiAlnum(c) || c == '_' || c == '-' || c == '.';
        case Content::Email:
            return IsAsciiAlnum(c) || c == '@' || c == '.' || c == '_' || c == '-' || c == '+';
        default:
            return true;
    }
}

void InputField::SetValue(const std::string& text) {
    text_.clear();
    Insert(text);
}

void InputField::Insert(const std::string& utf8) {
    if (!interactable) return;
    bool changed = false;
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t start = i;
        const char32_t c = NextChar(utf8, i);
        if (!Accepts(c)) continue;
        // The limit counts characters, not bytes. A refused character is skipped and the rest
        // still tried, but a full field ends the loop.
        if (charLimit > 0 && Utf8Length(text_) >= charLimit) break;
        text_.append(utf8, start, i - start);
        changed = true;
    }
    blink_ = 0;
    Refresh();
    if (changed) onChanged.Raise(text_);
}

void InputField::Backspace() {
    if (text_.empty() || !interactable) return;
    Utf8PopBack(text_);
    blink_ = 0;
    Refresh();
    onChanged.Raise(text_);
}

void InputField::Submit() {
    onSubmit.Raise(text_);
}

void InputField::SetFocused(bool focused) {
    focused_ = focused;
    blink_ = 0;
    Refresh();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    if (auto* events = Engine::Current().GetSystem<EventSystem>()) {
        // Going through Focus makes the previous field give up its focus; it then calls SetFocused
        // on this one.
        events->Focus(this);
    } else {
        SetFocused(true);
    }
}

void InputField::OnFrame() {
    if (!focused_) return;
    const bool wasLit = std::fmod(blink_, 1.0f) < 0.5f;
    // One blink lasts a second, lit for the first half; the view is rewritten only when that half
    // changes, as from 0.49 to 0.51.
    blink_ += Engine::Current().GetTime().unscaledDeltaTime;
    if (wasLit != (std::fmod(blink_, 1.0f) < 0.5f)) Refresh();
}

std::string InputField::Shown() const {
    std::string shown;
    if (content == Content::Password) {
        for (size_t n = Utf8Length(text_); n > 0; --n) shown += "\xE2\x80\xA2";  // a bullet
    } else {
        shown = text_;
    }
    if (focused_ && std::fmod(blink_, 1.0f) < 0.5f) shown += "|";
    return shown;
}

void InputField::Refresh() {
    Text* t = view.Get();
    if (!t) return;
    t->plain = true;
    if (text_.empty() && !focused_) {
        t->text = placeholder;
        t->color = placeholderColor;
    } else {
        t->text = Shown();
        t->color = textColor;
    }
}

}  // namespace engine::ui
