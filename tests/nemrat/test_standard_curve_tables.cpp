// The standard-curve tables and their generator: numerical convergence of
// the reference pile, the asymptotic slopes of the similarity laws at both
// ends, and the shipped files against a fresh computation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "curve_tables.h"
#include "test_support.h"

namespace {

using curve_tables::PileResult;
using curve_tables::SolverOptions;

std::vector<double> logs(const PileResult& r) {
  return {std::log10(r.max_moment), std::log10(r.first_zero), std::log10(r.displacement), std::log10(r.slope)};
}

// Twice the grid, and one and a half times the pile, move every tabulated
// log by less than 1e-5.
TEST(CurveTableGenerator, GridAndPileLengthDoNotMoveTheLogs) {
  SolverOptions base;
  SolverOptions finer = base;
  finer.intervals = 2 * base.intervals;
  SolverOptions longer = base;
  longer.length = 1.5 * base.length;
  longer.intervals = base.intervals * 3 / 2;
  for (int n : {0, 1})
    for (double log_ts : {12.0, 4.0, 0.0, -5.0, -12.0}) {
      const double ts = std::pow(10.0, log_ts);
      const auto a = logs(curve_tables::solve_reference_pile(n, ts, base));
      const auto b = logs(curve_tables::solve_reference_pile(n, ts, finer));
      const auto c = logs(curve_tables::solve_reference_pile(n, ts, longer));
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(a[k], b[k], 1e-5) << "n " << n << " log Ts " << log_ts << " column " << k;
        EXPECT_NEAR(a[k], c[k], 1e-5) << "n " << n << " log Ts " << log_ts << " column " << k;
      }
    }
}

// Slopes d log(value) / d log Ts of M, l1, y0, theta0. For a large load the
// length scale of the pile outgrows the 1 m height of the load, which acts
// as a shear alone: l ~ Ts^(1/(2n+5)). For a small load it shrinks below it
// and the load acts as a moment Ts h: l ~ Ts^(1/(2n+6)), M ~ Ts.
struct Slopes {
  double m, l1, y0, theta0;
};
Slopes large_load(int n) {
  const double e = 2.0 * n + 5;
  return {(e + 1) / e, 1 / e, (e + 3) / e, (e + 2) / e};
}
Slopes small_load(int n) {
  const double e = 2.0 * n + 6;
  return {1.0, 1 / e, (e + 2) / e, (e + 1) / e};
}

void expect_slopes(const std::vector<double>& hi, const std::vector<double>& lo, double span, const Slopes& s,
                   double tolerance, const std::string& where) {
  EXPECT_NEAR((hi[0] - lo[0]) / span, s.m, tolerance) << where << " M";
  EXPECT_NEAR((hi[1] - lo[1]) / span, s.l1, tolerance) << where << " l1";
  EXPECT_NEAR((hi[2] - lo[2]) / span, s.y0, tolerance) << where << " y0";
  EXPECT_NEAR((hi[3] - lo[3]) / span, s.theta0, tolerance) << where << " theta0";
}

// Far outside the table the solver meets the asymptotic slopes closely; at
// the table's own ends the height of the load still counts by about
// (1 m / l)^1 or (l / 1 m)^1, which is below 1 % of a slope at log Ts +-12.
TEST(CurveTableGenerator, SlopesAtBothEndsMeetTheSimilarityLaws) {
  for (int n : {0, 1}) {
    auto at = [&](double log_ts) { return logs(curve_tables::solve_reference_pile(n, std::pow(10.0, log_ts))); };
    expect_slopes(at(40.0), at(39.0), 1.0, large_load(n), 2e-4, "far large n=" + std::to_string(n));
    expect_slopes(at(-39.0), at(-40.0), 1.0, small_load(n), 2e-4, "far small n=" + std::to_string(n));
  }
  const std::filesystem::path dir = std::filesystem::path(VKS_SOURCE_DIR) / "shipped";
  for (int n : {0, 1}) {
    std::istringstream in(vkstest::read_bytes(dir / (n == 0 ? "CGATA.MST" : "SGATA.MST")));
    std::vector<std::vector<double>> rows;
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<double> v;
      std::istringstream f(line);
      std::string cell;
      while (std::getline(f, cell, ',')) v.push_back(std::stod(cell));
      ASSERT_EQ(v.size(), 7u) << line;
      EXPECT_EQ(v[1], 0.0);
      EXPECT_EQ(v[5], 0.0);
      rows.push_back({v[0], v[2], v[3], v[4], v[6]});
    }
    ASSERT_GE(rows.size(), 2u);
    // Descending log Ts over at least -12 .. +12.
    for (std::size_t i = 1; i < rows.size(); ++i) ASSERT_LT(rows[i][0], rows[i - 1][0]);
    EXPECT_GE(rows.front()[0], 12.0);
    EXPECT_LE(rows.back()[0], -12.0);
    auto tail = [](const std::vector<double>& r) { return std::vector<double>(r.begin() + 1, r.end()); };
    const std::size_t last = rows.size() - 1;
    expect_slopes(tail(rows[0]), tail(rows[1]), rows[0][0] - rows[1][0], large_load(n), 0.01,
                  "table top n=" + std::to_string(n));
    expect_slopes(tail(rows[last - 1]), tail(rows[last]), rows[last - 1][0] - rows[last][0], small_load(n), 0.01,
                  "table bottom n=" + std::to_string(n));
    // The shipped rows are what the generator computes.
    for (std::size_t i : {std::size_t{0}, rows.size() / 2, last}) {
      const auto fresh = logs(curve_tables::solve_reference_pile(n, std::pow(10.0, rows[i][0])));
      for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(rows[i][k + 1], fresh[k], 1e-6) << "row " << i;
    }
  }
}

}  // namespace
