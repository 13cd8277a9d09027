// Credentials in the desktop's keyring, through its secret service. Used only when one answers.
#include <cstdlib>

#include "services/device/credentials.hpp"

#ifdef BOPVEX_HAVE_LIBSECRET
#include <libsecret/secret.h>

namespace services {

namespace {

// The schema is static because callers keep using the pointer after the return. The entry with a
// null name ends the attribute list.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.bopvex.Credentials",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &schema;
}

// Holds no state of its own: each call goes to the secret service and blocks until it answers. A
// credential is one keyring item, found by its "name" attribute.
class KeyringCredentials : public Credentials {
  public:
    std::optional<std::string> Get(const std::string& name) const override {
        GError* error = nullptr;
        gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) g_error_free(error);
        // Null means either no such item or a failed lookup, so callers see both as an absent
        // credential.
        if (!value) return std::nullopt;
        std::string out = value;
        // The lookup's string belongs to the caller, so it is freed with libsecret's own function
        // once copied.
        secret_password_free(value);
        return out;
    }
    bool Set(const std::string& name, const std::string& value) override {
        GError* error = nullptr;
        // The label is what a keyring viewer displays; lookups go by the "name" attribute, and
        // storing under the same name replaces the item.
        bool ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, ("Bopvex " + name).c_str(),
                                             value.c_str(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) g_error_free(error);
        return ok;
    }
    void Remove(const std::string& name) override {
        secret_password_clear_sync(Schema(), nullptr, nullptr, "name", name.c_str(), nullptr);
    }
    // With no attribute given, the schema's name alone selects the items to clear.
    void Clear() override { secret_password_clear_sync(Schema(), nullptr, nullptr, nullptr); }
};

bool KeyringAnswers() {
    // Without a session bus there is no keyring, and asking would only wait for a timeout.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (error) g_error_free(error);
    if (!service) return false;
    g_object_unref(service);
    return true;
}

}  // namespace

// The choice is made anew on each call, and nothing is copied between the two stores.
std::unique_ptr<Credentials> OpenCredentials(const std::string& folder) {
    if (KeyringAnswers()) return std::make_unique<KeyringCredentials>();
    return std::make_unique<SealedFileCredentials>(folder);
}

}  // namespace services

#else

namespace services {

// Built without libsecret, the sealed file is the only store.
std::unique_ptr<Credentials> OpenCredentials(const std::string& folder) {
    return std::make_unique<SealedFileCredentials>(folder);
}

}  // namespace services

#endif
