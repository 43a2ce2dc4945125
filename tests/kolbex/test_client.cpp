// The calculator's side: a batch program starts KOLBEX from its own program
// folder and takes the answer, or ends with its error box and exit code 1.
#include <gtest/gtest.h>

#include "kolbex/exchange.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBin = VKS_TEST_BIN;

// A program folder of its own for the probe calculator, so that the
// "KOLBEX" beside it can be the real dialog, a stand-in or nothing.
class ProgramFolder {
 public:
  ProgramFolder() : prog_(dir_.path() / "prog") {
    fs::create_directories(prog_);
    fs::copy_file(kBin / "kolbex_client_probe", prog_ / "kolbex_client_probe");
  }
  void kolbex_is(const fs::path& exe) { fs::create_symlink(exe, prog_ / "KOLBEX"); }
  vkstest::RunResult run(const std::vector<std::string>& env, const std::vector<std::string>& args = {}) {
    return vkstest::run_capture(prog_ / "kolbex_client_probe", args, env);
  }

 private:
  vkstest::ScratchDir dir_;  // the current (work) folder, where KOLBEX.DAT lives
  fs::path prog_;
};

TEST(KolbexClient, TakesTheAnswerOfTheRealDialog) {
  ProgramFolder folder;
  folder.kolbex_is(fs::path(VKS_PROGRAM_DIR) / "KOLBEX");
  struct Case {
    const char* answer;
    const char* reply;
  };
  for (const Case& c : {Case{"", "reply 1 0"}, Case{"max", "reply 1 0"}, Case{"min", "reply 2 0"},
                        Case{"max-all", "reply 1 1"}, Case{"min-all", "reply 2 1"}}) {
    SCOPED_TRACE(c.answer);
    vkstest::write_bytes("KOLBEX.DAT", "2\n1\n");  // an earlier answer must not matter
    auto r = folder.run({std::string("VKS_HEADLESS_ANSWERS=") + c.answer});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("12.500 m 面 最大値 30.1000 kN/m2 最小値 10.0000 kN/m2\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(std::string(c.reply) + "\n"), std::string::npos) << r.err;
  }
}

TEST(KolbexClient, EveryFailureEndsWithItsOwnError) {
  const fs::path standin = kBin / "kolbex_standin";
  const fs::path dialog = fs::path(VKS_PROGRAM_DIR) / "KOLBEX";
  const std::string bad_reply = "(ERROR)-上載荷重選択ファイル(KOLBEX.DAT)の選択結果が正しくありません.";
  const std::string abnormal = "(ERROR)-上載荷重選択プログラム(KOLBEX)が正常に終了しませんでした.";
  struct Case {
    const char* what;
    fs::path kolbex;  // empty: none in the program folder
    std::string env;
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"missing", {}, "", {}, "(ERROR)-上載荷重選択プログラム(KOLBEX)が起動できません."},
      {"crash", standin, "KOLBEX_STANDIN_MODE=crash", {}, abnormal},
      {"exit code 1", standin, "KOLBEX_STANDIN_MODE=exit1", {}, abnormal},
      {"dialog with an unknown answer", dialog, "VKS_HEADLESS_ANSWERS=maybe", {}, abnormal},
      {"no answer, request left", standin, "KOLBEX_STANDIN_MODE=silent", {}, bad_reply},
      // The request 1, 0, 5 would read as choice 1, flag 0 by its first integers.
      {"no answer, request like a reply", standin, "KOLBEX_STANDIN_MODE=silent", {"1", "0", "5"}, bad_reply},
      {"file removed", standin, "KOLBEX_STANDIN_MODE=remove", {},
       "(ERROR)-上載荷重選択ファイル(KOLBEX.DAT)がオープンできません."},
      {"choice 3", standin, "KOLBEX_STANDIN_MODE=reply:3|0|", {}, bad_reply},
      {"flag 2", standin, "KOLBEX_STANDIN_MODE=reply:1|2|", {}, bad_reply},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFolder folder;
    if (!c.kolbex.empty()) folder.kolbex_is(c.kolbex);
    vkstest::write_bytes("KOLBEX.DAT", "2\n1\n");  // a valid answer from an earlier layer
    auto r = folder.run({c.env}, c.args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err.find("reply "), std::string::npos) << r.err;
    const std::string last = "error: " + c.message + "\n";
    ASSERT_GE(r.err.size(), last.size()) << r.err;
    EXPECT_EQ(r.err.substr(r.err.size() - last.size()), last) << r.err;
  }
}

TEST(KolbexClient, RequestThatCannotBeWrittenEndsBeforeTheDialog) {
  ProgramFolder folder;
  folder.kolbex_is(kBin / "kolbex_standin");
  fs::create_directories("KOLBEX.DAT/inside");  // neither removable nor replaceable
  auto r = folder.run({"KOLBEX_STANDIN_MODE=reply:1|0|"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-上載荷重選択ファイル(KOLBEX.DAT)が作成できません.\n");
}

}  // namespace
