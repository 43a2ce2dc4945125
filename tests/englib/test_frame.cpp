#include <gtest/gtest.h>

#include "englib/messages.h"
#include "test_support.h"

namespace {
const std::filesystem::path kProbe = std::filesystem::path(VKS_TEST_BIN) / "frame_probe";
}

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
