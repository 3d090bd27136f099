// A fresh directory under the build tree for one test, removed afterwards.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvo-test-XXXXXX";
    // mkdtemp fills in the six X's inside pattern's own buffer and creates the directory, so each
    // test gets a unique name.
    path_ = mkdtemp(pattern.data());
  }
  // remove_all also deletes everything the test left inside.
  ~TempDirectory() { std::filesystem::remove_all(path_); }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& Path() const { return path_; }
  // Joins a file name onto the directory, so dir / "OUT" gives the full path that tests hand to
  // the code under test.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& contents) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << contents;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

}  // namespace testing_support
