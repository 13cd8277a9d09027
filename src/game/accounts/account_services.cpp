/*
 * Holds the one set of services in a function-local static, created with null services on first
 * use.
 */
#include "game/accounts/account_services.hpp"

namespace game {

namespace {
AccountServices& Current() {
    static AccountServices current;
    return current;
}
}  // namespace

AccountServices& AccountServices::Get() {
    return Current();
}

void AccountServices::Set(AccountServices services) {
    Current() = std::move(services);
}

}  // namespace game
