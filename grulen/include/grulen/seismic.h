#pragma once
// Apparent seismic coefficient k' of submerged layers in the variable
// situation, and the seismic angle theta = atan(k'). One record per side
// holds the layers with the weights and depths the formulas need
// (fill_apparent_seismic_record) and, on demand, the results.
//
// k' is the air value k above the water table; below it a given value or
// one of three formulas:
//   simple          gamma_sat / (gamma_sat - 10) k
//   with surcharge  (g + gamma_w b + c) / (g + c) k
//   two-term        (2 (a + b + w) + gamma_sat h) / (2 (a + c + w) + gamma' h) k
// Coefficients are rounded to the input's decimals (or to halves of the last
// decimal), angles to 0.1 degree.
#include "englib/calinput.h"
#include "grulen/types.h"

namespace grulen {

// Copies the layers of one side into the record and prepares its weights
// and depths. The caller sets rec.side and rec.layer_count (rows - 1) first.
// `water_level` is R.W.L. (land) or L.W.L. (sea); `dl` the design seabed of
// the situation; `design_kh` the factored seismic coefficient; `given` the
// given apparent coefficient.
void fill_apparent_seismic_record(const englib::CalInput& in, double dl, double water_level,
                                  double design_kh, double given, ApparentSeismicRecord& rec,
                                  const englib::LayerTable& layers);

// The first layer whose top lies within 0.0001 of `level`; -1 when none.
int find_seismic_record_layer(double level, const ApparentSeismicRecord& rec);

// Values of the layer that holds a level, at its top (index 0) and bottom (1).
struct LayerSeismicValues {
  std::array<int, 2> kind{};
  Pair coefficient{};
  Pair angle{};
  Pair dl_coefficient{};
  Pair dl_angle{};
};

// Computes the layer that contains `level` (its top within 0.0001, or the
// level strictly inside it) with the surcharge pair `w` and returns its
// values; `level2` is the other end the caller works at. A negative
// rounding flag leaves coefficients and angles unrounded. A level in no
// layer ends the program.
LayerSeismicValues compute_apparent_seismic_coefficient(double level, double level2,
                                                        ApparentSeismicRecord& rec, int rounding_flag,
                                                        Pair w);

void compute_layer_apparent_seismic_coefficient(int i, ApparentSeismicRecord& rec, int rounding_flag);

// The rule for cohesive land-side layers between DL and DL - 10 m. Result 1
// when a rule was applied.
int apply_dl_rule_to_seismic_coefficient(int i, ApparentSeismicRecord& rec, int rounding_flag);

// 1 when layer i is the water layer and the air value applies at its top.
int uses_air_seismic_coefficient(int i, const ApparentSeismicRecord& rec);

double compute_apparent_seismic_simple(double gamma_sat, double k);
double compute_apparent_seismic_with_surcharge(double g, double b, double c, double gamma_sat,
                                               int side, int top_rule, double k, double gamma_w);
double compute_apparent_seismic_arai_yokoi(double a, double b, double c, double w, double h,
                                           double gamma_sat, double gamma_sub, double k);

// rounding_flag < 0: v unchanged; halves != 0: to steps of 5 in the last
// decimal; otherwise round_digits(v, decimals).
double round_seismic_coefficient(int rounding_flag, int halves, double v, int decimals);

// atan(k), rounded to 0.1 degree unless the flag is negative (radians).
double compute_seismic_angle(double k, int rounding_flag);

// An angle (radians) rounded in degrees: decimals 0 rounds to the whole
// second of arc, otherwise to that many decimals of a degree.
double round_angle_degrees(double angle, int decimals);

}  // namespace grulen
