// Report page data: every line form byte for byte in CP932, titles and the
// header line, and the failures that must end a run with exit code 1.
#include <gtest/gtest.h>

#include <filesystem>

#include "daskev/report.h"
#include "englib/frame.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using daskev::report_format;
const fs::path kProbe = fs::path(VKS_TEST_BIN) / "report_probe";

std::string cp(const std::string& utf8) { return platform::utf8_to_cp932(utf8); }

TEST(ReportFormat, StringWidthsCountCp932Bytes) {
  // "永続状態" is four full-width characters, eight bytes: "%8s" adds nothing.
  EXPECT_EQ(report_format("[%8s]", "永続状態"), "[永続状態]");
  // "海底面" is six bytes: two blanks in front, or behind with "%-8s".
  EXPECT_EQ(report_format("[%8s]", "海底面"), "[  海底面]");
  EXPECT_EQ(report_format("[%-8s]", "海底面"), "[海底面  ]");
  // Mixed widths: ｋ 2, "$Sh$Z" 5, half-width ･ 1, δ 2, "$S1$Z" 5 = 15 bytes.
  EXPECT_EQ(report_format("00  %-18s|", "ｋ$Sh$Z･δ$S1$Z"), "00  ｋ$Sh$Z･δ$S1$Z   |");
  // Half-width kana are one byte each: "ﾁｬﾝ" takes three columns.
  EXPECT_EQ(report_format("%5s", "ﾁｬﾝ"), "  ﾁｬﾝ");
  // A text longer than its field is kept whole, as printf keeps it.
  EXPECT_EQ(report_format("[%4s]", "設計海底面"), "[設計海底面]");
  // A precision cuts between characters: 5 bytes hold two characters.
  EXPECT_EQ(report_format("[%.5s]", "永続状態"), "[永続]");
  EXPECT_EQ(report_format("[%*s]", -6, "ab"), "[ab    ]");
}

TEST(ReportFormat, NumbersAsPrintfWritesThem) {
  EXPECT_EQ(report_format("%8.3lf", 1.5), "   1.500");
  EXPECT_EQ(report_format("%6.*lf", 2, 3.14159), "  3.14");
  EXPECT_EQ(report_format("%4d", -5), "  -5");
  EXPECT_EQ(report_format(" %+7.3lf ", -12.25), " -12.250 ");
  EXPECT_EQ(report_format("%04d%%", 10), "0010%");
  EXPECT_EQ(report_format("%12.0lf", 1234.5), "        1234");  // half to even, as printf
  EXPECT_EQ(report_format("%4d°%2d′%2d″", 30, 0, 59), "  30° 0′59″");
}

TEST(ReportTitle, StateNamePaddedToEightBytes) {
  using daskev::report_title;
  EXPECT_EQ(report_title(daskev::kCompletedStage, "永続状態", "外力算出式"), "完成時-永続状態:外力算出式");
  EXPECT_EQ(report_title(daskev::kCompletedStage, "変動状態", "土圧及び残留水圧(設計用値)"),
            "完成時-変動状態:土圧及び残留水圧(設計用値)");
  // A shorter name: on the left by default, on the right when left-aligned.
  EXPECT_EQ(report_title(daskev::kConstructionStage, "H.W.L.", "波圧(特性値)"), "施工時-  H.W.L.:波圧(特性値)");
  EXPECT_EQ(report_title(daskev::kConstructionStage, "H.W.L.", "波圧(特性値)", true), "施工時-H.W.L.  :波圧(特性値)");
  EXPECT_EQ(report_title(daskev::kCompletedStage, "設計条件"), "完成時         :設計条件");
}

TEST(ReportHeader, StampInFourColumnsThenEightBlanksAndTheDataName) {
  englib::RunInfo info;
  info.stamp = {26, 12, 17, 3, 45, 0};
  info.data_name = "岸壁A";
  EXPECT_EQ(daskev::report_header_line(info), "  26  12  17   3  45   0        岸壁A");
  info.data_name.clear();
  EXPECT_EQ(daskev::report_header_line(info), "  26  12  17   3  45   0        ");
  // A data name over 32 bytes is cut between characters: 17 full-width
  // characters (34 bytes) keep 16.
  info.stamp = {};
  info.data_name = std::string();
  for (int i = 0; i < 17; ++i) info.data_name += "あ";
  std::string expected = "   0   0   0   0   0   0        ";
  for (int i = 0; i < 16; ++i) expected += "あ";
  EXPECT_EQ(daskev::report_header_line(info), expected);
}

TEST(ReportFile, EveryLineFormByteForByte) {
  vkstest::ScratchDir dir;
  englib::RunInfo info;
  info.stamp = {0, 0, 0, 0, 0, 0};
  info.data_name = "SAMPLE";
  daskev::ReportFile f = daskev::open_report_file("JD101KJU.PDT");
  f.title(daskev::report_title(daskev::kCompletedStage, "永続状態", "上載荷重(海底面)"));
  f.header(info);
  f.part("-----[完成時]-----");
  f.heading(0, "永続状態");
  f.spacer();
  f.heading(1, "外力の算出(特性値)");
  f.heading(3, "各土層の崩壊角");
  f.place(2, "JKJU_TZ1.PFM", "JKJU_TZ1.PZK");
  f.place(0, "JO_DTJ.PFM", "JO_DTJ.PZK");
  f.place(0, "JKJU_MDS.PFM");
  f.spacer(1);
  f.figure(1, "JKJUZ000.PZK");
  f.block(11);
  f.place(0, "JKJU_TT2.PFM");
  f.repeat_head("JKJU_TT2.PFM");
  f.field(0, "   1");
  f.fieldf(1, "%10.4lf", 2.5);
  f.fieldf(99, "%6s", "海底面");
  f.fieldf(77, "%s", "河床面");
  f.field(12, "────");
  f.fieldf(2, "%4d°%2d′%2d″", 30, 0, 0);
  f.end_repeat();
  f.end_table();
  // Nothing reaches the file before it is closed; the file is already there
  // (emptied), so a failure to create it would have been reported at once.
  EXPECT_TRUE(fs::exists("JD101KJU.PDT"));
  EXPECT_EQ(vkstest::read_bytes("JD101KJU.PDT"), "");
  f.close();

  // Expected text worked out from the line forms: template names padded to
  // column 20, figure names from column 21, field numbers in two digits and
  // two blanks before the value.
  std::string expected =
      "完成時-永続状態:上載荷重(海底面)\n"
      "   0   0   0   0   0   0        SAMPLE\n"
      "$N0 -----[完成時]-----\n"
      "$M0 永続状態\n"
      "$0  1行.PFM\n"
      "$M1 外力の算出(特性値)\n"
      "$M3 各土層の崩壊角\n"
      "$2  JKJU_TZ1.PFM    JKJU_TZ1.PZK\n"
      "$0  JO_DTJ.PFM      JO_DTJ.PZK\n"
      "$0  JKJU_MDS.PFM\n"
      "$1  1行.PFM\n"
      "$1                  JKJUZ000.PZK\n"
      "$R  11\n"
      "$0  JKJU_TT2.PFM\n"
      "$H  JKJU_TT2.PFM\n"
      "00     1\n"
      "01      2.5000\n"
      "99  海底面\n"
      "77  河床面\n"
      "12  ────\n"
      "02    30° 0′ 0″\n"
      "$H\n"
      "$F\n";
  std::string bytes = vkstest::read_bytes("JD101KJU.PDT");
  EXPECT_EQ(bytes, cp(expected));
  // Shift-JIS on disk: "完成時" is 8A AE 90 AC 8E 9E.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x8A\xAE\x90\xAC\x8E\x9E"));
  // Column 21 counts bytes: the figure name starts at byte 20 of its line.
  EXPECT_EQ(std::string("$2  JKJU_TZ1.PFM    JKJU_TZ1.PZK").find("JKJU_TZ1.PZK"), 20u);
}

TEST(ReportFile, UnclosedFileIsRemovedAndAFileIsRewrittenWhole) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("JD000JKN.PDT", "old document of an earlier run\n");
  {
    daskev::ReportFile f = daskev::open_report_file("JD000JKN.PDT");
    f.title("完成時         :設計条件");
  }
  EXPECT_FALSE(fs::exists("JD000JKN.PDT"));

  daskev::ReportFile f = daskev::open_report_file("JD000JKN.PDT");
  f.title("x");
  f.close();
  f.close();  // a second close changes nothing
  EXPECT_EQ(vkstest::read_bytes("JD000JKN.PDT"), "x\n");
}

TEST(ReportFile, LinesTheViewerCouldNotReadAreRefused) {
  vkstest::ScratchDir dir;
  daskev::ReportFile f = daskev::open_report_file("X.PDT");
  testing::internal::CaptureStderr();
  EXPECT_THROW(f.field(100, "x"), englib::BatchExit);
  EXPECT_THROW(f.heading(4, "x"), englib::BatchExit);
  EXPECT_THROW(f.place(3, "A.PFM"), englib::BatchExit);
  // A template name of 16 bytes would leave no blank before the figure name
  // in column 21.
  EXPECT_THROW(f.place(0, "ABCDEFGHIJKL.PFM", "A.PZK"), englib::BatchExit);
  testing::internal::GetCapturedStderr();
  f.place(0, "ABCDEFGHIJK.PFM", "A.PZK");  // 15 bytes fit
  f.place(0, "ABCDEFGHIJKLMNOPQ.PFM");     // no figure: any length
  f.close();
  EXPECT_EQ(vkstest::read_bytes("X.PDT"), "$0  ABCDEFGHIJK.PFM A.PZK\n$0  ABCDEFGHIJKLMNOPQ.PFM\n");
}

TEST(ReportFileFailures, EndTheRunWithExitOneAndAMessage) {
  vkstest::ScratchDir dir;
  auto open = vkstest::run_capture(kProbe, {"open"});
  EXPECT_EQ(open.exit_code, 1);
  EXPECT_EQ(open.err, "error: 印字用ファイル(NODIR/JD000JKN.PDT)がオープンできません.\n");

  // A write that fails at the close is no truncated report with exit 0.
  auto write = vkstest::run_capture(kProbe, {"write"});
  EXPECT_EQ(write.exit_code, 1);
  EXPECT_EQ(write.err, "error: 印字用ファイル(SUB/JD102DAT.PDT)に書き込めません.\n");

  // A fatal error while a document is being written leaves no document.
  auto unfinished = vkstest::run_capture(kProbe, {"unfinished"});
  EXPECT_EQ(unfinished.exit_code, 1);
  EXPECT_FALSE(fs::exists("JD101KJU.PDT"));

  // The run's files take their places together when it ends: one that
  // cannot leaves none of them behind, nor any under its held name.
  auto commit = vkstest::run_capture(kProbe, {"commit"});
  EXPECT_EQ(commit.exit_code, 1);
  EXPECT_EQ(commit.err, "error: 印字用ファイル(JD101KJU.PDT)に書き込めません.\n");
  for (const char* name : {"JD100FOR.PDT", "JD100FOR.PDT.run~", "JD101KJU.PDT.run~"})
    EXPECT_FALSE(fs::exists(name)) << name;

  auto overflow = vkstest::run_capture(kProbe, {"overflow"});
  EXPECT_EQ(overflow.exit_code, 1);
  EXPECT_EQ(overflow.err, "error: (ERROR)-多角形の点が上限の10個を超えました.\n");

  auto ok = vkstest::run_capture(kProbe, {"ok"});
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(vkstest::read_bytes("CTRAIAL0.PDT"), cp("完成時         :計算ﾄﾗｲｱﾙ結果表\n"));
}

// A report builder's work file (the sections of a design-condition list)
// is emptied when the run opens it and replaced whole when it closes it. A
// run killed in between leaves the emptied file and the unfinished
// replacement beside it; the next run clears both before it writes
// anything, as it clears what a killed run held of its report. A work file
// a run finished stays as the run left it.
TEST(ReportFile, TheWorkFilesAKilledRunLeftAreClearedByTheNextRun) {
  vkstest::ScratchDir dir;
  ASSERT_EQ(vkstest::run_capture(kProbe, {"work"}).exit_code, 0);
  EXPECT_FALSE(fs::exists("VKSHELD.JNL~"));
  ASSERT_EQ(vkstest::run_capture(kProbe, {"ok"}).exit_code, 0);
  EXPECT_EQ(vkstest::read_bytes("PFMTEMP.TMP"), cp("@-2 形状寸法\n"));

  const auto killed = vkstest::run_capture(kProbe, {"killed work"});
  ASSERT_EQ(killed.exit_code, -1) << killed.err;
  ASSERT_EQ(vkstest::read_bytes("PFMTEMP.TMP"), "");
  ASSERT_TRUE(fs::exists("PFMTEMP.TMP.tmp~"));

  const auto next = vkstest::run_capture(kProbe, {"ok"});
  EXPECT_EQ(next.exit_code, 0) << next.err;
  EXPECT_FALSE(fs::exists("PFMTEMP.TMP"));
  EXPECT_FALSE(fs::exists("PFMTEMP.TMP.tmp~"));
  EXPECT_FALSE(fs::exists("VKSHELD.JNL~"));
  EXPECT_TRUE(fs::exists("CTRAIAL0.PDT"));
}

}  // namespace
