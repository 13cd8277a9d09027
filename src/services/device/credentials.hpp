#pragma once
// Protected storage for login credentials (the remember-me id, the stored e-mail and password). Without a
// keyring service it is a sealed file: encrypted with a key kept in a second file, both readable by the
// owner only.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace services {

class Credentials {
  public:
    virtual ~Credentials() = default;
    virtual std::optional<std::string> Get(const std::string& name) const = 0;
    virtual bool Set(const std::string& name, const std::string& value) = 0;
    virtual void Remove(const std::string& name) = 0;
    virtual void Clear() = 0;
};

class SealedFileCredentials : public Credentials {
  public:
    // Keeps "credentials.key" and "credentials.sealed" in `folder`.
    explicit SealedFileCredentials(std::string folder);
    std::optional<std::string> Get(const std::string& name) const override;
    bool Set(const std::string& name, const std::string& value) override;
    void Remove(const std::string& name) override;
    void Clear() override;

  private:
    bool Save() const;
    std::string folder_;
    std::string key_;
    std::map<std::string, std::string> values_;
};

// The system keyring when one answers, else the sealed file in `folder`.
std::unique_ptr<Credentials> OpenCredentials(const std::string& folder);

}  // namespace services
