// Partial factors of a case and the factored soil parameters.
#include <gtest/gtest.h>

#include <memory>

#include "englib/calinput.h"
#include "grulen/factors.h"

using namespace grulen;

namespace {

std::unique_ptr<englib::CalInput> input_with_unit_factors() {
  auto in = std::make_unique<englib::CalInput>();
  for (auto& set : in->kbbn) set = englib::KbbnRecord{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  return in;
}

}  // namespace

TEST(PartialFactorSet, CharacteristicAndDesignValues) {
  auto in = input_with_unit_factors();
  // All factors 1.0: factored only for the design kind.
  EXPECT_EQ(build_partial_factor_set(*in, 0, 0).factored, 0);
  EXPECT_EQ(build_partial_factor_set(*in, 0, 1).factored, 1);

  // Other forces, ground constants, gamma_a and yield stress do not count.
  in->kbbn[1].other_forces = 1.3;
  in->kbbn[1].ground_constant = 0.8;
  in->kbbn[1].structural_analysis = 1.2;
  EXPECT_EQ(build_partial_factor_set(*in, 1, 0).factored, 0);
  // A soil factor of the situation's own set does, even with characteristic values.
  in->kbbn[1].seismic_kh = 1.1;
  const PartialFactorSet characteristic = build_partial_factor_set(*in, 1, 0);
  EXPECT_EQ(characteristic.factored, 1);
  EXPECT_EQ(characteristic.seismic_factor, 1.0);
  EXPECT_EQ(build_partial_factor_set(*in, 0, 0).factored, 0);  // set 0 is all 1.0

  // Wall friction and surcharge from both sets, the rest from the situation's.
  in->kbbn[0].wall_friction = 0.9;
  in->kbbn[0].surcharge = 1.2;
  in->kbbn[1].tan_phi = 0.8;
  const PartialFactorSet design = build_partial_factor_set(*in, 1, 1);
  EXPECT_EQ(design.wall_friction_factor, (std::array<double, 2>{0.9, 1.0}));
  EXPECT_EQ(design.surcharge_factor, (std::array<double, 2>{1.2, 1.0}));
  EXPECT_EQ(design.tan_phi_factor, 0.8);
  EXPECT_EQ(design.seismic_factor, 1.1);
  EXPECT_EQ(design.other_force_factor, 1.3);
  EXPECT_EQ(ground_constant_factor(*in, 1, 1), 0.8);
  EXPECT_EQ(ground_constant_factor(*in, 1, 0), 1.0);
}

TEST(PartialFactorSet, DesignWaterLevelAndSeismicCoefficientTwoDecimals) {
  PartialFactorSet set;
  set.residual_water_factor = 1.1;
  set.seismic_factor = 1.5;
  // 1.55 x 1.1 = 1.705 -> 1.70 (a half goes to the even digit);
  // 0.13 x 1.5 = 0.195 -> 0.20.
  EXPECT_DOUBLE_EQ(design_rwl(1.55, set), 1.70);
  EXPECT_DOUBLE_EQ(design_kh(0.13, set), 0.20);
}

TEST(PartialFactorPrint, FactorsTheTableAndRecordsBothValues) {
  auto in = input_with_unit_factors();
  in->add1.wall_friction_active = {15.0, 7.5};
  englib::LayerTable table;
  table.count = 3;
  englib::LayerRow& sand = table.rows[0];
  sand = {};
  sand.top_level = 3.0;
  sand.wet_unit_weight = 18.0004;
  sand.submerged_unit_weight = 10.0;
  sand.saturated_unit_weight = 20.0;
  sand.friction_angle = 30.04;
  englib::LayerRow& clay = table.rows[1];
  clay = {};
  clay.top_level = -2.0;
  clay.soil_type = 1;
  clay.wet_unit_weight = 16.0;
  clay.cohesion = 40.0;
  clay.cohesion_increase = 2.0;
  clay.cohesion_top = 44.0;
  clay.cohesion_bottom = 56.0;
  table.rows[2] = {};
  table.rows[2].top_level = -8.0;

  // Characteristic values: only the rounding. tan 30.04 = 0.57828 -> 0.5783,
  // atan 0.5783 = 30.041 -> 30.0; 18.0004 -> 18.0.
  PartialFactorPrintRecord record;
  englib::LayerTable characteristic = table;
  fill_partial_factor_print_record(*in, 0, characteristic, build_partial_factor_set(*in, 0, 0), record, 0);
  EXPECT_EQ(record.layer_count, 2);
  EXPECT_EQ(record.levels[1], (std::array<double, 2>{-2.0, -8.0}));
  EXPECT_DOUBLE_EQ(characteristic.rows[0].friction_angle, 30.0);
  EXPECT_DOUBLE_EQ(record.tan_phi_factored[0], 0.5783);
  EXPECT_DOUBLE_EQ(characteristic.rows[0].wet_unit_weight, 18.0);
  EXPECT_DOUBLE_EQ(record.unit_weight_input[0][0], 18.0004);
  EXPECT_DOUBLE_EQ(record.wall_friction_factored, 15.0);

  // Design values: tan phi x 0.8 -> 0.57828 x 0.8 = 0.46262 -> 0.4626,
  // atan = 24.83 -> 24.8 degrees; cohesion x 0.9: 44 -> 39.6, 56 -> 50.4,
  // C0 and K x 0.9 unrounded; variable wall friction 7.5 x 0.9 = 6.75 -> 6.8.
  in->kbbn[1].tan_phi = 0.8;
  in->kbbn[1].cohesion = 0.9;
  in->kbbn[1].wall_friction = 0.9;
  englib::LayerTable design = table;
  fill_partial_factor_print_record(*in, 1, design, build_partial_factor_set(*in, 1, 1), record, 0);
  EXPECT_DOUBLE_EQ(record.tan_phi_factored[0], 0.4626);
  EXPECT_DOUBLE_EQ(design.rows[0].friction_angle, 24.8);
  EXPECT_DOUBLE_EQ(record.friction_angle_input[0], 30.04);
  EXPECT_EQ(record.cohesion_factored[1], (std::array<double, 2>{39.6, 50.4}));
  EXPECT_DOUBLE_EQ(design.rows[1].cohesion, 36.0);
  EXPECT_DOUBLE_EQ(design.rows[1].cohesion_increase, 1.8);
  EXPECT_DOUBLE_EQ(record.wall_friction_input, 7.5);
  EXPECT_DOUBLE_EQ(record.wall_friction_factored, 6.8);

  // A side with only its closing row: no layer, only the wall friction.
  englib::LayerTable closing_only;
  closing_only.count = 1;
  fill_partial_factor_print_record(*in, 0, closing_only, build_partial_factor_set(*in, 0, 0), record, 1);
  EXPECT_EQ(record.layer_count, 0);
}
