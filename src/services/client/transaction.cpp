// Optimistic transactions: reads remember the version they saw; the commit carries those versions and the
// world refuses it when any has moved on. Then the body runs again, after a randomised, growing pause.
#include <map>
#include <random>
#include <thread>

#include "services/client/wire.hpp"
#include "services/client/world_client.hpp"

namespace services::wire {

// Parses without json exceptions, so callers see a malformed answer as the services' own Error.
json Parse(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) throw Error{ErrorCode::kUnavailable, "the service sent a malformed answer"};
    return value;
}

namespace {

constexpr int kMaxAttempts = 60;

class ClientTransaction : public Transaction {
  public:
    explicit ClientTransaction(WorldClient& client) : client_(client) {}

    std::optional<std::string> Get(const std::string& collection, const std::string& id) override {
        auto key = std::make_pair(collection, id);
        // The transaction's own writes come first, so the body sees what it has set. A deleted
        // document is found here as nullopt.
        if (auto w = written_.find(key); w != written_.end()) return w->second;
        if (auto r = seen_.find(key); r != seen_.end()) return r->second.body;
        auto a = Parse(client_.Call("doc.get", json{{"collection", collection}, {"id", id}}.dump()));
        // A document that does not exist is remembered too, with its version, so the commit also
        // carries reads that found nothing.
        Seen seen{a.value("version", std::int64_t{0}), std::nullopt};
        if (a.value("exists", false)) seen.body = a.value("body", "");
        seen_[key] = seen;
        return seen.body;
    }

    void Set(const std::string& collection, const std::string& id, const std::string& text,
             bool merge) override {
        json body = json::parse(text, nullptr, false);
        if (!body.is_object()) throw Error{ErrorCode::kInvalidInput, "a document is a JSON object"};
        if (merge) {
            // Merging a document this transaction has read is applied here, so later reads see it.
            auto old =
                written_.count({collection, id}) ? written_[{collection, id}] : std::optional<std::string>();
            if (!old && seen_.count({collection, id})) old = seen_[{collection, id}].body;
            if (old) {
                json merged = json::parse(*old);
                // Only top-level fields are merged. With {"a":1,"b":2} read, merging {"b":3} gives
                // {"a":1,"b":3}; a nested object is replaced whole.
                for (auto& [k, v] : body.items()) merged[k] = v;
                body = merged;
            }
        }
        // A merge is left to the world only when this transaction has neither read nor written the
        // document. The test must run before written_ is updated below, or it would always choose
        // "set".
        writes_.push_back(
            {{"op",
              merge && !written_.count({collection, id}) && !seen_.count({collection, id}) ? "merge" : "set"},
             {"collection", collection},
             {"id", id},
             {"body", body.dump()}});
        written_[{collection, id}] = body.dump();
    }

    void Delete(const std::string& collection, const std::string& id) override {
        writes_.push_back({{"op", "delete"}, {"collection", collection}, {"id", id}});
        written_[{collection, id}] = std::nullopt;
    }

    void Commit() {
        // An explicit array, so a commit without reads sends [] and not null.
        json reads = json::array();
        for (auto& [key, seen] : seen_)
            reads.push_back({{"collection", key.first}, {"id", key.second}, {"version", seen.version}});
        // A transaction that only reads sends no commit and cannot conflict.
        if (writes_.empty()) return;
        client_.Call("doc.commit", json{{"reads", reads}, {"writes", writes_}}.dump());
    }

  private:
    struct Seen {
        std::int64_t version;
        std::optional<std::string> body;
    };
    WorldClient& client_;
    std::map<std::pair<std::string, std::string>, Seen> seen_;
    std::map<std::pair<std::string, std::string>, std::optional<std::string>> written_;
    json writes_ = json::array();
};

}  // namespace

std::string RunWithRetries(WorldClient& client, const std::function<std::string(Transaction&)>& body) {
    thread_local std::mt19937 random{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        ClientTransaction tx(client);
        // The body runs again on each attempt with an empty transaction, so effects outside it
        // would repeat. It stands outside the try: an Error it throws ends the loop at once, even
        // a conflict.
        std::string result = body(tx);
        try {
            tx.Commit();
            return result;
        } catch (const Error& e) {
            if (e.code != ErrorCode::kConflict) throw;
            if (attempt + 1 >= kMaxAttempts) {
                throw Error{ErrorCode::kConflict, "the transaction kept conflicting; gave up after " +
                                                      std::to_string(kMaxAttempts) + " tries"};
            }
        }
        // The cap doubles from 1 ms up to 100: attempt 3 pauses 4 to 8 ms, and attempts from 7 on
        // pause 50 to 100. Limiting the exponent keeps the shift from overflowing in late
        // attempts.
        int cap = std::min(100, 1 << std::min(attempt, 7));
        std::uniform_int_distribution<int> pause(cap / 2, cap);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
    }
}

}  // namespace services::wire
