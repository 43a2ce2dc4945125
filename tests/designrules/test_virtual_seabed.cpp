// A virtual seabed given by hand above the ground of its situation: the
// comparison both the calculator and the front end make, and the words
// that name the situation in each mode.
#include <gtest/gtest.h>

#include "designrules/virtual_seabed.h"

namespace {

using namespace designrules;

TEST(GivenVirtualSeabed, AboveTheTopBeyondATenthOfAMillimetre) {
  EXPECT_TRUE(GivenSeabedAboveLayers(-4.0, -5.0));
  EXPECT_TRUE(GivenSeabedAboveLayers(-4.9998, -5.0));
  EXPECT_FALSE(GivenSeabedAboveLayers(-4.99995, -5.0));
  EXPECT_FALSE(GivenSeabedAboveLayers(-5.0, -5.0));
  EXPECT_FALSE(GivenSeabedAboveLayers(-12.0, -5.0));
}

TEST(GivenVirtualSeabed, TheMessageNamesTheSituationAndTheMode) {
  const struct {
    int situation;
    bool river;
    const char* text;
  } cases[] = {
      {0, false, "指定した仮想海底面位置[永続状態](-4.000m)が、最大の土層位置(-5.000m)よりも高くなっています．"},
      {1, false, "指定した仮想海底面位置[変動状態](-4.000m)が、最大の土層位置(-5.000m)よりも高くなっています．"},
      {0, true, "指定した仮想地盤面位置[永続状態](-4.000m)が、最大の土層位置(-5.000m)よりも高くなっています．"},
      {1, true, "指定した仮想地盤面位置[変動状態](-4.000m)が、最大の土層位置(-5.000m)よりも高くなっています．"},
  };
  for (const auto& c : cases) EXPECT_EQ(GivenSeabedTooHighMessage(c.situation, c.river, -4.0, -5.0), c.text);
}

}  // namespace
