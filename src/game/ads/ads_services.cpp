/*
 * Keeps the one set of network pointers in a function-local static, built on first use.
 */
#include "game/ads/ads_services.hpp"

namespace game {

namespace {
AdsServices& Slot() {
    static AdsServices services;
    return services;
}
}  // namespace

AdsServices& AdsServices::Get() {
    return Slot();
}

void AdsServices::Set(AdsServices services) {
    Slot() = services;
}

}  // namespace game
