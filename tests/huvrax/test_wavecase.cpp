// The pressure rows of a case: insertion of levels, lookup, the factored
// pressures, the hydrostatic pressure and the cutting of the diagram into
// pieces. Expected values are worked by hand beside each case.
#include <gtest/gtest.h>

#include "englib/frame.h"
#include "huvrax/driver.h"
#include "huvrax/wavecase.h"
#include "huvrax_test_util.h"

using huvrax::WaveCase;

namespace {

// One segment 2.0 .. 1.0 with pressures 10.0 and 20.0, terminal row 1.0.
WaveCase one_segment(double p_top = 10.0, double p_bottom = 20.0) {
  WaveCase c;
  huvrax::append_pressure_row(c, 2.0, 1.0, p_top, p_bottom);
  huvrax::set_terminal_row(c, 1.0, p_bottom);
  return c;
}

}  // namespace

TEST(WavePressureRows, InsertingALevel) {
  {  // 1.5 into 2.0 .. 1.0 (10 .. 20): two rows meeting at 15.0.
    WaveCase c = one_segment();
    EXPECT_EQ(huvrax::insert_wave_pressure_level(c, 1.5), 1);
    ASSERT_EQ(c.pressure_row_count, 2);
    EXPECT_DOUBLE_EQ(c.rows[0].thickness, 0.5);
    EXPECT_DOUBLE_EQ(c.rows[0].p_bottom, 15.0);
    EXPECT_DOUBLE_EQ(c.rows[1].level, 1.5);
    EXPECT_DOUBLE_EQ(c.rows[1].thickness, 0.5);
    EXPECT_DOUBLE_EQ(c.rows[1].p_top, 15.0);
    EXPECT_DOUBLE_EQ(c.rows[1].p_bottom, 20.0);
    EXPECT_DOUBLE_EQ(c.rows[2].level, 1.0);
  }
  struct Case {
    double level;
    int result;
  };
  // Within 0.0001 of a boundary: that row, nothing changes; above row 0
  // (however little) or at the terminal level: -1.
  for (const Case& k : {Case{2.00005, -1}, Case{1.99995, 0}, Case{1.00005, 1}, Case{2.5, -1},
                        Case{1.0, -1}, Case{0.5, -1}}) {
    SCOPED_TRACE(k.level);
    WaveCase c = one_segment();
    EXPECT_EQ(huvrax::insert_wave_pressure_level(c, k.level), k.result);
    EXPECT_EQ(c.pressure_row_count, 1);
  }
}

TEST(WavePressureRows, AFullTableRefusesAnotherRow) {
  WaveCase c;
  for (int i = 0; i < huvrax::kMaxPressureRows - 1; ++i) {
    huvrax::append_pressure_row(c, 14.0 - i, 1.0, 1.0, 1.0);
  }
  huvrax::set_terminal_row(c, 0.0, 1.0);
  EXPECT_THROW(huvrax::insert_wave_pressure_level(c, 0.5), englib::BatchExit);
  EXPECT_THROW(huvrax::append_pressure_row(c, -1.0, 1.0, 1.0, 1.0), englib::BatchExit);
}

TEST(WavePressureRows, LookupsIncludeTheTerminalRow) {
  WaveCase c = one_segment(0.0, 20.0);
  EXPECT_EQ(huvrax::find_wave_pressure_level(c, 1.00009), 1);
  EXPECT_EQ(huvrax::find_wave_pressure_level(c, 1.5), -1);
  EXPECT_EQ(huvrax::find_first_positive_wave_pressure(c), 1);
  WaveCase zero = one_segment(0.0, 0.0);
  EXPECT_EQ(huvrax::find_first_positive_wave_pressure(zero), -1);
}

// Pieces of one segment 2.0 .. 1.0 below the still water level (3.0 here)
// with factor 1.0 and the seabed at 0.0.
TEST(WaveResultant, PiecesOfOneSegment) {
  englib::CalInput in;
  in.tjkn1.construction_seabed = 0.0;
  struct Case {
    double p_top, p_bottom;
    int pieces, shape, row_flag;
    double force, arm;
  };
  const Case cases[] = {
      // Equal ends: one rectangle 10 x 1, centroid at 1.5.
      {10.0, 10.0, 1, 1, -1, 10.0, 1.5},
      // Zero top: only the bottom triangle 0.5 x 20 x 1; its corners (20, 1),
      // (0, 1), (0, 2) put the centroid at 4/3 = 1.333.
      {0.0, 20.0, 1, 0, 0, 10.0, 1.333},
      // Both ends below 0.001: no piece.
      {0.0005, 0.0002, 0, 0, 0, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.p_top);
    WaveCase c = one_segment(k.p_top, k.p_bottom);
    c.common.tide_level = 3.0;
    c.common.wave_factor = 1.0;
    c.crest_row = 0;
    c.lower_row = 1;
    huvrax::apply_wave_partial_factor(c);
    huvrax::compute_hydrostatic_pressure(in, 5.0, c);
    huvrax::compute_wave_resultant(in, c);
    ASSERT_EQ(c.force_count, k.pieces);
    EXPECT_EQ(c.rows[0].row_flag, k.row_flag);
    if (k.pieces == 1) {
      EXPECT_EQ(c.forces[0].shape, k.shape);
      EXPECT_DOUBLE_EQ(c.forces[0].force, k.force);
      EXPECT_DOUBLE_EQ(c.forces[0].arm, k.arm);
    }
    EXPECT_DOUBLE_EQ(c.resultant.total_force, k.force);
  }
}

// Rows above the crest row and from the h' row on give no pieces: the
// worked Goda case with the crest at 5.0 cuts rows 1 and 2 only.
TEST(WaveResultant, OnlyTheRowsFromTheCrestToHPrimeAreCut) {
  const WaveCase c = huvraxtest::run_wave_case(huvraxtest::goda_worked_input(), 5.0);
  EXPECT_EQ(c.rows[0].row_flag, -1);
  EXPECT_EQ(c.rows[1].row_flag, 1);  // above the still water level 2.0
  EXPECT_EQ(c.rows[2].row_flag, 0);  // at it
  EXPECT_EQ(c.rows[3].row_flag, -1);
}

// Still water 2.0, h' at -8.0, w 10.1, factor 1.2, seabed -10.0:
// ph = 10 x 10.1 = 101.0; centroid (101 / 3, (2 - 16) / 3) = (33.667,
// -4.667), arm 5.333; factored 121.2; force 0.5 x 121.2 x 10 = 606.0;
// moment 606.0 x 5.333 = 3231.798.
TEST(HydrostaticPressure, TriangleFromTheTideLevelToHPrime) {
  englib::CalInput in = huvraxtest::goda_worked_input();
  in.wavt.still_water_pressure = 1;
  WaveCase c;
  huvrax::set_wave_conditions(in, huvraxtest::kHwl, huvrax::kFormulaGoda, 1.2, 1, c);
  huvrax::compute_hydrostatic_pressure(in, 2.0, c);  // the tide at the crest is accepted
  const auto& h = c.hydrostatic;
  EXPECT_DOUBLE_EQ(h.pressure, 101.0);
  EXPECT_DOUBLE_EQ(h.centroid_x, 33.667);
  EXPECT_DOUBLE_EQ(h.centroid_level, -4.667);
  EXPECT_NEAR(h.arm, 5.333, 1e-9);
  EXPECT_DOUBLE_EQ(h.factored_pressure, 121.2);
  EXPECT_DOUBLE_EQ(h.height, 10.0);
  EXPECT_DOUBLE_EQ(h.force, 606.0);
  EXPECT_DOUBLE_EQ(h.moment, 3231.798);
  EXPECT_DOUBLE_EQ(c.resultant.total_force, 606.0);

  EXPECT_THROW(huvrax::compute_hydrostatic_pressure(in, 1.9, c), englib::BatchExit);

  in.wavt.still_water_pressure = 0;
  WaveCase none;
  huvrax::set_wave_conditions(in, huvraxtest::kHwl, huvrax::kFormulaGoda, 1.2, 1, none);
  huvrax::compute_hydrostatic_pressure(in, 1.9, none);
  EXPECT_EQ(none.hydrostatic.force, 0.0);
  EXPECT_EQ(none.resultant.total_force, 0.0);
}

TEST(WaveCaseFactors, KindsAndTheFactorFlag) {
  englib::CalInput in;
  in.skbbn.wave_pressure = 1.0;
  in.skbbn.ground_constant = 1.1;
  EXPECT_EQ(huvrax::wave_case_factors(in, 0).factored, 0);
  in.skbbn.wave_pressure = 1.05;
  const auto characteristic = huvrax::wave_case_factors(in, 0);
  EXPECT_EQ(characteristic.factored, 1);
  EXPECT_EQ(characteristic.wave, 1.0);
  EXPECT_EQ(characteristic.ground_constant, 1.0);
  const auto design = huvrax::wave_case_factors(in, 1);
  EXPECT_EQ(design.factored, 1);
  EXPECT_EQ(design.wave, 1.05);
  EXPECT_EQ(design.ground_constant, 1.1);
}

TEST(WaveStateRange, ByProgramSwitchAndSituations) {
  struct Case {
    int program_switch, situations, first, end;
  };
  for (const Case& k : {Case{0, 3, 0, 1}, Case{7, 2, 0, 1}, Case{1, 1, 0, 1}, Case{1, 2, 1, 2},
                        Case{1, 3, 0, 2}, Case{1, 0, 0, 2}}) {
    int first = -1, end = -1;
    huvrax::get_wave_state_range(k.program_switch, k.situations, first, end);
    EXPECT_EQ(first, k.first) << k.program_switch << "," << k.situations;
    EXPECT_EQ(end, k.end) << k.program_switch << "," << k.situations;
  }
}
