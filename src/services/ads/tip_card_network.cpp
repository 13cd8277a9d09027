/*
 * Serves ads as tip cards on a shared desk and tracks one state per format: idle, loading, ready,
 * showing, then idle again. Init stores the listener, Load takes a tip, and Show hands it to the
 * desk. Listener calls go through the main thread queue, bound to this object's lifetime. Banners
 * bypass the states and go straight to the desk.
 */
#include "services/ads/tip_card_network.hpp"

namespace services {

TipCardNetwork::TipCardNetwork(std::string name, TipCardDesk& desk, MainThreadQueue& queue)
    : name_(std::move(name)), desk_(desk), queue_(queue) {}

void TipCardNetwork::Init(AdListener listener) {
    listener_ = std::move(listener);
    Later([this] {
        initialised_ = true;
        if (listener_.initialised) listener_.initialised(true, 0, "");
    });
}

AdState TipCardNetwork::State(AdFormat format) const {
    auto it = states_.find(format);
    return it == states_.end() ? AdState::kIdle : it->second;
}

void TipCardNetwork::Load(AdFormat format) {
    if (State(format) != AdState::kIdle) return;  // loading, ready or showing: nothing to do
    // Set before the task is posted, so a second Load for this format returns early.
    states_[format] = AdState::kLoading;
    Later([this, format] {
        if (!initialised_ || !desk_.HasTips()) {
            // Back to idle, so a later Load can try again.
            states_[format] = AdState::kIdle;
            int code = initialised_ ? kAdNoFill : kAdNotInitialised;
            if (listener_.load_failed)
                listener_.load_failed(format, code, initialised_ ? "no tip to show" : "not initialised");
            return;
        }
        loaded_tip_[format] = desk_.NextTip();
        states_[format] = AdState::kReady;
        if (listener_.loaded) listener_.loaded(format);
    });
}

void TipCardNetwork::Show(AdFormat format, const std::string& placement) {
    auto fail = [this, format](int code, const std::string& message) {
        Later([this, format, code, message] {
            if (listener_.show_failed) listener_.show_failed(format, code, message);
        });
    };
    if (State(format) != AdState::kReady) return fail(kAdNotReady, "no card loaded");
    TipCard card{name_, format, placement, loaded_tip_[format]};
    // The desk holds this callback, so it tests the lifetime before touching the network.
    bool opened = desk_.Open(card, [this, alive = Owner(life_), format](bool watched) {
        if (alive.expired()) return;
        Later([this, format, watched, rewarded = format != AdFormat::kInterstitial] {
            // Idle comes before the listener calls, so a Load made inside closed is accepted.
            states_[format] = AdState::kIdle;
            if (rewarded && watched && listener_.rewarded) listener_.rewarded(format);
            if (listener_.closed) listener_.closed(format);
        });
    });
    // The state stays ready here, so the same tip can be shown later.
    if (!opened) return fail(kAdBusy, "another card is showing");
    states_[format] = AdState::kShowing;
    Later([this, format] {
        if (listener_.shown) listener_.shown(format);
    });
}

void TipCardNetwork::ShowBanner(const std::string& placement) {
    desk_.SetBanner(TipBanner{name_, placement, desk_.NextTip()});
}

void TipCardNetwork::HideBanner() {
    // The desk is shared: a banner put up by another network stays.
    if (desk_.Banner() && desk_.Banner()->network == name_) desk_.SetBanner(std::nullopt);
}

}  // namespace services
