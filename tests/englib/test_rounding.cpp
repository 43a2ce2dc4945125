#include <gtest/gtest.h>

#include <cmath>

#include "englib/rounding.h"

using englib::round_digits;

namespace {
struct Case { double x; double n; double expected; };

class RoundingSwitch {
 public:
  explicit RoundingSwitch(int v) { englib::round_half_up = v; }
  ~RoundingSwitch() { englib::round_half_up = 0; }
};

void check(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c)
    EXPECT_EQ(round_digits(c->x, c->n), c->expected) << c->x << " to " << c->n << " decimals";
}
}  // namespace

TEST(RoundDigits, BandRuleRoundsHalvesToEven) {
  RoundingSwitch sw(0);
  const Case cases[] = {
      {2.5, 0, 2},       {3.5, 0, 4},        {-2.5, 0, -2},     {-3.5, 0, -4},
      {0.5, 0, 0},       {1.5, 0, 2},        {0.0005, 3, 0},    {0.0015, 3, 0.002},
      {12.3445, 3, 12.344}, {2.675, 2, 2.68}, {99.95, 1, 100},  {0.125, 2, 0.12},
      {0.135, 2, 0.14},  {1.005, 2, 1.00},
      // inside the band but not exact halves: still to even
      {3.49995, 0, 4},   {2.49995, 0, 2},    {2.50005, 0, 2},   {3.50005, 0, 4},
      // outside the band: ordinary half up
      {3.4999, 0, 3},    {2.5001, 0, 3},
      // negative decimals round to tens and hundreds
      {1234.0, -2, 1200}, {1250.0, -2, 1200}, {1350.0, -2, 1400},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(RoundDigits, HalfUpSwitchRoundsHalvesAwayFromZero) {
  RoundingSwitch sw(1);
  const Case cases[] = {
      {2.5, 0, 3},    {-2.5, 0, -3},       {0.0005, 3, 0.001}, {12.3445, 3, 12.345},
      {1.005, 2, 1.01}, {3.49995, 0, 3},   {2.50005, 0, 3},    {2.675, 2, 2.68},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(RoundDigits, ZeroIsAlwaysPositiveZero) {
  for (int sw : {0, 1}) {
    RoundingSwitch s(sw);
    for (double n : {0.0, 2.0, -1.0}) {
      EXPECT_FALSE(std::signbit(round_digits(0.0, n)));
      EXPECT_FALSE(std::signbit(round_digits(-0.0, n)));
    }
    // a small negative value that rounds away to nothing
    double r = round_digits(-0.0004, 3);
    EXPECT_EQ(r, 0.0);
    EXPECT_FALSE(std::signbit(r));
  }
}

TEST(RoundDigits, TypicalCalculationValues) {
  RoundingSwitch sw(0);
  // earth-pressure coefficients to 4 decimals, intensities to 3
  const Case cases[] = {
      {0.29106, 4, 0.2911}, {1.86603, 4, 1.8660}, {0.333333, 4, 0.3333},
      {13.2555, 3, 13.256}, {88.3746, 3, 88.375}, {-45.96751, 3, -45.968},
  };
  check(std::begin(cases), std::end(cases));
}
