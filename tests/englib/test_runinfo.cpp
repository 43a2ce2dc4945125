#include <gtest/gtest.h>

#include <string>

#include "englib/frame.h"
#include "englib/runinfo.h"
#include "englib/textutil.h"
#include "test_support.h"

using englib::RunInfo;

TEST(RunInfo, ReadsTheFrontEndsFile) {
  vkstest::ScratchDir dir;
  const std::string title = "岸壁設計例" + std::string(31, ' ');  // padded to 36 characters
  vkstest::write_cp932("CAL_FILE.INF", "sample01\r\n" + title + "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  RunInfo info;
  ASSERT_EQ(englib::read_run_info(info), 0);
  EXPECT_EQ(info.data_name, "sample01");
  EXPECT_EQ(info.title, title);
  EXPECT_EQ(info.stamp, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(RunInfo, MissingFileClearsTheRecordAndIsNotFatal) {
  vkstest::ScratchDir dir;
  RunInfo info{"old", "old title", {1, 2, 3, 4, 5, 6}};
  EXPECT_EQ(englib::read_run_info(info), 1);
  EXPECT_EQ(info.data_name, "");
  EXPECT_EQ(info.title, "");
  EXPECT_EQ(info.stamp, (std::array<int, 6>{}));
}

TEST(RunInfo, ShortFileRepeatsItsLastLine) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("CAL_FILE.INF", "name\n7 title\n");
  RunInfo info;
  ASSERT_EQ(englib::read_run_info(info), 0);
  EXPECT_EQ(info.title, "7 title");
  EXPECT_EQ(info.stamp, (std::array<int, 6>{7, 7, 7, 7, 7, 7}));

  vkstest::write_bytes("CAL_FILE.INF", "name\nproject\n7\n12\n31\n23\n59\n58");  // no last line end
  ASSERT_EQ(englib::read_run_info(info), 0);
  EXPECT_EQ(info.stamp, (std::array<int, 6>{7, 12, 31, 23, 59, 58}));
}

// Each stamp field heads every report page: a value that no date or time
// has ends the program, naming the file and the field; the ends of each
// range and the front end's 0 pass.
TEST(RunInfo, StampFieldsOutsideTheirRangesAreRefused) {
  struct Case {
    int field;          // 0 year .. 5 second
    const char* text;
    const char* refused;  // the field's name in the message, or nullptr
  };
  const Case cases[] = {
      {0, "99", nullptr},  {0, "100", "年"},  {1, "12", nullptr},         {1, "13", "月"},
      {1, "99999999999", "月"}, {1, "-1", "月"}, {2, "31", nullptr},      {2, "32", "日"},
      {3, "23", nullptr},  {3, "24", "時"},   {4, "59", nullptr},         {4, "60", "分"},
      {5, " 59 ", nullptr}, {5, "60", "秒"},  {5, "-2147483649", "秒"},   {2, "abc", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in field " + std::to_string(c.field));
    vkstest::ScratchDir dir;
    std::string text = "name\ntitle\n";
    for (int i = 0; i < 6; ++i) text += (i == c.field ? std::string(c.text) : "0") + "\n";
    vkstest::write_bytes("CAL_FILE.INF", text);
    testing::internal::CaptureStderr();
    const int code = englib::run_batch_program("test", [] { englib::read_run_info(englib::run_info); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.refused ? 1 : 0);
    if (c.refused) {
      EXPECT_NE(err.find(std::string("(ERROR)-実行情報ファイル(CAL_FILE.INF)の") + c.refused + "("), std::string::npos)
          << err;
    }
  }
}

TEST(RunInfo, LongTextsAreKeptWholeAndCutForHeadersOnCharacters) {
  vkstest::ScratchDir dir;
  const std::string name = std::string(31, 'a') + "矢板";      // 35 bytes in CP932
  std::string long_title;
  for (int i = 0; i < 34; ++i) long_title += "岸";              // 68 bytes
  vkstest::write_cp932("CAL_FILE.INF", name + "\n" + long_title + "\n0\n0\n0\n0\n0\n0\n");
  RunInfo info;
  ASSERT_EQ(englib::read_run_info(info), 0);
  EXPECT_EQ(info.data_name, name);
  EXPECT_EQ(info.title, long_title);
  EXPECT_EQ(englib::data_name_for_header(info), std::string(31, 'a'));
  std::string cut;
  for (int i = 0; i < 33; ++i) cut += "岸";
  EXPECT_EQ(englib::title_for_header(info), cut);
}

TEST(TextHelpers, SkipDollarLinesAndStripNewline) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("a.dat", "$one\n$two\n0\n1\n");
  platform::LineReader a("a.dat");
  std::string buf;
  englib::skip_dollar_lines(buf, a);
  EXPECT_EQ(buf, "0");

  vkstest::write_bytes("b.dat", "$one\n$last\n");
  platform::LineReader b("b.dat");
  englib::skip_dollar_lines(buf, b);
  EXPECT_EQ(buf, "$last");

  std::string s = "abc\n";
  englib::strip_newline(s);
  EXPECT_EQ(s, "abc");
  s = "abc\r\nrest";
  englib::strip_newline(s);
  EXPECT_EQ(s, "abc");
}
