#pragma once
// A fresh directory under the system's temp dir for one test, removed with
// everything in it when the test is done. path() is empty when none could be
// made; a fixture asserts on that in its SetUp.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace eng {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "star_test.XXXXXX").string();
    if (const char* made = ::mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace eng
