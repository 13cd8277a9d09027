#pragma once
// A fresh, empty folder in the temporary directory, removed with everything in it when the object
// goes out of scope.
//
//     support::TempDir dir;
//     std::ofstream(dir.File("notes.txt")) << "gone at the end of the scope";
#include <filesystem>
#include <string>

namespace support {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace support
