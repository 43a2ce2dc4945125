#pragma once
// The check that a test main gave the running test a folder of its own: the
// current folder is empty, and it is neither the folder of the test programs
// nor the program folder. Prints the folder to stderr ("folder: PATH") so a
// test that runs others can see where they ran.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace vkstest {

inline void expect_a_fresh_folder_of_its_own() {
  namespace fs = std::filesystem;
  const fs::path here = fs::canonical(fs::current_path());
  std::fprintf(stderr, "folder: %s\n", here.c_str());
  EXPECT_TRUE(fs::is_empty(here)) << here;
  EXPECT_NE(here, fs::canonical(VKS_TEST_BIN));
  EXPECT_NE(here, fs::canonical(VKS_PROGRAM_DIR));
  // Something for a later test to trip over, were the folder shared.
  std::FILE* f = std::fopen("left-by-a-test", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

}  // namespace vkstest
