/*
 * Provides the transports that need no network. One passes calls to an open World, one answers
 * with a fixed error, and one opens its World on the first call and then delegates to one of the
 * other two.
 */
#include "services/client/transport.hpp"

#include <utility>

namespace services {

namespace {

class LocalTransport : public Transport {
  public:
    explicit LocalTransport(std::shared_ptr<World> world) : world_(std::move(world)) {}
    WorldResponse Call(const std::string& method, const std::string& body,
                       const std::string& ticket) override {
        return world_->Handle(method, body, ticket);
    }

  private:
    // Shared ownership keeps the world open for as long as the transport lives.
    std::shared_ptr<World> world_;
};

class BrokenTransport : public Transport {
  public:
    explicit BrokenTransport(Error error) : error_(std::move(error)) {}
    WorldResponse Call(const std::string&, const std::string&, const std::string&) override {
        return {error_, ""};
    }

  private:
    Error error_;
};

class OpeningTransport : public Transport {
  public:
    explicit OpeningTransport(WorldOptions options) : options_(std::move(options)) {}
    WorldResponse Call(const std::string& method, const std::string& body,
                       const std::string& ticket) override {
        // Needs no lock, because calls come only from the client's worker thread.
        if (!opened_) {
            Error error;
            std::shared_ptr<World> world = World::Open(options_, &error);
            // The outcome is kept either way. After a failed opening, later calls get the stored
            // error and the opening is not tried again.
            opened_ = world ? MakeLocalTransport(std::move(world)) : MakeBrokenTransport(std::move(error));
        }
        return opened_->Call(method, body, ticket);
    }

  private:
    WorldOptions options_;
    std::unique_ptr<Transport> opened_;  // made by the first call, on the client's worker
};

}  // namespace

std::unique_ptr<Transport> MakeOpeningTransport(WorldOptions options) {
    // Only stores the options; nothing is opened here.
    return std::make_unique<OpeningTransport>(std::move(options));
}

std::unique_ptr<Transport> MakeLocalTransport(std::shared_ptr<World> world) {
    return std::make_unique<LocalTransport>(std::move(world));
}

std::unique_ptr<Transport> MakeBrokenTransport(Error error) {
    return std::make_unique<BrokenTransport>(std::move(error));
}

}  // namespace services
