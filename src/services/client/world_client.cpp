/*
 * Runs service calls one at a time on a worker thread and posts their answers to the main thread
 * queue. A public call builds its JSON request on the caller's thread and hands Submit a piece of
 * work; the worker sends it through Call, which throws on an error answer. Submit turns the result
 * or the exception into one reply. The session ticket is used only on the worker, so Logout just
 * raises a flag for it. Documents and transactions use the same path, which keeps calls in the
 * order issued.
 */
#include "services/client/world_client.hpp"

#include "services/client/wire.hpp"

namespace services {

WorldClient::WorldClient(std::unique_ptr<Transport> transport, MainThreadQueue& queue, ServiceFaults faults)
    : transport_(std::move(transport)), queue_(queue), faults_(faults), random_(faults.seed) {
    // Started in the body, when the members that Run uses are already built.
    worker_ = std::thread([this] { Run(); });
}

// Waits for the call in progress to finish, so destruction can take as long as that call does.
WorldClient::~WorldClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

// Takes the lock because the worker reads these settings. Reseeding restarts the random sequence,
// so the same seed gives the same draws again.
void WorldClient::SetFaults(const ServiceFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
    random_.seed(faults.seed);
}

void WorldClient::Enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

// Runs the queued calls one by one; on destruction the ones still queued are dropped unanswered.
void WorldClient::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
            // Tested before the queue, so stopping does not wait for queued tasks to run.
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs without the lock, so callers can queue more work during a slow call.
        task();
    }
}

// With a delay of 100 ms and a reorder of 50, an answer is due 100 to 150 ms from now. Two answers
// can therefore swap places although their calls ran in order.
MainThreadQueue::Clock::time_point WorldClient::AnswerTime() {
    std::lock_guard lock(mutex_);
    auto at = MainThreadQueue::Clock::now() + faults_.delay;
    if (faults_.reorder.count() > 0) {
        std::uniform_int_distribution<long long> extra(0, faults_.reorder.count());
        at += std::chrono::milliseconds(extra(random_));
    }
    return at;
}

bool WorldClient::InjectFailure() {
    std::lock_guard lock(mutex_);
    if (faults_.always_fail) return true;
    if (faults_.failure_rate <= 0) return false;
    // The draw lies from 0 up to but not including 1, so a rate of 0.25 fails about one call in
    // four and a rate of 1 fails each one.
    return std::uniform_real_distribution<double>(0, 1)(random_) < faults_.failure_rate;
}

// Queues the work and posts either ok or fail, never both. The work reports failure by throwing,
// so the calls below need no error handling of their own.
template <class T>
void WorldClient::Submit(Reply<T> reply, std::function<T()> work) {
    Enqueue([this, reply = std::move(reply), work = std::move(work)] {
        Error error;
        std::optional<T> value;
        // An injected failure skips the work and also the logout and renewal steps, so a pending
        // logout waits for the next call that gets through.
        if (InjectFailure()) {
            error = {ErrorCode::kUnavailable, "the service is unavailable (injected fault)"};
        } else {
            try {
                // Reads and clears the flag in one step. A login issued after Logout drops the old
                // ticket here, then starts its own session.
                if (logout_requested_.exchange(false)) {
                    ticket_.clear();
                    logged_in_ = false;
                }
                // Comes before the work, so the call already goes out with the new ticket.
                RenewIfDue();
                value = work();
            } catch (const Error& e) {
                error = e;
            } catch (const std::exception& e) {
                // Catches json type errors, such as an answer whose fields have the wrong type,
                // which would otherwise end the worker thread.
                error = {ErrorCode::kInvalidInput, std::string("the call failed: ") + e.what()};
            }
        }
        auto at = AnswerTime();
        if (value) {
            queue_.Post(
                reply.owner,
                [ok = reply.ok, v = std::move(*value)] {
                    if (ok) ok(v);
                },
                at);
        } else {
            queue_.Post(
                reply.owner,
                [fail = reply.fail, error] {
                    if (fail) fail(error);
                },
                at);
        }
    });
}

// For the worker only, as it reads the ticket. The exception it throws is caught in Submit, or by
// the transaction loop when it is a conflict.
std::string WorldClient::Call(const std::string& method, const std::string& body) {
    auto answer = transport_->Call(method, body, ticket_);
    // An error answer such as a conflict still counts as reachable, because something answered.
    reachable_ = answer.error.code != ErrorCode::kUnavailable;
    if (answer.error.code != ErrorCode::kNone) throw answer.error;
    return answer.body;
}

void WorldClient::StartSession(const std::string& answer) {
    auto a = wire::Parse(answer);
    ticket_ = a.value("ticket", "");
    auto lifetime = std::chrono::seconds(a.value("expires_in", 0));
    // Renewal is due at half the lifetime: a ticket valid for 3600 seconds is renewed by the first
    // call after 1800. Without "expires_in" the lifetime is 0 and the next call renews.
    renew_at_ = MainThreadQueue::Clock::now() + lifetime / 2;
    logged_in_ = !ticket_.empty();
}

void WorldClient::RenewIfDue() {
    if (ticket_.empty() || MainThreadQueue::Clock::now() < renew_at_) return;
    // Goes to the transport directly, because Call would throw on a refusal. An error answer is
    // ignored: the old ticket stays in use, and the next call tries again as renew_at_ has not
    // moved.
    auto answer = transport_->Call("session.renew", "{}", ticket_);
    if (answer.error.code == ErrorCode::kNone) StartSession(answer.body);
}

bool WorldClient::LoggedIn() const {
    // The flag makes this false as soon as Logout is called, before the worker has cleared the
    // ticket.
    return logged_in_ && !logout_requested_;
}
void WorldClient::Logout() {
    // Sends nothing to the world; the next call that runs forgets the ticket.
    logout_requested_ = true;
}

// The calls: each builds its request on the main thread and reads its answer on the worker.
namespace {
LoginResult ToLogin(const wire::json& a) {
    return {a.value("player_id", ""), a.value("display_name", ""), a.value("newly_created", false)};
}
}  // namespace

// Expects a parameter named reply in the method around it. The request is turned into text in the
// capture, on the caller's thread. The session starts before the result is returned, so LoggedIn
// can already be true when ok runs.
#define BOPVEX_LOGIN(method, request)                                    \
    Submit<LoginResult>(std::move(reply), [this, r = (request).dump()] { \
        auto answer = Call(method, r);                                   \
        StartSession(answer);                                            \
        return ToLogin(wire::Parse(answer));                             \
    })

void WorldClient::LoginWithDeviceId(const std::string& device_id, bool create, Reply<LoginResult> reply) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    BOPVEX_LOGIN("login.device", (wire::json{{"device_id", device_id}, {"create", create}}));
}
void WorldClient::LoginWithCustomId(const std::string& custom_id, bool create, Reply<LoginResult> reply) {
    BOPVEX_LOGIN("login.custom", (wire::json{{"custom_id", custom_id}, {"create", create}}));
}
void WorldClient::LoginWithEmail(const std::string& email, const std::string& password,
                                 Reply<LoginResult> reply) {
    BOPVEX_LOGIN("login.email", (wire::json{{"email", email}, {"password", password}}));
}
void WorldClient::LoginWithGamesService(const std::string& proof, bool create, Reply<LoginResult> reply) {
    BOPVEX_LOGIN("login.games", (wire::json{{"proof", proof}, {"create", create}}));
}
void WorldClient::Register(const Registration& g, Reply<LoginResult> reply) {
    // Registering also starts a session, so no separate login has to follow.
    BOPVEX_LOGIN("register", (wire::json{{"email", g.email},
                                         {"password", g.password},
                                         {"username", g.username},
                                         {"display_name", g.display_name}}));
}
#undef BOPVEX_LOGIN

void WorldClient::LinkCustomId(const std::string& custom_id, bool force, Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = wire::json{{"custom_id", custom_id}, {"force", force}}.dump()] {
        // The answer's body is not needed: a refusal throws, so reaching the next line means
        // success.
        Call("link.custom", r);
        return Done{};
    });
}
void WorldClient::LinkGamesService(const std::string& proof, Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = wire::json{{"proof", proof}}.dump()] {
        Call("link.games", r);
        return Done{};
    });
}

void WorldClient::GetProfile(const std::string& player_id, Reply<Profile> reply) {
    Submit<Profile>(std::move(reply), [this, r = wire::json{{"player_id", player_id}}.dump()] {
        auto a = wire::Parse(Call("profile.get", r));
        // Missing fields become empty strings and do not fail the call.
        return Profile{a.value("player_id", ""), a.value("display_name", ""), a.value("avatar_url", "")};
    });
}
void WorldClient::SetDisplayName(const std::string& name, Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = wire::json{{"display_name", name}}.dump()] {
        Call("profile.set_name", r);
        return Done{};
    });
}
void WorldClient::SetAvatarUrl(const std::string& url, Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = wire::json{{"avatar_url", url}}.dump()] {
        Call("profile.set_avatar", r);
        return Done{};
    });
}
void WorldClient::GetStatistics(Reply<Statistics> reply) {
    Submit<Statistics>(std::move(reply),
                       [this] { return wire::Parse(Call("stats.get", "{}")).get<Statistics>(); });
}
void WorldClient::UpdateStatistics(const Statistics& values, Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = wire::json{{"values", values}}.dump()] {
        Call("stats.update", r);
        return Done{};
    });
}

namespace {
// Keeps the order of the answer and takes positions from it, without sorting or numbering here.
std::vector<LeaderboardEntry> ToBoard(const wire::json& a) {
    std::vector<LeaderboardEntry> out;
    for (const auto& e : a) {
        out.push_back({e.value("position", 0), e.value("player_id", ""), e.value("display_name", ""),
                       e.value("value", std::int64_t{0}), e.value("avatar_url", "")});
    }
    return out;
}
}  // namespace

void WorldClient::GetLeaderboard(const std::string& statistic, int start, int count,
                                 Reply<std::vector<LeaderboardEntry>> reply) {
    Submit<std::vector<LeaderboardEntry>>(
        std::move(reply),
        [this, r = wire::json{{"statistic", statistic}, {"start", start}, {"count", count}}.dump()] {
            return ToBoard(wire::Parse(Call("board.page", r)));
        });
}
void WorldClient::GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                             Reply<std::vector<LeaderboardEntry>> reply) {
    Submit<std::vector<LeaderboardEntry>>(
        std::move(reply), [this, r = wire::json{{"statistic", statistic}, {"count", count}}.dump()] {
            return ToBoard(wire::Parse(Call("board.around", r)));
        });
}
void WorldClient::GetUserData(const std::string& player_id, const std::vector<std::string>& keys,
                              Reply<TextMap> reply) {
    Submit<TextMap>(std::move(reply),
                    [this, r = wire::json{{"player_id", player_id}, {"keys", keys}}.dump()] {
                        // Each value must be a JSON string; another type throws and fails the
                        // reply.
                        return wire::Parse(Call("userdata.get", r)).get<TextMap>();
                    });
}
void WorldClient::UpdateUserData(const TextMap& values, Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = wire::json{{"values", values}}.dump()] {
        Call("userdata.update", r);
        return Done{};
    });
}
void WorldClient::GetTitleData(const std::vector<std::string>& keys, Reply<TextMap> reply) {
    Submit<TextMap>(std::move(reply), [this, r = wire::json{{"keys", keys}}.dump()] {
        return wire::Parse(Call("title.get", r)).get<TextMap>();
    });
}

// Documents: the plain writes are one-write commits, so every write passes the same checks.
void WorldClient::Get(const std::string& collection, const std::string& id,
                      Reply<std::optional<std::string>> reply) {
    Submit<std::optional<std::string>>(
        std::move(reply), [this, r = wire::json{{"collection", collection}, {"id", id}}.dump()] {
            auto a = wire::Parse(Call("doc.get", r));
            // A missing document is a successful reply holding nullopt, not a failure.
            return a.value("exists", false) ? std::optional<std::string>(a.value("body", "")) : std::nullopt;
        });
}

namespace {
// Builds a commit with a single write. It lists no reads, so unlike a transaction's commit it
// carries no versions to compare. A null body leaves the field out, as a delete needs.
std::string OneWrite(const char* op, const std::string& collection, const std::string& id,
                     const std::string* body) {
    wire::json write = {{"op", op}, {"collection", collection}, {"id", id}};
    // The document goes in as a string of JSON text, not as a nested object, just as transactions
    // send it.
    if (body) write["body"] = *body;
    return wire::json{{"writes", wire::json::array({write})}}.dump();
}
}  // namespace

void WorldClient::Set(const std::string& collection, const std::string& id, const std::string& json,
                      bool merge, Reply<Done> reply) {
    // The pointer to the parameter is used only while the capture is built, before Set returns, so
    // the worker never sees it.
    Submit<Done>(std::move(reply), [this, r = OneWrite(merge ? "merge" : "set", collection, id, &json)] {
        Call("doc.commit", r);
        return Done{};
    });
}
void WorldClient::Update(const std::string& collection, const std::string& id, const std::string& fields,
                         Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = OneWrite("update", collection, id, &fields)] {
        Call("doc.commit", r);
        return Done{};
    });
}
void WorldClient::Delete(const std::string& collection, const std::string& id, Reply<Done> reply) {
    Submit<Done>(std::move(reply), [this, r = OneWrite("delete", collection, id, nullptr)] {
        Call("doc.commit", r);
        return Done{};
    });
}
void WorldClient::Query(const std::string& collection, const std::string& field,
                        const std::string& value_json, Reply<std::vector<Document>> reply) {
    Submit<std::vector<Document>>(
        std::move(reply),
        [this, collection,
         r = wire::json{{"collection", collection}, {"field", field}, {"value", value_json}}.dump()] {
            // The collection is captured beside the request because the documents are filled with
            // it, not with a field of the answer.
            std::vector<Document> out;
            for (const auto& d : wire::Parse(Call("doc.query", r))) {
                out.push_back({collection, d.value("id", ""), d.value("body", "")});
            }
            return out;
        });
}

void WorldClient::List(const std::string& collection, Reply<std::vector<Document>> reply) {
    Submit<std::vector<Document>>(std::move(reply), [this, collection] {
        std::vector<Document> out;
        std::string after;
        // Fetches pages until one says there are no more. If a page ends with id "m" and reports
        // more, the next request asks for what follows "m". An error on a later page fails the
        // whole reply, and the pages already read are dropped.
        for (;;) {
            auto page = wire::Parse(
                Call("doc.list", wire::json{{"collection", collection}, {"after", after}}.dump()));
            // Throws when the field is missing, so a malformed page is not taken for an empty
            // collection.
            const auto& documents = page.at("documents");
            for (const auto& d : documents)
                out.push_back({collection, d.value("id", ""), d.value("body", "")});
            // A page that brings nothing new would never end the loop: the world answers whole pages.
            if (!page.value("more", false) || documents.empty() || out.back().id == after) break;
            after = out.back().id;
        }
        return out;
    });
}

// The body runs on the worker thread, possibly several times, so it must not touch state that
// belongs to the main thread. Calls queued behind it wait through its retries and pauses.
void WorldClient::RunTransaction(std::function<std::string(Transaction&)> body, Reply<std::string> reply) {
    Submit<std::string>(std::move(reply),
                        [this, body = std::move(body)] { return wire::RunWithRetries(*this, body); });
}

}  // namespace services
