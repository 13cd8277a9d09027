#pragma once
// Analytics go to a size-bounded local file and nowhere else. The game has two clients (the design and
// error events, and the cloud events); each is a FileAnalytics with its own name and file.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace services {

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void Event(const std::string& name, const std::map<std::string, std::string>& params = {}) = 0;
    virtual void ErrorEvent(const std::string& severity, const std::string& message) = 0;
    virtual void AdEvent(const std::string& action, const std::string& network,
                         const std::string& placement) = 0;
};

// One JSON object a line. When the file would pass `max_bytes` it becomes FILE.1 (replacing the old one)
// and a new file starts, so the two together stay under twice the bound.
class FileAnalytics : public Analytics {
  public:
    FileAnalytics(std::string client, std::string file,
                  std::uintmax_t max_bytes = std::uintmax_t{256} * 1024);
    void Event(const std::string& name, const std::map<std::string, std::string>& params = {}) override;
    void ErrorEvent(const std::string& severity, const std::string& message) override;
    void AdEvent(const std::string& action, const std::string& network,
                 const std::string& placement) override;

  private:
    void Append(const std::string& line);

    std::string client_, file_;
    std::uintmax_t max_bytes_;
    std::mutex mutex_;
};

}  // namespace services
