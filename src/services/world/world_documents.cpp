// Documents, their owners, and the optimistic commit that transactions end in.
#include "services/world/world_impl.hpp"

namespace services {

namespace {

constexpr std::size_t kMaxCollection = 128;
constexpr std::size_t kMaxDocumentId = 512;
// Limits the reads of a commit as well as its writes; the error text in doc.commit repeats the
// number.
constexpr std::size_t kMaxWrites = 64;
constexpr std::size_t kListPageDocuments = 1000;
// Compared before a document is added, so a page can exceed it by nearly one whole document.
constexpr std::size_t kListPageBytes = std::size_t{512} * 1024;
const char* const kLevels = "maps";
const char* const kCatalogue = "listWithParams";

// Three states matter: no row (exists false, version 0), a live document (text set), and a deleted
// level's marker (exists true, text empty, owner and version kept).
struct Row {
    bool exists = false;  // a row; it may be a deleted level's marker, which keeps its owner
    // The stored text, as written (a document's dump): read, it goes out as it is; only a write that
    // builds on it parses it.
    std::optional<std::string> text;
    std::int64_t version = 0;
    std::optional<std::string> owner;
    std::optional<json> Body() const { return text ? std::optional<json>(json::parse(*text)) : std::nullopt; }
};

Row Load(World::Impl& w, const std::string& collection, const std::string& id) {
    db::Statement s(*w.db, "SELECT body, version, owner FROM documents WHERE collection=? AND id=?");
    s.Bind(1, collection).Bind(2, id);
    Row row;
    if (!s.Step()) return row;
    row.exists = true;
    if (!s.IsNull(0)) row.text = s.Text(0);
    row.version = s.Int(1);
    if (!s.IsNull(2)) row.owner = s.Text(2);
    return row;
}

// Decides where the ownership rules apply: everything in "maps" is a level except two reserved
// ids. A level gets an owner on its first write by a player and leaves a marker when deleted.
bool IsLevel(const std::string& collection, const std::string& id) {
    return collection == kLevels && id != kCatalogue && id != "list";
}

// The catalogue is JSON inside JSON: "data" is a string that itself parses to an object of entries
// keyed by level id. Checking that the entries are objects lets CheckCatalogue call value() on
// them without a type error.
json CatalogueOf(const json& body) {
    auto it = body.find("data");
    if (it == body.end() || !it->is_string()) Throw(ErrorCode::kInvalidInput, "the catalogue does not parse");
    json data = json::parse(it->get<std::string>(), nullptr, false);
    if (data.is_discarded() || !data.is_object())
        Throw(ErrorCode::kInvalidInput, "the catalogue does not parse");
    for (auto& [id, entry] : data.items()) {
        if (!entry.is_object()) Throw(ErrorCode::kInvalidInput, "the catalogue does not parse");
    }
    return data;
}

// A catalogue entry may be removed or given a new upload date ("l") only by its level's owner.
void CheckCatalogue(World::Impl& w, const std::string& player, const json* old_body, const json& new_body) {
    // Parsed before the operator's early return, so even an operator's write cannot store a
    // catalogue of the wrong shape. An empty player stands for the operator, who skips the
    // ownership checks.
    json now = CatalogueOf(new_body);
    if (player.empty()) return;
    json before = old_body ? CatalogueOf(*old_body) : json::object();
    // Looks at the level's row, not the catalogue. A deleted level still has its marker with the
    // owner, so its uploader can delete the level first and remove the entry afterwards.
    auto owned = [&](const std::string& id) {
        auto level = Load(w, kLevels, id);
        return level.owner && *level.owner == player;
    };
    for (auto& [id, entry] : before.items()) {
        auto after = now.find(id);
        bool removed = after == now.end();
        // A missing "l" counts as null, so adding or dropping the field is a change too. Changes
        // to other fields of an entry pass without an ownership check.
        bool reversioned = !removed && after->value("l", json()) != entry.value("l", json());
        if ((removed || reversioned) && !owned(id)) {
            Throw(ErrorCode::kNotAuthorized, "only the level's uploader may remove or re-version its entry");
        }
    }
    for (auto& [id, entry] : now.items()) {
        if (before.contains(id)) continue;
        auto level = Load(w, kLevels, id);
        // A new entry may name a level that has no row yet. Once a row exists, even as a marker,
        // its owner alone may list it.
        if (level.exists && (!level.owner || *level.owner != player)) {
            Throw(ErrorCode::kNotAuthorized, "only the level's uploader may list it");
        }
    }
}

void CheckNames(const std::string& collection, const std::string& id) {
    if (collection.empty() || collection.size() > kMaxCollection) {
        Throw(ErrorCode::kInvalidInput, "a collection name is 1 to 128 bytes");
    }
    if (id.empty() || id.size() > kMaxDocumentId)
        Throw(ErrorCode::kInvalidInput, "a document id is 1 to 512 bytes");
}

}  // namespace

// One counter serves all documents, so a document deleted and created again gets a higher version
// than before, and a commit based on the old one fails. Two callers must not interleave between
// the update and the read; ApplyWrite runs it on the writing side.
std::int64_t World::Impl::NextVersion() {
    db->Run("UPDATE meta SET value = CAST(value AS INTEGER) + 1 WHERE key='seq'");
    return std::stoll(db->One("SELECT value FROM meta WHERE key='seq'").value_or("0"));
}

// Checks and stores a single write without opening a transaction. doc.commit calls it once per
// write inside its own, so a throw on the third write also drops the first two, and later writes
// see the rows earlier ones left. An empty player means the operator.
void World::Impl::ApplyWrite(const std::string& player, const std::string& op, const std::string& collection,
                             const std::string& id, const json* body) {
    CheckNames(collection, id);
    if (op != "delete" && (!body || !body->is_object()))
        Throw(ErrorCode::kInvalidInput, "a document is a JSON object");
    Row row = Load(*this, collection, id);
    if (!player.empty()) {
        if (collection == "Challenges")
            Throw(ErrorCode::kNotAuthorized, "the Challenges document is the operator's");
        if (IsLevel(collection, id) && row.exists && (!row.owner || *row.owner != player)) {
            Throw(ErrorCode::kNotAuthorized, "this level belongs to another account");
        }
    }
    // A deleted level's marker has no text, so it counts as missing here, while a merge on it
    // starts from an empty object.
    if (op == "update" && !row.text)
        Throw(ErrorCode::kNotFound, "no document " + id.substr(0, 80) + " to update");
    const bool catalogue = collection == kLevels && id == kCatalogue;
    // The old text is parsed only when needed: to combine it with the new fields, or to compare a
    // player's catalogue with the stored one. A plain set skips that cost.
    const bool builds_on_old = op == "merge" || op == "update" || (catalogue && !player.empty());
    std::optional<json> before = builds_on_old ? row.Body() : std::nullopt;
    std::optional<json> next;
    if (op == "set") {
        next = *body;
    } else if (op == "merge" || op == "update") {
        next = before.value_or(json::object());
        // The merge is shallow: {"a":{"x":1}} merged with {"a":{"y":2}} gives {"a":{"y":2}}.
        for (auto& [key, value] : body->items()) (*next)[key] = value;
    } else if (op != "delete") {
        Throw(ErrorCode::kInvalidInput, "a write is set, merge, update or delete");
    }
    if (catalogue) {
        if (!next) Throw(ErrorCode::kNotAuthorized, "the catalogue is never deleted");
        CheckCatalogue(*this, player, before ? &*before : nullptr, *next);
    }
    std::string text = next ? next->dump() : std::string();
    // Measured on the finished text, so repeated small merges cannot grow a document past the
    // limit.
    if (text.size() > kMaxDocument) Throw(ErrorCode::kInvalidInput, "the document is too large");
    // An existing row keeps its owner whoever writes it, the operator included. Ownership is set
    // only when a player's write creates a level's row.
    std::optional<std::string> owner = row.exists ? row.owner : std::nullopt;
    if (!row.exists && IsLevel(collection, id) && !player.empty()) owner = player;
    auto version = NextVersion();
    bool keep_marker = IsLevel(collection, id);
    // Other documents vanish entirely and read as version 0 afterwards. A level falls through to
    // the insert below, which stores a null body with its owner, so nobody else can take over the
    // id.
    if (!next && !keep_marker) {
        db->Run("DELETE FROM documents WHERE collection=? AND id=?", {collection, id});
        return;
    }
    db->Run("INSERT OR REPLACE INTO documents(collection, id, body, version, owner) VALUES(?, ?, ?, ?, ?)",
            {collection, id, next ? db::Value(text) : db::Value(nullptr), version,
             owner ? db::Value(*owner) : db::Value(nullptr)});
}

void World::Impl::AddDocumentRoutes(std::map<std::string, Route>& routes) {
    routes["doc.get"] = {[](Impl& w, const json& r, const std::string&) {
        std::string collection = Text(r, "collection", 1, kMaxCollection);
        std::string id = Text(r, "id", 1, kMaxDocumentId);
        Row row = Load(w, collection, id);
        // A marker answers exists false but with its real version. The client must send that
        // version back in a commit, as 0 would conflict.
        json out = {{"exists", row.text.has_value()}, {"version", row.exists ? row.version : 0}};
        if (row.text) out["body"] = std::move(*row.text);
        return out;
    }};
    routes["doc.query"] = {[](Impl& w, const json& r, const std::string&) {
        std::string collection = Text(r, "collection", 1, kMaxCollection);
        std::string field = Text(r, "field", 1, 256);
        // The value is JSON text, so a string needs its quotes: "abc" with quotes matches, while
        // bare abc is refused.
        json value = json::parse(Text(r, "value", 1, 4096), nullptr, false);
        if (value.is_discarded()) Throw(ErrorCode::kInvalidInput, "the query value is not JSON");
        db::Statement s(*w.db,
                        "SELECT id, body FROM documents WHERE collection=? AND body IS NOT NULL ORDER BY id");
        s.Bind(1, collection);
        json out = json::array();
        while (s.Step()) {
            json body = json::parse(s.Text(1));
            auto it = body.find(field);
            // A document lacking the field never matches, not even a query for null.
            if (it != body.end() && *it == value) out.push_back({{"id", s.Text(0)}, {"body", s.Text(1)}});
        }
        return out;
    }};
    // One page of a collection's documents by id, from the first id after "after". A page stops at
    // kListPageDocuments documents or once kListPageBytes of bodies are in it (never before the first),
    // so no answer grows with the collection; "more" tells whether another page follows.
    routes["doc.list"] = {[](Impl& w, const json& r, const std::string&) {
        std::string collection = Text(r, "collection", 1, kMaxCollection);
        std::string after = r.contains("after") ? Text(r, "after", 0, kMaxDocumentId) : std::string();
        db::Statement s(*w.db,
                        "SELECT id, body FROM documents WHERE collection=? AND id>? AND body IS NOT NULL "
                        "ORDER BY id LIMIT ?");
        // Asks for one row beyond the page, so that reaching the 1001st proves another page
        // follows without a second query.
        s.Bind(1, collection).Bind(2, after).Bind(3, static_cast<std::int64_t>(kListPageDocuments + 1));
        json documents = json::array();
        std::size_t bytes = 0;
        bool more = false;
        while (s.Step()) {
            // With bodies of 300 KiB, two fit (600 KiB) and the third stops the page. The client
            // then passes the last id it received as "after".
            if (documents.size() == kListPageDocuments || (!documents.empty() && bytes >= kListPageBytes)) {
                more = true;
                break;
            }
            std::string body = s.Text(1);
            bytes += body.size();
            documents.push_back({{"id", s.Text(0)}, {"body", std::move(body)}});
        }
        return json{{"documents", std::move(documents)}, {"more", more}};
    }};
    // Applies all writes, or none: none when any read document has changed since its read version.
    routes["doc.commit"] = {[](Impl& w, const json& r, const std::string& ticket) {
        std::string player = w.PlayerOf(ticket);
        // value() returns a new object, which the reference keeps alive to the end of the handler;
        // "writes" below refers into the request itself and must be present.
        const json& reads = r.value("reads", json::array());
        const json& writes = r.at("writes");
        if (!reads.is_array() || !writes.is_array() || writes.size() > kMaxWrites ||
            reads.size() > kMaxWrites) {
            Throw(ErrorCode::kInvalidInput, "a commit holds at most 64 reads and 64 writes");
        }
        // All reads are compared before the first write. Mixed together, a write to a document
        // that was also read would change its version and make the commit conflict with itself.
        db::WriteTransaction tx(*w.db);
        for (const auto& read : reads) {
            // The version alone, from the index that holds it: a check that fails costs no read of a
            // large document (the catalogue), however many players race for it.
            db::Statement row(*w.db, "SELECT version FROM documents WHERE collection=? AND id=?");
            row.Bind(1, Text(read, "collection", 1, kMaxCollection))
                .Bind(2, Text(read, "id", 1, kMaxDocumentId));
            // A missing document counts as version 0, so a read with version 0 means "must still
            // not exist": of two players creating the same document that way, the second gets
            // kConflict.
            if ((row.Step() ? row.Int(0) : 0) != Integer(read, "version", 0, INT64_MAX)) {
                Throw(ErrorCode::kConflict, "a document changed during the transaction");
            }
        }
        for (const auto& write : writes) {
            std::string op = Text(write, "op", 1, 16);
            std::optional<json> body;
            if (op != "delete") body = ParseObject(Text(write, "body", 2, kMaxDocument), "the document");
            w.ApplyWrite(player, op, Text(write, "collection", 1, kMaxCollection),
                         Text(write, "id", 1, kMaxDocumentId), body ? &*body : nullptr);
        }
        tx.Commit();
        return json::object();
    }};
    // Reads run on a reader of their own, beside the writes.
    routes["doc.get"].access = Access::kRead;
    // These lines have to follow the assignments above, since assigning a whole Route again would
    // reset its access.
    routes["doc.query"].access = Access::kRead;
    routes["doc.list"].access = Access::kRead;
}

}  // namespace services
