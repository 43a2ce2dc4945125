// The program KOLBEX run without a display: it reads the question from
// KOLBEX.DAT, prints it, takes its answer from the headless answer list and
// writes the reply over the question.
#include <gtest/gtest.h>

#include "test_folder_check.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kKolbex = fs::path(VKS_PROGRAM_DIR) / "KOLBEX";
const std::string kRequest = "12.500000\n30.100000\n10.000000\n";
const std::string kPrompt =
    "換算上載荷重の選択: 上載荷重の換算は収束しませんでした。 下の値のうち、どちらかを選択してください。"
    " 12.500 m 面 最大値 30.1000 kN/m2 最小値 10.0000 kN/m2\n";

TEST(KolbexProgram, HeadlessAnswersBecomeTheReply) {
  vkstest::ScratchDir dir;
  struct Case {
    const char* answers;
    const char* reply;
  };
  const Case cases[] = {
      {nullptr, "1\n0\n"},  // nothing given: the starting choice, as when closed untouched
      {"max", "1\n0\n"},
      {"min", "2\n0\n"},
      {"max-all", "1\n1\n"},
      {" MIN-ALL ", "2\n1\n"},
      {"min,max-all", "2\n0\n"},  // one question, one answer used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers ? c.answers : "(none)");
    vkstest::write_bytes("KOLBEX.DAT", kRequest);
    std::vector<std::string> env;
    if (c.answers) env.push_back(std::string("VKS_HEADLESS_ANSWERS=") + c.answers);
    auto r = vkstest::run_capture(kKolbex, {}, env);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, kPrompt);
    EXPECT_EQ(vkstest::read_bytes("KOLBEX.DAT"), c.reply);
  }
}

TEST(KolbexProgram, WithoutAUsableQuestionOrAnswerNoReplyIsWritten) {
  vkstest::ScratchDir dir;
  auto missing = vkstest::run_capture(kKolbex);
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "error: (ERROR)-上載荷重選択ファイル(KOLBEX.DAT)がオープンできません.\n");
  EXPECT_FALSE(fs::exists("KOLBEX.DAT"));

  // A reply left from before is no question.
  vkstest::write_bytes("KOLBEX.DAT", "2\n1\n");
  auto stale = vkstest::run_capture(kKolbex);
  EXPECT_EQ(stale.exit_code, 1);
  EXPECT_EQ(stale.err, "error: (ERROR)-上載荷重選択ファイル(KOLBEX.DAT)の内容が正しくありません.\n");
  EXPECT_EQ(vkstest::read_bytes("KOLBEX.DAT"), "2\n1\n");

  vkstest::write_bytes("KOLBEX.DAT", kRequest);
  auto unknown = vkstest::run_capture(kKolbex, {}, {"VKS_HEADLESS_ANSWERS=maybe"});
  EXPECT_EQ(unknown.exit_code, 1);
  EXPECT_NE(unknown.err.find("error: (ERROR)-KOLBEX:"), std::string::npos) << unknown.err;
  EXPECT_EQ(vkstest::read_bytes("KOLBEX.DAT"), kRequest);
}

}  // namespace

// The window tests' own main gives every test a folder of its own too.
TEST(KolbexTestFolder, EachTestStartsInAFreshEmptyFolderOfItsOwn) { vkstest::expect_a_fresh_folder_of_its_own(); }
