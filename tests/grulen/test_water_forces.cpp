// Water pressures, liquefaction, the virtual seabed and the force pieces on
// tables set up by hand. Every expected number is worked out by hand in the
// comment beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "grulen/arbitrary.h"
#include "grulen/forces.h"
#include "grulen/liquefaction.h"
#include "grulen/water.h"

using namespace grulen;

namespace {

ActiveRowTable active_rows(std::initializer_list<double> levels) {
  ActiveRowTable t;
  for (double l : levels) t.rows[t.count++].level = l;
  for (int i = 0; i + 1 < t.count; ++i) t.rows[i].thickness = t.rows[i].level - t.rows[i + 1].level;
  return t;
}

void set_active(ActivePressureTable& t, int i, double level, double top, double bottom) {
  t.rows[i].level = level;
  t.rows[i].earth_top = t.rows[i].adopted_top = top;
  t.rows[i].earth_bottom = t.rows[i].adopted_bottom = bottom;
  if (t.count < i + 1) t.count = i + 1;
}

void set_passive(PassivePressureTable& t, int i, double level, double top, double bottom) {
  t.rows[i].level = level;
  t.rows[i].passive_top = t.rows[i].adopted_top = top;
  t.rows[i].passive_bottom = t.rows[i].adopted_bottom = bottom;
  if (t.count < i + 1) t.count = i + 1;
}

// Active 20 -> 26 over DL 0 .. -3 and 26 -> 40 below; passive 0 -> 60 and
// 60 -> 200; closing rows at -10.
std::unique_ptr<PassTables> crossing_tables() {
  auto p = std::make_unique<PassTables>();
  set_active(p->active_table, 0, 0, 20, 26);
  set_active(p->active_table, 1, -3, 26, 40);
  set_active(p->active_table, 2, -10, 0, 0);
  set_passive(p->passive_table, 0, 0, 0, 60);
  set_passive(p->passive_table, 1, -3, 60, 200);
  set_passive(p->passive_table, 2, -10, 0, 0);
  return p;
}

}  // namespace

// Residual water: 0 at the residual water row, rising linearly to pw at
// L.W.L., pw below. Rows 3, 2 (RWL), 1, 0 (L.W.L.), -4, closing -10; gw 10.
TEST(GrulenResidualWater, TriangleDownToLwlThenConstant) {
  englib::CalInput in;
  in.joken.lwl = 0;
  in.joken.water_unit_weight = 10;
  struct Case {
    double factored_rwl, pw, at_level_1;
  } cases[] = {
      {2.0, 20.0, 10.0},   // pw = (2 - 0) x 10; at 1 m: 20 x (2 - 1) / (2 - 0) = 10
      {2.5, 25.0, 12.5},   // factored level only scales pw: 25 x 1/2 = 12.5
      {-0.5, 0.0, 0.0},    // below L.W.L.: no residual water pressure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factored_rwl);
    CaseTables t;
    t.active_layer_rows = active_rows({3, 2, 1, 0, -4, -10});
    t.rows.residual_water_row = 1;
    PassTables p;
    compute_residual_water_pressure(in, c.factored_rwl, t, p);
    EXPECT_DOUBLE_EQ(p.totals.residual_water_pressure, c.pw);
    const auto& w = t.active_layer_pressures;
    EXPECT_DOUBLE_EQ(w[0].residual_water_top, 0);  // above the residual water row: untouched
    EXPECT_DOUBLE_EQ(w[1].residual_water_top, 0);
    EXPECT_DOUBLE_EQ(w[1].residual_water_bottom, c.at_level_1);
    EXPECT_DOUBLE_EQ(w[2].residual_water_top, c.at_level_1);
    EXPECT_DOUBLE_EQ(w[2].residual_water_bottom, c.pw);
    EXPECT_DOUBLE_EQ(w[3].residual_water_top, c.pw);
    EXPECT_DOUBLE_EQ(w[4].residual_water_bottom, c.pw);
  }

  // The same shape in the active table, from the unfactored RWL 2.
  ActivePressureTable table;
  for (double l : {3.0, 2.0, 1.0, 0.0, -4.0, -10.0}) table.rows[table.count++].level = l;
  apply_residual_water_pressure(in, 2.0, 20.0, table);
  EXPECT_DOUBLE_EQ(table.rows[0].residual_water_top, 0);
  EXPECT_DOUBLE_EQ(table.rows[0].residual_water_bottom, 0);
  EXPECT_DOUBLE_EQ(table.rows[1].residual_water_bottom, 10);  // 20 x 1/2
  EXPECT_DOUBLE_EQ(table.rows[2].residual_water_top, 10);
  EXPECT_DOUBLE_EQ(table.rows[3].residual_water_top, 20);
  EXPECT_DOUBLE_EQ(table.rows[4].residual_water_bottom, 20);  // the last segment closes at pw
}

// Westergaard, H = 10 m (L.W.L. 0, DL -10), kh 0.15, gw 10.1, VS -12:
// P = 7/12 x 0.15 x 10.1 x sqrt(10) x 10^1.5 = 0.88375 x 100 = 88.375 kN/m
// at 0.4 H = 4.0 m above DL; moment about VS (2 + 4) x 88.375 = 530.25;
// p at DL = 7/8 x 0.15 x 10.1 x 10 = 13.25625 -> 13.256; points every
// 0.5 m from 0 to 10 m: 21; p at 2.5 m = 1.325625 x sqrt(25) = 6.628.
TEST(GrulenDynamicWater, WestergaardOverTenMetres) {
  englib::CalInput in;
  in.joken.lwl = 0;
  in.joken.design_seabed = {-10, -10};
  in.joken.water_unit_weight = 10.1;
  in.tjkn1.superstructure_top = 2;  // h2 = 12 m > H: nothing above the superstructure
  in.nirt.hydrodynamic_pressure = 1;
  PassTables p;
  compute_dynamic_water_pressure(in, 1, -12, 0.15, p);
  const DynamicWaterTable& w = p.water;
  EXPECT_DOUBLE_EQ(w.force, 88.375);
  EXPECT_DOUBLE_EQ(w.arm, 4.0);
  EXPECT_DOUBLE_EQ(w.moment, 530.25);
  EXPECT_EQ(w.above_flag, 0);
  EXPECT_DOUBLE_EQ(w.seabed_pressure, 13.256);
  EXPECT_EQ(w.point_count, 21);
  EXPECT_DOUBLE_EQ(w.depth[20], 10.0);
  EXPECT_DOUBLE_EQ(w.pressure[20], 13.256);
  EXPECT_DOUBLE_EQ(w.pressure[5], 6.628);
  EXPECT_DOUBLE_EQ(p.totals.total_force[1], 88.375);
  // 20 segments of 0.5 m: the first (0 at the top) one triangle, the 19
  // others two each, 39 pieces; the chords of the square-root curve lie a
  // little inside it, so their sum stays just under the 88.375 of the
  // integral.
  EXPECT_EQ(w.segment_count, 39);
  EXPECT_LT(p.water_totals.force[1], 88.375);
  EXPECT_GT(p.water_totals.force[1], 87.5);

  // No dynamic water in the persistent situation, nor with L.W.L. at DL.
  PassTables none;
  compute_dynamic_water_pressure(in, 0, -12, 0.15, none);
  EXPECT_EQ(none.water.point_count, 0);
  in.joken.lwl = -10;
  compute_dynamic_water_pressure(in, 1, -12, 0.15, none);
  EXPECT_EQ(none.water.point_count, 0);
}

// H = 3.2 m: floor(6.4) = 6, 0.2 m left over -> 7, plus the top point: 8,
// the last at 3.2 m.
TEST(GrulenDynamicWater, LastPointAtTheSeabed) {
  englib::CalInput in;
  in.joken.lwl = 0;
  in.joken.design_seabed = {-3.2, -3.2};
  in.joken.water_unit_weight = 10;
  in.tjkn1.superstructure_top = 2;
  in.nirt.hydrodynamic_pressure = 1;
  PassTables p;
  compute_dynamic_water_pressure(in, 1, -4, 0.1, p);
  EXPECT_EQ(p.water.point_count, 8);
  EXPECT_DOUBLE_EQ(p.water.depth[7], 3.2);
}

// One liquefied layer (0 to -4 m) under a dry one; kh 0.15, K 0.5.
// Land side, gs 18: dynamic 0.875 x 0.15 x 18 x sqrt(4 x z): 0 at the top,
// 2.3625 x 4 = 9.45 at the bottom; static (overburden + surcharge) x K:
// (30 + 10) x 0.5 = 20 and (70 + 10) x 0.5 = 40; totals 20 and 49.45.
// Sea side, gw 10, submerged 8: 0.875 x 0.15 x 10 x sqrt(4 x 4) +
// 0.875 x 0.15 x 8 x sqrt(4 x 4) = 5.25 + 4.2 = 9.45 at the bottom; its
// total is the static part alone.
TEST(GrulenLiquefaction, OneLiquefiedLayer) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    auto a = std::make_unique<LiquefactionArea>();
    a->side = side;
    a->row_count = 2;
    a->row_level[0] = {3, 0};
    a->row_level[1] = {0, -4};
    a->liquefied[1] = 1;
    a->overburden[1] = {30, 70};
    a->surcharge[1] = {10, 10};
    for (int r = 0; r < 2; ++r) {
      a->seismic_coefficient[r] = 0.15;
      a->slurry_unit_weight[r] = 18;
      a->unit_weight[r] = 8;
      a->water_unit_weight[r] = 10;
      a->flow_coefficient[r] = 0.5;
    }
    set_liquefied_range_depths(*a, 0.0);
    EXPECT_DOUBLE_EQ(a->water_head, 4.0);
    EXPECT_DOUBLE_EQ(a->liquefied_thickness, 4.0);
    compute_liquefaction_pressure(*a);
    EXPECT_NEAR(a->flow_dynamic[1][0], 0.0, 1e-12);
    EXPECT_NEAR(a->flow_dynamic[1][1], 9.45, 1e-9);
    EXPECT_DOUBLE_EQ(a->flow_total[1][0], 20.0);
    EXPECT_DOUBLE_EQ(a->flow_total[1][1], side == 0 ? 49.45 : 40.0);
    EXPECT_NEAR(a->flow_dynamic[0][1], 0.0, 1e-12);  // the dry row gets no dynamic part

    // Splitting at a boundary changes nothing; inside a row it halves it.
    EXPECT_EQ(insert_liquefaction_level(*a, 0.0005, "area"), 1);
    EXPECT_EQ(a->row_count, 2);
    EXPECT_EQ(insert_liquefaction_level(*a, -1.0, "area"), 2);
    EXPECT_EQ(a->row_count, 3);
    EXPECT_DOUBLE_EQ(a->row_level[1][1], -1.0);
    EXPECT_DOUBLE_EQ(a->row_level[2][0], -1.0);
    EXPECT_EQ(a->liquefied[2], 1);
  }
}

// The flow columns reach the tables only with liquefaction switched on:
// the active adopted value rises to the flow value, the passive one drops
// to it, and the sea side's dynamic part acts from the front.
TEST(GrulenLiquefaction, ColumnsFollowTheSwitch) {
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    englib::CalInput in;
    in.add3.liquefaction = on;
    auto areas = std::make_unique<LiquefactionAreas>();
    areas->land_table.row_count = 1;
    areas->land_table.liquefied[0] = 1;
    areas->land_table.flow_total[0] = {30, 50};
    areas->sea_table.row_count = 1;
    areas->sea_table.row_level[0] = {-5, -8};
    areas->sea_table.liquefied[0] = 1;
    areas->sea_table.flow_total[0] = {5, 20};
    areas->sea_table.flow_dynamic[0] = {1.5, 2.5};
    auto p = std::make_unique<PassTables>();
    set_active(p->active_table, 0, -5, 20, 60);
    set_active(p->active_table, 1, -8, 0, 0);
    set_passive(p->passive_table, 0, -5, 10, 40);
    set_passive(p->passive_table, 1, -8, 0, 0);
    complete_pressure_columns(in, *areas, *p);
    const auto& a = p->active_table.rows[0];
    const auto& q = p->passive_table.rows[0];
    EXPECT_DOUBLE_EQ(a.flow_top, 30);  // carried in both cases
    EXPECT_DOUBLE_EQ(a.adopted_top, on ? 30 : 20);
    EXPECT_DOUBLE_EQ(a.adopted_bottom, 60);  // the earth value is the larger
    EXPECT_DOUBLE_EQ(a.front_flow_dynamic_top, on ? 1.5 : 0);
    EXPECT_DOUBLE_EQ(q.adopted_top, on ? 5 : 10);
    EXPECT_DOUBLE_EQ(q.adopted_bottom, on ? 20 : 40);
  }
}

// A table level within 0.001 m of a row is not inserted; inside a row the
// new row takes the straight-line value: 10 -> 40 over 0..-3 at -1: 20.
TEST(GrulenPressureTables, InsertedLevelsAreInterpolated) {
  ActivePressureTable t;
  set_active(t, 0, 0, 10, 40);
  set_active(t, 1, -3, 0, 0);
  EXPECT_EQ(insert_active_pressure_level(t, -0.0004), -1);
  EXPECT_EQ(insert_active_pressure_level(t, -1.0), 0);
  ASSERT_EQ(t.count, 3);
  EXPECT_DOUBLE_EQ(t.rows[0].earth_bottom, 20);
  EXPECT_DOUBLE_EQ(t.rows[1].level, -1);
  EXPECT_DOUBLE_EQ(t.rows[1].earth_top, 20);
  EXPECT_DOUBLE_EQ(t.rows[1].earth_bottom, 40);
  EXPECT_EQ(insert_active_pressure_level(t, -5.0), -1);  // below the table
}

// Active 20 -> 26 over DL 0 .. -3 and 26 -> 40 below; passive 0 -> 60 and
// 60 -> 200. DL is the first active row, so the jump at DL starts from the
// row's own top value (20 -> 20 against 0 -> 0: no crossing). In the first
// segment: z = 0 - 3 x (0 - 20) / ((26 - 20) - (60 - 0)) = -60/54 =
// -1.111; a = 20 + 6 x 1.1111/3 = 22.222 = p = 60 x 1.1111/3.
TEST(GrulenVirtualSeabed, CrossingBelowDl) {
  auto p = crossing_tables();
  CaseRows rows;
  rows.active_seabed_level_index = 0;
  rows.passive_seabed_level_index = 0;
  find_virtual_seabed_candidates(0, *p, rows);
  ASSERT_EQ(rows.virtual_seabed_candidate_count, 1);
  EXPECT_DOUBLE_EQ(p->seabed.candidate_level[0], -1.111);
  EXPECT_DOUBLE_EQ(p->seabed.candidate_active[0], 22.222);
  EXPECT_DOUBLE_EQ(p->seabed.candidate_passive[0], 22.222);

  choose_virtual_seabed(0, 0, 0, -1, *p, rows);
  EXPECT_DOUBLE_EQ(p->seabed.level[0], -1.111);
  EXPECT_EQ(p->seabed.chosen[0], 1);
  EXPECT_EQ(rows.active_vs_row[0], 0);
  EXPECT_DOUBLE_EQ(p->seabed.upper_level[0], 0);
  EXPECT_DOUBLE_EQ(p->seabed.lower_level[0], -3);

  // The level lists get the candidate inside the first row; the net list
  // is active minus passive, never below 0.
  build_pressure_level_lists(*p, rows);
  build_net_pressure_list(0, 0, *p);
  ASSERT_EQ(p->active_list.count, 4);
  EXPECT_DOUBLE_EQ(p->active_list.rows[0].value_bottom, 22.222);
  EXPECT_DOUBLE_EQ(p->active_list.rows[1].level, -1.111);
  EXPECT_DOUBLE_EQ(p->net_list.rows[0].value_top, 20);
  EXPECT_DOUBLE_EQ(p->net_list.rows[0].value_bottom, 0);
  EXPECT_DOUBLE_EQ(p->net_list.rows[1].value_bottom, 0);  // passive 60 > active 26: capped
}

// Intensities that touch at a boundary meet there three times (end of the
// segment, the jump, start of the next segment): one candidate. Lines that
// coincide over a whole segment meet at its top, with no 0/0.
TEST(GrulenVirtualSeabed, TouchingAndCoincidentIntensities) {
  {
    auto p = std::make_unique<PassTables>();
    set_active(p->active_table, 0, 0, 20, 40);
    set_active(p->active_table, 1, -2, 40, 50);
    set_active(p->active_table, 2, -6, 0, 0);
    set_passive(p->passive_table, 0, 0, 0, 40);
    set_passive(p->passive_table, 1, -2, 40, 100);
    set_passive(p->passive_table, 2, -6, 0, 0);
    CaseRows rows;
    rows.active_seabed_level_index = 0;
    rows.passive_seabed_level_index = 0;
    find_virtual_seabed_candidates(0, *p, rows);
    ASSERT_EQ(rows.virtual_seabed_candidate_count, 1);
    EXPECT_DOUBLE_EQ(p->seabed.candidate_level[0], -2);
    EXPECT_DOUBLE_EQ(p->seabed.candidate_active[0], 40);
  }
  double z = 1, a = 1, q = 1;
  EXPECT_EQ(find_pressure_crossing(-1, 2, 10, 20, 10, 20, z, a, q), 0);
  EXPECT_DOUBLE_EQ(z, -1);
  EXPECT_DOUBLE_EQ(a, 10);
  EXPECT_EQ(find_pressure_crossing(-1, 2, 10, 20, 11, 21, z, a, q), -1);
}

// No crossing and no given level: the run ends with the system's text.
TEST(GrulenVirtualSeabed, NoCrossingEndsTheRun) {
  auto p = std::make_unique<PassTables>();
  set_active(p->active_table, 0, 0, 50, 50);
  set_active(p->active_table, 1, -3, 0, 0);
  set_passive(p->passive_table, 0, 0, 0, 10);
  set_passive(p->passive_table, 1, -3, 0, 0);
  CaseRows rows;
  rows.active_seabed_level_index = 0;
  rows.passive_seabed_level_index = 0;
  EXPECT_THROW(find_virtual_seabed_candidates(0, *p, rows), englib::BatchExit);
  find_virtual_seabed_candidates(1, *p, rows);  // a given seabed needs none
  EXPECT_EQ(rows.virtual_seabed_candidate_count, 0);
}

// A given virtual seabed: -2 between the candidates -1.111 and -5 goes in
// at index 1 with active 20 + (26 - 20) x 2/3 = 24 and passive 60 x 2/3 =
// 40; one at a candidate's level only points to it; one above the active
// table is refused.
TEST(GrulenVirtualSeabed, GivenLevelAmongTheCandidates) {
  auto p = crossing_tables();
  p->seabed.candidate_level[0] = -1.111;
  p->seabed.candidate_level[1] = -5;
  int count = 2, index = -1;
  find_specified_virtual_seabed(-2, {}, count, index, *p);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(index, 1);
  EXPECT_DOUBLE_EQ(p->seabed.candidate_level[1], -2);
  EXPECT_DOUBLE_EQ(p->seabed.candidate_active[1], 24);
  EXPECT_DOUBLE_EQ(p->seabed.candidate_passive[1], 40);
  EXPECT_DOUBLE_EQ(p->seabed.candidate_level[2], -5);

  find_specified_virtual_seabed(-5.00005, {}, count, index, *p);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(index, 2);
  EXPECT_THROW(find_specified_virtual_seabed(1, {}, count, index, *p), englib::BatchExit);
}

// Net pressure cut into pieces, the virtual seabed at 0:
// trapezoid 10 -> 30 over 3 m: triangles 0.5 x 10 x 3 = 15 at
// (3 + 3 + 0)/3 = 2 m and 0.5 x 30 x 3 = 45 at 1 m: 60 kN/m =
// (10 + 30)/2 x 3, moment 30 + 45 = 75, height 75/60 = 1.25 =
// 3 x (2 x 10 + 30) / (3 x 40). A rectangle 20 over 2 m below it down to
// -2 m... lies below the seabed and gives nothing.
TEST(GrulenForces, PiecesSumToTheTrapezoid) {
  auto p = std::make_unique<PassTables>();
  p->net_list.count = 3;
  p->net_list.rows[0] = {3, 10, 30};
  p->net_list.rows[1] = {0, 20, 20};
  p->net_list.rows[2] = {-2, 0, 0};
  p->seabed.level[0] = 0;
  compute_earth_water_resultant(0, *p);
  EXPECT_EQ(p->earth_piece_count[0], 2);
  EXPECT_DOUBLE_EQ(p->earth_pieces[0].force, 15);
  EXPECT_DOUBLE_EQ(p->earth_pieces[0].arm, 2);
  EXPECT_DOUBLE_EQ(p->earth_pieces[1].force, 45);
  EXPECT_DOUBLE_EQ(p->totals.earth_force[0], 60);
  EXPECT_DOUBLE_EQ(p->totals.total_moment[0], 75);
  EXPECT_DOUBLE_EQ(p->totals.action_height[0], 1.25);
}

// A segment holding the virtual seabed is cut there with 0 at VS: net 10
// -> 30 over 0 .. -2, VS -1: one triangle 0.5 x 10 x 1 = 5 at
// (0 + 0 - 1)/3 = -0.333, arm 0.667, moment 3.335. A rectangle 20 over
// 2 m above VS -2: 40 at arm 1. Other forces open the totals: 10 kN/m at
// 3 m with factor 1.2 -> 12 at arm 3 - (-1) = 4, moment 48.
TEST(GrulenForces, SeabedCutRectangleAndOtherForces) {
  englib::CalInput in;
  in.etcjo.count = 1;
  in.etcjo.rows[0].force = 10;
  in.etcjo.rows[0].height = 3;
  auto p = std::make_unique<PassTables>();
  p->seabed.level[0] = -1;
  compute_other_forces(in, 0, 1.2, *p);
  EXPECT_DOUBLE_EQ(p->other_forces[0].force, 12);
  EXPECT_DOUBLE_EQ(p->other_forces[0].arm, 4);
  p->net_list.count = 2;
  p->net_list.rows[0] = {0, 10, 30};
  p->net_list.rows[1] = {-2, 0, 0};
  compute_earth_water_resultant(0, *p);
  ASSERT_EQ(p->earth_piece_count[0], 1);
  EXPECT_DOUBLE_EQ(p->earth_pieces[0].force, 5);
  EXPECT_DOUBLE_EQ(p->earth_pieces[0].arm, 0.667);
  EXPECT_DOUBLE_EQ(p->totals.total_force[0], 17);       // 12 + 5
  EXPECT_DOUBLE_EQ(p->totals.total_moment[0], 51.335);  // 48 + 3.335
  EXPECT_DOUBLE_EQ(p->totals.action_height[0], 3.020);  // 51.335 / 17 = 3.0197

  auto r = std::make_unique<PassTables>();
  r->seabed.level[1] = -2;
  r->net_list.count = 2;
  r->net_list.rows[0] = {0, 20, 20};
  r->net_list.rows[1] = {-2, 0, 0};
  compute_earth_water_resultant(1, *r);
  ASSERT_EQ(r->earth_piece_count[1], 1);
  EXPECT_EQ(r->earth_pieces[0].shape, 1);
  EXPECT_DOUBLE_EQ(r->earth_pieces[0].force, 40);
  EXPECT_DOUBLE_EQ(r->totals.action_height[1], 1);

  // No force: the action height is 0, not 0/0.
  auto z = std::make_unique<PassTables>();
  z->net_list.count = 2;
  z->net_list.rows[0] = {0, 0, 0};
  z->net_list.rows[1] = {-2, 0, 0};
  compute_earth_water_resultant(0, *z);
  EXPECT_EQ(z->totals.action_height[0], 0.0);
}

// An arbitrary table row over three 1 m rows from 10 to 0: the inner
// boundaries get 10 x 2/3 = 6.667 and 10 x 1/3 = 3.333.
TEST(GrulenArbitraryPressure, MappingAndRefusals) {
  PassiveRowTable rows;
  for (double l : {0.0, -1.0, -2.0, -3.0}) rows.rows[rows.count++].level = l;
  for (int i = 0; i < 3; ++i) rows.rows[i].thickness = 1;
  std::array<PassiveLayerPressure, kMaxRows> pr{};
  englib::NdatTable t;
  t.count = 1;
  t.rows[0] = {{0, -3}, {10, 0}};
  map_arbitrary_pressure_passive(rows.count, rows, pr, t, "海側");
  EXPECT_DOUBLE_EQ(pr[0].intensity_top, 10);
  EXPECT_DOUBLE_EQ(pr[0].intensity_bottom, 6.667);
  EXPECT_DOUBLE_EQ(pr[1].intensity_top, 6.667);
  EXPECT_DOUBLE_EQ(pr[1].intensity_bottom, 3.333);
  EXPECT_DOUBLE_EQ(pr[2].intensity_bottom, 0);
  EXPECT_NO_THROW(check_arbitrary_table(t, -3, "海側"));

  englib::NdatTable bad;
  bad.count = 1;
  bad.rows[0] = {{0, -2.5}, {10, 0}};  // ends between row levels
  EXPECT_THROW(map_arbitrary_pressure_passive(rows.count, rows, pr, bad, "海側"), englib::BatchExit);
  EXPECT_THROW(check_arbitrary_table(bad, -3, "海側"), englib::BatchExit);  // short of the lower limit
  bad.rows[0] = {{0, 0}, {10, 0}};  // top equals bottom
  EXPECT_THROW(check_arbitrary_table(bad, 0, "海側"), englib::BatchExit);
  bad.rows[0] = {{-0.5, -3}, {10, 0}};  // does not begin at a row level
  EXPECT_THROW(map_arbitrary_pressure_passive(rows.count, rows, pr, bad, "海側"), englib::BatchExit);
}

// A zero-pressure level goes into the tables and their segment areas with
// one rounded value: -0.0012 rounds to 0.00, an existing level, so no table
// gets a row (an unrounded -0.0012 would have given the active table a
// second row at 0.00 that the area lacks); -1.0046 goes in as -1.00
// everywhere. Either way the areas stay row for row with the active table.
TEST(GrulenPressureTables, ZeroLevelRoundedBeforeItIsInserted) {
  for (double zero : {-0.0012, -1.0046}) {
    SCOPED_TRACE(zero);
    englib::CalInput in;
    in.joken.lwl = 1;
    in.joken.land_layer_top = 3;
    auto t = std::make_unique<CaseTables>();
    t->active_layer_rows = active_rows({3, 0, -5, -10});
    t->active_layer_rows.rows[1].soil_type = 1;
    t->active_layer_rows.rows[1].zero_flag = 1;
    t->active_layer_rows.rows[1].zero_level = zero;
    t->active_layer_pressures[1] = ActiveLayerPressure{};
    t->active_layer_pressures[1].intensity_top = -5;
    t->active_layer_pressures[1].intensity_bottom = 20;
    for (double l : {-5.0, -10.0}) t->passive_layer_rows.rows[t->passive_layer_rows.count++].level = l;
    t->passive_layer_rows.rows[0].thickness = 5;
    t->rows.superstructure_top_row = 0;
    t->rows.passive_dl_row = 0;
    auto areas = std::make_unique<LiquefactionAreas>();
    fill_land_layer_area(in, t->active_layer_rows, 0, areas->land_layers);
    fill_sea_layer_area(in, t->passive_layer_rows, 0, areas->sea_layers);
    auto p = std::make_unique<PassTables>();
    build_pressure_tables(in, -5, 2, *t, *areas, *p);

    const auto& at = p->active_table;
    const int expected_rows = zero < -1 ? 6 : 5;  // 3, 1 (L.W.L.), 0, [-1], -5, -10
    ASSERT_EQ(at.count, expected_rows);
    EXPECT_DOUBLE_EQ(t->active_layer_rows.rows[1].zero_level, zero < -1 ? -1.0 : 0.0);
    const LiquefactionArea& b = areas->land_table;
    ASSERT_EQ(b.row_count, at.count - 1);
    for (int i = 0; i < b.row_count; ++i) {
      EXPECT_DOUBLE_EQ(b.row_level[i][0], at.rows[i].level) << i;
      EXPECT_DOUBLE_EQ(b.row_level[i][1], at.rows[i + 1].level) << i;
    }
    EXPECT_EQ(t->rows.active_seabed_level_index, at.count - 2);
    // Below DL the passive table shares the levels: -5 and the closing row.
    ASSERT_EQ(p->passive_table.count, 2);
    EXPECT_DOUBLE_EQ(p->passive_table.rows[0].level, -5);
  }
}
