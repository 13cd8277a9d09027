/*
 * Wraps a TipCardNetwork and forwards calls to it, except that a load of a format listed in
 * failing never reaches it. Init gives the same listener to both, so real and scripted answers
 * arrive through one set of callbacks. Call Init before a load that is to fail.
 */
#pragma once
// A tip-card network that counts its loads and can be told to fail loads of some kinds.
#include <map>
#include <set>

#include "services/ads/tip_card_network.hpp"

namespace game {

class ScriptedNetwork : public services::AdNetwork {
  public:
    ScriptedNetwork(const char* name, services::TipCardDesk& desk, services::MainThreadQueue& queue)
        : inner_(name, desk, queue), queue_(queue) {}

    std::set<services::AdFormat> failing;
    std::map<services::AdFormat, int> loads;

    std::string Name() const override { return inner_.Name(); }
    void Init(services::AdListener listener) override {
        // Copied first, because the move below may leave the parameter empty.
        listener_ = listener;
        inner_.Init(std::move(listener));
    }
    void Load(services::AdFormat f) override {
        // Counted before the check, so refused loads are included.
        ++loads[f];
        if (!failing.count(f)) return inner_.Load(f);
        // The lambda holds this, so life_ goes with it to tie the callback to the wrapper's
        // lifetime.
        queue_.Post(life_, [this, f] { listener_.load_failed(f, services::kAdNoFill, "no fill"); });
    }
    services::AdState State(services::AdFormat f) const override { return inner_.State(f); }
    void Show(services::AdFormat f, const std::string& p) override { inner_.Show(f, p); }
    void ShowBanner(const std::string& p) override { inner_.ShowBanner(p); }
    void HideBanner() override { inner_.HideBanner(); }
    void SetConsent(bool personalised) override { inner_.SetConsent(personalised); }

  private:
    services::TipCardNetwork inner_;
    services::MainThreadQueue& queue_;
    services::Lifetime life_ = services::MakeLifetime();
    services::AdListener listener_;
};

}  // namespace game
