// The item form shared by the table files: numbers as the files write them,
// quoted texts that cannot shift the items after them, strict conversions.
#include <gtest/gtest.h>

#include <limits>

#include "platform/text.h"
#include "tables/table_text.h"

using namespace vorenta::tables;

TEST(NumberText, WritesTheShortestDecimalFormUpTo15Digits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},         {-0.0, "0"},          {874, "874"},           {12.5, "12.5"},
      {0.75, "0.75"},     {-3.25, "-3.25"},     {153.0, "153"},         {0.0001, "0.0001"},
      {0.00001, "1E-05"}, {1e15, "1E+15"},      {123456789012345.0, "123456789012345"},
      {0.1 + 0.2, "0.3"}, {2.0 / 3.0, "0.666666666666667"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value).value(), c.text) << c.value;
  EXPECT_FALSE(NumberText(std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(NumberText(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(QuotedText, DoublesQuotesTrimsAndKeepsTheLineWhole) {
  EXPECT_EQ(QuotedText("  SP-\"X\", 10  "), "\"SP-\"\"X\"\", 10\"");
  EXPECT_EQ(QuotedText("a\tb\r\nc"), "\"a b  c\"");
  EXPECT_EQ(QuotedText(""), "\"\"");
}

TEST(SplitListLine, QuotedTextHoldsCommasAndDoubledQuotes) {
  TextFault fault;
  const std::string line = platform::utf8_to_cp932(R"( 7 ,"鋼矢板 ""A"", 改",  8740 ,,)");
  auto items = SplitListLine(line, 3, fault);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 5u);
  EXPECT_EQ((*items)[0].text, "7");
  EXPECT_FALSE((*items)[0].quoted);
  EXPECT_EQ((*items)[1].text, "鋼矢板 \"A\", 改");
  EXPECT_TRUE((*items)[1].quoted);
  EXPECT_EQ((*items)[2].text, "8740");
  EXPECT_EQ((*items)[3].text, "");
  EXPECT_EQ((*items)[4].text, "");
  EXPECT_EQ((*items)[4].line, 3u);
}

TEST(SplitListLine, RefusesLinesThatCannotBeSplitWithoutGuessing) {
  for (const char* bad : {R"(1,"open name,2)", R"(1,"name"x,2)", R"("a" "b")"}) {
    TextFault fault;
    EXPECT_FALSE(SplitListLine(bad, 4, fault)) << bad;
    EXPECT_EQ(fault.line, 4u);
  }
}

TEST(SplitListItems, ItemsRunAcrossLinesAndBlankLinesCarryNone) {
  TextFault fault;
  auto items = SplitListItems("\"<2.00>\"\r\n2\r\n\r\n  \n1,\"a\"\n2,\"b\"", fault);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 6u);
  EXPECT_EQ((*items)[1].text, "2");
  EXPECT_EQ((*items)[2].line, 5u);
  EXPECT_EQ((*items)[5].text, "b");
  EXPECT_EQ((*items)[5].line, 6u);
}

TEST(ParseNumbers, TheWholeItemMustBeTheNumber) {
  const struct {
    const char* text;
    bool quoted;
    bool real_ok;
    bool int_ok;
  } cases[] = {
      {"12", false, true, true},     {"-3", false, true, true},   {"12.5", false, true, false},
      {".5", false, true, false},    {"1E-05", false, true, false}, {"", false, false, false},
      {"1.5x", false, false, false}, {"12", true, false, false},  {"1e", false, false, false},
      {"-", false, false, false},    {"1.2.3", false, false, false},
  };
  for (const auto& c : cases) {
    ListItem item{c.text, c.quoted, 1};
    double r = -1;
    long i = -1;
    EXPECT_EQ(ParseReal(item, r), c.real_ok) << c.text;
    EXPECT_EQ(ParseInteger(item, i), c.int_ok) << c.text;
  }
  std::int16_t small = 0;
  EXPECT_TRUE(ParseInteger16({"32767", false, 1}, small));
  EXPECT_FALSE(ParseInteger16({"32768", false, 1}, small));
}

TEST(CutToChars, CountsCharactersNotBytes) {
  std::string name;
  for (int i = 0; i < 33; ++i) name += "鋼";
  std::string expected;
  for (int i = 0; i < 32; ++i) expected += "鋼";
  EXPECT_EQ(CutToChars(name, 32), expected);
  EXPECT_EQ(CutToChars("AB   ", 32), "AB");
  EXPECT_EQ(CutToChars("  AB", 32), "  AB");
}
