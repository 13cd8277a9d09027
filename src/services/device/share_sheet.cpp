#include "services/device/share_sheet.hpp"

namespace services {

bool ShareSheet::CopyText() {
    if (!current_ || !copy_text_) return false;
    std::string all = current_->subject.empty() ? current_->text : current_->subject + "\n" + current_->text;
    return copy_text_(all);
}

}  // namespace services
