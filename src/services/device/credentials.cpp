/*
 * Keeps credentials in a map in memory and mirrors them to an encrypted file. The constructor
 * loads or creates the key, then decrypts the file's JSON into the map. Get reads the map alone;
 * changes go through Save, which encrypts the whole map again and replaces the file. The
 * constructor and Save must agree on the layout: nonce first, then the authentication tag with the
 * ciphertext.
 */
#include "services/device/credentials.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace services {

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Written through a 0600 temporary file and renamed over the old one.
bool WritePrivate(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open counts only when the file is created, so a leftover temporary file
    // would keep its old permissions without this.
    fchmod(fd, 0600);
    // A short write counts as failure, and fsync comes before the rename so that the new name does
    // not point at data still unwritten. On failure the old file stays in place.
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
    ::close(fd);
    return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

SealedFileCredentials::SealedFileCredentials(std::string folder) : folder_(std::move(folder)) {
    if (sodium_init() < 0) return;
    std::filesystem::create_directories(folder_);
    std::string key_file = folder_ + "/credentials.key";
    key_ = Slurp(key_file);
    // A missing key file reads as an empty string and lands here too. The sealed file is then not
    // read, since a new key could not open it.
    if (key_.size() != crypto_secretbox_KEYBYTES) {
        key_.assign(crypto_secretbox_KEYBYTES, '\0');
        randombytes_buf(key_.data(), key_.size());
        WritePrivate(key_file, key_);
        values_.clear();
        return;
    }
    std::string sealed = Slurp(folder_ + "/credentials.sealed");
    // Also ends the load when the file is missing. Without this check the unsigned subtraction
    // below would wrap around for a file shorter than nonce and tag.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return;
    std::string plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   bytes + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, bytes,
                                   reinterpret_cast<const unsigned char*>(key_.data())) != 0) {
        return;  // tampered with or from another key: nothing is trusted
    }
    auto j = nlohmann::json::parse(plain, nullptr, false);
    if (j.is_object()) values_ = j.get<std::map<std::string, std::string>>();
    sodium_memzero(plain.data(), plain.size());
}

std::optional<std::string> SealedFileCredentials::Get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SealedFileCredentials::Set(const std::string& name, const std::string& value) {
    // The map keeps the new value even when Save fails; the result tells only whether it was
    // written.
    values_[name] = value;
    return Save();
}

void SealedFileCredentials::Remove(const std::string& name) {
    if (values_.erase(name)) Save();
}

void SealedFileCredentials::Clear() {
    values_.clear();
    Save();
}

bool SealedFileCredentials::Save() const {
    // The key is still empty if libsodium failed to start, so values then live in memory only.
    if (key_.size() != crypto_secretbox_KEYBYTES) return false;
    std::string plain = nlohmann::json(values_).dump();
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // Each save draws a fresh nonce, because secretbox must not use one twice with the same key.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), out,
                          reinterpret_cast<const unsigned char*>(key_.data()));
    sodium_memzero(plain.data(), plain.size());
    return WritePrivate(folder_ + "/credentials.sealed", sealed);
}

}  // namespace services
