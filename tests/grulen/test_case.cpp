// The layer lists and rows of whole cases, built from the quay fixture
// (sand 3 .. -2, clay -2 .. -8 with C0 30 and K 2 from level 0, sand -8 ..;
// lower limit -20; DL -5 in both situations; R.W.L. 1.2; L.W.L. 0; DL rule
// 1; sea layers -5 and -8).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "englib/calinput.h"
#include "grulen/case.h"
#include "grulen/checks.h"
#include "grulen_test_util.h"

using namespace grulen;

namespace {

std::unique_ptr<testutil::CaseFixture> read_fixture() { return testutil::read_case_fixture("quay_clay.dat"); }

std::vector<double> levels(const englib::LayerTable& t) {
  std::vector<double> v;
  for (int i = 0; i < t.count; ++i) v.push_back(t.rows[i].top_level);
  return v;
}

}  // namespace

TEST(CaseLayers, PersistentCharacteristicCase) {
  auto f = read_fixture();
  prepare_case(f->in, 0, 0, f->land_input, f->sea_input, f->land, f->sea, f->state);

  // Above the ground one row to 999.99; DL -5 splits the clay (rule 1);
  // R.W.L. 1.2 splits the sand; DL - 10 = -15 lies in sand: no row.
  EXPECT_EQ(levels(f->land), (std::vector<double>{999.99, 3.0, 1.2, -2.0, -5.0, -8.0, -20.0}));
  EXPECT_EQ(levels(f->sea), (std::vector<double>{-5.0, -8.0, -20.0}));
  const CaseRows& rows = f->state.tables.rows;
  EXPECT_EQ(rows.ground_top_row, 1);
  EXPECT_EQ(rows.superstructure_top_row, 1);
  EXPECT_EQ(rows.residual_water_row, 2);
  EXPECT_EQ(rows.active_dl_row, 4);
  EXPECT_EQ(rows.active_dl10_row, -1);
  EXPECT_EQ(rows.passive_dl_row, 0);
  EXPECT_EQ(rows.passive_water_row, -1);  // L.W.L. 0 lies above the sea layers
  EXPECT_EQ(rows.clay_straddles_dl, 1);

  // Clay cohesion (0 - z) x 2 + 30: 34 at -2, 40 at -5, 46 at -8.
  const auto& r = f->state.tables.active_layer_rows.rows;
  EXPECT_EQ(r[3].cohesion, (Pair{34.0, 40.0}));
  EXPECT_EQ(r[4].cohesion, (Pair{40.0, 46.0}));
  // Overburden from the ground top: 1.8 x 18 = 32.4; + 3.2 x 9.9 = 64.08;
  // + 3 x 6 = 82.08; + 3 x 6 = 100.08; + 12 x 10.9 = 230.88.
  EXPECT_EQ(r[1].overburden, (Pair{0.0, 32.4}));
  EXPECT_DOUBLE_EQ(r[2].overburden[1], 64.08);
  EXPECT_DOUBLE_EQ(r[4].overburden[0], 82.08);
  EXPECT_DOUBLE_EQ(r[5].overburden[1], 230.88);
  // The clay at DL under rule 1: (82.08, 82.08 + 6 x (-5 + 15)).
  EXPECT_DOUBLE_EQ(r[4].dl_overburden[0], 82.08);
  EXPECT_DOUBLE_EQ(r[4].dl_overburden[1], 142.08);
  EXPECT_EQ(r[4].dl_cohesion, (Pair{0.0, 0.0}));  // persistent situation
  EXPECT_DOUBLE_EQ(r[1].wall_friction[0], to_radians(15.0));
  EXPECT_DOUBLE_EQ(f->state.tables.passive_layer_rows.rows[0].wall_friction[0], to_radians(-15.0));
  EXPECT_DOUBLE_EQ(f->state.tables.passive_layer_rows.rows[1].overburden[0], 29.7);

  // The persistent set has a surcharge factor 1.2: even the characteristic
  // case counts as factored. R.W.L. and kh factors are 1.0.
  EXPECT_EQ(f->state.values.set.factored, 1);
  EXPECT_DOUBLE_EQ(f->state.values.design_rwl, 1.2);
  EXPECT_DOUBLE_EQ(f->state.values.design_kh, 0.12);

  EXPECT_EQ(f->state.land_print.layer_count, 6);
  EXPECT_EQ(f->state.land_print.first_layer_row, 1);
  EXPECT_EQ(f->state.sea_print.layer_count, 2);
  // Land seismic record of the first boundary pass: the ground top is layer
  // 1, R.W.L. layer 2.
  EXPECT_EQ(f->state.active_seismic.layer_count, 6);
  EXPECT_EQ(f->state.active_seismic.ground_layer, 1);
  EXPECT_EQ(f->state.active_seismic.water_layer, 2);
  EXPECT_EQ(f->state.passive_seismic.ground_layer, 0);
  EXPECT_EQ(f->state.passive_seismic.water_layer, -1);
  // With no L.W.L. layer every sea layer is submerged (9.9) and measured
  // from L.W.L. 0: 5 .. 8 m.
  EXPECT_EQ(f->state.passive_seismic.unit_weight[0], 9.9);
  EXPECT_EQ(f->state.passive_seismic.depth_below_water[0], (Pair{5.0, 8.0}));
}

TEST(CaseLayers, VariableSituationAddsTheCohesionAtDlAndRestartsFromTheInput) {
  auto f = read_fixture();
  prepare_case(f->in, 0, 1, f->land_input, f->sea_input, f->land, f->sea, f->state);
  prepare_case(f->in, 1, 0, f->land_input, f->sea_input, f->land, f->sea, f->state);
  EXPECT_EQ(f->land.count, 7);  // every case starts again from the layers as read
  const auto& r = f->state.tables.active_layer_rows.rows;
  // Rule 1: (cohesion at the top of the clay below DL, c(-15) = 15 x 2 + 30).
  EXPECT_EQ(r[4].dl_cohesion, (Pair{40.0, 60.0}));
  EXPECT_EQ(f->state.values.set.factored, 0);  // the variable set is all 1.0
}
