#pragma once
// Signs the player in to the cloud documents with a games-service code after a games-service login.
// The sign-in goes on in the background; the callback gets the cloud user when it succeeds.
#include <functional>

#include "services/signin/cloud_auth.hpp"

namespace game {

struct AuthCloud {
    using Callback = std::function<void(const services::CloudUser&)>;
    static void WithGoogle(Callback callback);
};

}  // namespace game
