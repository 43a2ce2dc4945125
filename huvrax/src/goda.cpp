#include <cmath>

#include "grulen/guard.h"
#include "huvrax/formulas.h"

namespace huvrax {
namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr const char* kStep = "合田式";

double r3(double x) { return grulen::round_checked(x, 3, kStep); }

}  // namespace

void set_goda_conditions(const englib::CalInput& in, int tide, WaveCase& c) {
  const auto& wave = in.tide_wave[static_cast<std::size_t>(tide)];
  c.common.design_wave_height = wave.breaking == 1
                                    ? grulen::round_checked(1.8 * wave.significant_height, 2, kStep)
                                    : wave.max_height;
  // The input check refuses an hb level less than 0.0001 m under its tide,
  // naming the field and the tide level.
  c.goda.hb = c.common.tide_level - in.wlvl.breaking_depth[static_cast<std::size_t>(tide)];
  // A wave of no height leaves alpha2 (2 d / H) without a value: said as the
  // height, which the engineer typed or which 1.8 H1/3 rounds to.
  require_positive_wave_value(in, tide, c.common.design_wave_height,
                              wave.breaking == 1 ? "の波高(Hmax=1.8H1/3)" : "の波高(Hmax)");
  // The formula divides by h, d and L (alpha1, alpha2, alpha3, p2): at 0
  // or below it has no value, and the tide level is what the engineer must
  // look at.
  require_positive_wave_value(in, tide, c.common.depth_h, "での水深(h)");
  require_positive_wave_value(in, tide, c.common.depth_d, "での水深(d)");
  require_positive_wave_value(in, tide, c.common.wave_length, "の波長(L)");
}

void compute_goda_wave_pressure(const englib::CalInput& in, int tide, WaveCase& c) {
  const auto& wave = in.tide_wave[static_cast<std::size_t>(tide)];
  const WaveCommonData& d = c.common;
  GodaCoefficients& g = c.goda;
  const double cb = std::cos(d.incident_angle * kDegree);
  const double H = d.design_wave_height;
  const double L = d.wave_length;
  const double h = d.depth_h;
  const double hd = d.depth_d;
  const double lambda1 = wave.lambda1;
  const double lambda2 = wave.lambda2;

  g.eta_star = r3(0.75 * (1.0 + cb) * lambda1 * H);
  const double a = 12.56 * h / L;
  g.alpha1 = r3(0.6 + 0.5 * std::pow(a / std::sinh(a), 2.0));
  const double first = ((g.hb - hd) / 3.0 / g.hb) * std::pow(H / hd, 2.0);
  const double second = 2.0 * hd / H;
  g.alpha2_first = r3(first);
  g.alpha2_second = r3(second);
  g.alpha2 = g.alpha2_first;
  g.alpha2_choice = 0;
  if (second < first) {
    g.alpha2 = g.alpha2_second;
    g.alpha2_choice = 1;
  }
  const double cosh_kh = std::cosh(6.28 * h / L);
  g.alpha3 = r3(1.0 - (d.depth_h_prime / h) * (1.0 - 1.0 / cosh_kh));
  g.p1 = r3(0.5 * (1.0 + cb) * (lambda1 * g.alpha1 + cb * cb * lambda2 * g.alpha2) * 1.03 * 9.81 * H);
  g.p2 = r3(g.p1 / cosh_kh);
  g.p3 = r3(g.alpha3 * g.p1);
}

void build_goda_pressure_rows(const englib::CalInput& in, double crest_level, WaveCase& c) {
  const double tide = c.common.tide_level;
  const double top = tide + c.goda.eta_star;
  const double lower = in.wlvl.pressure_lower_limit;  // h'
  const double ground = in.wlvl.front_ground_level;   // h
  c.pressure_row_count = 0;
  c.lower_row = -1;
  if (top < crest_level) append_pressure_row(c, crest_level, crest_level - top, 0.0, 0.0);
  append_pressure_row(c, top, top - tide, 0.0, c.goda.p1);
  append_pressure_row(c, tide, tide - lower, c.goda.p1, c.goda.p3);
  if (std::fabs(c.common.depth_h - c.common.depth_h_prime) < 0.001) {
    set_terminal_row(c, lower, 0.0);
    return;
  }
  append_pressure_row(c, lower, lower - ground, c.goda.p3, c.goda.p2);
  set_terminal_row(c, ground, c.goda.p2);
}

}  // namespace huvrax
