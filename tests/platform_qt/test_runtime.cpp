// Display masks, Val and the other runtime helpers. Expected texts are worked
// by hand from the mask rules (decimals = zeros after the point, halves away
// from zero on the number as written in decimal).
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/qt/runtime.h"

namespace pq = platform::qt;

TEST(FormatMask, WritesDecimalsOfTheMask) {
  struct Case {
    double value;
    const char* mask;
    const char* text;
  } cases[] = {
      {1.5, "###0.00", "1.50"},
      {2.675, "#0.00", "2.68"},  // binary 2.67499.. but typed as 2.675
      {-1.25, "#0.0", "-1.3"},
      {0.005, "#0.00", "0.01"},
      {-0.004, "#0.00", "0.00"},  // no minus on a shown zero
      {999.95, "###0.0", "1000.0"},
      {12345678.9, "#0", "12345679"},
      {0.0, "###0.000", "0.000"},
      {-3.0, "#0", "-3"},
      {1234.5, "#####0.0", "1234.5"},  // the # count does not limit digits
      {2.5, "###0", "3"},
      {0.0000001, "#0.000", "0.000"},
      {18.0, "#0.000", "18.000"},
      {0.45, "#0.0", "0.5"},
      {123456.5, "", "123456.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(pq::format_mask(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

TEST(FormatMask, IgnoresTheDesktopLocale) {
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale";
  const std::string text = pq::format_mask(1.5, "###0.00");
  const double value = pq::Val("2.25");
  std::setlocale(LC_NUMERIC, old.c_str());
  EXPECT_EQ(text, "1.50");
  EXPECT_EQ(value, 2.25);
}

// The mask gives the fewest decimals; a value that holds more (at 15
// significant digits) shows them all.
TEST(FormatMask, KeepingShowsEveryDecimalTheValueHolds) {
  struct Case {
    double value;
    const char* mask;
    const char* text;
  } cases[] = {
      {2.5, "#0", "2.5"},         {12, "#0.0", "12.0"},         {1234.567, "#0", "1234.567"},
      {-0.125, "###0.00", "-0.125"}, {1.5, "###0.00", "1.50"},  {0.1 + 0.2, "0.00", "0.30"},
      {0, "#0.000", "0.000"},     {1e-3, "#0", "0.001"},        {12345678, "#0", "12345678"},
      {1.0001234, "0.00", "1.0001234"}, {0.5, "", "0.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pq::format_mask_keeping(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

TEST(Val, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12},   {"  -3.5e2x", -350}, {"1 2 3", 123}, {"abc", 0},   {"", 0},
      {".5", 0.5},     {"inf", 0},          {"nan", 0},     {"0x10", 0},  {"1,5", 1},
      {"- 2", -2},     {"1.2.3", 1.2},      {"3D2", 300},   {"1e", 1},    {"  +7.25", 7.25},
      {"－1", 0},  // a full-width minus is not a sign
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(pq::Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(WholeNumbers, TextsAndValues) {
  for (const char* t : {"12", " -1.5 ", ".5", "5.", "+2E-3", "1d2"}) EXPECT_TRUE(pq::is_number_text(t)) << t;
  for (const char* t : {"", " ", "12a", "1 2", "1.2.3", "inf", "nan", "0x10", "1e", "-", "."})
    EXPECT_FALSE(pq::is_number_text(t)) << t;
  EXPECT_TRUE(pq::is_whole_number(" 12 "));
  EXPECT_TRUE(pq::is_whole_number("-3"));
  for (const char* t : {"", "1.0", "1e2", "12a", "-", " "}) EXPECT_FALSE(pq::is_whole_number(t)) << t;
  EXPECT_TRUE(pq::is_whole_number(4.0));
  EXPECT_FALSE(pq::is_whole_number(4.5));
  EXPECT_EQ(pq::to_integer16(2.5), 2);
  EXPECT_EQ(pq::to_integer16(3.5), 4);
  EXPECT_EQ(pq::to_integer16(-2.5), -2);
  EXPECT_EQ(pq::to_integer16(40000), 32767);
  EXPECT_EQ(pq::to_integer16(-40000), -32768);
}

TEST(FixedText, CutsAndPadsByCharacters) {
  EXPECT_EQ(pq::fixed_text("abc", 5), "abc  ");
  EXPECT_EQ(pq::fixed_text("業務名称テスト", 4), "業務名称");
  EXPECT_EQ(pq::fixed_text("港", 3), "港  ");
  EXPECT_EQ(pq::fixed_text("", 2), "  ");
  EXPECT_EQ(pq::char_count(pq::fixed_text("任意潮位", 10)), 10u);
}

TEST(Twips, FifteenToAPixel) {
  EXPECT_EQ(pq::twips_to_px(1020), 68);
  EXPECT_EQ(pq::twips_to_px(120), 8);
  EXPECT_EQ(pq::twips_to_px(500), 33);
  EXPECT_EQ(pq::px_to_twips(8), 120);
}
