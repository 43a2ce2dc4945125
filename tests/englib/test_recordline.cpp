// The line splitter read_record_line / split_record_line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "englib/recordline.h"
#include "platform/text.h"
#include "test_support.h"

using englib::SplitLine;

namespace {

SplitLine split(const std::string& line) {
  SplitLine s;
  EXPECT_EQ(englib::split_record_line(line, "T.DAT", 1, s), 0) << line;
  return s;
}

// All lines of a file through read_record_line, each split into a cleared line.
struct ReadResult {
  std::vector<int> results;
  std::vector<SplitLine> lines;
};

ReadResult read_all(const std::string& bytes) {
  vkstest::write_bytes("t.dat", bytes);
  platform::LineReader in("t.dat");
  EXPECT_TRUE(in.is_open());
  ReadResult r;
  for (;;) {
    SplitLine s;
    int rc = englib::read_record_line(in, "t.dat", s);
    r.results.push_back(rc);
    if (rc == -1) break;
    r.lines.push_back(s);
  }
  return r;
}

}  // namespace

struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> fields;  // numeric slots 0.. as expected (field_count of them)
  std::vector<std::string> texts;   // string slots as expected (text_count of them)
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, SplitsIntoSlots) {
  const SplitCase& c = GetParam();
  SplitLine s = split(c.line);
  ASSERT_EQ(s.field_count, static_cast<int>(c.fields.size()));
  ASSERT_EQ(s.text_count, static_cast<int>(c.texts.size()));
  for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(s.fields[i], c.fields[i]) << "slot " << i;
  for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(s.texts[i], c.texts[i]) << "text " << i;
  // Slots the line did not reach stay empty in a fresh line.
  for (std::size_t i = c.fields.size(); i < s.fields.size(); ++i) EXPECT_TRUE(s.fields[i].empty());
  for (std::size_t i = c.texts.size(); i < s.texts.size(); ++i) EXPECT_TRUE(s.texts[i].empty());
}

// CP932 bytes: 表 = 95 5C, ソ = 83 5C (second byte "\"), 能 = 94 5C.
const std::string kHyou = "\x95\x5c";
const std::string kSo = "\x83\x5c";

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTable,
    ::testing::Values(
        SplitCase{"numbers", "swdat, 1 , 2 ,-3 ", {"swdat", " 1 ", " 2 ", "-3 "}, {}},
        SplitCase{"quoted_takes_no_slot", "etcjo,\"name\", 12.5 , 3 ", {"etcjo", " 12.5 ", " 3 "}, {"name"}},
        SplitCase{"quoted_comma", "etcjo,\"a,b\", 1 , 2 ", {"etcjo", " 1 ", " 2 "}, {"a,b"}},
        SplitCase{"doubled_quote", "gyonm,\"say \"\"hi\"\"\"", {"gyonm"}, {"say \"hi\""}},
        SplitCase{"only_doubled_quote", "gyonm,\"\"\"\"", {"gyonm"}, {"\""}},
        SplitCase{"empty_quoted", "gyonm,\"\", 1 ", {"gyonm", " 1 "}, {""}},
        SplitCase{"empty_field", "tyait, 1 ,, 3 ", {"tyait", " 1 ", "", " 3 "}, {}},
        SplitCase{"trailing_comma", "tyait, 1 ,", {"tyait", " 1 ", ""}, {}},
        SplitCase{"empty_line", "", {""}, {}},
        SplitCase{"tag_only", "caldt", {"caldt"}, {}},
        SplitCase{"text_between_numbers", "x, 1 ,\"t\", 2 ", {"x", " 1 ", " 2 "}, {"t"}},
        SplitCase{"four_texts", "x,\"a\",\"b\",\"c\",\"d\"", {"x"}, {"a", "b", "c", "d"}},
        SplitCase{"cp932_backslash_second_byte_quoted", "gyonm,\"" + kHyou + kSo + "\"", {"gyonm"},
                  {kHyou + kSo}},
        SplitCase{"cp932_backslash_before_closing_quote", "x,\"" + kSo + "\", 5 ", {"x", " 5 "}, {kSo}},
        SplitCase{"cp932_unquoted", "x," + kHyou + ", 2 ", {"x", kHyou, " 2 "}, {}},
        SplitCase{"long_number_kept_whole", "x, 1234.567890 ,-98765432.123456 ",
                  {"x", " 1234.567890 ", "-98765432.123456 "}, {}},
        SplitCase{"blank_before_number", "x,   7.25   ", {"x", "   7.25   "}, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& i) { return std::string(i.param.name); });

TEST(SplitLine, ConvertsNumbersLikeTheInputFiles) {
  SplitLine s = split("x, 1.5 , .5 ,-.05 ,, 12abc, 7 , 3.9 ,abc");
  EXPECT_DOUBLE_EQ(s.real(1), 1.5);
  EXPECT_DOUBLE_EQ(s.real(2), 0.5);
  EXPECT_DOUBLE_EQ(s.real(3), -0.05);
  EXPECT_DOUBLE_EQ(s.real(4), 0.0);  // empty field
  EXPECT_TRUE(s.empty(4));
  EXPECT_DOUBLE_EQ(s.real(5), 12.0);  // stops at the first character not part of the number
  EXPECT_EQ(s.integer(6), 7);
  EXPECT_EQ(s.integer(7), 3);         // an integer field stops at the point
  EXPECT_EQ(s.integer(8), 0);
  EXPECT_DOUBLE_EQ(s.real(24), 0.0);  // unreached
  EXPECT_DOUBLE_EQ(s.real(99), 0.0);  // outside the slots
  EXPECT_TRUE(s.empty(-1));
}

TEST(SplitLine, TextIsConvertedToUtf8) {
  SplitLine s = split("gyonm,\"" + kHyou + kSo + "\"");
  EXPECT_EQ(s.text_raw(0), kHyou + kSo);
  EXPECT_EQ(s.text(0), "表ソ");
  SplitLine t = split("etcjo,\"" + platform::utf8_to_cp932("船舶の牽引力") + "\", 10 , 3 ");
  EXPECT_EQ(t.text(0), "船舶の牽引力");
  EXPECT_EQ(t.text(3), "");
  EXPECT_EQ(t.text(7), "");
}

TEST(SplitLine, LimitsThatStillFit) {
  // 24 unquoted fields, 4 quoted fields of 64 bytes: no error.
  std::string line = "x";
  for (int i = 1; i <= 24; ++i) line += "," + std::to_string(i);
  std::string t64;
  for (int i = 0; i < 32; ++i) t64 += kHyou;  // 32 double-byte characters = 64 bytes
  for (int i = 0; i < 4; ++i) line += ",\"" + t64 + "\"";
  SplitLine s = split(line);
  EXPECT_EQ(s.field_count, 25);
  EXPECT_EQ(s.text_count, 4);
  EXPECT_EQ(s.integer(24), 24);
  EXPECT_EQ(s.texts[3].size(), 64u);
  // A line far over 255 characters is read whole.
  std::string long_line = "x";
  for (int i = 1; i <= 24; ++i) long_line += ", 123456789.123456789 ";
  ASSERT_GT(long_line.size(), 255u);
  SplitLine l = split(long_line);
  EXPECT_EQ(l.fields[24], " 123456789.123456789 ");
}

TEST(SplitLine, CommentLineLeavesTheSlotsAlone) {
  SplitLine s = split("x, 1 ,\"a\"");
  EXPECT_EQ(englib::split_record_line("# a comment, \"with\" fields", "T.DAT", 2, s), 1);
  EXPECT_EQ(s.tag(), "x");
  EXPECT_EQ(s.fields[1], " 1 ");
  EXPECT_EQ(s.texts[0], "a");
}

TEST(SplitLine, UnreachedSlotsKeepTheirValuesUntilCleared) {
  // The splitter writes only what the line holds.
  SplitLine s = split("a, 1 , 2 , 3 ,\"t\"");
  ASSERT_EQ(englib::split_record_line("b, 9 ", "T.DAT", 2, s), 0);
  EXPECT_EQ(s.tag(), "b");
  EXPECT_EQ(s.fields[1], " 9 ");
  EXPECT_EQ(s.fields[2], " 2 ");
  EXPECT_EQ(s.fields[3], " 3 ");
  EXPECT_EQ(s.texts[0], "t");
  EXPECT_EQ(s.field_count, 2);
  EXPECT_EQ(s.text_count, 0);
  s.clear();
  ASSERT_EQ(englib::split_record_line("b, 9 ", "T.DAT", 3, s), 0);
  EXPECT_TRUE(s.empty(2));
  EXPECT_EQ(s.text(0), "");
  // The comma before a quoted field empties the slot after it, as the splitter has always done.
  SplitLine u = split("a, 1 , 2 ");
  ASSERT_EQ(englib::split_record_line("a,\"q\"", "T.DAT", 2, u), 0);
  EXPECT_TRUE(u.empty(1));
  EXPECT_EQ(u.fields[2], " 2 ");
}

TEST(ReadRecordLine, CrLfCommentsEmptyLinesAndTheEnd) {
  vkstest::ScratchDir dir;
  ReadResult r = read_all("# comment\r\nswdat, 1 , 2 \r\n\r\ngyonm,\"t\"\r\n");
  ASSERT_EQ(r.results, (std::vector<int>{1, 0, 0, 0, -1}));
  EXPECT_EQ(r.lines[1].tag(), "swdat");
  EXPECT_EQ(r.lines[1].fields[2], " 2 ");  // no CR left in the last field
  EXPECT_EQ(r.lines[2].tag(), "");        // the empty line
  EXPECT_EQ(r.lines[3].texts[0], "t");
}

TEST(ReadRecordLine, LastLineWithoutLineEndIsRead) {
  vkstest::ScratchDir dir;
  ReadResult r = read_all("a, 1 \nb, 2 ");
  ASSERT_EQ(r.results, (std::vector<int>{0, 0, -1}));
  EXPECT_EQ(r.lines[1].tag(), "b");
  EXPECT_EQ(r.lines[1].integer(1), 2);

  ReadResult crlf = read_all("a, 1 \r\nb, 2 \r");
  ASSERT_EQ(crlf.results, (std::vector<int>{0, 0, -1}));
  EXPECT_EQ(crlf.lines[1].fields[1], " 2 ");

  ReadResult empty = read_all("");
  EXPECT_EQ(empty.results, (std::vector<int>{-1}));
}

TEST(ReadRecordLine, Cp932TextWithBackslashSecondByteAcrossAFile) {
  vkstest::ScratchDir dir;
  // "ソ" and "表" end in 0x5C; the field after them must still be found.
  ReadResult r = read_all("etcjo,\"" + kSo + "\", 10 , 3 \r\ngyonm,\"" + kHyou + "\"\r\n");
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].text(0), "ソ");
  EXPECT_DOUBLE_EQ(r.lines[0].real(1), 10.0);
  EXPECT_DOUBLE_EQ(r.lines[0].real(2), 3.0);
  EXPECT_EQ(r.lines[1].text(0), "表");
}
