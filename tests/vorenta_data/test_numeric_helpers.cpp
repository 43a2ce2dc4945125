// Rounding, wave length, horizontal-resistance constants and text padding
// of the front end.
#include <gtest/gtest.h>

#include <cmath>

#include "data/numeric_helpers.h"

namespace {

using namespace vorenta;

struct RoundCase {
  double x;
  double n;
  Integer rule;
  double expected;
};

// Rule A (0) sends exact halves to the even neighbour, rule B (1) up; 1.005
// is 100.49999999999999 once scaled and still counts as a half.
TEST(RoundDecimal, HalvesFollowTheRule) {
  const RoundCase cases[] = {
      {0.125, 2, 0, 0.12}, {0.125, 2, 1, 0.13}, {1.005, 2, 0, 1.0},   {1.005, 2, 1, 1.01},
      {2.5, 0, 0, 2.0},    {3.5, 0, 0, 4.0},    {-2.5, 0, 0, -2.0},   {-2.5, 0, 1, -3.0},
      {0, 3, 0, 0.0},      {0, 3, 1, 0.0},      {1.366666, 2, 0, 1.37}, {0.36, 1, 0, 0.4},
      {2.449, 1, 0, 2.4},  {2.451, 1, 0, 2.5},  {125, -1, 0, 120},    {135, -1, 0, 140},
  };
  for (const RoundCase& c : cases)
    EXPECT_DOUBLE_EQ(basMarume::RoundDecimal(c.x, c.n, c.rule), c.expected)
        << c.x << " to " << c.n << " decimals, rule " << c.rule;
}

// The parity test must not go through a 32-bit integer: 5e9 + 0.5 is an
// exact half whose integer part is beyond that range and even.
TEST(RoundDecimal, ParityOfLargeValues) {
  EXPECT_DOUBLE_EQ(basMarume::RoundDecimal(5000000000.5, 0, 0), 5000000000.0);
  EXPECT_DOUBLE_EQ(basMarume::RoundDecimal(5000000001.5, 0, 0), 5000000002.0);
}

TEST(RoundDecimal, StoresIntoTheVariableUnderRoundingMode) {
  basMarume::RoundingMode = 0;
  double x = 1.366666;
  EXPECT_DOUBLE_EQ(basMarume::RoundDecimal(x, 2), 1.37);
  EXPECT_DOUBLE_EQ(x, 1.37);
  x = 0.125;
  basMarume::RoundingMode = 1;
  basMarume::RoundDecimal(x, 2);
  EXPECT_DOUBLE_EQ(x, 0.13);
  basMarume::RoundingMode = 0;
  EXPECT_DOUBLE_EQ(basMarume::RoundDecimal(0.125 * 1.0, 2), 0.12);  // a temporary
}

// A negative value that rounds to nothing is +0.0, as the calculation
// gives it: a screen or a file never shows "-0.00" where the report shows
// "0.00".
TEST(RoundDecimal, ANegativeValueRoundedToNothingIsPlusZero) {
  const RoundCase cases[] = {
      {-0.004, 2, 0, 0.0}, {-0.004, 2, 1, 0.0}, {-0.4, 0, 0, 0.0}, {-0.0004999, 3, 1, 0.0}, {-0.5, 0, 0, 0.0},
  };
  for (const RoundCase& c : cases) {
    const double r = basMarume::RoundDecimal(c.x, c.n, c.rule);
    EXPECT_EQ(r, 0.0) << c.x;
    EXPECT_FALSE(std::signbit(r)) << c.x << " to " << c.n << " decimals, rule " << c.rule;
  }
  // A value that does round keeps its sign.
  EXPECT_DOUBLE_EQ(basMarume::RoundDecimal(-0.005, 2, 1), -0.01);
}

TEST(RoundDecimal, NotFiniteIsAFailure) {
  EXPECT_THROW(basMarume::RoundDecimal(std::nan(""), 2, 0), NumericError);
  EXPECT_THROW(basMarume::RoundDecimal(INFINITY, 2, 0), NumericError);
}

// Expected lengths: L = L0 tanh(2πh/L) with L0 = 9.8 T²/2π, solved by
// bisection in a separate Python session (double precision, 200 halvings).
TEST(ComputeWaveLength, DispersionRelation) {
  struct Case { double T, h, L; } cases[] = {
      {10, 10, 92.31996462}, {8, 5, 53.05144852}, {6, 20, 54.99828687},
      {4, 0.01, 1.25167259},   // very shallow water
      {1, 200, 1.55971844},    // deep water: L0 itself; e^k would overflow
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Module2::ComputeWaveLength(c.T, c.h), c.L, 5e-6) << "T " << c.T << " h " << c.h;
}

TEST(ComputeWaveLength, TinyPeriodOrDepthGivesZeroAndBadInputFails) {
  EXPECT_EQ(Module2::ComputeWaveLength(0.0005, 10), 0.0);
  EXPECT_EQ(Module2::ComputeWaveLength(10, 0.0005), 0.0);
  EXPECT_EQ(Module2::ComputeWaveLength(10, -3), 0.0);
  EXPECT_THROW(Module2::ComputeWaveLength(std::nan(""), 10), NumericError);
  EXPECT_THROW(Module2::ComputeWaveLength(10, INFINITY), NumericError);
  const double huge = Module2::ComputeWaveLength(1e6, 1e-2);  // finite, whatever it is
  EXPECT_TRUE(std::isfinite(huge));
}

// Kc = 540 N^0.648 and Ks = 592 N^0.654 worked by hand: 10^0.648 = 4.44631,
// 540 × 4.44631 = 2401.0; 10^0.654 = 4.50817, 592 × 4.50817 = 2668.8.
TEST(ConvertNToCoefficient, HandWorkedConstants) {
  EXPECT_DOUBLE_EQ(Module2::ConvertNToCoefficient(3, 10, 0), 2401.0);
  EXPECT_DOUBLE_EQ(Module2::ConvertNToCoefficient(2, 10, 0), 2668.8);
  EXPECT_DOUBLE_EQ(Module2::ConvertNToCoefficient(3, 1, 0), 540.0);
  EXPECT_DOUBLE_EQ(Module2::ConvertNToCoefficient(2, 1, 0), 592.0);
  EXPECT_EQ(Module2::ConvertNToCoefficient(2, 0.00005, 0), 0.0);
  EXPECT_EQ(Module2::ConvertNToCoefficient(3, -4, 0), 0.0);
}

TEST(PadText, WidthsCountCp932Bytes) {
  std::string r;
  basAddSpace::PadText("SP-IIIw", 10, 2, r);
  EXPECT_EQ(r, "   SP-IIIw");
  basAddSpace::PadText("  SP-IIIw ", 10, 1, r);
  EXPECT_EQ(r, "SP-IIIw   ");
  basAddSpace::PadText("SP-IIIw-XYZ+", 10, 1, r);  // 12 bytes in 10
  EXPECT_EQ(r, std::string(10, ' '));
  basAddSpace::PadText("鋼矢板断面", 10, 1, r);   // five double-byte characters
  EXPECT_EQ(r, "鋼矢板断面");
  basAddSpace::PadText("ｺｳﾔｲﾀ", 10, 2, r);        // half-width kana: one byte each
  EXPECT_EQ(r, "     ｺｳﾔｲﾀ");
}

TEST(ByteLength, HalfWidthKanaIsOneByte) {
  EXPECT_EQ(basCLength::ByteLength("ABC"), 3);
  EXPECT_EQ(basCLength::ByteLength("矢板"), 4);
  EXPECT_EQ(basCLength::ByteLength("ﾁｬﾝの方式"), 9);
  EXPECT_EQ(basCLength::ByteLength(""), 0);
}

}  // namespace
