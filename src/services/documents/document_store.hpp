#pragma once
// The document database: collections of documents, each a JSON object held as text. Writes need a session.
// A transaction's body runs on a worker thread; when another writer changed what it read, the body runs
// again after a short back-off. Continuations run on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/common/reply.hpp"

namespace services {

struct Document {
    std::string collection;
    std::string id;
    std::string json;  // a JSON object
};

// Inside a transaction body. Reads see the database as it was; writes apply together at the end, and
// only when nothing read has changed since. The body may throw Error to abort.
class Transaction {
  public:
    virtual ~Transaction() = default;
    virtual std::optional<std::string> Get(const std::string& collection, const std::string& id) = 0;
    virtual void Set(const std::string& collection, const std::string& id, const std::string& json,
                     bool merge = false) = 0;
    virtual void Delete(const std::string& collection, const std::string& id) = 0;
};

class DocumentStore {
  public:
    virtual ~DocumentStore() = default;

    // The answer is empty when the document does not exist.
    virtual void Get(const std::string& collection, const std::string& id,
                     Reply<std::optional<std::string>> reply) = 0;
    // Replaces the document, or with `merge` sets only the top-level fields given.
    virtual void Set(const std::string& collection, const std::string& id, const std::string& json,
                     bool merge, Reply<Done> reply) = 0;
    // Sets the given top-level fields of an existing document; kNotFound when there is none.
    virtual void Update(const std::string& collection, const std::string& id, const std::string& fields,
                        Reply<Done> reply) = 0;
    virtual void Delete(const std::string& collection, const std::string& id, Reply<Done> reply) = 0;
    // The documents whose top-level `field` equals the JSON value `value_json`, by id.
    virtual void Query(const std::string& collection, const std::string& field, const std::string& value_json,
                       Reply<std::vector<Document>> reply) = 0;
    // Every document of the collection, by id. Fetched in pages, so a large collection answers late
    // but whole; documents written meanwhile may or may not be in it.
    virtual void List(const std::string& collection, Reply<std::vector<Document>> reply) = 0;
    // `body` runs on a worker thread, perhaps several times; its return value is the answer.
    virtual void RunTransaction(std::function<std::string(Transaction&)> body, Reply<std::string> reply) = 0;
};

}  // namespace services
