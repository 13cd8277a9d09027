#pragma once
// A thin owner of a SQLite connection and its prepared statements. Every value is bound, never spliced.
// A connection is used by one thread at a time; the world hands each request the one it may use.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace services::db {

struct SqlError : std::runtime_error {
    int code;
    SqlError(int c, const std::string& what) : std::runtime_error(what), code(c) {}
};

using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;

class Database;

class Statement {
  public:
    // A statement of its own, finalised when dropped.
    Statement(sqlite3* db, const char* sql);
    // The connection's kept statement for this text, reset and handed back when dropped; a text that is
    // already in use on the connection gets a statement of its own.
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const Value& value);
    bool Step();  // true while a row is available
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool* in_use_ = nullptr;  // the kept statement's flag; null for a statement of its own
};

class Database {
  public:
    enum class Mode { kOpen, kCreate, kReadOnly };
    // kOpen opens without creating; kReadOnly opens a connection that refuses every write.
    Database(const std::string& path, Mode mode);
    Database(const std::string& path, bool create) : Database(path, create ? Mode::kCreate : Mode::kOpen) {}
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(const char* sql);
    // Runs a statement with bound values; returns the number of changed rows.
    int Run(const char* sql, const std::vector<Value>& values = {});
    std::optional<std::string> One(const char* sql, const std::vector<Value>& values = {});
    sqlite3* Handle() { return db_; }

  private:
    friend class Statement;
    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        bool in_use = false;
    };
    sqlite3* db_ = nullptr;
    // The statements of this connection by their text: a request prepares each of its few texts once.
    std::unordered_map<std::string, std::unique_ptr<Kept>> kept_;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception. Inside a transaction already (a
// batch of writes), a savepoint of its own instead, released or rolled back the same way.
class WriteTransaction {
  public:
    explicit WriteTransaction(Database& db);
    ~WriteTransaction();
    void Commit();

  private:
    Database& db_;
    bool nested_;
    bool done_ = false;
};

// One snapshot for all of a request's reads: BEGIN ... COMMIT, ended however it is left.
class ReadTransaction {
  public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();

  private:
    Database& db_;
};

}  // namespace services::db
