// The test main gives every test a fresh empty folder and removes it after.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "test_folder_check.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(TestFolder, EachTestStartsInAFreshEmptyFolderOfItsOwn) { vkstest::expect_a_fresh_folder_of_its_own(); }

TEST(TestFolder, RepeatedTestsOfOneRunGetDifferentFoldersRemovedAfterwards) {
  // This program again, running the test above three times in one process.
  const auto r = vkstest::run_capture(fs::read_symlink("/proc/self/exe"),
                                      {"--gtest_filter=TestFolder.EachTestStartsInAFreshEmptyFolderOfItsOwn",
                                       "--gtest_repeat=3", "--gtest_brief=1"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::set<fs::path> folders;
  std::istringstream lines(r.err);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("folder: ", 0) == 0) folders.insert(line.substr(8));
  EXPECT_EQ(folders.size(), 3u) << r.err;
  for (const auto& f : folders) {
    EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_NE(f, fs::current_path());
  }
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

}  // namespace
