#include "curve_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "nemrat/transfer_matrix_band.h"
#include "platform/numeric.h"

namespace curve_tables {

namespace {

// sqrt(|eta|) with the sign of eta, rounded off below the smoothing value
// so that Newton's method has a bounded derivative at eta = 0.
double spring(double eta, double delta) { return eta * std::pow(eta * eta + delta * delta, -0.25); }
double spring_slope(double eta, double delta) {
  const double q = eta * eta + delta * delta;
  return (0.5 * eta * eta + delta * delta) * std::pow(q, -1.25);
}

// The scaled pile on one grid, as a first-order system in the state
// z = (eta, eta', eta'', eta'''): z' = (eta', eta'', eta''', -xi^n sqrt(eta))
// on [0, length] with eta''(0) = a, eta'''(0) = b and a free tip,
// eta''(length) = eta'''(length) = 0. The trapezoidal rule joins the grid
// points; its error runs in even powers of the step, which is what the
// extrapolation over two grids needs. (Differencing eta'''' directly would
// lose digits to cancellation in proportion to the fourth power of the
// number of points.)
struct ScaledSolution {
  double step = 0;
  int intervals = 0;
  std::vector<double> z;   // z[4 i + k]
  double at(int i, int k) const { return z[static_cast<std::size_t>(4 * i + k)]; }
};

ScaledSolution solve_scaled(int n, double a, double b, double length, int intervals, double delta,
                            const ScaledSolution* guess) {
  const int big_n = intervals;
  const int size = 4 * (big_n + 1);
  const double h = length / big_n;
  ScaledSolution s;
  s.step = h;
  s.intervals = big_n;
  s.z.assign(static_cast<std::size_t>(size), 0.0);
  auto xi_n = [&](int i) { return n == 0 ? 1.0 : i * h; };
  auto norm = [](const std::vector<double>& v) {
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
  };
  // linear: the spring eta in place of sqrt(eta), for the first guess.
  auto residual = [&](const std::vector<double>& z, std::vector<double>& r, bool linear) {
    auto e = [&](int i, int k) { return z[static_cast<std::size_t>(4 * i + k)]; };
    r[0] = e(0, 2) - a;
    r[1] = e(0, 3) - b;
    for (int i = 0; i < big_n; ++i) {
      const std::size_t row = static_cast<std::size_t>(2 + 4 * i);
      for (int k = 0; k < 3; ++k)
        r[row + static_cast<std::size_t>(k)] = e(i + 1, k) - e(i, k) - 0.5 * h * (e(i, k + 1) + e(i + 1, k + 1));
      const double g0 = linear ? e(i, 0) : spring(e(i, 0), delta);
      const double g1 = linear ? e(i + 1, 0) : spring(e(i + 1, 0), delta);
      r[row + 3] = e(i + 1, 3) - e(i, 3) + 0.5 * h * (xi_n(i) * g0 + xi_n(i + 1) * g1);
    }
    r[static_cast<std::size_t>(size - 2)] = e(big_n, 2);
    r[static_cast<std::size_t>(size - 1)] = e(big_n, 3);
  };
  auto newton_step = [&](std::vector<double>& d, bool linear) {
    nemrat::BandSystem j(size, 5, 5);
    j.at(0, 2) = 1.0;
    j.at(1, 3) = 1.0;
    for (int i = 0; i < big_n; ++i) {
      const int row = 2 + 4 * i;
      const int c0 = 4 * i;
      const int c1 = 4 * (i + 1);
      for (int k = 0; k < 3; ++k) {
        j.at(row + k, c0 + k) = -1.0;
        j.at(row + k, c1 + k) = 1.0;
        j.at(row + k, c0 + k + 1) = -0.5 * h;
        j.at(row + k, c1 + k + 1) = -0.5 * h;
      }
      const double s0 = linear ? 1.0 : spring_slope(s.at(i, 0), delta);
      const double s1 = linear ? 1.0 : spring_slope(s.at(i + 1, 0), delta);
      j.at(row + 3, c0 + 3) = -1.0;
      j.at(row + 3, c1 + 3) = 1.0;
      j.at(row + 3, c0) = 0.5 * h * xi_n(i) * s0;
      j.at(row + 3, c1) = 0.5 * h * xi_n(i + 1) * s1;
    }
    j.at(size - 2, size - 2) = 1.0;
    j.at(size - 1, size - 1) = 1.0;
    for (double& x : d) x = -x;
    if (!j.solve(d)) throw std::runtime_error("singular difference system");
  };

  std::vector<double> f(static_cast<std::size_t>(size));
  if (guess != nullptr && !guess->z.empty()) {
    // The guess interpolated onto this grid (same scaled length).
    for (int i = 0; i <= big_n; ++i) {
      const double x = static_cast<double>(i) * guess->intervals / big_n;
      const int g = std::min(static_cast<int>(std::floor(x)), guess->intervals - 1);
      const double t = x - g;
      for (int k = 0; k < 4; ++k)
        s.z[static_cast<std::size_t>(4 * i + k)] = (1 - t) * guess->at(g, k) + t * guess->at(g + 1, k);
    }
  } else {
    // The linear pile under the same head loads: one Newton step from zero.
    residual(s.z, f, true);
    newton_step(f, true);
    s.z = f;
  }
  residual(s.z, f, false);
  double fnorm = norm(f);
  for (int iter = 0; iter < 200; ++iter) {
    std::vector<double> d(f);
    newton_step(d, false);
    // Settled: the full correction is at the level of rounding.
    if (norm(d) <= 1e-12 * std::max(1.0, norm(s.z))) {
      for (std::size_t q = 0; q < d.size(); ++q) s.z[q] += d[q];
      return s;
    }
    // Damped step: halve until the residual falls.
    double lambda = 1.0;
    std::vector<double> trial(s.z.size());
    double tnorm = 0;
    for (int k = 0; k < 40; ++k) {
      for (std::size_t q = 0; q < trial.size(); ++q) trial[q] = s.z[q] + lambda * d[q];
      residual(trial, f, false);
      tnorm = norm(f);
      if (tnorm < fnorm) break;
      lambda *= 0.5;
    }
    s.z.swap(trial);
    fnorm = tnorm;
  }
  throw std::runtime_error("Newton's method did not settle on the reference pile");
}

struct ScaledResult {
  double max_moment = 0;
  double first_zero = 0;
  double displacement = 0;
  double slope = 0;
};

// The Hermite cubic of the moment over interval i (moment and shear at both
// ends) at t in [0, 1], and its derivative.
double hermite(const ScaledSolution& s, int i, double t) {
  const double h = s.step;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * s.at(i, 2) + (t3 - 2 * t2 + t) * h * s.at(i, 3) +
         (-2 * t3 + 3 * t2) * s.at(i + 1, 2) + (t3 - t2) * h * s.at(i + 1, 3);
}
double hermite_slope(const ScaledSolution& s, int i, double t) {
  const double h = s.step;
  const double t2 = t * t;
  return ((6 * t2 - 6 * t) * s.at(i, 2) + (3 * t2 - 4 * t + 1) * h * s.at(i, 3) + (-6 * t2 + 6 * t) * s.at(i + 1, 2) +
          (3 * t2 - 2 * t) * h * s.at(i + 1, 3)) / h;
}

ScaledResult measure(const ScaledSolution& s) {
  const int big_n = s.intervals;
  ScaledResult r;
  r.displacement = s.at(0, 0);
  r.slope = std::fabs(s.at(0, 1));
  // The maximum moment where the shear first changes sign.
  int i = 0;
  while (i < big_n && s.at(i + 1, 3) > 0) ++i;
  if (i >= big_n - 1) throw std::runtime_error("the shear does not change sign on the pile");
  double lo = 0;
  double hi = 1;
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (hermite_slope(s, i, mid) > 0) lo = mid; else hi = mid;
  }
  r.max_moment = hermite(s, i, 0.5 * (lo + hi));
  // First zero of the moment below the maximum.
  int j = i + 1;
  while (j < big_n && s.at(j + 1, 2) > 0) ++j;
  if (j >= big_n - 1) throw std::runtime_error("no zero of the moment on the pile");
  lo = 0;
  hi = 1;
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (hermite(s, j, mid) > 0) lo = mid; else hi = mid;
  }
  r.first_zero = (j + 0.5 * (lo + hi)) * s.step;
  return r;
}

}  // namespace

PileResult solve_pile(int n, double p, double h, double ei, double k, const SolverOptions& o) {
  if (n != 0 && n != 1) throw std::invalid_argument("ground type must be 0 or 1");
  if (!(p > 0 && h > 0 && ei > 0 && k > 0)) throw std::invalid_argument("load, height, EI and K must be positive");
  // Length scale: c l^-(2n+5) (1 + h / l) = 1 with c = P EI / K^2.
  const double c = p * ei / (k * k);
  const double e = 2.0 * n + 5.0;
  double lo = -40.0;
  double hi = 40.0;
  for (int it = 0; it < 200; ++it) {
    const double mid = 0.5 * (lo + hi);
    const double l = std::exp(mid);
    const double g = std::log(c) - e * mid + std::log1p(h / l);
    if (g > 0) lo = mid; else hi = mid;
  }
  const double l = std::exp(0.5 * (lo + hi));
  const double b = c * std::pow(l, -e);
  const double a = b * h / l;
  const double big_y = k * k * std::pow(l, 2.0 * n + 8.0) / (ei * ei);

  const ScaledSolution coarse = solve_scaled(n, a, b, o.length, o.intervals, o.smoothing, nullptr);
  ScaledResult r = measure(coarse);
  if (o.extrapolate) {
    const ScaledSolution fine = solve_scaled(n, a, b, o.length, 2 * o.intervals, o.smoothing, &coarse);
    const ScaledResult r2 = measure(fine);
    auto rich = [](double coarse_v, double fine_v) { return (4.0 * fine_v - coarse_v) / 3.0; };
    r.max_moment = rich(r.max_moment, r2.max_moment);
    r.first_zero = rich(r.first_zero, r2.first_zero);
    r.displacement = rich(r.displacement, r2.displacement);
    r.slope = rich(r.slope, r2.slope);
  }
  PileResult out;
  out.max_moment = ei * big_y / (l * l) * r.max_moment;
  out.first_zero = l * r.first_zero;
  out.displacement = big_y * r.displacement;
  out.slope = big_y / l * r.slope;
  return out;
}

PileResult solve_reference_pile(int n, double ts, const SolverOptions& o) {
  return solve_pile(n, ts, kReferenceHeight, kReferenceRigidity, kReferenceConstant, o);
}

std::vector<TableRow> build_rows(int n, double top, double bottom, double step, const SolverOptions& o) {
  std::vector<TableRow> rows;
  const int count = static_cast<int>(std::lround((top - bottom) / step));
  for (int i = 0; i <= count; ++i) {
    TableRow row;
    row.log_ts = top - i * step;
    if (std::fabs(row.log_ts) < 1e-12) row.log_ts = 0.0;
    const PileResult r = solve_reference_pile(n, std::pow(10.0, row.log_ts), o);
    row.log_moment = std::log10(r.max_moment);
    row.log_first_zero = std::log10(r.first_zero);
    row.log_displacement = std::log10(r.displacement);
    row.log_slope = std::log10(r.slope);
    rows.push_back(row);
  }
  return rows;
}

namespace {

std::string field(double v) {
  std::string s = platform::cformat("%.6f", v);
  if (s == "-0.000000") s = "0.000000";
  if (s.size() > 10) s = platform::cformat("%.5f", v);
  if (s.size() > 10) throw std::runtime_error("table value does not fit in 10 characters: " + s);
  return s;
}

}  // namespace

std::string table_text(int n, const std::vector<TableRow>& rows, const SolverOptions& o) {
  const char* name = n == 0 ? "CGATA.MST" : "SGATA.MST";
  const char* ground = n == 0 ? "C-type ground, p = K sqrt(y)" : "S-type ground, p = K x sqrt(y)";
  std::string t;
  t += platform::cformat("# %s  standard curves of the reference pile, %s.\n", name, ground);
  t += "# Reference pile: free head, EI = 1.0e4 kN.m2/m, load Ts (kN/m) at h = 1.0 m above the\n";
  t += "#   ground, ground constant K = 1000 (p in kN/m2, x depth in m, y displacement in m),\n";
  t += "#   long pile: free tip far below the depth where y and y' have died out.\n";
  t += "# Made by tools/curve_tables (scripts/gen-curve-tables): EI y'''' = -K x^n sqrt(y) solved\n";
  t += platform::cformat(
      "#   in the pile's own length scale as a first-order system by the trapezoidal rule and\n"
      "#   Newton's method, %d and %d intervals over %.0f length scales, Richardson extrapolation.\n",
      o.intervals, 2 * o.intervals, o.length);
  t += "# Columns (decimal logarithms): log Ts, 0, log Mmax (kN.m/m), log l1 (m, depth of the first\n";
  t += "#   zero of the moment), log y0 (m, at the ground), 0, log theta0 (rad, at the ground).\n";
  t += "# Rows by descending log Ts.\n";
  for (const TableRow& r : rows) {
    t += field(r.log_ts) + ",0," + field(r.log_moment) + "," + field(r.log_first_zero) + "," +
         field(r.log_displacement) + ",0," + field(r.log_slope) + "\n";
  }
  return t;
}

}  // namespace curve_tables
