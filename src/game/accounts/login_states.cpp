/*
 * Without a live manager the setter does nothing and the query answers false; each frame of the
 * manager polls the backend controller.
 */
#include "game/accounts/login_states.hpp"

#include "game/accounts/backend_controller.hpp"

namespace game::Login {

void States::SetAccount(bool full) {
    if (States* states = _instance.Get()) states->isFullAccount = full;
}

bool States::IsFullAcc() {
    States* states = _instance.Get();
    return states != nullptr && states->isFullAccount;
}

void States::OnFrame() {
    BackendController::Instance().Poll();
}

}  // namespace game::Login
