#pragma once
// The game's client of the world, over any transport: the Backend and the DocumentStore in one object.
// Calls queue on one worker thread in the order issued; answers are posted to the MainThreadQueue. The
// session ticket is renewed on the worker when half its life is gone.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "services/backend/backend.hpp"
#include "services/client/transport.hpp"
#include "services/common/faults.hpp"
#include "services/documents/document_store.hpp"

namespace services {

class WorldClient : public Backend, public DocumentStore {
  public:
    WorldClient(std::unique_ptr<Transport> transport, MainThreadQueue& queue, ServiceFaults faults = {});
    ~WorldClient() override;

    void SetFaults(const ServiceFaults& faults);
    // False after a call found no server, true again after one reached it.
    bool Reachable() const { return reachable_; }

    // Backend
    void LoginWithDeviceId(const std::string& device_id, bool create, Reply<LoginResult> reply) override;
    void LoginWithCustomId(const std::string& custom_id, bool create, Reply<LoginResult> reply) override;
    void LoginWithEmail(const std::string& email, const std::string& password,
                        Reply<LoginResult> reply) override;
    void LoginWithGamesService(const std::string& proof, bool create, Reply<LoginResult> reply) override;
    void Register(const Registration& registration, Reply<LoginResult> reply) override;
    void LinkCustomId(const std::string& custom_id, bool force, Reply<Done> reply) override;
    void LinkGamesService(const std::string& proof, Reply<Done> reply) override;
    bool LoggedIn() const override;
    void Logout() override;
    void GetProfile(const std::string& player_id, Reply<Profile> reply) override;
    void SetDisplayName(const std::string& name, Reply<Done> reply) override;
    void SetAvatarUrl(const std::string& url, Reply<Done> reply) override;
    void GetStatistics(Reply<Statistics> reply) override;
    void UpdateStatistics(const Statistics& values, Reply<Done> reply) override;
    void GetLeaderboard(const std::string& statistic, int start, int count,
                        Reply<std::vector<LeaderboardEntry>> reply) override;
    void GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                    Reply<std::vector<LeaderboardEntry>> reply) override;
    void GetUserData(const std::string& player_id, const std::vector<std::string>& keys,
                     Reply<TextMap> reply) override;
    void UpdateUserData(const TextMap& values, Reply<Done> reply) override;
    void GetTitleData(const std::vector<std::string>& keys, Reply<TextMap> reply) override;

    // DocumentStore
    void Get(const std::string& collection, const std::string& id,
             Reply<std::optional<std::string>> reply) override;
    void Set(const std::string& collection, const std::string& id, const std::string& json, bool merge,
             Reply<Done> reply) override;
    void Update(const std::string& collection, const std::string& id, const std::string& fields,
                Reply<Done> reply) override;
    void Delete(const std::string& collection, const std::string& id, Reply<Done> reply) override;
    void Query(const std::string& collection, const std::string& field, const std::string& value_json,
               Reply<std::vector<Document>> reply) override;
    void List(const std::string& collection, Reply<std::vector<Document>> reply) override;
    void RunTransaction(std::function<std::string(Transaction&)> body, Reply<std::string> reply) override;

    // For the worker side of the calls (the .cpp files).
    std::string Call(const std::string& method, const std::string& body);  // throws Error
    void StartSession(const std::string& answer);

  private:
    template <class T>
    void Submit(Reply<T> reply, std::function<T()> work);
    void Enqueue(std::function<void()> task);
    void Run();
    void RenewIfDue();
    MainThreadQueue::Clock::time_point AnswerTime();
    bool InjectFailure();

    std::unique_ptr<Transport> transport_;
    MainThreadQueue& queue_;

    std::mutex mutex_;  // guards the task queue, the faults and the random draws
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    ServiceFaults faults_;
    std::mt19937 random_;

    // Session, touched on the worker only (LoggedIn reads the flag).
    std::string ticket_;
    MainThreadQueue::Clock::time_point renew_at_{};
    std::atomic<bool> logged_in_{false};
    std::atomic<bool> logout_requested_{false};
    std::atomic<bool> reachable_{true};
    std::thread worker_;
};

}  // namespace services
