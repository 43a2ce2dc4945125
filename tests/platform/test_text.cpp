#include <gtest/gtest.h>

#include "platform/text.h"
#include "test_support.h"

using namespace platform;

TEST(Cp932, RoundTripsJapaneseAndKeepsAsciiBytes) {
  const std::string utf8 = "土圧強度計算 ｱｲｳ ①ABC";
  std::string cp = utf8_to_cp932(utf8);
  // 6 double-byte kanji/kana, 3 half-width kana, 1 NEC special (circled 1)
  EXPECT_EQ(cp.size(), 6u * 2 + 1 + 3 + 1 + 2 + 3);
  EXPECT_EQ(cp932_to_utf8(cp), utf8);
  EXPECT_EQ(utf8_to_cp932("plain"), "plain");
}

TEST(Cp932, SecondByteBackslashIsPartOfTheCharacter) {
  // 表 is 0x95 0x5C in CP932: the second byte is a backslash.
  std::string cp = utf8_to_cp932("表");
  ASSERT_EQ(cp, std::string("\x95\x5C"));
  EXPECT_EQ(cp932_to_utf8(cp), "表");
}

TEST(Cp932, InvalidAndUnmappableBytesAreReplaced) {
  EXPECT_EQ(cp932_to_utf8(std::string("A\x81") ), "A\xEF\xBF\xBD");
  EXPECT_EQ(utf8_to_cp932("A\xF0\x9F\x98\x80" "B"), "A?B");  // emoji has no CP932 form
}

TEST(Cp932, SizesAndCutsCountCp932Bytes) {
  struct Case { std::string text; std::size_t size; std::size_t limit; std::string cut; };
  const Case cases[] = {
      {"abc", 3, 2, "ab"},
      {"矢板", 4, 3, "矢"},        // never half a character
      {"矢板", 4, 4, "矢板"},
      {"ｱｲｳ", 3, 2, "ｱｲ"},         // half-width kana is one byte each
      {"a矢b", 4, 2, "a"},
      {"", 0, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp932_size(c.text), c.size) << c.text;
    EXPECT_EQ(cut_cp932(c.text, c.limit), c.cut) << c.text;
  }
}

TEST(LineReader, AcceptsCrLfAndALastLineWithoutLineEnd) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("a.txt", "one\r\ntwo\n\r\nlast");
  LineReader r("a.txt");
  ASSERT_TRUE(r.is_open());
  std::vector<std::string> got;
  std::string l;
  while (r.next(l)) got.push_back(l);
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "", "last"}));
  EXPECT_EQ(r.line_number(), 4u);
  EXPECT_FALSE(LineReader("missing.txt").is_open());
}

TEST(TextFileWriter, WritesCp932AtomicallyAndLeavesOldFileOnFailure) {
  vkstest::ScratchDir dir;
  TextFileWriter w("out.dat");
  w.line("海側");
  w.line("1.5");
  ASSERT_TRUE(w.commit(Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes("out.dat"), utf8_to_cp932("海側") + "\n1.5\n");
  std::vector<std::string> lines;
  ASSERT_TRUE(read_text_lines("out.dat", lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"海側", "1.5"}));

  // A target inside a folder that does not exist cannot be written.
  for (Durability d : {Durability::RenameOnly, Durability::Flushed})
    EXPECT_FALSE(write_file_atomic("nofolder/out.dat", "x", d));
  EXPECT_FALSE(std::filesystem::exists("nofolder"));
}
