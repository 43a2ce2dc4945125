#pragma once
// Standard-curve method: the wall is compared with a reference pile through
// the similarity laws of a pile in a ground whose resistance is K x^n
// sqrt(y) (n = 0 C-type, n = 1 S-type). The load P, the height h of its
// resultant above the virtual seabed, the rigidity EI and the ground
// constant K reduce to log Ts; the table of the reference pile gives at
// log Ts the logs of the maximum moment, of the depth of the first zero of
// the moment, and of the displacement and slope at the virtual seabed,
// which are carried back to the wall. Method 3 reads "CGATA.MST", method 5
// "SGATA.MST". Every logarithm is decimal and rounded to curve_decimals.
//
// CurvePart is a block of "NEIRE.PRN" (methods 3 and 5).
#include <array>
#include <cstddef>
#include <string>

#include "nemrat/results.h"

namespace nemrat {

inline constexpr const char* kCurveTableC = "CGATA.MST";
inline constexpr const char* kCurveTableS = "SGATA.MST";

// [column][variant j: 0 EI_f, 1 EI_e] and [column][variant][row u: 0 upper,
// 1 lower].
using ColumnVariant = Grid<double, 3, 2>;
using BracketGrid = std::array<std::array<std::array<double, 2>, 2>, 3>;

struct CurveLookup {
  ColumnVariant log_ts{};
  BracketGrid table_log_ts{};
  BracketGrid table_moment{};
  BracketGrid table_depth{};
  BracketGrid table_displacement{};
  BracketGrid table_slope{};
};
inline constexpr std::size_t kCurveLookupSize = 528;
static_assert(sizeof(CurveLookup) == kCurveLookupSize);
static_assert(offsetof(CurveLookup, table_slope) == 432);

struct CurveValues {
  double height_ratio = 0;
  double log_height = 0;
  ColumnVariant rigidity_ratio{};
  ColumnVariant log_rigidity{};
  double constant_ratio = 0;
  double log_constant = 0;
  ColumnVariant term_ts{};
  ColumnVariant term_moment{};
  ColumnVariant term_displacement{};
  ColumnVariant term_slope{};
  ColumnVariant curve_moment{};
  ColumnVariant curve_depth{};
  ColumnVariant curve_displacement{};
  ColumnVariant curve_slope{};
  ColumnVariant log_moment{};
  ColumnVariant log_depth{};
  ColumnVariant log_displacement{};
  ColumnVariant log_slope{};
  ColumnVariant moment{};               // kN.m/m
  ColumnVariant depth{};                // m, first zero of the moment
  ColumnVariant seabed_displacement{};  // cm
  ColumnVariant seabed_slope{};         // rad
  std::array<double, 3> rigidity{};
  std::array<double, 3> moment_beta{};
  std::array<double, 3> moment_depth{};
};
inline constexpr std::size_t kCurveValuesSize = 968;
static_assert(sizeof(CurveValues) == kCurveValuesSize);
static_assert(offsetof(CurveValues, term_ts) == 128);
static_assert(offsetof(CurveValues, moment) == 704);
static_assert(offsetof(CurveValues, rigidity) == 896);
static_assert(offsetof(CurveValues, moment_depth) == 944);

struct CurvePart {
  double reference_height = 0;      // h_ref = 1.0 m
  double reference_rigidity = 0;    // EI_ref = 1e4 kN.m2/m
  double constant_divisor = 0;      // K_div = 1000
  CurveLookup lookup;
  CurveValues values;
};

extern CurvePart curve_part;

// Zeroes the work blocks of a case and sets the reference values.
int alloc_curve_memory(int s);
int free_curve_memory();

// The two rows of the table that bracket log Ts: column 1 of the upper row
// >= log Ts > column 1 of the lower row. Columns 1, 3, 4, 5, 7 of each.
struct CurveRow {
  double log_ts = 0;
  double moment = 0;
  double depth = 0;
  double displacement = 0;
  double slope = 0;
};
struct CurveBracket {
  CurveRow upper;
  CurveRow lower;
};
// Message 41 when the table cannot be opened, 42 when log Ts lies outside
// it; a data row with fewer than seven numbers ends the program.
CurveBracket lookup_standard_curve(const char* table, double log_ts);

// round(x - y + 2 log_constant, curve_decimals)
double compute_curve_term(double x, double y);
// round(a + (b - c) d / e, curve_decimals)
double interpolate_curve(double a, double b, double c, double d, double e);

// The similarity reduction and back-transformation of one column and
// variant: fills log Ts, the bracket and every value of [c][j] from P, EI
// and the height and constant values already in curve_part. Exponents of
// the method: C-type 5, 6, 7, 8; S-type 7, 8, 9, 10.
void compute_curve_column(int method, int c, int j, double force, double ei);

int compute_curve_displacements(int method, int s, int j, double ei_free, double k, double y0, double theta0);

// One case of method 3 or 5 (the method of the input) for candidate n.
int solve_standard_curve(int candidate, int s, int p, double first_factor, double second_factor,
                         double member_factor, const double analysis_factors[2]);

std::string encode_curve_part();
int write_curve_part(BinaryResultFile& file);
int read_curve_part(BinaryInput& file);

}  // namespace nemrat
