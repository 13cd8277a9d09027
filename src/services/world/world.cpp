/*
 * Opens the world database and answers requests against it. Handle finds the method's route and
 * its kind of access: writes queue up and one of the waiting callers runs them as a batch in one
 * transaction on the writer, while reads lease a read-only connection and see one snapshot.
 * Handlers reach their connection through a thread-local binding that falls back to the writer.
 * ApiError and SqlError are turned into an Error at the public calls. A background thread copies
 * the write-ahead log into the database; batches, readers and checkpoints each have their own
 * mutex.
 */
#include <pthread.h>
#include <signal.h>
#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "services/world/world_impl.hpp"

namespace services {

void Throw(ErrorCode code, std::string message) {
    throw ApiError{Error{code, std::move(message)}};
}

// Lengths are counted in bytes, so a character outside ASCII takes two to four of them. A field of
// another type is reported as missing.
std::string Text(const json& request, const char* field, std::size_t min, std::size_t max) {
    auto it = request.find(field);
    if (it == request.end() || !it->is_string())
        Throw(ErrorCode::kInvalidInput, std::string(field) + " is missing");
    const auto& s = it->get_ref<const std::string&>();
    if (s.size() < min || s.size() > max) {
        Throw(ErrorCode::kInvalidInput, std::string(field) + " must be " + std::to_string(min) + " to " +
                                            std::to_string(max) + " bytes long");
    }
    return s;
}

// Only an absent field takes the fallback; a present null is refused like any other type.
bool Flag(const json& request, const char* field, bool fallback) {
    auto it = request.find(field);
    if (it == request.end()) return fallback;
    if (!it->is_boolean()) Throw(ErrorCode::kInvalidInput, std::string(field) + " must be true or false");
    return it->get<bool>();
}

// A number written as 5.0 is parsed as a float and refused. Both bounds are themselves allowed.
std::int64_t Integer(const json& request, const char* field, std::int64_t min, std::int64_t max) {
    auto it = request.find(field);
    if (it == request.end() || !it->is_number_integer()) {
        Throw(ErrorCode::kInvalidInput, std::string(field) + " must be an integer");
    }
    auto v = it->get<std::int64_t>();
    if (v < min || v > max) Throw(ErrorCode::kInvalidInput, std::string(field) + " is out of range");
    return v;
}

json ParseObject(const std::string& text, const char* what) {
    // The false turns parse exceptions off; bad text comes back as a discarded value instead.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        Throw(ErrorCode::kInvalidInput, std::string(what) + " is not a JSON object");
    }
    return value;
}

std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), bytes);
    // sodium_bin2hex also writes a closing zero: 16 bytes need 33 characters, and pop_back leaves
    // the 32 digits.
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), bytes);
    hex.pop_back();
    return hex;
}

// Whole seconds since the Unix epoch, unless the options supply a clock.
std::int64_t World::Impl::Now() const {
    if (options.now) return options.now();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string World::Impl::Hash(const std::string& kind, const std::string& value) const {
    // The zero byte keeps kind and value apart: without it "ab" with "c" and "a" with "bc" would
    // hash alike.
    std::string input = kind + '\0' + value;
    unsigned char out[32];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       reinterpret_cast<const unsigned char*>(pepper.data()), pepper.size());
    // 32 bytes make 64 hex digits, and one more character holds the closing zero.
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, out, sizeof out);
    return hex;
}

namespace {

// The connection this thread works on, with the world it belongs to: one thread may call into
// several worlds, and a binding for one must not serve another.
struct Bound {
    const World::Impl* owner = nullptr;
    db::Database* connection = nullptr;
};
thread_local Bound bound;

// So many frames in the log (4 MiB of pages) and it is copied into the database.
constexpr int kCheckpointFrames = 1000;

// SQLite calls this on the writer after a commit, with the number of frames now in the log: 999 do
// nothing, 1000 ask for a checkpoint. With a checkpoint thread running it only sets a flag and
// returns, so the commit is not held up by the copying.
int OnWalCommit(void* arg, sqlite3* db, const char* name, int frames) {
    if (frames < kCheckpointFrames) return SQLITE_OK;
    auto& w = *static_cast<World::Impl*>(arg);
    {
        // StartCheckpointer assigns the thread under this mutex, so joinable() is not read halfway
        // through.
        std::lock_guard lock(w.checkpoint_mutex);
        if (w.checkpointer.joinable()) {
            w.checkpoint_wanted = true;
            w.checkpoint_due.notify_one();
            return SQLITE_OK;
        }
    }
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

}  // namespace

// A thread without a binding for this world gets the writer, so it must then be the one entitled
// to use the writer.
db::Database& World::Impl::Connection::operator*() const {
    if (bound.owner == &owner_ && bound.connection) return *bound.connection;
    return *owner_.writer;
}

// Remembers the binding it replaces, so uses can nest, and the destructor puts it back. They must
// end in reverse order, on the thread that made them.
World::Impl::Use::Use(Impl& owner, db::Database& connection)
    : owner_before_(bound.owner), before_(bound.connection) {
    bound = {&owner, &connection};
}

World::Impl::Use::~Use() {
    bound = {owner_before_, before_};
}

std::unique_ptr<db::Database> World::Impl::TakeReader() {
    // hardware_concurrency may answer 0 when it does not know; the floor of 4 covers that.
    const std::size_t most = std::max(4u, std::thread::hardware_concurrency());
    {
        std::unique_lock lock(readers_mutex);
        // Waits while all connections are lent out and the limit is reached. With a limit of 8, a
        // ninth reader sleeps until GiveBack.
        reader_free.wait(lock, [&] { return !idle_readers.empty() || open_readers < most; });
        if (!idle_readers.empty()) {
            auto reader = std::move(idle_readers.back());
            idle_readers.pop_back();
            return reader;
        }
        // The place is counted before the connection is opened outside the lock, so threads
        // opening at the same time cannot exceed the limit.
        ++open_readers;
    }
    try {
        return std::make_unique<db::Database>(options.path, db::Database::Mode::kReadOnly);
    } catch (...) {
        std::lock_guard lock(readers_mutex);
        // A failed opening returns its place and wakes a waiter, who may now try to open one
        // itself.
        --open_readers;
        reader_free.notify_one();
        throw;
    }
}

void World::Impl::GiveBack(std::unique_ptr<db::Database> reader) {
    std::lock_guard lock(readers_mutex);
    // open_readers stays as it is: an idle connection still counts towards the limit.
    idle_readers.push_back(std::move(reader));
    reader_free.notify_one();
}

// A passive checkpoint copies what no reader still needs and never holds up a write or a read; the
// writer starts the log afresh once all of it has been copied.
void World::Impl::StartCheckpointer() {
    std::unique_ptr<db::Database> connection;
    try {
        // The thread needs a connection of its own, since the writer's may be in use by a batch at
        // that moment.
        connection = std::make_unique<db::Database>(options.path, db::Database::Mode::kOpen);
    } catch (const db::SqlError&) {
        return;  // the writer then copies the log itself when it commits
    }
    // The thread takes no signals: a program that waits for its stop signal on a thread of its own (the
    // server) must not have it delivered here, where it would end the process.
    sigset_t all, before;
    sigfillset(&all);
    // A new thread inherits the mask of its creator, so signals are blocked just around the
    // creation and the caller's own mask is restored below.
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::lock_guard lock(checkpoint_mutex);
    checkpointer = std::thread([this, connection = std::move(connection)] {
        for (;;) {
            {
                std::unique_lock lock(checkpoint_mutex);
                // A flag rather than a count: several commits during one checkpoint lead to a
                // single further one. As a predicate it also catches a request made before the
                // wait began.
                checkpoint_due.wait(lock, [&] { return checkpoint_wanted || stopping; });
                if (stopping) return;
                checkpoint_wanted = false;
            }
            sqlite3_wal_checkpoint_v2(connection->Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr);
        }
    });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// One caller's write, kept on that caller's stack. The pointers stay valid because Write does not
// return before done is set.
struct World::Impl::WriteJob {
    const Handler* handler;
    const json* request;
    const std::string* ticket;
    json answer;
    std::exception_ptr failure;
    bool done = false;
};

namespace {
// A batch takes at most so many writes, so that none waits behind an unbounded number of others.
constexpr std::size_t kMaxBatch = 64;
}  // namespace

// Queues the write and returns its answer once its batch is finished. Callers either wait or lead:
// whoever finds no leader runs the next batch on its own thread. With 100 writes queued, the first
// batch takes 64 and the next 36, in order of arrival. A leader whose own job was not among the 64
// goes round the loop and may lead again.
json World::Impl::Write(const Handler& handler, const json& request, const std::string& ticket) {
    WriteJob job{&handler, &request, &ticket, {}, {}, false};
    std::unique_lock lock(batch_mutex);
    pending_writes.push_back(&job);
    while (!job.done) {
        if (leading) {
            batch_done.wait(lock);
            continue;
        }
        // No batch is running: this caller runs the next one, for everyone waiting.
        leading = true;
        std::vector<WriteJob*> batch;
        while (!pending_writes.empty() && batch.size() < kMaxBatch) {
            batch.push_back(pending_writes.front());
            pending_writes.pop_front();
        }
        // The queue is unlocked during the batch, so that new writes can line up for the next one.
        lock.unlock();
        RunBatch(batch);
        lock.lock();
        // Set under the lock. Once it is released an owner may return and its job is gone, so the
        // batch must not be touched after that.
        for (WriteJob* done : batch) done->done = true;
        leading = false;
        batch_done.notify_all();
    }
    // A failure is thrown on the thread that asked for the write, whichever thread ran it.
    if (job.failure) std::rethrow_exception(job.failure);
    return std::move(job.answer);
}

// Runs the jobs in one transaction, each inside a savepoint. A job that fails is undone alone and
// the others go on; if the transaction itself is lost or the COMMIT fails, all of them fail. For
// jobs A, B and C where B throws, A and C are committed and B gets its exception.
void World::Impl::RunBatch(const std::vector<WriteJob*>& batch) {
    std::lock_guard lock(mutex);
    auto& w = *writer;
    auto fail_all = [&](std::exception_ptr failure) {
        for (WriteJob* job : batch) {
            // A job that failed by itself keeps its own reason.
            if (!job->failure) job->failure = failure;
        }
    };
    try {
        w.Run("BEGIN IMMEDIATE");
    } catch (...) {
        fail_all(std::current_exception());
        return;
    }
    std::vector<std::function<void()>> committed;
    std::exception_ptr lost;  // what ended the transaction early, if something did
    for (WriteJob* job : batch) {
        // Some failures (a full disk) make SQLite roll the whole transaction back; the writes after
        // that must not run outside it, and the ones before it are lost with it.
        if (lost || sqlite3_get_autocommit(w.Handle()) != 0) {
            if (!lost)
                lost = std::make_exception_ptr(
                    db::SqlError(SQLITE_ABORT, "the batch of writes was rolled back"));
            job->failure = lost;
            continue;
        }
        std::vector<std::function<void()>> mine;
        // Callbacks are gathered per job, so those of a failed job are dropped together with its
        // changes.
        after_commit = &mine;
        try {
            w.Run("SAVEPOINT job");
            // This may be another caller's thread, so a handler must work from its arguments and
            // not from thread-local state of whoever asked.
            job->answer = (*job->handler)(*this, *job->request, *job->ticket);
            w.Run("RELEASE job");
            // Reached only after RELEASE, so the job's changes now belong to the batch.
            committed.insert(committed.end(), std::make_move_iterator(mine.begin()),
                             std::make_move_iterator(mine.end()));
        } catch (...) {
            job->failure = std::current_exception();
            // While the transaction still stands, undoing the savepoint is enough; otherwise
            // SQLite has ended it and the whole batch is lost.
            if (sqlite3_get_autocommit(w.Handle()) == 0) {
                sqlite3_exec(w.Handle(), "ROLLBACK TO job; RELEASE job", nullptr, nullptr, nullptr);
            } else {
                lost = job->failure;
            }
        }
        after_commit = nullptr;
    }
    if (lost) {
        // Its result is ignored: SQLite may already have rolled back, and then there is nothing
        // left to end.
        sqlite3_exec(w.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        fail_all(lost);
        return;
    }
    try {
        // No caller sees an answer before this succeeds, as jobs are marked done after RunBatch
        // returns. On failure, jobs that had succeeded get the error instead of their answer.
        w.Run("COMMIT");
    } catch (...) {
        sqlite3_exec(w.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        fail_all(std::current_exception());
        return;
    }
    // These run with mutex still held, in the order the jobs ran.
    for (auto& fn : committed) fn();
}

// Within a batch, fn waits for the COMMIT and is dropped if its job fails. Elsewhere there is no
// list and it runs at once.
void World::Impl::AfterCommit(std::function<void()> fn) {
    if (after_commit) {
        after_commit->push_back(std::move(fn));
    } else {
        fn();
    }
}

World::Impl::~Impl() {
    {
        std::lock_guard lock(checkpoint_mutex);
        // Set under the mutex, so the thread cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping = true;
        checkpoint_due.notify_one();
    }
    // Joined outside the lock, because the thread needs checkpoint_mutex to wake and see stopping.
    if (checkpointer.joinable()) checkpointer.join();
    // The readers close first: the writer, closing last, copies the whole log back and removes it.
    idle_readers.clear();
}

namespace {

Error StorageError(const std::string& path, const std::string& why) {
    // Only the file name is shown, not the folders above it.
    return {ErrorCode::kStorage, "the world database " + std::filesystem::path(path).filename().string() +
                                     " cannot be used (" + why + "); playing as a guest"};
}

}  // namespace

// Opens or creates the world; on failure it returns null and fills *error, which must not be null.
// An existing file is checked before any setting or table is written, then the connection is
// configured, a new world is filled, and the checkpoint thread starts last.
std::unique_ptr<World> World::Open(WorldOptions options, Error* error) {
    // A repeated sodium_init answers 1, which is no failure.
    if (sodium_init() < 0) {
        *error = {ErrorCode::kStorage, "the crypto library failed to start"};
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // Asked before the connection is opened, since opening may create the file.
    bool fresh = !std::filesystem::exists(options.path);
    try {
        impl->writer = std::make_unique<db::Database>(options.path, fresh);
        auto& d = *impl->writer;
        // A file without a single table is a world whose making was cut off (or an empty file):
        // it is made again. Anything else must prove to be a world before it is touched.
        if (!fresh && d.One("SELECT count(*) FROM sqlite_master").value_or("1") == "0") fresh = true;
        if (!fresh) {
            // Only reads until the file is known to be ours and readable: a bad file stays as it was.
            auto check = d.One("PRAGMA quick_check");
            // quick_check answers a single "ok" for a sound file and otherwise describes the
            // damage.
            if (!check || *check != "ok") {
                *error = StorageError(options.path, "it is corrupt");
                return nullptr;
            }
            // Versions 1 to kSchemaVersion pass. SQLite reports 0 for a file on which no version
            // was ever set, which is how a foreign database is told apart.
            auto version = std::stoi(d.One("PRAGMA user_version").value_or("0"));
            if (version > kSchemaVersion) {
                *error = StorageError(options.path, "it is from a newer version of the game");
                return nullptr;
            }
            if (version < 1) {
                *error = StorageError(options.path, "it is not a world database");
                return nullptr;
            }
        }
        // With a write-ahead log, readers keep their snapshot while the writer commits.
        d.Exec("PRAGMA journal_mode=WAL");
        // In this mode the log is synced at checkpoints rather than at each commit: a power cut
        // may lose the latest commits but does not corrupt the database.
        d.Exec("PRAGMA synchronous=NORMAL");
        // SQLite ignores this setting inside a transaction, so it must come before the one below.
        d.Exec("PRAGMA foreign_keys=ON");
        impl->options = std::move(options);
        if (fresh) {
            // Tables and seed data arrive in one transaction. If the process dies halfway, the
            // file is left without tables and the next Open makes the world again.
            db::WriteTransaction tx(d);
            impl->CreateSchema();
            if (!impl->options.seed_dir.empty()) impl->Seed(impl->options.seed_dir);
            tx.Commit();
        }
        // Every login clears the expired sessions; without an index that reads them all.
        d.Exec("CREATE INDEX IF NOT EXISTS sessions_expiry ON sessions(expires)");
        // A commit checks the versions it read; in the table a version stands behind the document's
        // text, which for the catalogue is hundreds of pages.
        d.Exec("CREATE INDEX IF NOT EXISTS documents_version ON documents(collection, id, version)");
        impl->pepper = d.One("SELECT value FROM meta WHERE key='pepper'").value_or("");
        // This number changes when another connection commits to the file, and is comparable only
        // with later readings on this same connection.
        impl->ladders.data_version = d.One("PRAGMA data_version").value_or("");
        // Setting a hook replaces SQLite's automatic checkpoint, so OnWalCommit must see to it.
        // The pointer stays good when impl moves into the World, because the object itself does
        // not move.
        sqlite3_wal_hook(d.Handle(), OnWalCommit, impl.get());
        impl->StartCheckpointer();
    } catch (const db::SqlError& e) {
        bool damaged = e.code == SQLITE_NOTADB || e.code == SQLITE_CORRUPT;
        // The error may have come before or after the options moved into impl, so the path is
        // taken from where it still is.
        const std::string& path = options.path.empty() ? impl->options.path : options.path;
        std::string why = damaged ? std::string("it is corrupt: ") + e.what() : std::string(e.what());
        // A database beside its log needs its folder writable, even to be read: say so plainly.
        auto folder = std::filesystem::absolute(path).parent_path();
        if (!damaged && access(folder.c_str(), W_OK) != 0) {
            // errno is saved first, as building the message may change it.
            const int cause = errno;
            why = "its folder cannot be written: " + std::string(std::strerror(cause));
        }
        *error = StorageError(path, why);
        return nullptr;
    } catch (const ApiError& e) {
        *error = e.error;
        return nullptr;
    }
    return std::unique_ptr<World>(new World(std::move(impl)));
}

World::World(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
World::~World() = default;

const std::map<std::string, World::Impl::Route>& World::Impl::Routes() {
    // Built once, on the first call, which C++ guards against racing threads. The table is
    // constant afterwards and is read without a lock.
    static const auto routes = [] {
        std::map<std::string, Route> r;
        AddAccountRoutes(r);
        AddPlayerRoutes(r);
        AddDocumentRoutes(r);
        return r;
    }();
    return routes;
}

WorldResponse World::Handle(const std::string& method, const std::string& body, const std::string& ticket) {
    WorldResponse out;
    try {
        // Checked before parsing, so an oversized body costs no parsing work.
        if (body.size() > kMaxRequest) Throw(ErrorCode::kInvalidInput, "the request is too large");
        auto& routes = Impl::Routes();
        auto route = routes.find(method);
        if (route == routes.end()) Throw(ErrorCode::kInvalidInput, "unknown request " + method.substr(0, 40));
        // A request without a body counts as one with no fields.
        json request = ParseObject(body.empty() ? "{}" : body, "the request");
        json answer;
        switch (route->second.access) {
            case Impl::Access::kWrite:
                answer = impl_->Write(route->second.handler, request, ticket);
                break;
            case Impl::Access::kRead: {
                // Declaration order matters here: on leaving, by return or exception, the snapshot
                // ends first, then the thread's binding is restored, and last the connection goes
                // back to the pool. Returned earlier, it could reach another thread in the middle
                // of a transaction.
                struct Lease {
                    Impl& w;
                    std::unique_ptr<db::Database> reader;
                    ~Lease() { w.GiveBack(std::move(reader)); }
                } lease{*impl_, impl_->TakeReader()};
                Impl::Use use(*impl_, *lease.reader);
                db::ReadTransaction snapshot(*lease.reader);
                answer = route->second.handler(*impl_, request, ticket);
                break;
            }
            case Impl::Access::kOwnLocks:
                answer = route->second.handler(*impl_, request, ticket);
                break;
        }
        // Kept inside the try, because dump throws on strings that are not valid UTF-8.
        out.body = answer.dump();
    } catch (const ApiError& e) {
        out.error = e.error;
    } catch (const db::SqlError& e) {
        out.error = {ErrorCode::kUnavailable, std::string("database error: ") + e.what()};
    } catch (const json::exception& e) {
        out.error = {ErrorCode::kInvalidInput, std::string("malformed request: ") + e.what()};
    }
    return out;
}

Error World::SetTitleData(const std::string& key, const std::string& value) {
    // The same mutex that RunBatch holds, so this does not land inside a running batch on the
    // writer.
    std::lock_guard lock(impl_->mutex);
    try {
        if (key.empty() || key.size() > 128)
            Throw(ErrorCode::kInvalidInput, "a title data key is 1 to 128 bytes");
        // A single statement is its own transaction, and an existing key has its value replaced.
        impl_->db->Run(
            "INSERT INTO title_data(key, value) VALUES(?, ?) "
            "ON CONFLICT(key) DO UPDATE SET value=excluded.value",
            {key, value});
    } catch (const ApiError& e) {
        return e.error;
    } catch (const db::SqlError& e) {
        return {ErrorCode::kStorage, e.what()};
    }
    // A default Error stands for success.
    return {};
}

Error World::SetOperatorDocument(const std::string& collection, const std::string& id,
                                 const std::string& text) {
    std::lock_guard lock(impl_->mutex);
    try {
        json body = ParseObject(text, "the document");
        // If ApplyWrite throws, the destructor rolls back what it had written so far.
        db::WriteTransaction tx(*impl_->db);
        impl_->ApplyWrite("", "set", collection, id, &body);
        tx.Commit();
    } catch (const ApiError& e) {
        return e.error;
    } catch (const db::SqlError& e) {
        return {ErrorCode::kStorage, e.what()};
    }
    return {};
}

}  // namespace services
