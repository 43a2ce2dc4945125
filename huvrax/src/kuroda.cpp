#include <cmath>

#include "englib/inputscope.h"
#include "grulen/guard.h"
#include "huvrax/formulas.h"

namespace huvrax {
namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr const char* kStep = "黒田式";

double r3(double x) { return grulen::round_checked(x, 3, kStep); }

bool port_standard(const englib::CalInput& in) { return in.swdat.design_standard == 1; }
bool dissipating_works(const englib::CalInput& in) { return in.wavsw.dissipating_works == 1; }

}  // namespace

void set_kuroda_conditions(const englib::CalInput& in, int tide, WaveCase& c) {
  const auto& wave = in.tide_wave[static_cast<std::size_t>(tide)];
  WaveCommonData& d = c.common;
  KurodaCoefficients& k = c.kuroda;
  d.design_wave_height = wave.max_height;
  k.formula_depth = in.wlvl.depth_option == 1 ? d.depth_h : d.depth_d;
  // The breaking test always takes the depth at d, whatever K1 is; the
  // input check asks the same test whether the wave length is used.
  k.breaking_wave = englib::hiroi_wave_breaks(in, d.significant_wave_height, d.depth_d) ? 1 : 0;
  if (port_standard(in)) {
    k.oblique_incidence = d.incident_angle > 45.0 ? 1 : 0;
  } else {
    k.oblique_incidence = d.incident_angle >= 45.0 ? 1 : 0;
  }
  // The standing-wave profile divides by K1 and L; the breaking wave's
  // uniform pressure needs neither.
  if (k.breaking_wave == 0) {
    require_positive_wave_value(in, tide, k.formula_depth, in.wlvl.depth_option == 1 ? "での水深(h)" : "での水深(d)");
    require_positive_wave_value(in, tide, d.wave_length, "の波長(L)");
  }
}

void compute_hiroi_kuroda_wave_pressure(const englib::CalInput& in, WaveCase& c) {
  const WaveCommonData& d = c.common;
  KurodaCoefficients& k = c.kuroda;
  const double cb = std::cos(d.incident_angle * kDegree);
  const double w = d.water_unit_weight;
  const double H = d.design_wave_height;
  if (k.breaking_wave == 1) {
    double v = 0;
    if (dissipating_works(in)) {
      v = k.oblique_incidence == 0 ? w * H * cb : 0.7 * w * H;
    } else if (k.oblique_incidence == 1 && !port_standard(in)) {
      v = 0.75 * w * H;
    } else {
      v = 1.5 * w * H * cb * cb;
    }
    k.hiroi_pressure = r3(v);
    return;
  }
  const double K1 = k.formula_depth;
  const double L = d.wave_length;
  k.hiroi_pressure = port_standard(in) ? r3(1.5 * w * H * cb * cb) : r3(1.5 * w * H);
  k.mean_level_rise = r3((1.0 / std::tanh(6.28 * K1 / L)) * (3.14 * H * H / L));
  k.standing_p2 = r3(w * H / std::cosh(6.28 * K1 / L));
  const double rise = H + k.mean_level_rise;
  k.standing_p1 = r3((w * K1 + k.standing_p2) * rise / (K1 + rise));
}

void build_hiroi_kuroda_pressure_rows(const englib::CalInput& in, double crest_level, WaveCase& c) {
  const KurodaCoefficients& k = c.kuroda;
  const double tide = c.common.tide_level;
  const double H = c.common.design_wave_height;
  const double lower_limit = in.wlvl.pressure_lower_limit;  // h'
  const double pb = k.hiroi_pressure;
  c.pressure_row_count = 0;

  if (k.breaking_wave == 1) {
    const double b = r3(H * (dissipating_works(in) ? 1.0 : 1.25));
    if (tide + b < crest_level) append_pressure_row(c, crest_level, crest_level - (tide + b), 0.0, 0.0);
    append_pressure_row(c, tide + b, b, pb, pb);
    append_pressure_row(c, tide, tide - lower_limit, pb, pb);
    set_terminal_row(c, lower_limit, pb);
    return;
  }

  const double K1 = k.formula_depth;
  const double p1 = k.standing_p1;
  const double p2 = k.standing_p2;
  // Below the depth K1 the line of the profile is continued down to h'.
  double lower = tide - K1, depth = K1, at_lower = p2;
  if (tide - K1 > lower_limit) {
    lower = lower_limit;
    depth = tide - lower_limit;
    at_lower = r3(p2 - (p1 - p2) * (depth - K1) / K1);
  }
  const double top = tide + k.mean_level_rise + H;
  if (top < crest_level) append_pressure_row(c, crest_level, crest_level - top, 0.0, 0.0);
  append_pressure_row(c, top, top - tide, 0.0, p1);
  append_pressure_row(c, tide, depth, p1, at_lower);
  set_terminal_row(c, lower, at_lower);
  apply_kuroda_pressure_band(c);
}

void apply_kuroda_pressure_band(WaveCase& c) {
  const KurodaCoefficients& k = c.kuroda;
  const double tide = c.common.tide_level;
  const double H = c.common.design_wave_height;
  const double pb = k.hiroi_pressure;
  const double p1 = k.standing_p1;
  const double p2 = k.standing_p2;
  const double delta0 = k.mean_level_rise;
  auto& rows = c.rows;

  const double a = r3(0.5 * H);
  const int i = insert_wave_pressure_level(c, tide + a);
  if (i >= 0) {
    // The upper line (0 at the top, p1 at the still water level) reaches pb
    // inside the band: the band starts there.
    if (rows[i].p_top < pb && pb < rows[i].p_bottom) {
      insert_wave_pressure_level(c, tide + r3((p1 - pb) * (delta0 + H) / p1));
    }
    if (pb > rows[i].p_top) rows[i].p_top = pb;
  }

  // The row that ends at T - a (the last row when T - a lies below them).
  const int below = insert_wave_pressure_level(c, tide - a);
  int j = below == -1 ? c.pressure_row_count - 1 : below - 1;
  if (j < 0) return;
  if (rows[j].p_bottom < pb && pb < rows[j].p_top) {
    // The lower line (p1 at the still water level, falling by (p1 - p2) / K1
    // per metre) reaches pb inside row j: the band ends there, and the row
    // from that level down to T - a carries pb at its bottom.
    const double depth = r3((p1 - pb) * k.formula_depth / (p1 - p2));
    const int count_before = c.pressure_row_count;
    const int at = insert_wave_pressure_level(c, tide - depth);
    if (c.pressure_row_count > count_before) j = at;
  }
  if (pb > rows[j].p_bottom) rows[j].p_bottom = pb;

  if (pb >= p1) {
    const int t = insert_wave_pressure_level(c, tide);
    if (t >= 1) {
      rows[t - 1].p_bottom = pb;
      rows[t].p_top = pb;
    }
  }
}

}  // namespace huvrax
