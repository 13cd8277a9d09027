/*
 * Signs in through the backend's login and stores the user before telling the caller, so
 * CurrentUser already answers inside the ok callback; a failure leaves the stored user as it was.
 */
#include "services/signin/cloud_auth.hpp"

namespace services {

void BackendCloudAuth::SignInWithGamesCode(const std::string& code, Reply<CloudUser> reply) {
    backend_.LoginWithGamesService(code, false,
                                   {reply.owner,
                                    [this, ok = reply.ok](const LoginResult& r) {
                                        user_ = CloudUser{r.player_id, r.display_name};
                                        if (ok) ok(*user_);
                                    },
                                    reply.fail});
}

}  // namespace services
