#pragma once
// The share sheet: the game opens it with a result's text and screenshot; the sheet offers the picture
// (its file) and copying the text (without the subject). The game draws Current() while it is set.
#include <functional>
#include <optional>
#include <string>

namespace services {

struct ShareRequest {
    std::string subject;
    std::string text;     // with the store link in it
    std::string picture;  // path of the screenshot file, or empty
};

class ShareSheet {
  public:
    // `copy_text` puts text on the clipboard (the engine's); false when it could not.
    explicit ShareSheet(std::function<bool(const std::string&)> copy_text)
        : copy_text_(std::move(copy_text)) {}
    void Share(ShareRequest request) { current_ = std::move(request); }
    const std::optional<ShareRequest>& Current() const { return current_; }
    bool CopyText();
    void Close() { current_.reset(); }

  private:
    std::function<bool(const std::string&)> copy_text_;
    std::optional<ShareRequest> current_;
};

}  // namespace services
