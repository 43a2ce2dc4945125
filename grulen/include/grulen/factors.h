#pragma once
// Partial factors of one case and the factored soil parameters.
//
// A case is a design situation s (0 persistent, 1 variable) with a kind of
// values k (0 characteristic: every factor 1.0; 1 design: the factors of
// the input). The wall-friction and surcharge factors are held for both
// situations whatever the situation of the case.
#include <array>

#include "englib/calinput.h"

namespace grulen {

struct PartialFactorSet {
  double tan_phi_factor = 1.0;
  double cohesion_factor = 1.0;
  double unit_weight_factor = 1.0;
  std::array<double, 2> wall_friction_factor{1.0, 1.0};  // persistent, variable
  std::array<double, 2> surcharge_factor{1.0, 1.0};      // persistent, variable
  double residual_water_factor = 1.0;
  double seismic_factor = 1.0;
  double other_force_factor = 1.0;
  int factored = 0;  // 1: the case works with factors of the input
};

PartialFactorSet build_partial_factor_set(const englib::CalInput& in, int situation, int kind);

// Factor of the ground constants (ks, kc, kch) of the case.
double ground_constant_factor(const englib::CalInput& in, int situation, int kind);

// Residual water level times its factor, 2 decimals.
double design_rwl(double rwl, const PartialFactorSet& set);
// Design seismic coefficient times its factor, 2 decimals.
double design_kh(double kh, const PartialFactorSet& set);

// Input and factored soil parameters of one side, side by side for the
// report; the converted surcharges of the case are recorded here too.
struct PartialFactorPrintRecord {
  int layer_count = 0;
  int first_layer_row = 0;     // the first row the report lists (set by the driver)
  std::array<std::array<double, 2>, 25> levels{};
  std::array<int, 25> soil_type{};
  std::array<std::array<double, 3>, 25> unit_weight_input{};     // wet, submerged, saturated
  std::array<std::array<double, 3>, 25> unit_weight_factored{};
  std::array<double, 25> friction_angle_input{};                 // degrees
  std::array<double, 25> tan_phi_factored{};
  std::array<double, 25> friction_angle_factored{};              // degrees
  std::array<std::array<double, 2>, 25> cohesion_input{};        // top, bottom
  std::array<std::array<double, 2>, 25> cohesion_factored{};
  double wall_friction_input = 0;                                // degrees
  double wall_friction_factored = 0;
  int surcharge_count = 0;
  std::array<std::array<double, 2>, 25> surcharge_unfactored{};
  std::array<std::array<double, 2>, 25> surcharge_factored{};
};

// Empties the surcharge part (count and rows); done once per situation.
void clear_print_record_surcharges(PartialFactorPrintRecord& record);

// Multiplies the soil parameters of one side's table by the factors of the
// case (rounded: unit weights and cohesions 3 decimals, tan phi 4, phi 0.1
// degree; C0 and its increase unrounded) and records input and factored
// values. side 0 land, 1 sea. Changes the table in place.
void fill_partial_factor_print_record(const englib::CalInput& in, int situation,
                                      englib::LayerTable& table, const PartialFactorSet& set,
                                      PartialFactorPrintRecord& record, int side);

}  // namespace grulen
