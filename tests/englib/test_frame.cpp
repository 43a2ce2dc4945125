#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "englib/messages.h"
#include "test_support.h"

namespace {
const std::filesystem::path kProbe = std::filesystem::path(VKS_TEST_BIN) / "frame_probe";
}  // namespace

TEST(MessageTables, HoldEveryCodeWithItsExactText) {
  EXPECT_EQ(englib::error_messages.size(), 81u);
  EXPECT_EQ(englib::wave_error_messages.size(), 7u);
  EXPECT_EQ(englib::input_error_messages.size(), 5u);
  for (const char* t : englib::error_messages) EXPECT_EQ(std::string(t).rfind("(ERROR)-", 0), 0u);
  // Row 60: an ideographic space before "n" and two ASCII blanks after it.
  EXPECT_EQ(std::string(englib::error_messages[60]),
            "(ERROR)-配列の０クリアーで\u3000n  が大きすぎます.");
  // Row 28 ends with the ideographic full stop; rows 0, 77 and 78 end with a line end.
  EXPECT_EQ(std::string(englib::error_messages[28]), "(ERROR)-上載荷重が重複しています。");
  EXPECT_EQ(std::string(englib::error_messages[0]), "(ERROR)-データファイルが選択されていません.\n");
  EXPECT_EQ(std::string(englib::error_messages[73]),
            "(ERROR)-システムSWファイル(prg_sw.dat)がオープンできません.");
  EXPECT_EQ(std::string(englib::wave_error_messages[6]),
            "(ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)がオープンできません.");
  EXPECT_EQ(std::string(englib::input_error_messages[4]),
            "(ERROR)-自動計算を行う場合は、0.0以外の値を入力してください.\n");
}

TEST(BatchFrame, FatalNumberedErrorShowsTheRowAndExitsOne) {
  vkstest::ScratchDir dir;
  auto r = vkstest::run_capture(kProbe, {"error60"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-配列の０クリアーで\u3000n  が大きすぎます.\n");
}

TEST(BatchFrame, OwnTextAndUnexpectedFailuresAlsoExitOne) {
  vkstest::ScratchDir dir;
  auto text = vkstest::run_capture(kProbe, {"text"});
  EXPECT_EQ(text.exit_code, 1);
  EXPECT_EQ(text.err, "error: 自前のテキスト\n");

  auto thrown = vkstest::run_capture(kProbe, {"throw"});
  EXPECT_EQ(thrown.exit_code, 1);
  EXPECT_EQ(thrown.err, "error: (ERROR)-unexpected\n");
}

TEST(BatchFrame, QuestionAnsweredNoEndsTheProgramYesGoesOn) {
  vkstest::ScratchDir dir;
  auto unanswered = vkstest::run_capture(kProbe, {"ask"});
  EXPECT_EQ(unanswered.exit_code, 1);
  EXPECT_EQ(unanswered.err, "waring: 計算を続けますか？\n");

  EXPECT_EQ(vkstest::run_capture(kProbe, {"ask"}, {"VKS_HEADLESS_ANSWERS=no"}).exit_code, 1);
  EXPECT_EQ(vkstest::run_capture(kProbe, {"ask"}, {"VKS_HEADLESS_ANSWERS=yes"}).exit_code, 0);
  EXPECT_EQ(vkstest::run_capture(kProbe, {}).exit_code, 0);
}

TEST(BatchFrame, MissingSwitchFileIsMessage73) {
  vkstest::ScratchDir dir;
  auto r = vkstest::run_capture(kProbe, {"prgsw"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, std::string("error: ") + englib::error_messages[73] + "\n");

  vkstest::write_bytes("PRG_SW.DAT", "1\r\n");
  EXPECT_EQ(vkstest::run_capture(kProbe, {"prgsw"}).exit_code, 1);  // value 1 returned as exit code
  vkstest::write_bytes("PRG_SW.DAT", "\n");
  EXPECT_EQ(vkstest::run_capture(kProbe, {"prgsw"}).exit_code, 0);
  vkstest::write_bytes("PRG_SW.DAT", "2");
  EXPECT_EQ(vkstest::run_capture(kProbe, {"prgsw"}).exit_code, 2);
}

// The run's files take their places together when it ends. When one cannot
// (a folder stands in its place), the files already put in place go and the
// earlier run's files of those names come back: the folder holds the earlier
// report exactly, and nothing of the failed run. Before, the earlier A.PDT
// went with this run's.
TEST(BatchFrame, AFailedEndOfRunLeavesTheEarlierFilesAsTheyWere) {
  const struct {
    const char* blocked;
    const char* message;
  } cases[] = {
      {"B.PDT", "error: 印字用ファイル(B.PDT)に書き込めません.\n"},
      {"C.DAT", "error: (ERROR)-計算結果ファイル(C.DAT)に書き込めません.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocked);
    vkstest::ScratchDir dir;
    for (const char* name : {"A.PDT", "B.PDT", "C.DAT", "D.PDT"})
      if (std::string(name) != c.blocked) vkstest::write_bytes(name, std::string("earlier ") + name);
    std::filesystem::create_directories(std::string(c.blocked) + "/SUB");
    const auto earlier = vkstest::folder_files();
    ASSERT_EQ(earlier.size(), 3u);

    const auto failed = vkstest::run_capture(kProbe, {"commit"});
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_EQ(failed.err, c.message);
    EXPECT_EQ(vkstest::folder_files(), earlier);
    EXPECT_TRUE(std::filesystem::is_directory(std::string(c.blocked) + "/SUB"));

    // The same run with the place free puts every file in place and takes
    // away the earlier file the run dropped.
    std::filesystem::remove_all(c.blocked);
    const auto sound = vkstest::run_capture(kProbe, {"commit"});
    EXPECT_EQ(sound.exit_code, 0) << sound.err;
    EXPECT_EQ(vkstest::folder_files(), (std::map<std::string, std::string>{
                                  {"A.PDT", "new A.PDT"}, {"B.PDT", "new B.PDT"}, {"C.DAT", "new C.DAT"}}));
  }
}
