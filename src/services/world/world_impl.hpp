#pragma once
// The inside of World, shared by its .cpp files only.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "services/world/database.hpp"
#include "services/world/ranking.hpp"
#include "services/world/world.hpp"

namespace services {

using json = nlohmann::json;

struct ApiError {
    Error error;
};
[[noreturn]] void Throw(ErrorCode code, std::string message);

// Field readers that refuse what does not fit, with a text naming the field.
std::string Text(const json& request, const char* field, std::size_t min, std::size_t max);
bool Flag(const json& request, const char* field, bool fallback);
std::int64_t Integer(const json& request, const char* field, std::int64_t min, std::int64_t max);
json ParseObject(const std::string& text, const char* what);

std::string RandomHex(std::size_t bytes);

struct World::Impl {
    ~Impl();

    WorldOptions options;
    std::mutex mutex;  // the write lock: guards `writer` and `ladders`
    std::unique_ptr<db::Database> writer;

    // The connection of the request this thread is working on: a reader of its own for a read, else the
    // writer, which only the holder of `mutex` touches.
    class Connection {
      public:
        explicit Connection(Impl& owner) : owner_(owner) {}
        db::Database& operator*() const;
        db::Database* operator->() const { return &**this; }

      private:
        Impl& owner_;
    };
    Connection db{*this};
    // Binds `db` on this thread to a connection until dropped.
    class Use {
      public:
        Use(Impl& owner, db::Database& connection);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

      private:
        const Impl* owner_before_;
        db::Database* before_;
    };

    // Readers: WAL lets them read side by side while one write goes on; opened as needed, a few at most.
    std::mutex readers_mutex;
    std::condition_variable reader_free;
    std::vector<std::unique_ptr<db::Database>> idle_readers;
    std::size_t open_readers = 0;
    std::unique_ptr<db::Database> TakeReader();
    void GiveBack(std::unique_ptr<db::Database> reader);

    // The log is copied into the database on a thread of its own, so that no write waits for the disk.
    std::mutex checkpoint_mutex;
    std::condition_variable checkpoint_due;
    bool checkpoint_wanted = false;
    bool stopping = false;
    std::thread checkpointer;
    void StartCheckpointer();

    // The ladders asked for, kept in step with every statistic written here. A commit by any other
    // connection (another process on the same file) moves `data_version`, and they are built afresh.
    struct Ladders {
        std::string data_version;
        std::map<std::string, Ranking> by_statistic;
        std::map<std::string, std::uint64_t> last_use;
        std::uint64_t uses = 0;
    } ladders;
    // The ladder of a statistic, built when missing; the caller holds `mutex`.
    Ranking& LadderOf(const std::string& statistic);

    std::string pepper;

    std::int64_t Now() const;
    // A keyed hash: credentials and tickets are stored only in this form.
    std::string Hash(const std::string& kind, const std::string& value) const;
    // The player of a live session, or kNotAuthorized.
    std::string PlayerOf(const std::string& ticket);
    json NewSession(const std::string& player_id, bool newly_created);
    std::string NewPlayer();

    // Handlers: request in, answer out; they throw ApiError.
    using Handler = std::function<json(Impl&, const json& request, const std::string& ticket)>;
    enum class Access {
        kWrite,     // on the writer, under `mutex`, in the next batch of writes
        kRead,      // on a reader, in one snapshot, beside other reads and the write going on
        kOwnLocks,  // on the writer; the handler takes `mutex` itself around its database work
    };
    struct Route {
        Handler handler;
        Access access = Access::kWrite;
    };
    static const std::map<std::string, Route>& Routes();
    static void AddAccountRoutes(std::map<std::string, Route>& routes);
    static void AddPlayerRoutes(std::map<std::string, Route>& routes);
    static void AddDocumentRoutes(std::map<std::string, Route>& routes);

    // Writes are batched: while one batch holds the writer, the writes that arrive queue up, and the
    // next batch runs them all in one SQLite transaction, each in a savepoint of its own, so a refused
    // write leaves the others in place. Its callers are answered once the batch has committed.
    struct WriteJob;
    std::mutex batch_mutex;
    std::condition_variable batch_done;
    std::deque<WriteJob*> pending_writes;
    bool leading = false;
    // Runs a write handler in the next batch; its answer, or its exception rethrown.
    json Write(const Handler& handler, const json& request, const std::string& ticket);
    void RunBatch(const std::vector<WriteJob*>& batch);
    // What a write does to memory (the ladders) waits for the commit: `fn` runs once the write is in
    // the database, under `mutex`, and not at all when it is rolled back.
    void AfterCommit(std::function<void()> fn);
    std::vector<std::function<void()>>* after_commit = nullptr;  // the running job's, under `mutex`

    void CreateSchema();
    void Seed(const std::string& dir);
    // Applies one checked write inside the caller's SQLite transaction; `player` empty is the operator.
    void ApplyWrite(const std::string& player, const std::string& op, const std::string& collection,
                    const std::string& id, const json* body);
    std::int64_t NextVersion();
};

}  // namespace services
