#include "services/device/share_sheet.hpp"

namespace services {

bool ShareSheet::CopyText() {
    // The subject heads a message; pasted text is the message alone.
    if (!current_ || !copy_text_) return false;
    return copy_text_(current_->text);
}

}  // namespace services
