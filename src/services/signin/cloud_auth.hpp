#pragma once
// Sign-in to the document database. The documents share the backend's accounts, so signing in to the
// cloud with a games-service code is the backend's games-service login (no account is created).
#include <optional>
#include <string>

#include "services/backend/backend.hpp"

namespace services {

struct CloudUser {
    std::string user_id;
    std::string display_name;
};

class CloudAuth {
  public:
    virtual ~CloudAuth() = default;
    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual void SignInWithGamesCode(const std::string& code, Reply<CloudUser> reply) = 0;
};

class BackendCloudAuth : public CloudAuth {
  public:
    explicit BackendCloudAuth(Backend& backend) : backend_(backend) {}
    std::optional<CloudUser> CurrentUser() const override { return user_; }
    void SignInWithGamesCode(const std::string& code, Reply<CloudUser> reply) override;

  private:
    Backend& backend_;
    std::optional<CloudUser> user_;
};

}  // namespace services
