/*
 * A Google Test listener moves the process into a new temporary folder before a test's fixture is
 * built and back out after it is destroyed. Its two paths carry over from the start call to the
 * end call. A separate helper fills in XDG_RUNTIME_DIR.
 */
#include "test_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vkstest {
namespace {

class FolderPerTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    std::error_code ec;
    start_ = std::filesystem::current_path(ec);
    std::string tmpl = (std::filesystem::temp_directory_path() / "vks-case-XXXXXX").string();
    // mkdtemp overwrites the X's in tmpl, which then holds the real path.
    if (!::mkdtemp(tmpl.data())) {
      std::perror(("cannot make the test's folder " + tmpl).c_str());
      std::abort();
    }
    folder_ = tmpl;
    std::filesystem::current_path(folder_, ec);
    // Going on would run the test in the previous folder, so the whole program stops.
    if (ec) {
      std::fprintf(stderr, "cannot enter the test's folder %s: %s\n", folder_.c_str(), ec.message().c_str());
      std::abort();
    }
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    // The test may have changed the current folder itself; go back to where
    // the program started before removing its folder.
    std::error_code ec;
    if (!start_.empty()) std::filesystem::current_path(start_, ec);
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    folder_.clear();
  }

 private:
  std::filesystem::path start_;
  std::filesystem::path folder_;
};

}  // namespace

// The listener list takes ownership of the object and deletes it.
void give_each_test_its_own_folder() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FolderPerTest);
}

void set_runtime_folder_when_unset() {
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  // An empty value counts as unset.
  if (set && *set) return;
  const auto dir = std::filesystem::temp_directory_path() / ("vks-runtime-" + std::to_string(::geteuid()));
  std::error_code ec;
  // A folder left by an earlier run is no error; its mode becomes 0700 again. User 1000 gets
  // vks-runtime-1000.
  std::filesystem::create_directory(dir, ec);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
  ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace vkstest
