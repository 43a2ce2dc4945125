// Every file of a calculation run is written anew by the next run: the
// completed-state chain GRULEN -> NEMRAT -> DASKEV -> STIBOR puts each in
// place whole but flushes none of them to the disk, which would cost every
// run milliseconds a file on a slow disk. A counter preloaded into each
// program logs every flush call it makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

// How often each line stands in the counter's log.
std::map<std::string, int> counted(const fs::path& log) {
  std::map<std::string, int> n;
  std::istringstream in(fs::exists(log) ? vkstest::read_bytes(log) : std::string());
  for (std::string line; std::getline(in, line);) ++n[line];
  return n;
}

vkstest::RunResult run_counted(const fs::path& exe, const fs::path& log) {
  return vkstest::run_capture(exe, {}, {"LD_PRELOAD=" + std::string(VKS_SYNC_COUNTER), "VKS_SYNC_LOG=" + log.string()});
}

}  // namespace

TEST(ChainFlushes, TheCounterSeesEveryKindOfFlush) {
  vkstest::ScratchDir dir;
  const fs::path log = fs::absolute("sync.log");
  const auto r = run_counted(fs::path(VKS_TEST_BIN) / "sync_calls", log);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(counted(log), (std::map<std::string, int>{{"start", 1}, {"fsync", 1}, {"fdatasync", 1}, {"syncfs", 1},
                                                      {"sync", 1}}));
}

TEST(ChainFlushes, CompletedStateChainFlushesNothing) {
  vkstest::ScratchDir dir;
  fs::copy_file(kSource / "samples/CAL_FILE.DAT", "CAL_FILE.DAT");
  fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  vkstest::copy_program_tables(kProgramDir);
  const fs::path log = fs::absolute("sync.log");
  for (const char* p : {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"}) {
    fs::remove(log);
    const auto r = run_counted(kProgramDir / p, log);
    ASSERT_EQ(r.exit_code, 0) << p << ": " << r.err;
    // The counter was in the program, and the program made no flush.
    EXPECT_EQ(counted(log), (std::map<std::string, int>{{"start", 1}})) << p;
  }
  EXPECT_TRUE(fs::exists("JD999MTM.PDT"));
}
