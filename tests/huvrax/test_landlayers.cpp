// The land-side layers of a construction-stage case: level checks, the
// closing row and the seabed boundary, N from the cohesion and the subgrade
// reaction coefficients of both state columns. Expected values by hand.
#include <gtest/gtest.h>

#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/tidelevel.h"
#include "grulen/n_from_cohesion.h"
#include "huvrax/driver.h"
#include "huvrax/landlayers.h"

namespace {

englib::LayerRow layer(double top, int soil, int method, double n, double kh = 0) {
  englib::LayerRow r;
  r.top_level = top;
  r.soil_type = soil;
  r.friction_angle = soil == 0 ? 30.0 : 0.0;
  r.subgrade_method = method;
  r.n_value = n;
  r.subgrade_coefficient = kh;
  return r;
}

// Sand from 3.0 (N 10, kh = 1500 N), clay from 0.0 (C0 20 at the reference
// level 0.0, K 2 per metre, no N, chart method), sand from -4.0 (N 20);
// lower limit -20.0; seabed of the construction stage -5.0; sea side one
// layer from -5.0.
englib::CalInput three_layers() {
  englib::CalInput in;
  in.joken.calculation_lower_limit = -20.0;
  in.tjkn1.construction_seabed = -5.0;
  in.tjkn1.cohesion_reference_level = 0.0;
  in.cstm1.clay_n_divisor = 50.0;
  in.swdat.embedment_method = 1;
  in.swdat.situations = 3;
  in.nirt.land_loading_width = 0.3;
  auto& land = englib::land_layer_input;
  land.count = 3;
  land.rows[0] = layer(3.0, 0, 2, 10.0);
  land.rows[1] = layer(0.0, 1, 3, 0.0);
  land.rows[1].cohesion = 20.0;
  land.rows[1].cohesion_increase = 2.0;
  land.rows[2] = layer(-4.0, 0, 2, 20.0);
  auto& sea = englib::sea_layer_input;
  sea.count = 1;
  sea.rows[0] = layer(-5.0, 0, 2, 10.0);
  return in;
}

// Runs the preparation and returns what the error box showed ("" when it
// went through).
std::string prepare(const englib::CalInput& in, huvrax::WaveLayerTable& t, int& seabed_row,
                    double factor = 1.0) {
  testing::internal::CaptureStderr();
  try {
    seabed_row = huvrax::prepare_wave_land_layers(in, factor, t);
  } catch (const englib::BatchExit&) {
  }
  return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(WaveLandLayers, ClosingRowAndSeabedBoundary) {
  huvrax::WaveLayerTable t;
  int seabed_row = -2;
  {  // The seabed -5.0 inside the last layer: input + closing row + boundary.
    englib::CalInput in = three_layers();
    ASSERT_EQ(prepare(in, t, seabed_row), "");
    ASSERT_EQ(t.count, 5);
    EXPECT_EQ(seabed_row, 3);
    const double levels[] = {3.0, 0.0, -4.0, -5.0, -20.0};
    const double thickness[] = {3.0, 4.0, 1.0, 15.0, 0.0};
    for (int i = 0; i < 5; ++i) {
      EXPECT_DOUBLE_EQ(t.rows[i].level, levels[i]) << i;
      EXPECT_DOUBLE_EQ(t.rows[i].thickness, thickness[i]) << i;
    }
    EXPECT_NEAR(t.rows[0].friction_angle, 0.5235987755982988, 1e-15);
    // The split layer keeps its values; the closing row has its level only.
    EXPECT_EQ(t.rows[3].kh_raw[0], t.rows[2].kh_raw[0]);
    EXPECT_EQ(t.rows[4].kh_method, 0);
    EXPECT_EQ(t.rows[4].kh_design[1], 0.0);
  }
  {  // The seabed on a layer boundary (within 0.0001) adds no row.
    englib::CalInput in = three_layers();
    in.tjkn1.construction_seabed = -4.00005;
    englib::sea_layer_input.rows[0].top_level = -4.0;
    ASSERT_EQ(prepare(in, t, seabed_row), "");
    EXPECT_EQ(t.count, 4);
    EXPECT_EQ(seabed_row, 2);
  }
}

TEST(WaveLandLayers, LevelChecksStopWithTheirMessages) {
  struct Case {
    const char* what;
    void (*change)(englib::CalInput&);
    const char* message;
  };
  const Case cases[] = {
      {"land reversed", [](englib::CalInput&) { englib::land_layer_input.rows[1].top_level = 3.0; },
       "(ERROR)-陸側の土層の標高が逆転しています."},
      {"land below seabed", [](englib::CalInput& in) { in.tjkn1.construction_seabed = 4.0; },
       "(ERROR)-陸側土層の開始位置が設計海底面位置より下になっています."},
      {"seabed below the lower limit", [](englib::CalInput& in) { in.tjkn1.construction_seabed = -25.0; },
       "(ERROR)-陸側の土層内に海底面がありません."},
      {"lower limit on the last layer", [](englib::CalInput& in) { in.joken.calculation_lower_limit = -4.0; },
       "(ERROR)-計算範囲下限高が陸側最終土層標高と等しいか高く設定されています."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    englib::CalInput in = three_layers();
    k.change(in);
    huvrax::WaveLayerTable t;
    int seabed_row = 0;
    EXPECT_EQ(prepare(in, t, seabed_row), std::string("error: ") + k.message + "\n");
  }
  // The pile stands in open water: the sea layers reach no result of this
  // stage, so neither their order nor their start stops it (before, messages
  // 18 and 25).
  englib::CalInput in = three_layers();
  englib::sea_layer_input.count = 2;
  englib::sea_layer_input.rows[0].top_level = -6.0;
  englib::sea_layer_input.rows[1] = layer(-3.0, 0, 2, 10.0);
  huvrax::WaveLayerTable t;
  int seabed_row = 0;
  EXPECT_EQ(prepare(in, t, seabed_row), "");
  EXPECT_EQ(t.count, 5);
}

// The clay layer 0.0 .. -4.0 has no N: mid-layer cohesion c = 20 + 2 x 2 =
// 24.0, N = 50 x 0.001 x 2 x 24 = 2.4. The port chart is the line kh =
// 2000 N in log-log scale (slope log 50 / log 50 = 1): 4800.0. Factor 1.1:
// 5280.0; with the land reduction 3/4: 3960.0. The sandy layer: 1500 x 10 =
// 15000.0, x 1.1 = 16500.0, x 3/4 = 12375.0.
TEST(WaveLandLayers, NFromCohesionAndTheFactoredCoefficients) {
  englib::CalInput in = three_layers();
  in.nirt.land_three_quarter = 1;
  huvrax::WaveLayerTable t;
  int seabed_row = 0;
  ASSERT_EQ(prepare(in, t, seabed_row, 1.1), "");
  const auto& clay = t.rows[1];
  for (int col = 0; col < 2; ++col) {
    SCOPED_TRACE(col);
    EXPECT_DOUBLE_EQ(clay.kh_input[col], 2.4);
    EXPECT_EQ(clay.n_from_cohesion[col], 1);
    EXPECT_DOUBLE_EQ(clay.mid_cohesion[col], 24.0);
    EXPECT_DOUBLE_EQ(clay.kh_raw[col], 4800.0);
    EXPECT_DOUBLE_EQ(clay.kh_factor[col], 1.1);
    EXPECT_DOUBLE_EQ(clay.kh_design[col], 5280.0);
    EXPECT_DOUBLE_EQ(clay.kh_reduced[col], 3960.0);
    EXPECT_DOUBLE_EQ(t.rows[0].kh_raw[col], 15000.0);
    EXPECT_DOUBLE_EQ(t.rows[0].kh_design[col], 16500.0);
    EXPECT_DOUBLE_EQ(t.rows[0].kh_reduced[col], 12375.0);
  }
}

// Road-bridge formula from the cohesion at mid-layer (c = 24.0), alpha by
// default 4 (persistent) and 8 (variable), B_H = 0.3 m:
//   E0 = 210 x 24 / 4 = 1260.0, kh = (4 / 0.3) x 1260 = 16800.0;
//   E0 = 210 x 24 / 8 = 630.0,  kh = (8 / 0.3) x 630 = 16800.0.
TEST(WaveLandLayers, RoadBridgeFormulaTakesTheMidLayerCohesionPerState) {
  englib::CalInput in = three_layers();
  englib::land_layer_input.rows[1].subgrade_method = 5;
  huvrax::WaveLayerTable t;
  int seabed_row = 0;
  ASSERT_EQ(prepare(in, t, seabed_row), "");
  EXPECT_DOUBLE_EQ(t.rows[1].e0[0], 1260.0);
  EXPECT_DOUBLE_EQ(t.rows[1].e0[1], 630.0);
  EXPECT_DOUBLE_EQ(t.rows[1].kh_raw[0], 16800.0);
  EXPECT_DOUBLE_EQ(t.rows[1].kh_raw[1], 16800.0);
}

TEST(WaveLandLayers, CoefficientStops) {
  huvrax::WaveLayerTable t;
  int seabed_row = 0;
  {  // A zero coefficient stops the methods that use it.
    englib::CalInput in = three_layers();
    englib::land_layer_input.rows[0].n_value = 0.0;
    EXPECT_EQ(prepare(in, t, seabed_row), "error: (ERROR)-K値が0.0となっています.\n");
    in.swdat.embedment_method = 3;  // and only those (the clay then keeps N 0)
    englib::land_layer_input.rows[0].n_value = 0.0;
    EXPECT_EQ(prepare(in, t, seabed_row), "");
    EXPECT_EQ(t.rows[1].kh_input[0], 0.0);
  }
  {  // Port and river charts in one run stop after the last row.
    englib::CalInput in = three_layers();
    englib::land_layer_input.rows[2].subgrade_method = 7;
    EXPECT_EQ(prepare(in, t, seabed_row),
              "error: (ERROR)-Kh計算方法で港湾・漁港の方法・河川の方法が混同しています.\n");
    EXPECT_GT(t.rows[3].kh_raw[0], 0.0);  // the last layer was computed first
  }
  {
    englib::CalInput in = three_layers();
    englib::land_layer_input.rows[0].subgrade_method = 9;
    EXPECT_EQ(prepare(in, t, seabed_row),
              "error: (ERROR)-指定されたスイッチでは、横方向地盤反力係数(Kh)・横抵抗定数(Kc)が"
              "計算できません.\n");
  }
}

// The rule for a cohesive layer without N (C0 20, K 2, reference 0.0,
// layer 0.0 .. -4.0, so c = 24.0 at mid-layer; X = 50 gives N 2.4).
TEST(WaveLandLayers, NFromCohesionOnlyWhereItIsNeeded) {
  const englib::LayerRow next = layer(-4.0, 0, 2, 20.0);
  auto clay = [] {
    englib::LayerRow r = layer(0.0, 1, 3, 0.0);
    r.cohesion = 20.0;
    r.cohesion_increase = 2.0;
    return r;
  };
  struct Case {
    const char* what;
    void (*change)(englib::LayerRow&);
    int liquefaction_switch;
    double n;
    const char* message;
  };
  const Case cases[] = {
      {"clay without N", [](englib::LayerRow&) {}, 0, 2.4, ""},
      {"c-phi soil", [](englib::LayerRow& r) { r.soil_type = 2; }, 0, 2.4, ""},
      {"given coefficient", [](englib::LayerRow& r) { r.subgrade_method = 1; }, 0, 0.0, ""},
      {"sandy", [](englib::LayerRow& r) { r.soil_type = 0; }, 0, 0.0, ""},
      {"solidified", [](englib::LayerRow& r) { r.soil_type = 3; }, 0, 0.0, ""},
      {"N given", [](englib::LayerRow& r) { r.n_value = 5.0; }, 0, 5.0, ""},
      {"liquefying, switch off", [](englib::LayerRow& r) { r.liquefies = 1; }, 0, 2.4, ""},
      {"liquefying, switch on", [](englib::LayerRow& r) { r.liquefies = 1; }, 1, 0.0,
       "error: (ERROR)-土層が液状化する場合、粘着力からＮ値は計算できません。\n"},
      {"no cohesion", [](englib::LayerRow& r) { r.cohesion = -4.0; }, 0, 0.0,
       "error: (ERROR)-計算したＮ値が 0.0 になりました.\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    englib::LayerRow r = clay();
    k.change(r);
    testing::internal::CaptureStderr();
    try {
      grulen::set_layer_n_from_cohesion(r, next, 0.0, 50.0, k.liquefaction_switch);
    } catch (const englib::BatchExit&) {
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), k.message);
    if (*k.message == 0) {
      EXPECT_DOUBLE_EQ(r.n_value, k.n);
    }
    EXPECT_EQ(r.n_from_cohesion, *k.message == 0 && k.n == 2.4 ? 1 : 0);
  }
}

// 24 layers and the closing row fill the table; the seabed boundary would
// be the 26th row.
TEST(WaveLandLayers, ATableBeyondItsRowsIsRefused) {
  englib::CalInput in = three_layers();
  auto& land = englib::land_layer_input;
  land.count = 24;
  for (int i = 0; i < 24; ++i) land.rows[i] = layer(3.0 - i, 0, 2, 10.0);
  in.joken.calculation_lower_limit = -30.0;
  in.tjkn1.construction_seabed = -15.5;
  englib::sea_layer_input.rows[0].top_level = -15.5;
  huvrax::WaveLayerTable t;
  int seabed_row = 0;
  EXPECT_EQ(prepare(in, t, seabed_row),
            "error: (ERROR)-陸側の土層が多すぎます.入力した24層に、計算で加わる行(海底面・水位などの境界と計算範囲下限)を"
            "合わせると上限の25行を超えます.陸側の土層を減らしてください.\n");
}

// Only flag 1 examines a tide level; 2 (and anything else) does not.
TEST(TideLevels, ExaminedMeansFlagOne) {
  englib::CalInput in;
  in.wavsw.examine = {1, 2, 0, 3, 1};
  EXPECT_TRUE(englib::tide_level_examined(in, 0));
  EXPECT_FALSE(englib::tide_level_examined(in, 1));
  EXPECT_FALSE(englib::tide_level_examined(in, 2));
  EXPECT_FALSE(englib::tide_level_examined(in, 3));
  EXPECT_FALSE(englib::tide_level_examined(in, 4));  // no fifth tide level
}
