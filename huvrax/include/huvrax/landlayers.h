#pragma once
// The land-side ground of the construction stage: the layer levels are
// checked, the layer list gets its closing row at the lower limit and a
// boundary at the design seabed of the construction stage, and every layer
// gets its lateral subgrade reaction coefficient for the embedment
// calculator. Both state columns are filled in every case; the results file
// prints the column of the case's state.
#include <array>

#include "englib/calinput.h"

namespace huvrax {

struct WaveLayerRow {
  double level = 0;                   // top of the layer
  double thickness = 0;               // level minus the next row's level
  int soil_type = 0;
  double friction_angle = 0;          // radians
  int kh_method = 0;                  // method code 1..8
  std::array<double, 2> kh_input{};   // N value; by state: 0 persistent, 1 variable
  std::array<int, 2> n_from_cohesion{};
  std::array<double, 2> kh_raw{};     // coefficient before the factor
  std::array<double, 2> kh_factor{};
  std::array<double, 2> kh_design{};  // factor x raw, 1 decimal
  std::array<double, 2> kh_reduced{}; // 3/4 of the design value on request
  std::array<double, 2> e0_input{};
  std::array<double, 2> mid_cohesion{};
  std::array<double, 2> e0{};
};

// One row per land-side layer boundary; the last one closes the list at
// the lower limit and carries only its level.
struct WaveLayerTable {
  int count = 0;
  std::array<WaveLayerRow, englib::kMaxLayerRows> rows{};
};

// The level checks of a case, on the land layers as read: levels that do
// not fall strictly (message 17), a first layer that starts below the
// seabed level (74), and a lower limit at or above the last layer. The sea
// layers reach no result of this stage and are not checked.
void check_wave_layer_levels(const englib::CalInput& in, const englib::LayerTable& land);

// Makes the seabed level a boundary of the land layers (message 19 when it
// lies outside them). The wave calculation reads no cohesion cells, so the
// split layer keeps the N value it had.
void insert_wave_boundary_level(const englib::CalInput& in, englib::LayerTable& land,
                                double level);

// level, thickness, soil type and friction angle of every row from the land
// list; the closing row gets its level only.
void fill_wave_layer_rows(const englib::LayerTable& land, WaveLayerTable& table);

// The subgrade columns of every row but the closing one, both states, with
// the ground-constant factor of the case.
void compute_wave_subgrade_coefficients(const englib::CalInput& in, double ground_constant_factor,
                                        const englib::LayerTable& land, WaveLayerTable& table);

}  // namespace huvrax
