#include "nemrat/transfer_matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/resultcheck.h"
#include "englib/rounding.h"
#include "nemrat/candidates.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"
#include "nemrat/stress.h"
#include "nemrat/transfer_matrix_band.h"
#include "platform/binio.h"
#include "platform/numeric.h"

namespace nemrat {

MatrixPart matrix_part;

namespace {

constexpr double kPieceTolerance = 1e-5;     // remainder of a layer that still makes an element
constexpr double kDepthMatch = 0.0001;       // a depth belongs to an element within this
constexpr double kToePointGap = 0.001;       // the toe gets a point of its own beyond this
constexpr double kSettleDisplacement = 0.0001;  // m, settling of y0 in method 4
// Method 4 contracts the error of y0 by about 3/8 a round; far fewer
// rounds settle any wall, so reaching this means the iteration cannot.
constexpr int kMaxSpringRounds = 500;
// Smallest |y| (m) the secant spring is taken at; below it the spring
// would be infinitely stiff.
constexpr double kMinSpringDisplacement = 1e-10;
// Steps of a solved element: beta h at most this, and at most this many
// steps in all.
constexpr double kMaxStepBeta = 1.0;
constexpr int kMaxSteps = 100000;
constexpr double kFreeStep = 0.5;

int capacity = 0;

double round_to(double x, int decimals) { return englib::round_digits(x, decimals); }
std::size_t u(int i) { return static_cast<std::size_t>(i); }

const WorkLayerRow& layer(int i) { return gairyok_work.work_layers[u(i)]; }

double toe_level() { return englib::cal_input.joken.given_toe_level; }

// Length of row i below the virtual seabed as the element walk takes it,
// and whether the toe lies in it. The first row counts from the seabed.
struct RowPiece {
  double length = 0;
  bool holds_toe = false;
};
RowPiece row_piece(int i, int s) {
  const int k0 = gairyok_work.seabed_layer_row;
  const double z_vsl = gairyok_work.virtual_seabed_level[u(s)];
  const double z_toe = toe_level();
  const double next = layer(i + 1).level;
  RowPiece r;
  r.holds_toe = z_toe >= next;
  if (i == k0)
    r.length = r.holds_toe ? z_vsl - z_toe : z_vsl - next;
  else
    r.length = r.holds_toe ? layer(i).level - z_toe : layer(i).thickness;
  return r;
}

int pieces_of(double length, double pitch) {
  // Bounded before it becomes an int: no more pieces than the solution
  // takes steps in all.
  const double q = std::floor(length / pitch);
  if (!(std::fabs(q) <= kMaxSteps))
    englib::fatal_error(-1, platform::cformat("(ERROR)-伝達マトリックス法の要素数が上限(%d)を超えました.", kMaxSteps));
  int m = static_cast<int>(q);
  if (length - m * pitch > kPieceTolerance) ++m;
  return m;
}

double pitch() {
  const double d = englib::cal_input.cstm2.division_pitch;
  if (!(d > 0.0)) englib::fatal_error(-1, "(ERROR)-杭の分割ピッチが0.0以下です.");
  return d;
}

// Rows walked below the seabed: k0 up to the row before the last; the
// last row only closes the layer above it.
void check_rows() {
  const int k0 = gairyok_work.seabed_layer_row;
  const int n = gairyok_work.work_layer_count;
  if (k0 < 0 || n > kMaxWorkLayers || k0 + 1 >= n) englib::fatal_error(43);
}

double element_beta(double k, double factor, double ei) { return std::sqrt(std::sqrt(k * factor / 4.0 / ei)); }

StateVector multiply(const FieldMatrix& f, const StateVector& v) {
  StateVector r{};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) r[i] += f[4 * i + j] * v[j];
  return r;
}

void add_element(ElementTable& t, double ei, double length, double spring) {
  if (t.count >= capacity)
    englib::fatal_error(-1, platform::cformat("(ERROR)-伝達マトリックス法の要素数が上限(%d)を超えました.", capacity));
  t.rigidity.push_back(ei);
  t.length.push_back(length);
  t.spring.push_back(spring);
  t.beta.push_back(element_beta(spring, 1.0, ei));
  t.factor.push_back(1.0);
  ++t.count;
}

void clear_column(ColumnSolution& c) {
  c = ColumnSolution{};
}

// The state at distance x below the top of element e: from the nearest
// solved point above it, with the beta the states were solved with.
StateVector state_in_element(const ColumnSolution& c, int e, double x, const std::vector<double>& beta) {
  // A column read back from "NEIRE.PRN" carries its trace, not its solution.
  if (c.node_first.size() != u(c.elements.count + 1) || c.node_state.empty())
    englib::fatal_error(-1, "(ERROR)-伝達マトリックスの解が求められていません.");
  const int first = c.node_first[u(e)];
  const int steps = c.node_first[u(e + 1)] - first;
  // An element of no length (a layer of no thickness) has no step to find:
  // its states are those at its top. The step number is bounded before it
  // becomes an int.
  int k = 0;
  double step = 0.0;
  if (steps > 1) {
    step = c.elements.length[u(e)] / steps;
    const double q = std::floor(x / step);
    if (std::isfinite(q)) k = static_cast<int>(std::clamp(q, 0.0, static_cast<double>(steps - 1)));
  }
  return multiply(build_field_matrix(beta[u(e)], x - k * step, c.elements.rigidity[u(e)]), c.node_state[u(first + k)]);
}

}  // namespace

// The betas the states of a column were solved with (method 4 updates the
// table's betas once more after the last solution).
namespace {
std::array<std::vector<double>, 3> solved_betas;
const std::vector<double>& solved_beta_of(const ColumnSolution& c) {
  for (std::size_t k = 0; k < 3; ++k)
    if (&matrix_part.columns[k] == &c && solved_betas[k].size() == c.elements.beta.size()) return solved_betas[k];
  return c.elements.beta;
}
void keep_solved_beta(const ColumnSolution& c) {
  for (std::size_t k = 0; k < 3; ++k)
    if (&matrix_part.columns[k] == &c) solved_betas[k] = c.elements.beta;
}
}  // namespace

int matrix_capacity() { return capacity; }

int alloc_matrix_memory(int mode, int s) {
  free_matrix_memory();
  check_rows();
  const int k0 = gairyok_work.seabed_layer_row;
  const int last = gairyok_work.work_layer_count - 1;
  const double step = mode == 2 ? pitch() : 0.0;
  int estimate = 0;
  bool found = false;
  for (int i = k0; i < last; ++i) {
    const RowPiece r = row_piece(i, s);
    if (mode == 2) {
      // The first row counts whole even when it holds the toe.
      const double len = i == k0 ? gairyok_work.virtual_seabed_level[u(s)] - layer(i + 1).level : r.length;
      estimate += pieces_of(len, step);
    } else {
      ++estimate;
    }
    if (r.holds_toe) {
      found = true;
      break;
    }
  }
  if (!found) englib::fatal_error(43);
  capacity = estimate + 5;
  return 0;
}

int free_matrix_memory() {
  matrix_part = MatrixPart{};
  for (auto& b : solved_betas) b.clear();
  capacity = 0;
  return 0;
}

int divide_pile(int s, double ei, bool pitch_mode, ElementTable& t) {
  const double z_vsl = gairyok_work.virtual_seabed_level[u(s)];
  const double z_toe = toe_level();
  if (z_vsl - z_toe <= 0.0) englib::fatal_error(-1, "(ERROR)-矢板の下端位置がセットされていません．");
  check_rows();
  t = ElementTable{};
  t.start_depth = 0.0;
  t.embedded_length = z_vsl - z_toe;
  const double step = pitch_mode ? pitch() : 0.0;
  const int k0 = gairyok_work.seabed_layer_row;
  const int last = gairyok_work.work_layer_count - 1;
  for (int i = k0; i < last; ++i) {
    const RowPiece r = row_piece(i, s);
    const double k = layer(i).kh_reduced[u(s)];
    if (pitch_mode) {
      const int m = pieces_of(r.length, step);
      for (int e = 0; e < m; ++e) add_element(t, ei, r.length / m, k);
    } else {
      add_element(t, ei, r.length, k);
    }
    if (r.holds_toe) return t.count;
  }
  englib::fatal_error(43);
}

FieldMatrix build_field_matrix(double beta, double length, double ei) {
  const double x = beta * length;
  if (x < 1e-6) {
    // No spring to speak of: the plain beam.
    const double l = length;
    return {1.0, -l, -l * l / (2 * ei), -l * l * l / (6 * ei),
            0.0, 1.0, l / ei, l * l / (2 * ei),
            0.0, 0.0, 1.0, l,
            0.0, 0.0, 0.0, 1.0};
  }
  const double c = std::cos(x);
  const double sn = std::sin(x);
  const double ch = std::cosh(x);
  const double sh = std::sinh(x);
  const double f1 = c * ch;
  const double f2 = (c * sh + sn * ch) / 2.0;
  const double f3 = sn * sh / 2.0;
  const double f4 = (sn * ch - c * sh) / 4.0;
  const double b = beta;
  const double b2 = b * b;
  const double b3 = b2 * b;
  return {f1, -f2 / b, -f3 / (ei * b2), -f4 / (ei * b3),
          4 * b * f4, f1, f2 / (ei * b), f3 / (ei * b2),
          4 * ei * b2 * f3, -4 * ei * b * f4, f1, f2 / b,
          4 * ei * b3 * f2, -4 * ei * b2 * f3, -4 * b * f4, f1};
}

int solve_boundary_conditions(ColumnSolution& col, double m0, double p, int tip) {
  const ElementTable& t = col.elements;
  const int n = t.count;
  if (n <= 0) englib::fatal_error(-1, "(ERROR)-伝達マトリックス法の要素がありません.");
  std::size_t r0 = 0;
  std::size_t r1 = 0;
  switch (tip) {
    case 1: r0 = 2; r1 = 3; break;   // free: M and Q vanish
    case 2: r0 = 0; r1 = 2; break;   // hinged: y and M
    case 3: r0 = 0; r1 = 1; break;   // fixed: y and theta
    default: englib::fatal_error(55);
  }
  // Carrying the top state down through the product of the field matrices
  // multiplies its rounding errors by e^(beta L), which swamps the decaying
  // solution of a long or stiff pile (and the dead tail of the non-linear
  // springs). So every element is cut into steps of beta h <= 1 and the
  // states at all step points are solved at once: the step relations, the
  // two conditions at the head and the two at the tip, one band system.
  col.node_first.assign(u(n + 1), 0);
  std::vector<FieldMatrix> steps;
  for (int e = 0; e < n; ++e) {
    const double len = t.length[u(e)];
    const double wanted = std::ceil(t.beta[u(e)] * len / kMaxStepBeta);
    if (!std::isfinite(wanted)) englib::fatal_error(-1, "(ERROR)-伝達マトリックスの計算で値が大きくなりすぎました.");
    if (wanted > kMaxSteps)
      englib::fatal_error(-1, "(ERROR)-伝達マトリックスの計算で地盤ばねが硬すぎて杭を分割しきれません.");
    const int m = std::max(1, static_cast<int>(wanted));
    if (static_cast<int>(steps.size()) + m > kMaxSteps)
      englib::fatal_error(-1, "(ERROR)-伝達マトリックスの計算で地盤ばねが硬すぎて杭を分割しきれません.");
    const FieldMatrix f = build_field_matrix(t.beta[u(e)], len / m, t.rigidity[u(e)]);
    for (int k = 0; k < m; ++k) steps.push_back(f);
    col.node_first[u(e + 1)] = static_cast<int>(steps.size());
  }
  // Unknowns scaled to the size a beam gives them: y, theta l, M l^2 / EI,
  // Q l^3 / EI with l = 1 / beta of the head element.
  const double ei = t.rigidity[0];
  const double l = 1.0 / std::max(t.beta[0], 1e-3);
  const std::array<double, 4> scale = {1.0, 1.0 / l, ei / (l * l), ei / (l * l * l)};
  const int nodes = static_cast<int>(steps.size()) + 1;
  const int size = 4 * nodes;
  BandSystem a(size, 5, 2);
  std::vector<double> b(u(size), 0.0);
  a.at(0, 2) = 1.0;
  b[0] = -m0 / scale[2];
  a.at(1, 3) = 1.0;
  b[1] = -p / scale[3];
  for (int j = 0; j < nodes - 1; ++j) {
    const FieldMatrix& f = steps[u(j)];
    for (int k = 0; k < 4; ++k) {
      const int row = 2 + 4 * j + k;
      a.at(row, 4 * (j + 1) + k) = 1.0;
      for (int q = 0; q < 4; ++q) a.at(row, 4 * j + q) = -f[u(4 * k + q)] * scale[u(q)] / scale[u(k)];
    }
  }
  a.at(size - 2, 4 * (nodes - 1) + static_cast<int>(r0)) = 1.0;
  a.at(size - 1, 4 * (nodes - 1) + static_cast<int>(r1)) = 1.0;
  for (const FieldMatrix& f : steps)
    for (double v : f)
      if (!std::isfinite(v)) englib::fatal_error(-1, "(ERROR)-伝達マトリックスの計算で値が大きくなりすぎました.");
  if (!a.solve(b))
    englib::fatal_error(-1, "(ERROR)-伝達マトリックスの境界条件の行列が特異に近く、解が求まりません.");
  col.node_state.assign(u(nodes), StateVector{});
  for (int j = 0; j < nodes; ++j)
    for (std::size_t k = 0; k < 4; ++k) col.node_state[u(j)][k] = b[u(4 * j) + k] * scale[k];
  col.states.assign(u(n + 1), StateVector{});
  for (int e = 0; e <= n; ++e) col.states[u(e)] = col.node_state[u(col.node_first[u(e)])];
  keep_solved_beta(col);
  return 0;
}

int update_spring_stiffness(ColumnSolution& col) {
  const ElementTable& t = col.elements;
  const std::vector<double>& solved = solved_beta_of(col);
  std::vector<double> beta(u(t.count));
  for (int e = 0; e < t.count; ++e) {
    const double y = std::max(std::fabs(state_in_element(col, e, t.length[u(e)] / 2.0, solved)[0]),
                              kMinSpringDisplacement);
    const double k = t.spring[u(e)] * std::sqrt(y) / y;
    beta[u(e)] = element_beta(k, t.factor[u(e)], t.rigidity[u(e)]);
  }
  col.elements.beta = beta;
  return 0;
}

int iterate_nonlinear_springs(ColumnSolution& col, double m0, double p, int tip) {
  double y_prev = 1.0;
  for (int round = 0; round < kMaxSpringRounds; ++round) {
    solve_boundary_conditions(col, m0, p, tip);
    update_spring_stiffness(col);
    const double y0 = col.states[0][0];
    if (std::fabs(y0 - y_prev) < kSettleDisplacement) return round + 1;
    y_prev = y0;
  }
  englib::fatal_error(-1, platform::cformat("(ERROR)-非線形ばねの繰り返し計算が%d回で収束しません.", kMaxSpringRounds));
}

StateVector find_state_at_depth(const ColumnSolution& col, double d) {
  const ElementTable& t = col.elements;
  double top = t.start_depth;
  for (int e = 0; e < t.count; ++e) {
    const double bottom = top + t.length[u(e)];
    if (!(bottom + kDepthMatch < d)) return state_in_element(col, e, d - top, solved_beta_of(col));
    top = bottom;
  }
  englib::fatal_error(59);
}

namespace {

void store(StateTrace& tr, int k, double depth, const StateVector& v) {
  if (k >= kMaxTracePoints)
    englib::fatal_error(-1, platform::cformat("(ERROR)-伝達マトリックス法の出力点の数が上限(%d)を超えました(根入れ長が長すぎます).",
                                              kMaxTracePoints));
  tr.depth[u(k)] = depth;
  tr.displacement[u(k)] = v[0];
  tr.slope[u(k)] = v[1];
  tr.moment[u(k)] = v[2];
  tr.shear[u(k)] = v[3];
}

// Bisection for a sign change of component q between two depths, at most
// `rounds` rounds, stopping when |value| < tolerance; the state at the last
// middle.
std::pair<double, StateVector> bisect(const ColumnSolution& col, double lo, double hi, std::size_t q,
                                      double tolerance, int rounds) {
  double v_lo = find_state_at_depth(col, lo)[q];
  double mid = lo;
  StateVector st{};
  for (int r = 0; r < rounds; ++r) {
    mid = (lo + hi) / 2.0;
    st = find_state_at_depth(col, mid);
    if (std::fabs(st[q]) < tolerance) break;
    if (v_lo * st[q] <= 0) {
      hi = mid;
    } else {
      lo = mid;
      v_lo = st[q];
    }
  }
  return {mid, st};
}

}  // namespace

MaximumMoment trace_pile_states(const ColumnSolution& col, StateTrace& tr) {
  tr = StateTrace{};
  const double len = col.elements.embedded_length;
  int n = 0;
  for (int d = 0;; ++d) {
    StateVector v = find_state_at_depth(col, d);
    // A point that stands for the toe takes its moment as the toe's own
    // point does, rounded: a free or hinged tip has none there, and the
    // rounding error of the product of the field matrices (a few 1e-15 of
    // the sign above it) would leave a pile whose moment falls to zero
    // only at its toe, a whole number of metres deep, with no zero point.
    if (std::fabs(d - len) <= kToePointGap) v[2] = round_to(v[2], 3);
    store(tr, n++, d, v);
    if (std::fabs(d - len) <= kDepthMatch || d + 1 > len) break;
  }
  const int regular = n;
  if (std::fabs(tr.depth[u(n - 1)] - len) > kToePointGap) {
    StateVector v = find_state_at_depth(col, len);
    v[2] = round_to(v[2], 3);
    store(tr, n++, len, v);
  }
  tr.point_count = n;
  tr.start_count = 0;
  // Room for the three special entries.
  store(tr, n + 2, 0.0, StateVector{});

  // Maximum moment where the shear changes sign.
  int i = 1;
  while (i < n && !(tr.shear[u(i - 1)] * tr.shear[u(i)] < 0)) ++i;
  if (i >= n) englib::fatal_error(58);
  const auto [mid, st] = bisect(col, tr.depth[u(i - 1)], tr.depth[u(i)], 3, 1e-6, 20);
  store(tr, n, mid, st);
  MaximumMoment mm{st[2], mid};
  if (std::fabs(st[2]) <= std::fabs(tr.moment[0])) mm = {tr.moment[0], 0.0};

  // First zero of the displacement.
  i = 1;
  while (i < n && !(tr.displacement[u(i - 1)] * tr.displacement[u(i)] < 0)) ++i;
  if (i >= n - 1) {
    store(tr, n + 1, 1000.0, StateVector{});
  } else {
    const auto [zm, zs] = bisect(col, tr.depth[u(i - 1)], tr.depth[u(i)], 0, 5e-7, 20);
    store(tr, n + 1, zm, zs);
  }

  // Deepest zero of the slope among the regular points.
  int k = regular - 1;
  while (k >= 1 && !(tr.slope[u(k - 1)] * tr.slope[u(k)] < 0)) --k;
  if (k < 1) {
    store(tr, n + 2, 1000.0, StateVector{});
  } else {
    const auto [zm, zs] = bisect(col, tr.depth[u(k - 1)], tr.depth[u(k)], 1, 5e-9, 20);
    store(tr, n + 2, zm, zs);
  }
  return mm;
}

double find_first_zero_point(const ColumnSolution& col, const StateTrace& tr) {
  const int n = tr.point_count;
  for (int i = 1; i < n; ++i) {
    const double m_a = tr.moment[u(i - 1)];
    const double m_b = tr.moment[u(i)];
    if (m_a * m_b > 0) continue;
    if (m_a == 0.0) return tr.depth[u(i - 1)];
    if (m_b == 0.0) return tr.depth[u(i)];
    double lo = tr.depth[u(i - 1)];
    double hi = tr.depth[u(i)];
    double v_lo = m_a;
    // Halving a metre reaches the rounding of the depths long before this.
    for (int r = 0; r < 200 && hi - lo > 1e-12; ++r) {
      const double mid = (lo + hi) / 2.0;
      const double v = find_state_at_depth(col, mid)[2];
      if (std::fabs(v) < 1e-6) return mid;
      if (v_lo * v <= 0) {
        hi = mid;
      } else {
        lo = mid;
        v_lo = v;
      }
    }
    return (lo + hi) / 2.0;
  }
  englib::fatal_error(56);
}

void derive_method_section(int candidate) {
  const PileCandidate& c = pile_candidates.at(u(candidate));
  const englib::TugitRecord& e = englib::cal_input.tugit;
  const double young = design_values.young_modulus;
  MethodSection& m = method_section;
  for (std::size_t k = 0; k < 3; ++k) {
    if (joint_efficiency_flag == 1) {
      m.section_inertia[k] = round_to(e.section_inertia * c.moment_of_inertia[k], 0);
      m.embedment_inertia[k] = round_to(e.embedment_inertia * c.moment_of_inertia[k], 0);
      m.section_stiffness[k] = young * 1e6 * m.section_inertia[k] * 1e-8;
      m.embedment_stiffness[k] = young * 1e6 * m.embedment_inertia[k] * 1e-8;
      m.stress_modulus[k] = round_to(e.section_modulus * c.section_modulus[k], 0);
    } else {
      m.section_inertia[k] = c.moment_of_inertia[k];
      m.embedment_inertia[k] = c.moment_of_inertia[k];
      m.section_stiffness[k] = c.bending_stiffness[k];
      m.embedment_stiffness[k] = c.bending_stiffness[k];
      m.stress_modulus[k] = c.section_modulus[k];
    }
  }
}

void compute_case_joint_stresses(int candidate, int s, double g2, const double g34[2]) {
  const englib::CalInput& in = englib::cal_input;
  const PileCandidate& c = pile_candidates.at(u(candidate));
  TideResults& r = tide_record.results;
  const auto si = u(s);
  if (s == 0) {
    const englib::KokanRecord& pipe = c.pipe_row;
    const int mode = in.nirt.secondary_load_mode;
    const double seabed = gairyok_work.virtual_seabed_level[0];
    r.joint_stress[0][0] = compute_joint_stress(0, 0, mode, r.max_moment_depth[0][0], seabed, pipe.outer_diameter,
                                                pipe.thickness, 0.0, 0.0);
    r.joint_stress[0][1] = compute_joint_stress(0, 1, mode, r.max_moment_depth[0][2], seabed, pipe.outer_diameter,
                                                pipe.thickness, corrosion.allowance[1], corrosion.allowance[3]);
  } else {
    r.joint_stress[1] = r.joint_stress[0];
  }
  r.combined_joint_stress[si][0] = combine_joint_stresses(g34[si], g2, r.stress[si][0], r.joint_stress[si][0]);
  r.combined_joint_stress[si][1] = combine_joint_stresses(g34[si], g2, r.stress[si][2], r.joint_stress[si][1]);
}

namespace {

void append_point(MomentCurve& c, double depth, double shear, double moment) {
  // The entry one past the last point is kept for the maximum.
  if (c.count + 1 >= kMaxCurvePoints)
    englib::fatal_error(
        -1, platform::cformat("(ERROR)-曲げモーメント図の点の数が上限(%d件)を超えました.", kMaxCurvePoints - 1));
  const auto k = u(c.count);
  c.depth[k] = depth;
  c.shear[k] = shear;
  c.moment[k] = moment;
  ++c.count;
}

double seabed_depth(const LoadDiagram& d) { return d.depth[u(d.segment_count - 1)][1]; }

}  // namespace

void append_free_part_points(LoadDiagram& diagram, MomentCurve& curve) {
  const int n = diagram.segment_count;
  const double z_vs = seabed_depth(diagram);
  diagram.head_level = 0.0;
  DepthMoment dm = compute_depth_moment(1, diagram, 0.0, 0, 0);
  append_point(curve, 0.0, dm.shear, dm.moment);
  for (int i = 1; i < n; ++i) {
    const double top = diagram.depth[u(i)][0];
    const double bottom = diagram.depth[u(i)][1];
    const double len = bottom >= z_vs ? z_vs - top : bottom - top;
    const CurveSteps st = curve_steps(len, kFreeStep, kPieceTolerance);
    double z = top;
    for (int k = 0; k < st.count; ++k) {
      z += (k == st.count - 1 && st.rest > kPieceTolerance) ? st.rest : kFreeStep;
      dm = compute_depth_moment(1, diagram, z, 0, 0);
      append_point(curve, z, dm.shear, dm.moment);
      if (std::fabs(z - z_vs) < kPieceTolerance) return;
    }
  }
}

int compute_secondary_values(int s, int j, bool nonlinear, double ei_free, double y0, double theta0) {
  TideDisplacements& d = tide_record.displacements;
  const auto si = u(s);
  const auto jj = u(j);
  const double h_c = 100.0 * free_height(s);
  d.seabed_deflection[si][jj] = round_to(100.0 * y0, 3);
  d.rotation_deflection[si][jj] = round_to(theta0 * h_c, 3);
  d.cantilever_deflection[si][jj] = round_to(h_c * h_c * h_c * 1000.0 * d.head_coefficient_sum[si] / (ei_free * 1e7), 3);
  d.head_deflection[si][jj] = d.seabed_deflection[si][jj] + d.rotation_deflection[si][jj] + d.cantilever_deflection[si][jj];
  const double k = layer(gairyok_work.seabed_layer_row).kh_reduced[si];
  d.seabed_reaction[si][jj] = nonlinear ? std::sqrt(std::fabs(d.seabed_deflection[si][jj]) / 100.0) * k
                                        : k * d.seabed_deflection[si][jj] / 100.0;
  return 0;
}

int build_matrix_moment_diagram(LoadDiagram& diagram, MomentCurve& curve, const StateTrace& tr, double max_moment,
                                double max_depth) {
  const double z_vs = seabed_depth(diagram);
  MomentCurve points;
  append_free_part_points(diagram, points);
  for (int i = 1; i < tr.point_count; ++i) append_point(points, z_vs + tr.depth[u(i)], tr.shear[u(i)], tr.moment[u(i)]);
  curve.count = 0;
  const double z_max = z_vs + max_depth;
  bool inserted = false;
  for (int i = 0; i < points.count; ++i) {
    if (!inserted && points.depth[u(i)] > z_max) {
      append_point(curve, z_max, 0.0, max_moment);
      inserted = true;
    }
    append_point(curve, points.depth[u(i)], points.shear[u(i)], points.moment[u(i)]);
  }
  const auto last = u(curve.count);
  curve.depth[last] = z_max;
  curve.shear[last] = 0.0;
  curve.moment[last] = max_moment;
  curve.count_copy = curve.count;
  return 0;
}

int compute_matrix_moments_at_depths(int count, const double* depths, LoadDiagram& diagram,
                                     const ColumnSolution& col, MomentCurve& curve) {
  if (count < 0 || count > kMaxCurvePoints || count > englib::kMaxMomentDepths)
    englib::fatal_error(-1, "(ERROR)-任意位置の曲げモーメントの数が上限を超えました.");
  const double z_vs = seabed_depth(diagram);
  for (int k = 0; k < count; ++k) {
    const auto i = u(k);
    const double d = depths[i];
    if (d < 0.0) englib::fatal_error(-1, "(ERROR)-任意位置の曲げモーメントの算出で指定した位置が範囲を越えています.");
    curve.depth[i] = d;
    if (d >= z_vs) {
      // Below the toe there is no pile and so no moment: the report shows
      // none there, and the list does not stop the run.
      const bool below_toe = d - z_vs > col.elements.embedded_length + kDepthMatch;
      curve.moment[i] = below_toe ? 0.0 : round_to(find_state_at_depth(col, d - z_vs)[2], 3);
      curve.shear[i] = 0.0;
    } else {
      const DepthMoment dm = compute_depth_moment(1, diagram, d, 0, 0);
      curve.moment[i] = dm.moment;
      curve.shear[i] = dm.shear;
    }
  }
  curve.count = count;
  return 0;
}

namespace {

int solve_matrix(bool nonlinear, int candidate, int s, int p, LoadDiagram& diagram, MomentCurve& curve,
                 MomentCurve& depth_curve, double f1, double f2, double g2, const double g34[2]) {
  const englib::CalInput& in = englib::cal_input;
  const GairyokWork& w = gairyok_work;
  const auto si = u(s);
  TideResults& r = tide_record.results;
  MatrixPart& mp = matrix_part;
  const double force = w.force_resultant[0];
  const double m0 = w.force_resultant[1];
  const int tip = in.cstm2.pile_tip_condition;
  if (tip < 1 || tip > 3) englib::fatal_error(55);

  // Section values, case factors, the free part's bending.
  derive_method_section(candidate);
  const MethodSection& ms = method_section;
  design_values.case_factor_second[si][u(p)] = f2;
  if (p == 1) design_values.case_factor_first[si] = f1;
  deflection_terms.clear();
  if (p == 0) tide_record.displacements.head_coefficient_sum[si] = compute_head_deflection(s, w.other_forces);

  for (std::size_t c = 0; c < 3; ++c) {
    ColumnSolution& col = mp.columns[c];
    clear_column(col);
    mp.traces[c] = StateTrace{};
    if (c == 1 && corrosion.corrosion_case_count == 1) continue;
    divide_pile(s, ms.section_stiffness[c], nonlinear, col.elements);
    if (nonlinear)
      iterate_nonlinear_springs(col, m0, force, tip);
    else
      solve_boundary_conditions(col, m0, force, tip);
    const MaximumMoment mm = trace_pile_states(col, mp.traces[c]);
    const double l0 = find_first_zero_point(col, mp.traces[c]);
    mp.max_moment[c] = c == 1 ? round_to(col.states[0][2], 3) : round_to(mm.moment, 3);
    mp.max_moment_depth[c] = round_to(mm.depth, 3);
    mp.first_zero_depth[c] = round_to(l0, 3);
    if (p == 1) {
      const BendingStress st = compute_bending_stress(f1, mp.max_moment[c], ms.stress_modulus[c]);
      r.stress_factored[si][c] = st.factored;
      r.stress[si][c] = st.plain;
      r.negated_max_moment[si][c] = -mp.max_moment[c];
      r.max_moment_depth[si][c] = mp.max_moment_depth[c];
      r.first_zero_depth[si][c] = mp.first_zero_depth[c];
      if (stage == 1 && c == 0)
        compute_matrix_moments_at_depths(in.sopmn.count, in.sopmd.depth.data(), diagram, col, depth_curve);
      if (stage != 1 && c == 2)
        compute_matrix_moments_at_depths(in.kopmn.count, in.kopmd.depth.data(), diagram, col, depth_curve);
    }
  }

  if (p == 1) compute_case_joint_stresses(candidate, s, g2, g34);

  if (p == 0) {
    TideDisplacements& d = tide_record.displacements;
    const double embedded = w.virtual_seabed_level[si] - toe_level();
    d.embedment_depth[si][0] = embedded;
    d.embedment_depth[si][1] = embedded;
    compute_secondary_values(s, 0, nonlinear, ms.section_stiffness[0], mp.traces[0].displacement[0],
                             mp.traces[0].slope[0]);
    compute_secondary_values(s, 1, nonlinear, ms.section_stiffness[1], mp.traces[2].displacement[0],
                             mp.traces[2].slope[0]);
  }

  if (p == 1) {
    const std::size_t c = stage == 1 ? 0 : 2;
    build_matrix_moment_diagram(diagram, curve, mp.traces[c], mp.max_moment[c], mp.max_moment_depth[c]);
  }

  // A result that is not a number must never reach a check.
  for (std::size_t c = 0; c < 3; ++c) {
    require_finite(mp.max_moment[c], "最大曲げモーメント");
    require_finite(mp.max_moment_depth[c], "最大曲げモーメントの位置");
    require_finite(mp.first_zero_depth[c], "第1不動点");
    if (p == 1) {
      require_finite(r.stress_factored[si][c], "曲げ応力度");
      require_finite(r.stress[si][c], "曲げ応力度");
    }
  }
  for (std::size_t j = 0; j < 2; ++j) {
    const TideDisplacements& d = tide_record.displacements;
    if (p == 0) {
      require_finite(d.head_deflection[si][j], "矢板頭部の変位量");
      require_finite(d.seabed_reaction[si][j], "仮想海底面の地盤反力");
    } else {
      require_finite(r.combined_joint_stress[si][j], "合成応力度");
    }
  }
  if (p == 1)
    for (int k = 0; k <= curve.count && k < kMaxCurvePoints; ++k)
      require_finite(curve.moment[u(k)], "曲げモーメント図");
  return 0;
}

}  // namespace

int solve_matrix_linear(int candidate, int s, int p, LoadDiagram& diagram, MomentCurve& curve,
                        MomentCurve& depth_curve, double f1, double f2, double g2, const double g34[2]) {
  return solve_matrix(false, candidate, s, p, diagram, curve, depth_curve, f1, f2, g2, g34);
}

int solve_matrix_nonlinear(int candidate, int s, int p, LoadDiagram& diagram, MomentCurve& curve,
                           MomentCurve& depth_curve, double f1, double f2, double g2, const double g34[2]) {
  return solve_matrix(true, candidate, s, p, diagram, curve, depth_curve, f1, f2, g2, g34);
}

std::string encode_matrix_part() {
  const MatrixPart& mp = matrix_part;
  platform::BinWriter w;
  for (const ColumnSolution& c : mp.columns) w.i32(c.elements.count);
  for (double v : mp.max_moment) w.f64(v);
  for (double v : mp.max_moment_depth) w.f64(v);
  for (double v : mp.first_zero_depth) w.f64(v);
  for (std::size_t k = 0; k < 3; ++k) {
    const ElementTable& t = mp.columns[k].elements;
    w.i32(t.count);
    w.f64(t.start_depth);
    w.f64(t.embedded_length);
    for (const std::vector<double>* a : {&t.rigidity, &t.length, &t.spring, &t.beta, &t.factor})
      for (int e = 0; e < t.count; ++e) w.f64((*a)[u(e)]);
    const StateTrace& tr = mp.traces[k];
    const std::size_t before = w.size();
    w.i32(tr.point_count);
    w.i32(tr.start_count);
    for (const auto* a : {&tr.depth, &tr.displacement, &tr.slope, &tr.moment, &tr.shear})
      for (double v : *a) w.f64(v);
    if (w.size() - before != kStateTraceSize) englib::fatal_error(-1, "(ERROR)-伝達マトリックスの出力の長さが正しくありません.");
  }
  return w.bytes();
}

int write_matrix_part(BinaryResultFile& file) {
  file.append(encode_matrix_part());
  return 0;
}

int read_matrix_part(BinaryInput& file) {
  MatrixPart& mp = matrix_part;
  const std::string& name = file.name();
  auto f64 = [&]() {
    const std::string b = file.take(8);
    platform::BinReader r(b);
    return englib::checked_value(r.f64(), name);
  };
  auto i32 = [&]() {
    const std::string b = file.take(4);
    platform::BinReader r(b);
    return r.i32();
  };
  std::array<int, 3> counts{};
  for (int& n : counts) n = i32();
  for (double& v : mp.max_moment) v = f64();
  for (double& v : mp.max_moment_depth) v = f64();
  for (double& v : mp.first_zero_depth) v = f64();
  for (std::size_t k = 0; k < 3; ++k) {
    ColumnSolution& col = mp.columns[k];
    clear_column(col);
    ElementTable& t = col.elements;
    const int n = englib::checked_count(i32(), 0, 100000, name, "要素数");
    // The part opens with the same three counts: a file of another method
    // read as this one cannot keep them equal.
    if (n != counts[k]) englib::result_file_broken(name, "要素数");
    t.count = n;
    t.start_depth = f64();
    t.embedded_length = f64();
    for (std::vector<double>* a : {&t.rigidity, &t.length, &t.spring, &t.beta, &t.factor}) {
      a->resize(u(n));
      for (double& v : *a) v = f64();
    }
    StateTrace& tr = mp.traces[k];
    tr.point_count = englib::checked_count(i32(), 0, kMaxTracePoints, name, "出力点の数");
    tr.start_count = englib::checked_count(i32(), 0, tr.point_count, name, "出力点の数");
    for (auto* a : {&tr.depth, &tr.displacement, &tr.slope, &tr.moment, &tr.shear})
      for (double& v : *a) v = f64();
  }
  return 0;
}

}  // namespace nemrat
