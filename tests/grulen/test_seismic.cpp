// Apparent seismic coefficient: formulas, rounding and a record built from
// a layer list, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "grulen/seismic.h"
#include "grulen_test_util.h"

using namespace grulen;

TEST(ApparentSeismic, FormulasMatchHandValues) {
  // gamma_sat 20, k 0.15: 20 / (20 - 10) x 0.15 = 0.30.
  EXPECT_DOUBLE_EQ(compute_apparent_seismic_simple(20.0, 0.15), 0.30);
  // With surcharge: g 50, b 5, c 10, gamma_w 10: (50 + 50 + 10) / (50 + 10) x 0.15 = 0.275.
  EXPECT_DOUBLE_EQ(compute_apparent_seismic_with_surcharge(50, 5, 10, 20, 0, 0, 0.15, 10), 0.275);
  // No overburden: the simple formula on the sea side or with top rule 0, else k itself.
  EXPECT_DOUBLE_EQ(compute_apparent_seismic_with_surcharge(0, 5, 10, 20, 1, 1, 0.15, 10), 0.30);
  EXPECT_DOUBLE_EQ(compute_apparent_seismic_with_surcharge(0, 5, 10, 20, 0, 0, 0.15, 10), 0.30);
  EXPECT_DOUBLE_EQ(compute_apparent_seismic_with_surcharge(0, 5, 10, 20, 0, 1, 0.15, 10), 0.15);
  // Two-term: a 18, b 40, c 20, w 10, h 2, gamma_sat 20, gamma' 10:
  // (2 x 68 + 40) / (2 x 48 + 20) x 0.15 = 176 / 116 x 0.15 = 0.227586.
  const double two_term = compute_apparent_seismic_arai_yokoi(18, 40, 20, 10, 2, 20, 10, 0.15);
  EXPECT_NEAR(two_term, 0.227586, 1e-6);
  // Plain rounding to 2 decimals 0.23; to halves: 2 x 0.227586 = 0.455 -> 0.5 -> 0.25.
  EXPECT_DOUBLE_EQ(round_seismic_coefficient(0, 0, two_term, 2), 0.23);
  EXPECT_DOUBLE_EQ(round_seismic_coefficient(0, 1, two_term, 2), 0.25);
  // 0.275 to halves: 0.55 -> 0.6 -> 0.30; plainly to 2 decimals the half
  // goes to the even 0.28.
  EXPECT_DOUBLE_EQ(round_seismic_coefficient(0, 1, 0.275, 2), 0.30);
  EXPECT_DOUBLE_EQ(round_seismic_coefficient(0, 0, 0.275, 2), 0.28);
  // A negative flag leaves the value alone.
  EXPECT_DOUBLE_EQ(round_seismic_coefficient(-1, 1, two_term, 2), two_term);
}

TEST(ApparentSeismic, RoundingToHalvesOfTheLastDecimal) {
  const double in[] = {0.12, 0.13, 0.17, 0.18};
  const double out[] = {0.10, 0.15, 0.15, 0.20};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(round_seismic_coefficient(0, 1, in[i], 2), out[i]) << in[i];
  // Three decimals: 0.123 -> 2 x 0.123 = 0.246 -> 0.25 -> 0.125.
  EXPECT_DOUBLE_EQ(round_seismic_coefficient(0, 1, 0.123, 3), 0.125);
}

TEST(ApparentSeismic, SaturatedWeightOfTenOrLessEndsTheProgram) {
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_apparent_seismic_simple(10.0, 0.15), englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: (ERROR)-震度の計算でγが 10.0 以下になっています.\n");
}

TEST(ApparentSeismic, AnglesAreRoundedInDegrees) {
  // atan 0.2 = 11.3099 degrees -> 11.3.
  EXPECT_DOUBLE_EQ(compute_seismic_angle(0.2, 0), to_radians(11.3));
  EXPECT_DOUBLE_EQ(compute_seismic_angle(0.2, -1), std::atan(0.2));
  // 10.12345 degrees = 36444.42 seconds -> 36444 s = 10.1233333 degrees.
  EXPECT_NEAR(round_angle_degrees(to_radians(10.12345), 0), to_radians(36444.0 / 3600.0), 1e-15);
  EXPECT_DOUBLE_EQ(round_angle_degrees(to_radians(56.8598), 1), to_radians(56.9));
}

namespace {

// Land side, DL -2 (DL - 10 = -12), R.W.L. 3.0, ground top 5.0:
//   layer 0  5.0 ..  3.0 sand  wet 18           gamma_sat 20
//   layer 1  3.0 ..  0.0 sand  submerged 10     gamma_sat 20
//   layer 2  0.0 .. -5.0 clay  submerged 8      gamma_sat 18   (contains DL)
//   layer 3 -5.0 ..-20.0 sand  submerged 9      gamma_sat 19
englib::LayerTable land_list() {
  using testutil::layer;
  return testutil::table_of({layer(5.0, 0, 18, 10, 20), layer(3.0, 0, 18, 10, 20), layer(0.0, 1, 16, 8, 18),
                             layer(-5.0, 0, 19, 9, 19), layer(-20.0, 0, 0, 0, 0)});
}

std::unique_ptr<englib::CalInput> land_input(int formula, int dl_rule) {
  auto in = std::make_unique<englib::CalInput>();
  in->joken.land_layer_top = 5.0;
  in->joken.water_unit_weight = 10.0;
  in->neire.apparent_seismic_rule = formula;
  in->swdat.clay_near_seabed_rule = dl_rule;
  in->add3.seismic_decimals = 2;
  return in;
}

// The land record of a layer list with DL -2, R.W.L. 3.0 and k 0.2.
ApparentSeismicRecord land_record(const englib::CalInput& in, const englib::LayerTable& layers) {
  ApparentSeismicRecord rec;
  rec.side = 0;
  rec.layer_count = layers.count - 1;
  fill_apparent_seismic_record(in, -2.0, 3.0, 0.2, 0.0, rec, layers);
  return rec;
}

}  // namespace

TEST(ApparentSeismicRecord, WeightsAndDepthsOfTheLayers) {
  auto in = land_input(1, 3);
  ApparentSeismicRecord rec = land_record(*in, land_list());
  EXPECT_EQ(rec.ground_layer, 0);
  EXPECT_EQ(rec.water_layer, 1);
  // Wet above the water layer, submerged from it down.
  EXPECT_EQ(rec.unit_weight[0], 18.0);
  EXPECT_EQ(rec.unit_weight[1], 10.0);
  // Overburden 0 / 36 / 66 / 106 / 241.
  EXPECT_EQ(rec.effective_overburden[2], (Pair{66.0, 106.0}));
  EXPECT_EQ(rec.effective_overburden[3], (Pair{106.0, 241.0}));
  // Depths below R.W.L. 3.0; sums: wet 2 x 18 = 36; saturated / submerged
  // of layer 1 above layer 2: 3 x 20 = 60 and 3 x 10 = 30.
  EXPECT_EQ(rec.depth_below_water[2], (Pair{3.0, 8.0}));
  EXPECT_EQ(rec.wet_weight_sum[2], 36.0);
  EXPECT_EQ(rec.saturated_weight_sum[2], 60.0);
  EXPECT_EQ(rec.submerged_weight_sum[2], 30.0);
  // At DL: the layer holding DL is 2, t = 0 - (-2) = 2; sigma_D = 66 + 2 x 8 = 82.
  // Layer 2 contains DL: its whole thickness 5, overburden (82, 82 + 5 x 8).
  EXPECT_EQ(rec.thickness_at_dl[2], 5.0);
  EXPECT_EQ(rec.effective_overburden_at_dl[2], (Pair{82.0, 122.0}));
  EXPECT_EQ(rec.depth_below_water_at_dl[2], (Pair{5.0, 15.0}));
  // Layer 3 reaches below DL - 10: thickness DL - bottom = 18, 82 + 18 x 9 = 244.
  // satD = 2 x 18 + 60 = 96, subD = 2 x 8 + 30 = 46.
  EXPECT_EQ(rec.thickness_at_dl[3], 18.0);
  EXPECT_EQ(rec.effective_overburden_at_dl[3], (Pair{82.0, 244.0}));
  EXPECT_EQ(rec.saturated_weight_sum_at_dl[3], 96.0);
  EXPECT_EQ(rec.submerged_weight_sum_at_dl[3], 46.0);
  // Layers above DL stay 0.
  EXPECT_EQ(rec.thickness_at_dl[1], 0.0);
}

TEST(ApparentSeismicRecord, ClayUnderRuleThreeFallsTowardsDlMinusTen) {
  auto in = land_input(1, 3);
  ApparentSeismicRecord rec = land_record(*in, land_list());

  // Clay from DL + 2 to DL - 3: 18 / 8 x 0.2 = 0.45 at the top (above DL,
  // unchanged); bottom (-5 + 12) x 0.45 / 10 = 0.315 -> 0.32 (half to even).
  const LayerSeismicValues v = compute_apparent_seismic_coefficient(0.0, -5.0, rec, 0, {0, 0});
  EXPECT_EQ(v.kind, (std::array<int, 2>{2, 2}));
  EXPECT_DOUBLE_EQ(v.coefficient[0], 0.45);
  EXPECT_DOUBLE_EQ(v.coefficient[1], 0.32);
  EXPECT_DOUBLE_EQ(v.dl_coefficient[0], 0.45);
  // atan 0.45 = 24.23 -> 24.2 degrees; atan 0.32 = 17.74 -> 17.7.
  EXPECT_DOUBLE_EQ(v.angle[0], to_radians(24.2));
  EXPECT_DOUBLE_EQ(v.angle[1], to_radians(17.7));

  // Above the water layer the air value: 0.2, 11.3 degrees; a level inside
  // the layer finds it as well.
  const LayerSeismicValues air = compute_apparent_seismic_coefficient(4.0, 3.0, rec, 0, {0, 0});
  EXPECT_EQ(air.kind[0], 1);
  EXPECT_DOUBLE_EQ(air.coefficient[1], 0.2);
  EXPECT_DOUBLE_EQ(air.angle[0], to_radians(11.3));

  // A sand layer below: 19 / 9 x 0.2 = 0.4222 -> 0.42, no DL rule.
  const LayerSeismicValues sand = compute_apparent_seismic_coefficient(-5.0, -20.0, rec, 0, {0, 0});
  EXPECT_DOUBLE_EQ(sand.coefficient[0], 0.42);
  EXPECT_DOUBLE_EQ(sand.coefficient[1], 0.42);
}

TEST(ApparentSeismicRecord, WaterModeTwoKeepsTheAirValueAtTheWaterTop) {
  auto in = land_input(1, 2);
  in->swdat.seismic_at_rwl = 2;
  ApparentSeismicRecord rec = land_record(*in, land_list());
  // Layer 1 (the water layer): top the air value 0.2, bottom 20 / 10 x 0.2 = 0.4.
  const LayerSeismicValues v = compute_apparent_seismic_coefficient(3.0, 0.0, rec, 0, {0, 0});
  EXPECT_EQ(v.kind, (std::array<int, 2>{1, 2}));
  EXPECT_DOUBLE_EQ(v.coefficient[0], 0.2);
  EXPECT_DOUBLE_EQ(v.coefficient[1], 0.4);
}

TEST(ApparentSeismicRecord, LevelInNoLayerEndsTheProgram) {
  auto in = land_input(1, 2);
  ApparentSeismicRecord rec = land_record(*in, land_list());
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_apparent_seismic_coefficient(-30.0, -31.0, rec, 0, {0, 0}), englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: 見かけの震度構造体に該当する土層がありません。\n");
}

TEST(ApparentSeismicRecord, DepthsFromTheGroundTopWhenTheWaterStandsAboveIt) {
  // Water level 7.0 over a ground top of 5.0 (an embankment row above it).
  auto in = land_input(1, 2);
  englib::LayerTable layers = land_list();
  layers.rows[0].top_level = 7.0;
  layers.rows[1].top_level = 5.0;
  ApparentSeismicRecord rec;
  rec.layer_count = layers.count - 1;
  fill_apparent_seismic_record(*in, -2.0, 7.0, 0.2, 0.0, rec, layers);
  ASSERT_EQ(rec.water_layer, 0);
  ASSERT_EQ(rec.ground_layer, 1);
  EXPECT_EQ(rec.depth_below_water[1], (Pair{2.0, 7.0}));  // from the water level
  in->cstm1.residual_side_water_level = 1;
  fill_apparent_seismic_record(*in, -2.0, 7.0, 0.2, 0.0, rec, layers);
  EXPECT_EQ(rec.depth_below_water[1], (Pair{0.0, 5.0}));  // from the ground top
  EXPECT_EQ(rec.depth_below_water[0], (Pair{0.0, 0.0}));  // above the ground
}
