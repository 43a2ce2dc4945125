#include <gtest/gtest.h>

#include <clocale>

#include "platform/numeric.h"

using namespace platform;

TEST(Numeric, AtofFollowsTheInputFileConversion) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {" 1.5 ", 1.5}, {"-.5", -0.5}, {"12abc", 12.0}, {"", 0.0},
      {"abc", 0.0}, {"  -3.25e1", -32.5}, {"+2", 2.0}, {"1,5", 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c_atof(c.text), c.value) << c.text;
}

TEST(Numeric, AtoiFollowsTheDecimalConversion) {
  struct Case { const char* text; int value; };
  const Case cases[] = {
      {" 12", 12}, {"-7x", -7}, {"", 0}, {"x1", 0}, {"3.9", 3},
      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c_atoi(c.text), c.value) << c.text;
}

TEST(Numeric, CLocaleEvenWhenTheProcessLocaleUsesCommas) {
  // de_DE may not be installed; the test is only meaningful where it is.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no comma locale here";
  EXPECT_EQ(cformat("%8.3lf|%d", 1.5, 7), "   1.500|7");
  EXPECT_DOUBLE_EQ(c_atof("2.25"), 2.25);
  force_c_numeric();
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numeric, FormatsLongTexts) {
  std::string big(500, 'x');
  EXPECT_EQ(cformat("%s%.1f", big.c_str(), 0.25), big + "0.2");
}
