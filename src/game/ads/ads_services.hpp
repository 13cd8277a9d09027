#pragma once
// The ad networks the game can reach, set once at launch by the app's composition (tests set their
// own). A missing network is a null pointer: the manager then makes no provider for it.
#include "services/ads/ad_network.hpp"

namespace game {

struct AdsServices {
    services::AdNetwork* mediation = nullptr;
    services::AdNetwork* second = nullptr;
    services::AdNetwork* consent = nullptr;

    static AdsServices& Get();
    static void Set(AdsServices services);
};

}  // namespace game
