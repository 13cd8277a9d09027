/*
 * Hands out tips in rotation and holds one open card at a time, refusing another until Finish.
 */
#include "services/ads/tip_card_desk.hpp"

namespace services {

std::string TipCardDesk::NextTip() {
    if (tips_.empty()) return "";
    return tips_[next_++ % tips_.size()];
}

bool TipCardDesk::Open(TipCard card, std::function<void(bool)> on_finish) {
    if (card_) return false;
    card_ = std::move(card);
    on_finish_ = std::move(on_finish);
    return true;
}

void TipCardDesk::Finish(bool watched) {
    if (!card_) return;
    // Card and callback are cleared before the call, so the callback can open the next card.
    card_.reset();
    auto done = std::move(on_finish_);
    on_finish_ = nullptr;
    if (done) done(watched);
}

}  // namespace services
