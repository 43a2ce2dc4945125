#include <gtest/gtest.h>

#include "platform/process.h"
#include "test_support.h"

using namespace platform;

namespace {
const std::filesystem::path kBin = VKS_TEST_BIN;
}

TEST(Process, ReportsExitCodesCrashesAndMissingPrograms) {
  vkstest::ScratchDir dir;
  auto ok = run_program_at(kBin / "vks_child", {"exit", "0"});
  EXPECT_TRUE(ok.ok());
  EXPECT_EQ(ok.exit_code, 0);

  for (int code : {1, 3}) {
    auto r = run_program_at(kBin / "vks_child", {"exit", std::to_string(code)});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.exit_code, code);
  }

  auto crash = run_program_at(kBin / "vks_child", {"crash"});
  EXPECT_TRUE(crash.started);
  EXPECT_FALSE(crash.ok());
  EXPECT_FALSE(crash.error.empty());

  auto missing = run_program_at(kBin / "no_such_program", {});
  EXPECT_FALSE(missing.started);
  EXPECT_FALSE(missing.ok());
}

TEST(Process, RunsInTheCurrentFolderAndRefusesPaths) {
  vkstest::ScratchDir dir;
  auto r = run_program_at(kBin / "vks_child", {"touch", "made.txt"});
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "made.txt"));

  for (const char* bad : {"../vks_child", "/bin/true", "", ".."}) {
    auto b = run_program(bad);
    EXPECT_FALSE(b.started) << bad;
  }
  // A bare name is looked up beside this test program, not on PATH.
  EXPECT_FALSE(run_program("true").started);
  EXPECT_TRUE(run_program("vks_child", {"exit", "0"}).ok());
}

TEST(HeadlessBox, PrintsCaptionAndTextAndAnswersFromTheSeam) {
  vkstest::ScratchDir dir;
  auto probe = kBin / "vks_box_probe";
  auto none = vkstest::run_capture(probe, {"q1", "q2"});
  EXPECT_EQ(none.err, "waring: q1\nwaring: q2\n");

  auto err = vkstest::run_capture(probe, {"error"});
  EXPECT_EQ(err.err, "error: 壊れた\nファイル\n");
}

TEST(HeadlessBox, AnswersAreUsedInOrderThenNo) {
  vkstest::ScratchDir dir;
  auto probe = kBin / "vks_box_probe";
  // stdout holds the answers; capture it through a file.
  auto out = dir.path() / "answers.txt";
  std::string cmd = "VKS_HEADLESS_ANSWERS='yes, No,yes' QT_QPA_PLATFORM=offscreen " + probe.string() +
                    " a b c d > " + out.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(vkstest::read_bytes(out), "YNYN");
}
