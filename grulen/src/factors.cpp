#include "grulen/factors.h"

#include <cmath>

#include "grulen/guard.h"
#include "grulen/types.h"

namespace grulen {
namespace {
constexpr const char* kStep = "部分係数";
}

PartialFactorSet build_partial_factor_set(const englib::CalInput& in, int situation, int kind) {
  const englib::KbbnRecord& own = in.kbbn[situation];
  PartialFactorSet set;
  if (kind == 1) {
    set.tan_phi_factor = own.tan_phi;
    set.cohesion_factor = own.cohesion;
    set.unit_weight_factor = own.unit_weight;
    set.wall_friction_factor = {in.kbbn[0].wall_friction, in.kbbn[1].wall_friction};
    set.surcharge_factor = {in.kbbn[0].surcharge, in.kbbn[1].surcharge};
    set.residual_water_factor = own.residual_water_level;
    set.seismic_factor = own.seismic_kh;
    set.other_force_factor = own.other_forces;
    set.factored = 1;
  } else {
    // A characteristic case still counts as factored when the situation's
    // set holds a soil, surcharge, water or seismic factor other than 1.0
    // (other forces and ground constants do not count).
    const double soil_and_loads[] = {own.tan_phi,   own.cohesion,  own.unit_weight,
                                     own.wall_friction, own.surcharge, own.residual_water_level,
                                     own.seismic_kh};
    for (double f : soil_and_loads) {
      if (f != 1.0) set.factored = 1;
    }
  }
  return set;
}

double ground_constant_factor(const englib::CalInput& in, int situation, int kind) {
  return kind == 1 ? in.kbbn[situation].ground_constant : 1.0;
}

double design_rwl(double rwl, const PartialFactorSet& set) {
  return round_checked(rwl * set.residual_water_factor, 2, "設計用残留水位");
}

double design_kh(double kh, const PartialFactorSet& set) {
  return round_checked(kh * set.seismic_factor, 2, "設計震度");
}

void clear_print_record_surcharges(PartialFactorPrintRecord& record) {
  record.surcharge_count = 0;
  record.surcharge_unfactored = {};
  record.surcharge_factored = {};
}

void fill_partial_factor_print_record(const englib::CalInput& in, int situation,
                                      englib::LayerTable& table, const PartialFactorSet& set,
                                      PartialFactorPrintRecord& record, int side) {
  const int layers = table.count > 0 ? table.count - 1 : 0;
  record.layer_count = layers;
  for (int i = 0; i < layers; ++i) {
    englib::LayerRow& row = table.rows[i];
    record.levels[i] = {row.top_level, table.rows[i + 1].top_level};
    record.soil_type[i] = row.soil_type;

    double* weights[3] = {&row.wet_unit_weight, &row.submerged_unit_weight, &row.saturated_unit_weight};
    for (int j = 0; j < 3; ++j) {
      record.unit_weight_input[i][j] = *weights[j];
      *weights[j] = round_checked(*weights[j] * set.unit_weight_factor, 3, kStep);
      record.unit_weight_factored[i][j] = *weights[j];
    }

    record.friction_angle_input[i] = row.friction_angle;
    const double t = round_checked(std::tan(to_radians(row.friction_angle)) * set.tan_phi_factor, 4, kStep);
    record.tan_phi_factored[i] = t;
    row.friction_angle = round_checked(to_degrees(std::atan(t)), 1, kStep);
    record.friction_angle_factored[i] = row.friction_angle;

    double* cohesions[2] = {&row.cohesion_top, &row.cohesion_bottom};
    for (int j = 0; j < 2; ++j) {
      record.cohesion_input[i][j] = *cohesions[j];
      *cohesions[j] = round_checked(*cohesions[j] * set.cohesion_factor, 3, kStep);
      record.cohesion_factored[i][j] = *cohesions[j];
    }
    // C0 and its increase feed the cohesion at DL and DL - 10 m later on.
    row.cohesion *= set.cohesion_factor;
    row.cohesion_increase *= set.cohesion_factor;
  }
  const auto& friction = side == 0 ? in.add1.wall_friction_active : in.add1.wall_friction_passive;
  record.wall_friction_input = friction[situation];
  record.wall_friction_factored =
      round_checked(record.wall_friction_input * set.wall_friction_factor[situation], 1, kStep);
}

}  // namespace grulen
