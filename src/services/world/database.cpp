/*
 * Wraps SQLite calls so that failures become SqlError with SQLite's code and message. Run and One
 * borrow a kept Statement, bind values from index 1, step it and hand it back through the
 * destructor. The transaction types pair a BEGIN or SAVEPOINT with an ending in their destructors,
 * which ignore errors because they may run while an exception is in flight.
 */
#include "services/world/database.hpp"

#include <sqlite3.h>

#include <memory>

namespace services::db {

namespace {
[[noreturn]] void Fail(sqlite3* db, int rc) {
    throw SqlError(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}
}  // namespace

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc);
}

Statement::Statement(Database& db, const char* sql) : db_(db.db_) {
    // This creates an empty slot for a new text; the slot is filled only once the text has
    // compiled.
    auto& kept = db.kept_[sql];
    if (!kept) {
        auto fresh = std::make_unique<Database::Kept>();
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &fresh->stmt, nullptr);
        if (rc != SQLITE_OK) {
            // Removes the empty slot again, since the Database destructor dereferences each one it
            // finds.
            db.kept_.erase(sql);
            Fail(db_, rc);
        }
        kept = std::move(fresh);
    }
    // Two live Statements on one compiled statement would reset each other's rows and bindings, so
    // the second compiles a private copy and leaves in_use_ null.
    if (kept->in_use) {
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr);
        if (rc != SQLITE_OK) Fail(db_, rc);
        return;
    }
    kept->in_use = true;
    in_use_ = &kept->in_use;
    stmt_ = kept->stmt;
}

Statement::~Statement() {
    if (!in_use_) {
        sqlite3_finalize(stmt_);
        return;
    }
    // The reset ends the statement's read or write; clearing the bindings keeps old values from
    // reaching the next user of the same text.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    *in_use_ = false;
}

Statement& Statement::Bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (auto* i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else {
        const auto& s = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value may go away before Step.
        rc = sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) Fail(db_, rc);
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, rc);
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
    // The text is asked for before its length, because that call may convert the value and the
    // byte count must be that of the result. SQL NULL becomes an empty string; IsNull tells the
    // two apart.
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const std::string& path, Mode mode) {
    // Each connection serves one thread at a time, so SQLite's own locking of it is not needed.
    int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::kCreate ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails: the message is copied from it
        // before it is closed.
        std::string what = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError(rc, what);
    }
    // A lock held by another connection is waited for, up to five seconds, before a call fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    if (mode == Mode::kReadOnly) Exec("PRAGMA query_only=ON");
}

Database::~Database() {
    // SQLite refuses to close a connection that still has unfinalised statements, so these go
    // first.
    for (auto& [sql, kept] : kept_) sqlite3_finalize(kept->stmt);
    sqlite3_close(db_);
}

void Database::Exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string what = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw SqlError(rc, what);
    }
}

int Database::Run(const char* sql, const std::vector<Value>& values) {
    Statement s(*this, sql);
    for (std::size_t i = 0; i < values.size(); ++i) s.Bind(static_cast<int>(i + 1), values[i]);
    // Rows are stepped over so that the statement runs to its end. The count comes from the latest
    // INSERT, UPDATE or DELETE; after a BEGIN it is left over from an earlier statement.
    while (s.Step()) {
    }
    return sqlite3_changes(db_);
}

std::optional<std::string> Database::One(const char* sql, const std::vector<Value>& values) {
    Statement s(*this, sql);
    for (std::size_t i = 0; i < values.size(); ++i) s.Bind(static_cast<int>(i + 1), values[i]);
    // No row and a NULL in the first column give the same empty answer.
    if (!s.Step() || s.IsNull(0)) return std::nullopt;
    return s.Text(0);
}

// Autocommit is off inside a transaction, so 0 means an outer one is open. Savepoints may share
// the name tx: SQLite picks the innermost.
WriteTransaction::WriteTransaction(Database& db)
    : db_(db), nested_(sqlite3_get_autocommit(db.Handle()) == 0) {
    db_.Run(nested_ ? "SAVEPOINT tx" : "BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
    if (done_) return;
    if (!nested_) {
        sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    } else if (sqlite3_get_autocommit(db_.Handle()) ==
               0) {  // still inside: SQLite rolled nothing back itself
        // ROLLBACK TO undoes the work but leaves the savepoint open; RELEASE then removes it.
        sqlite3_exec(db_.Handle(), "ROLLBACK TO tx; RELEASE tx", nullptr, nullptr, nullptr);
    }
}

void WriteTransaction::Commit() {
    db_.Run(nested_ ? "RELEASE tx" : "COMMIT");
    // Set only after success: if COMMIT throws, the destructor still rolls back.
    done_ = true;
}

ReadTransaction::ReadTransaction(Database& db) : db_(db) {
    // A plain BEGIN takes no snapshot yet; the first read after it does.
    db_.Run("BEGIN");
}

ReadTransaction::~ReadTransaction() {
    // A read has nothing to keep; ending it lets the log be checkpointed past this snapshot.
    if (sqlite3_get_autocommit(db_.Handle()) == 0)
        sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace services::db
