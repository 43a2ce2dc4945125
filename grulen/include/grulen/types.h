#pragma once
// The working tables of the earth-pressure calculator. GRULEN dumps several
// of them raw for the report builder, which reads them back into the same
// types, so their memory layout is fixed: ints are 4 bytes, doubles 8, and
// every gap is an explicit spare field. The static_asserts below hold the
// sizes the dump readers rely on.
#include <array>
#include <cstddef>

#include "englib/capacities.h"

namespace grulen {

using Pair = std::array<double, 2>;  // value at the top and at the bottom of a layer

inline constexpr int kMaxRows = englib::kMaxLayerRows;  // layer rows a side (data model limit)
// Points of the arbitrary ground surface: the wall, every ground point (80),
// both ends of every surcharge range (10 ranges) and the far point.
inline constexpr int kMaxProfilePoints = 1 + 80 + 2 * 10 + 1;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;

// Marker of a value that the chosen rule does not compute.
inline constexpr double kNotComputed = -99999.9;

inline double to_radians(double degrees) { return degrees * kPi / 180.0; }
inline double to_degrees(double radians) { return radians * 180.0 / kPi; }

// One point of the arbitrary ground surface: distance from the wall, level
// and the surcharge acting from this point to the next, by situation.
struct SurfaceProfilePoint {
  double x = 0;
  double level = 0;
  Pair surcharge{};  // persistent, variable
};

struct SurfaceProfile {
  int count = 0;
  std::array<SurfaceProfilePoint, kMaxProfilePoints> points{};
};

// One land-side (active) computation row.
struct ActiveLayerRow {
  double level = 0;              // top of the layer (m)
  double thickness = 0;          // level minus next level, 3 decimals
  double unit_weight = 0;        // wet above the residual water row, submerged from it down
  double spare0[2] = {};
  double saturated_weight = 0;
  double ground_slope = 0;       // radians
  int soil_type = 0;             // 0 sandy, 1 cohesive, 2 c-phi, 3 solidified
  int spare1 = 0;
  double friction_angle = 0;     // radians
  Pair wall_friction{};          // factored, radians, by situation
  double wall_angle = 0;         // psi, radians
  double spare2[2] = {};
  double collapse_angle_top = 0;
  double collapse_angle_bottom = 0;
  std::array<double, kMaxRows> wedge_angle{};
  double layer_wedge_angle = 0;
  int wedge_angle_case = 0;
  int spare3 = 0;
  double spare4 = 0;
  Pair seismic_angle{};
  Pair dl_seismic_angle{};       // at DL, at DL - 10 m
  Pair overburden{};
  Pair dl_overburden{};          // at DL, at DL - 10 m
  double spare5[5] = {};
  Pair seismic_coefficient{};
  Pair dl_seismic_coefficient{};
  std::array<int, 2> seismic_coefficient_kind{};  // 1 air value, 2 apparent value
  Pair cohesion{};
  Pair dl_cohesion{};
  Pair surcharge_load{};
  Pair embankment_weight{};
  Pair wedge_width{};
  Pair surcharge{};
  Pair surface_hit_x{};
  Pair surface_hit_level{};
  std::array<double, 5> embankment_point_x{};
  std::array<double, 5> embankment_point_level{};
  int zero_flag = 0;
  int spare6 = 0;
  double zero_level = 0;
  int dl_span_code = 0;
  int liquefied = 0;
  double slurry_unit_weight = 0;
};
static_assert(sizeof(ActiveLayerRow) == 736);
static_assert(offsetof(ActiveLayerRow, wedge_angle) == 128);
static_assert(offsetof(ActiveLayerRow, cohesion) == 496);
static_assert(offsetof(ActiveLayerRow, zero_flag) == 704);

// One sea-side (passive) computation row. Ground slope and wall angle hold
// the negated seabed inclination and wall angle, so the formulas serve both
// sides.
struct PassiveLayerRow {
  double level = 0;
  double thickness = 0;
  double unit_weight = 0;        // wet above the L.W.L. row, submerged from it down
  double spare0[2] = {};
  double saturated_weight = 0;
  double ground_slope = 0;
  int soil_type = 0;
  int spare1 = 0;
  double friction_angle = 0;
  Pair wall_friction{};
  double wall_angle = 0;
  double spare2[2] = {};
  double collapse_angle_top = 0;
  double collapse_angle_bottom = 0;
  double spare3 = 0;
  Pair seismic_angle{};
  Pair overburden{};             // from DL down
  double spare4[5] = {};
  Pair seismic_coefficient{};
  Pair surcharge{};
  Pair cohesion{};
  // Lateral subgrade reaction columns.
  int kh_method = 1;
  int spare5 = 0;
  double kh_input = 0;
  int n_from_cohesion = 0;
  int spare6 = 0;
  double kh_raw = 0;
  double kh_factor = 0;
  double kh_design = 0;
  double kh_reduced = 0;
  double e0_input = 0;
  double mid_cohesion = 0;
  double e0 = 0;
  int liquefied = 0;
  int spare7 = 0;
  double slurry_unit_weight = 0;
};
static_assert(sizeof(PassiveLayerRow) == 352);
static_assert(offsetof(PassiveLayerRow, kh_method) == 256);

template <typename Row>
struct RowTable {
  int count = 0;
  std::array<Row, kMaxRows> rows{};
};
using ActiveRowTable = RowTable<ActiveLayerRow>;
using PassiveRowTable = RowTable<PassiveLayerRow>;

// Per-layer pressures of the land side.
struct ActiveLayerPressure {
  double ka_top = 0;
  double ka_bottom = 0;
  double part1_top = 0;
  double part1_bottom = 0;
  double part2_top = 0;
  double part2_bottom = 0;
  double intensity_top = 0;
  double intensity_bottom = 0;
  double dl_part1 = 0;
  double dl_part2 = 0;
  double dl_intensity = 0;
  double residual_water_top = 0;
  double residual_water_bottom = 0;
};
static_assert(sizeof(ActiveLayerPressure) == 104);

// Per-layer pressures of the sea side.
struct PassiveLayerPressure {
  double kp_top = 0;
  double kp_bottom = 0;
  double intensity_top = 0;
  double intensity_bottom = 0;
};
static_assert(sizeof(PassiveLayerPressure) == 32);

// The weights, depths and results of the apparent seismic coefficient of
// one side. Per-layer arrays hold 25 layers; pairs are top and bottom.
struct ApparentSeismicRecord {
  int side = 0;                  // 0 land (active), 1 sea (passive)
  int layer_count = 0;
  int ground_layer = 0;          // layer whose top is the ground top (land) or DL (sea)
  int water_layer = 0;           // layer whose top is R.W.L. (land) or L.W.L. (sea)
  int water_mode = 0;            // 2: air value also at the top of water_layer
  int dl_rule = 0;               // 1..4 on the land side, 2 on the sea side
  int top_rule = 0;              // not 0: air value for a land layer without overburden
  int digits = 0;                // decimals of the coefficients
  double air_coefficient = 0;    // k of the case (factored)
  double given_coefficient = 0;  // k' given directly
  int formula = 0;               // 0 given, 1 simple, 2 with surcharge, 3 two-term
  int rounding = 0;              // 0 plain, 1 to halves of the last decimal
  double dl = 0;
  double water_unit_weight = 0;
  std::array<int, kMaxRows> soil_type{};
  int spare0 = 0;
  std::array<Pair, kMaxRows> layer_level{};
  std::array<double, kMaxRows> thickness{};
  std::array<double, kMaxRows> thickness_at_dl{};
  std::array<double, kMaxRows> saturated_unit_weight{};
  std::array<double, kMaxRows> unit_weight{};
  std::array<Pair, kMaxRows> effective_overburden{};
  std::array<Pair, kMaxRows> effective_overburden_at_dl{};
  std::array<Pair, kMaxRows> surcharge{};
  std::array<Pair, kMaxRows> depth_below_water{};
  std::array<Pair, kMaxRows> depth_below_water_at_dl{};
  std::array<double, kMaxRows> wet_weight_sum{};
  std::array<double, kMaxRows> saturated_weight_sum{};
  std::array<double, kMaxRows> submerged_weight_sum{};
  std::array<Pair, kMaxRows> coefficient{};
  std::array<std::array<int, 2>, kMaxRows> coefficient_kind{};
  std::array<Pair, kMaxRows> angle{};
  std::array<Pair, kMaxRows> dl_coefficient{};   // value at DL, value at DL - 10 m
  std::array<Pair, kMaxRows> dl_angle{};
  std::array<double, kMaxRows> saturated_weight_sum_at_dl{};
  std::array<double, kMaxRows> submerged_weight_sum_at_dl{};
};
static_assert(sizeof(ApparentSeismicRecord) == 6176);
static_assert(offsetof(ApparentSeismicRecord, layer_level) == 176);
static_assert(offsetof(ApparentSeismicRecord, coefficient_kind) == 4376);

}  // namespace grulen
