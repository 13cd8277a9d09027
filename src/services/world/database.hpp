#pragma once
// A thin owner of a SQLite connection and its prepared statements. Every value is bound, never spliced.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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

class Statement {
  public:
    Statement(sqlite3* db, const char* sql);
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
};

class Database {
  public:
    // Opens without creating when `create` is false.
    Database(const std::string& path, bool create);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(const char* sql);
    // Runs a statement with bound values; returns the number of changed rows.
    int Run(const char* sql, const std::vector<Value>& values = {});
    std::optional<std::string> One(const char* sql, const std::vector<Value>& values = {});
    sqlite3* Handle() { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception.
class WriteTransaction {
  public:
    explicit WriteTransaction(Database& db);
    ~WriteTransaction();
    void Commit();

  private:
    Database& db_;
    bool done_ = false;
};

}  // namespace services::db
