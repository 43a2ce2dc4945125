#include "nemrat/stress.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/rounding.h"
#include "nemrat/gairyok.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"

namespace nemrat {

namespace {

double round_to(double x, int decimals) { return englib::round_digits(x, decimals); }

constexpr double kUnset = -999.9;

void add_term(double height_above_seabed, double height, double force, double& sum) {
  DeflectionTerm d;
  d.height_ratio = round_to(height_above_seabed / height, 3);
  d.influence_coefficient = round_to(d.height_ratio * d.height_ratio * (3.0 - d.height_ratio) / 6.0, 3);
  d.term = round_to(force * d.influence_coefficient, 3);
  deflection_terms.push_back(d);
  sum += d.term;
}

// Net pressure (active minus passive) at the top (0) or bottom (1) of the
// level interval i.
double net_pressure(int i, int end) {
  const auto k = static_cast<std::size_t>(i);
  const auto e = static_cast<std::size_t>(end);
  return gairyok_work.active_levels[k].value[e] - gairyok_work.passive_level_values[k][e];
}

}  // namespace

BendingStress compute_bending_stress(double factor, double moment, double z) {
  const double m = std::fabs(moment);
  return {round_to(m * factor * 1e6 / z / 1000.0, 1), round_to(m * 1e6 / z / 1000.0, 1)};
}

double free_height(int s) {
  const englib::CalInput& in = englib::cal_input;
  const double head = stage == 1 ? in.tjkn1.pile_top : in.tjkn1.superstructure_top;
  return head - gairyok_work.virtual_seabed_level[static_cast<std::size_t>(s)];
}

double compute_head_deflection(int s, const OtherForceList& forces) {
  const englib::CalInput& in = englib::cal_input;
  const GairyokWork& w = gairyok_work;
  const double h = free_height(s);
  const double seabed = w.virtual_seabed_level[static_cast<std::size_t>(s)];
  deflection_terms.clear();
  double sum = 0;
  if (stage == 1) {
    if (in.wavt.still_water_pressure == 1) add_term(w.hydrostatic_resultant[0], h, w.hydrostatic_resultant[1], sum);
  } else {
    // The other forces of the situation as the input counts them; the
    // section lists them in the same order (never fewer in a sound file,
    // and never more than it lists are taken).
    const int listed = s == 0 ? in.etcjo.count : in.etcjs.count;
    const int n = std::min(listed, forces.count);
    for (int k = 0; k < n; ++k) {
      const auto i = static_cast<std::size_t>(k);
      add_term(forces.level[i] - seabed, h, forces.force[i], sum);
    }
    if (s == 1 && in.nirt.hydrodynamic_pressure == 1 && in.joken.lwl > in.joken.design_seabed[1]) {
      for (int k = 0; k < w.dynamic_water_count; ++k) {
        const ArmForce& f = w.dynamic_water_segments[static_cast<std::size_t>(k)];
        add_term(f.arm, h, f.force, sum);
      }
    }
  }
  for (int k = 0; k < w.force_segment_count; ++k) {
    const ArmForce& f = w.force_segments[static_cast<std::size_t>(k)];
    add_term(f.arm, h, f.force, sum);
  }
  return sum;
}

bool joint_stress_applies() {
  const englib::CalInput& in = englib::cal_input;
  return stage == 0 && in.joken.pile_kind == 4 && in.nirt.secondary_stress_check == 1;
}

double compute_joint_stress(int s, int j, int mode, double l_m, double z_vsl, double diameter,
                            double thickness, double c_front, double c_back) {
  (void)s;
  if (!joint_stress_applies()) return 0.0;
  const englib::CalInput& in = englib::cal_input;
  const GairyokWork& w = gairyok_work;
  JointStress& js = joint_stress;
  const auto jj = static_cast<std::size_t>(j);
  double pressure = 0;
  if (mode == 0) {
    const double level = z_vsl - l_m;
    js.moment_level[jj] = level;
    bool found = false;
    for (int i = w.active_seabed_index; i >= 0 && i < w.active_level_count - 1; ++i) {
      const double li = w.active_levels[static_cast<std::size_t>(i)].level;
      const double next = w.active_levels[static_cast<std::size_t>(i) + 1].level;
      if (std::fabs(li - level) < kLevelTolerance) {
        // Two intervals meet at the level: the pressure of larger magnitude
        // governs (the lower interval's when they are equal).
        const double below = net_pressure(i, 0);
        const double above = i > 0 ? net_pressure(i - 1, 1) : below;
        pressure = std::fabs(above) > std::fabs(below) ? above : below;
        js.joint_source[jj] = 1;
        js.bracket_levels[jj] = {li, li};
        js.bracket_pressures[jj] = {above, below};
        found = true;
        break;
      }
      if (next < level) {
        const double p1 = net_pressure(i, 0);
        const double p2 = net_pressure(i, 1);
        pressure = round_to((li - level) * (p2 - p1) / (li - next) + p1, 3);
        js.joint_source[jj] = 2;
        js.bracket_levels[jj] = {li, next};
        js.bracket_pressures[jj] = {p1, p2};
        found = true;
        break;
      }
    }
    if (!found) englib::fatal_error(-1, "(ERROR)lmMAX位置が検索できません.");
  } else {
    pressure = in.nirt.secondary_load[jj];
    js.joint_source[jj] = -1;
    js.bracket_levels[jj] = {kUnset, kUnset};
    js.bracket_pressures[jj] = {kUnset, kUnset};
    js.moment_level[jj] = kUnset;
  }
  js.joint_pressure[jj] = pressure;

  const double num_f = diameter - 2.0 * c_front;
  const double den_f = thickness - c_front;
  const double num_b = diameter - 2.0 * c_back;
  const double den_b = thickness - c_back;
  const double q_f = num_f / den_f;
  const double q_b = num_b / den_b;
  const bool front = q_f > q_b;
  js.ratio_numerator[jj] = front ? num_f : num_b;
  js.ratio_denominator[jj] = front ? den_f : den_b;
  const double q = front ? q_f : q_b;
  return round_to(std::fabs(pressure) * in.nirt.secondary_stress_alpha * 0.001 * q * q, 1);
}

double combine_joint_stresses(double a, double b, double sigma, double sigma_j) {
  if (!joint_stress_applies()) return 0.0;
  return round_to(std::sqrt(sigma * sigma + sigma_j * sigma_j - sigma * sigma_j) * a * b, 1);
}

}  // namespace nemrat
