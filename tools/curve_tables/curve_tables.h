#pragma once
// Standard curves of the reference pile: a long free-headed pile of
// rigidity EI = 1e4 kN.m2/m, loaded by Ts (kN/m) at 1 m above the ground,
// in a ground whose resistance is p = K x^n sqrt(y) (kN/m2; x depth in m,
// y displacement in m, K = 1000): n = 0 for C-type ground, n = 1 for S-type
// ground. For each load the maximum bending moment, the depth of the first
// zero of the moment, and the displacement and slope at the ground are
// tabulated as decimal logarithms.
//
// The pile is solved in the variables of its own length scale l: with
// x = l xi and y = Y eta, Y = K^2 l^(2n+8) / EI^2, the equation
// EI y'''' = -K x^n sqrt(y) becomes eta'''' = -xi^n sqrt(eta), and l is
// chosen so that the head moment a and the head shear b of the scaled
// problem add up to 1. Every row is then a problem of the same size, solved
// as a first-order system by the trapezoidal rule and Newton's method, and
// refined by Richardson extrapolation over two grids.
#include <string>
#include <vector>

namespace curve_tables {

inline constexpr double kReferenceRigidity = 1.0e4;  // kN.m2/m
inline constexpr double kReferenceHeight = 1.0;      // m
inline constexpr double kReferenceConstant = 1000.0;

struct PileResult {
  double max_moment = 0;      // kN.m/m, magnitude
  double first_zero = 0;      // m below the ground
  double displacement = 0;    // m at the ground
  double slope = 0;           // rad at the ground, magnitude
};

struct SolverOptions {
  double length = 24.0;       // pile length in units of l
  int intervals = 6000;       // grid intervals of the coarse grid
  bool extrapolate = true;    // Richardson over intervals and 2 x intervals
  // eta below which sqrt(eta) is rounded off: only the dead tail of the
  // pile lies there; 1e-9 and 1e-13 give the same tables to 1e-12.
  double smoothing = 1e-9;
};

// The reference pile under the load ts (kN/m) in ground type n (0 or 1).
PileResult solve_reference_pile(int n, double ts, const SolverOptions& options = {});

// The pile of rigidity ei, load height h and ground constant k under the
// load p; the reference pile is this with ei, h, k of the reference.
PileResult solve_pile(int n, double p, double h, double ei, double k, const SolverOptions& options = {});

struct TableRow {
  double log_ts = 0;
  double log_moment = 0;
  double log_first_zero = 0;
  double log_displacement = 0;
  double log_slope = 0;
};

// Rows from log Ts = top down to bottom in steps of step (descending).
std::vector<TableRow> build_rows(int n, double top, double bottom, double step, const SolverOptions& options = {});

// The whole file "CGATA.MST" (n = 0) or "SGATA.MST" (n = 1): comment head,
// then one row a line: log Ts, 0, log M, log l1, log y0, 0, log theta0.
std::string table_text(int n, const std::vector<TableRow>& rows, const SolverOptions& options);

inline constexpr double kTableTop = 12.0;
inline constexpr double kTableBottom = -12.0;
inline constexpr double kTableStep = 0.1;

}  // namespace curve_tables
