#include "nemrat/chang.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/rounding.h"
#include "nemrat/candidates.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/stress.h"
#include "nemrat/transfer_matrix.h"
#include "platform/numeric.h"

namespace nemrat {

namespace {

constexpr double kWallWidth = 1.0;     // m of wall per calculation
constexpr double kStep = 0.5;          // m between points of the moment diagram
constexpr double kDepthTolerance = 1e-5;
constexpr double kBetaTolerance = 0.0001;
// The bisection halves a layer of at most a few hundred metres; far fewer
// rounds reach the tolerance, so this only stops a search that cannot.
constexpr int kMaxBisectionRounds = 200;
constexpr double kLastLayerLength = 999.9;
constexpr const char* kNoBetaDepth = "(ERROR)-１／βの深さが検索できません.";

double round_to(double x, int decimals) { return englib::round_digits(x, decimals); }

const WorkLayerRow& layer(int i) { return gairyok_work.work_layers[static_cast<std::size_t>(i)]; }

double layer_kh(int i, int s) { return layer(i).kh_reduced[static_cast<std::size_t>(s)]; }

// Length of row i below the virtual seabed: the first row only from the
// virtual seabed down.
double layer_length(int i, int s) {
  const int k0 = gairyok_work.seabed_layer_row;
  if (i == k0) return gairyok_work.virtual_seabed_level[static_cast<std::size_t>(s)] - layer(k0 + 1).level;
  return layer(i).thickness;
}

// First and last+1 row of the walk below the virtual seabed; the last row
// only closes the layer above it.
bool rows_below_seabed(int& first, int& end) {
  first = gairyok_work.seabed_layer_row;
  end = gairyok_work.work_layer_count - 1;
  return first >= 0 && first < end && end <= kMaxWorkLayers;
}

// Appends a point; the last slot of the curve is kept for the maximum.
void append_point(MomentCurve& c, double depth, double shear, double moment) {
  if (c.count + 1 >= kMaxCurvePoints)
    englib::fatal_error(
        -1, platform::cformat("(ERROR)-曲げモーメント図の点の数が上限(%d件)を超えました.", kMaxCurvePoints - 1));
  const auto k = static_cast<std::size_t>(c.count);
  c.depth[k] = depth;
  c.shear[k] = shear;
  c.moment[k] = moment;
  ++c.count;
}

CurveSteps steps_of(double length) { return curve_steps(length, kStep, kDepthTolerance); }

// Beta of the moment diagram below the seabed: the embedded section's
// (column 2), in the construction stage the uncorroded one.
double diagram_beta() { return chang_part.section.beta[stage == 1 ? 0 : 2]; }

}  // namespace

double chang_beta(double kh, double ei) { return std::pow(kh * kWallWidth / 4.0 / ei, 0.25); }

BetaDepth find_beta_depth(int s, double ei) {
  BetaDepth r;
  int first = 0;
  int end = 0;
  if (!rows_below_seabed(first, end)) {
    r.status = 1;
    return r;
  }
  double d_prev = 0;
  double k_prev = 0;
  for (int i = first; i < end; ++i) {
    const double len = layer_length(i, s);
    const double kh_i = layer_kh(i, s);
    const double d = d_prev + len;
    const double k = k_prev + len * kh_i;
    const double beta = chang_beta(k / d, ei);
    if (1.0 / beta - d < 0) {
      // The 1/beta depth lies in this row: bisect it.
      double lo = d_prev;
      double hi = d;
      double mean = k / d;
      for (int round = 0; round < kMaxBisectionRounds; ++round) {
        const double mid = lo + (hi - lo) * 0.5;
        const double k_mid = (hi - lo) * 0.5 * kh_i + k_prev;
        mean = k_mid / mid;
        const double b = chang_beta(mean, ei);
        if (std::fabs(mid - 1.0 / b) < kBetaTolerance) break;
        if (mid > 1.0 / b) {
          hi = mid;
        } else {
          lo = mid;
          k_prev = k_mid;
        }
      }
      r.kh = round_to(mean, 1);
      r.beta = round_to(chang_beta(r.kh, ei), 3);
      r.status = 0;
      return r;
    }
    d_prev = d;
    k_prev = k;
  }
  r.status = 1;
  return r;
}

double compute_chang_max_moment(double beta, double h, double m0, double p) {
  const double t = 2.0 * beta * h;
  if (t == 0.0) {
    // Load at the seabed: -(P / 2 beta) sqrt(2) exp(-pi / 4).
    return round_to(-p / (2.0 * beta) * std::sqrt(2.0) * std::exp(-std::numbers::pi / 4.0), 3);
  }
  return round_to(-m0 * std::sqrt((1.0 + t) * (1.0 + t) + 1.0) * std::exp(-std::atan(1.0 / (1.0 + t))) / t, 3);
}

double compute_max_moment_depth(int column, double beta, double h) {
  if (column == 1) return 0.0;
  return round_to(std::atan(1.0 / (2.0 * beta * h + 1.0)) / beta, 3);
}

double compute_first_zero_depth(int column, double beta, double h) {
  if (column == 1) return 0.0;
  const double bh = beta * h;
  return round_to((std::atan(-bh / (bh + 1.0)) + 3.141592653589793) / beta, 3);
}

double chang_moment_below_seabed(double x, double beta, double h, double p) {
  const double bx = beta * x;
  const double bh = beta * h;
  return round_to((std::sin(bx) * (bh + 1.0) + std::cos(bx) * bh) * std::exp(-bx) * (-p / beta), 3);
}

double embedment_numerator() {
  const double m = englib::cal_input.cstm2.embedment_numerator;
  return m > 0 ? m : 3.0;
}

double find_layered_embedment_depth(int s, double ei) {
  const double m = embedment_numerator();
  int first = 0;
  int end = 0;
  if (!rows_below_seabed(first, end))
    englib::fatal_error(-1, "(ERROR)-仮想海底面より下に土層がないため根入れ長が計算できません.");
  double sum = 0;
  double depth = 0;
  for (int i = first; i < end; ++i) {
    // The last layer reaches as deep as the rule needs.
    const double len = i == end - 1 ? kLastLayerLength : layer_length(i, s);
    const double beta = round_to(chang_beta(layer_kh(i, s), ei), 3);
    if (sum + beta * len < m) {
      sum += beta * len;
      depth += len;
      continue;
    }
    return depth + (m - sum) / beta;
  }
  englib::fatal_error(-1, "(ERROR)-地盤の横抵抗が小さすぎて根入れ長が計算できません.");
}

BetaEmbedment compute_beta_embedment_depth(int s, double ei) {
  const double m = embedment_numerator();
  const BetaDepth b = find_beta_depth(s, ei);
  if (b.status != 0) englib::fatal_error(-1, kNoBetaDepth);
  return {round_to(m / b.beta, 3), b.kh, b.beta};
}

int compute_chang_deflections(int s, int j, double beta, double ei_free, double ei_embedded) {
  const GairyokWork& w = gairyok_work;
  TideDisplacements& d = tide_record.displacements;
  const auto si = static_cast<std::size_t>(s);
  const auto jj = static_cast<std::size_t>(j);
  const double h_c = 100.0 * free_height(s);
  const double p_n = 1000.0 * w.force_resultant[0];
  const double beta_c = beta / 100.0;
  const double arm_c = 100.0 * w.force_resultant[2];

  const double y0 = round_to((beta_c * arm_c + 1.0) / (beta_c * beta_c * beta_c * 2.0 * ei_embedded * 1e7) * p_n, 3);
  const double rotation =
      round_to(p_n * h_c * (2.0 * beta_c * arm_c + 1.0) / (beta_c * beta_c * 2.0 * ei_embedded * 1e7), 3);
  const double cantilever =
      round_to(h_c * h_c * h_c * 1000.0 * d.head_coefficient_sum[si] / (ei_free * 1e7), 3);
  d.seabed_deflection[si][jj] = y0;
  d.rotation_deflection[si][jj] = rotation;
  d.cantilever_deflection[si][jj] = cantilever;
  d.head_deflection[si][jj] = y0 + rotation + cantilever;
  d.seabed_reaction[si][jj] = layer_kh(w.seabed_layer_row, s) * y0 / 100.0;
  return 0;
}

int compute_chang_moment_curve(int s, LoadDiagram& diagram, MomentCurve& curve, double h, double p) {
  const auto si = static_cast<std::size_t>(s);
  const int n = diagram.segment_count;
  const double z_vs = diagram.depth[static_cast<std::size_t>(n - 1)][1];
  diagram.head_level = 0.0;
  curve.count = 0;

  DepthMoment dm = compute_depth_moment(1, diagram, 0.0, 0, 0);
  append_point(curve, 0.0, dm.shear, dm.moment);
  bool done = false;
  for (int i = 1; i < n && !done; ++i) {
    const double top = diagram.depth[static_cast<std::size_t>(i)][0];
    const double bottom = diagram.depth[static_cast<std::size_t>(i)][1];
    const double len = bottom >= z_vs ? z_vs - top : bottom - top;
    const CurveSteps st = steps_of(len);
    double z = top;
    for (int k = 0; k < st.count; ++k) {
      z += (k == st.count - 1 && st.rest > kDepthTolerance) ? st.rest : kStep;
      dm = compute_depth_moment(1, diagram, z, 0, 0);
      append_point(curve, z, dm.shear, dm.moment);
      if (std::fabs(z - z_vs) < kDepthTolerance) {
        done = true;
        break;
      }
    }
  }

  const double beta = diagram_beta();
  const double embedment = tide_record.displacements.embedment_depth[si][0];
  const CurveSteps st = steps_of(embedment);
  // The diagram holds a wall down to the lower limit of the calculation
  // range (the input check sees to it): a toe so far below the limit that
  // the points below the seabed do not fit stands in ground no one
  // described, and is said as such.
  if (curve.count + st.count + 1 >= kMaxCurvePoints)
    refuse_toe_below_range(gairyok_work.other_forces.reference_level - (z_vs + embedment));
  double x = 0;
  for (int k = 0; k < st.count; ++k) {
    x += (k == st.count - 1 && st.rest > kDepthTolerance) ? st.rest : kStep;
    append_point(curve, z_vs + x, 0.0, chang_moment_below_seabed(x, beta, h, p));
  }

  const auto last = static_cast<std::size_t>(curve.count);
  curve.depth[last] = z_vs + std::atan(1.0 / (2.0 * beta * h + 1.0)) / beta;
  curve.shear[last] = 0.0;
  curve.moment[last] = chang_part.section.max_moment[stage == 1 ? 0 : 2];
  curve.count_copy = curve.count;
  return 0;
}

int compute_chang_moments_at_depths(int count, const double* depths, LoadDiagram& diagram,
                                    MomentCurve& curve, double h, double p) {
  if (count < 0 || count > kMaxCurvePoints)
    englib::fatal_error(-1, "(ERROR)-任意位置の曲げモーメントの数が上限を超えました.");
  const int n = diagram.segment_count;
  const double z_vs = diagram.depth[static_cast<std::size_t>(n - 1)][1];
  const double beta = diagram_beta();
  for (int k = 0; k < count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const double d = depths[i];
    if (d < 0.0) englib::fatal_error(-1, "(ERROR)-任意位置の曲げモーメントの算出で指定した位置が範囲を越えています.");
    curve.depth[i] = d;
    if (d >= z_vs) {
      curve.shear[i] = 0.0;
      curve.moment[i] = chang_moment_below_seabed(d - z_vs, beta, h, p);
    } else {
      const DepthMoment dm = compute_depth_moment(1, diagram, d, 0, 0);
      curve.shear[i] = dm.shear;
      curve.moment[i] = dm.moment;
    }
  }
  curve.count = count;
  return 0;
}

int solve_chang(int candidate, int s, int p, LoadDiagram& diagram, MomentCurve& curve,
                MomentCurve& depth_curve, double f1, double f2, double g2, const double g34[2]) {
  const englib::CalInput& in = englib::cal_input;
  const PileCandidate& c = pile_candidates.at(static_cast<std::size_t>(candidate));
  const GairyokWork& w = gairyok_work;
  const auto si = static_cast<std::size_t>(s);
  TideResults& r = tide_record.results;
  TideDisplacements& d = tide_record.displacements;
  ChangBlock& sec = chang_part.section;
  ChangBlock& emb = chang_part.embedment;
  const double force = w.force_resultant[0];
  const double m0 = w.force_resultant[1];
  const double h = w.force_resultant[2];

  // 1, 2. EI and Z of the three columns as the methods use them.
  derive_method_section(candidate);
  const MethodSection& ms = method_section;
  design_values.case_factor_second[si][static_cast<std::size_t>(p)] = f2;
  if (p == 1) design_values.case_factor_first[si] = f1;
  deflection_terms.clear();

  // 3.
  if (p == 0) d.head_coefficient_sum[si] = compute_head_deflection(s, w.other_forces);

  // 4. beta per column; the moments and stresses of the design values.
  for (std::size_t k = 0; k < 3; ++k) {
    const BetaDepth b = find_beta_depth(s, ms.section_stiffness[k]);
    sec.status = b.status;
    if (b.status != 0) englib::fatal_error(-1, kNoBetaDepth);
    sec.kh[k] = b.kh;
    sec.beta[k] = b.beta;
    if (p == 1) {
      sec.max_moment[k] = k == 1 ? -m0 : compute_chang_max_moment(b.beta, h, m0, force);
      r.negated_max_moment[si][k] = -sec.max_moment[k];
      const BendingStress st = compute_bending_stress(f1, sec.max_moment[k], ms.stress_modulus[k]);
      r.stress_factored[si][k] = st.factored;
      r.stress[si][k] = st.plain;
    }
  }

  // 5. Embedment depth.
  if (p == 0) {
    if (in.cstm2.multilayer_embedment_rule == 0) {
      d.embedment_depth[si][0] = find_layered_embedment_depth(s, ms.embedment_stiffness[0]);
      d.embedment_depth[si][1] = find_layered_embedment_depth(s, ms.embedment_stiffness[2]);
    } else {
      const BetaEmbedment e0 = compute_beta_embedment_depth(s, ms.embedment_stiffness[0]);
      const BetaEmbedment e2 = compute_beta_embedment_depth(s, ms.embedment_stiffness[2]);
      d.embedment_depth[si][0] = e0.depth;
      d.embedment_depth[si][1] = e2.depth;
      emb.kh[0] = e0.kh;
      emb.beta[0] = e0.beta;
      emb.kh[2] = e2.kh;
      emb.beta[2] = e2.beta;
    }
  }

  // 6. Depths of the maximum moment and of its first zero; joint stress.
  if (p == 1) {
    r.max_moment_depth[si] = {compute_max_moment_depth(0, sec.beta[0], h), 0.0,
                              compute_max_moment_depth(2, sec.beta[2], h)};
    if (s == 0) {
      const englib::KokanRecord& pipe = c.pipe_row;
      const int mode = in.nirt.secondary_load_mode;
      const double seabed = w.virtual_seabed_level[0];
      r.joint_stress[0][0] = compute_joint_stress(0, 0, mode, r.max_moment_depth[0][0], seabed,
                                                  pipe.outer_diameter, pipe.thickness, 0.0, 0.0);
      r.joint_stress[0][1] = compute_joint_stress(0, 1, mode, r.max_moment_depth[0][2], seabed,
                                                  pipe.outer_diameter, pipe.thickness, corrosion.allowance[1],
                                                  corrosion.allowance[3]);
    } else {
      r.joint_stress[1] = r.joint_stress[0];
    }
    r.combined_joint_stress[si][0] = combine_joint_stresses(g34[si], g2, r.stress[si][0], r.joint_stress[si][0]);
    r.combined_joint_stress[si][1] = combine_joint_stresses(g34[si], g2, r.stress[si][2], r.joint_stress[si][1]);
    r.first_zero_depth[si] = {compute_first_zero_depth(0, sec.beta[0], h), 0.0,
                              compute_first_zero_depth(2, sec.beta[2], h)};
  }

  // 7. Displacements.
  if (p == 0) {
    compute_chang_deflections(s, 0, sec.beta[0], ms.section_stiffness[0], ms.section_stiffness[0]);
    if (in.cstm2.displacement_section == 0)
      compute_chang_deflections(s, 1, sec.beta[2], ms.section_stiffness[1], ms.section_stiffness[2]);
    else
      compute_chang_deflections(s, 1, sec.beta[1], ms.section_stiffness[1], ms.section_stiffness[1]);
  }

  // 8. Moment diagram and the moments at the given depths.
  if (p == 1) {
    compute_chang_moment_curve(s, diagram, curve, h, force);
    if (stage == 1)
      compute_chang_moments_at_depths(in.sopmn.count, in.sopmd.depth.data(), diagram, depth_curve, h, force);
    else
      compute_chang_moments_at_depths(in.kopmn.count, in.kopmd.depth.data(), diagram, depth_curve, h, force);
  }

  // A result that is not a number must never reach a check.
  for (std::size_t k = 0; k < 3; ++k) {
    require_finite(sec.kh[k], "チャンの方法(kh)");
    require_finite(sec.beta[k], "チャンの方法(β)");
    if (p == 1) {
      require_finite(sec.max_moment[k], "最大曲げモーメント");
      require_finite(r.max_moment_depth[si][k], "最大曲げモーメントの位置");
      require_finite(r.first_zero_depth[si][k], "第1不動点");
      require_finite(r.stress_factored[si][k], "曲げ応力度");
      require_finite(r.stress[si][k], "曲げ応力度");
    }
  }
  for (std::size_t j = 0; j < 2; ++j) {
    if (p == 0) {
      require_finite(d.embedment_depth[si][j], "根入れ長");
      require_finite(d.head_deflection[si][j], "矢板頭部の変位量");
      require_finite(d.seabed_deflection[si][j], "仮想海底面の変位量");
      require_finite(d.seabed_reaction[si][j], "仮想海底面の地盤反力");
    } else {
      require_finite(r.joint_stress[si][j], "継手応力度");
      require_finite(r.combined_joint_stress[si][j], "合成応力度");
    }
  }
  if (p == 1) {
    for (int k = 0; k <= curve.count && k < kMaxCurvePoints; ++k)
      require_finite(curve.moment[static_cast<std::size_t>(k)], "曲げモーメント図");
    for (int k = 0; k < depth_curve.count; ++k)
      require_finite(depth_curve.moment[static_cast<std::size_t>(k)], "任意位置の曲げモーメント");
  }
  return 0;
}

}  // namespace nemrat
