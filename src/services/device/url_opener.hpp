#pragma once
// Opens an http(s) address in the desktop's browser. Anything else is refused.
#include <functional>
#include <string>
#include <vector>

namespace services {

class UrlOpener {
  public:
    // `launch` runs a program with arguments (no shell); the default starts xdg-open.
    explicit UrlOpener(std::function<bool(const std::vector<std::string>&)> launch = {});
    static bool Acceptable(const std::string& url);
    bool Open(const std::string& url);

  private:
    std::function<bool(const std::vector<std::string>&)> launch_;
};

}  // namespace services
