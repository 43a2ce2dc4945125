#pragma once
// Closed-form earth-pressure routines: collapse angles of sandy, cohesive
// and c-phi layers, active and passive coefficients (Mononobe-Okabe),
// intensities, the cohesive-intensity rule near the design seabed, and the
// plane geometry the surcharge conversion and the report figures need.
//
// All angles are radians; levels m; intensities, loads kN/m2. The passive
// side uses the same formulas with the seabed slope and the wall angle
// negated in its rows. Every rounding goes through englib::round_digits.
// Doubtful roots ask the user (caption "waring"); No ends the program with
// exit code 1. A result that is not finite ends the program as well.
#include <limits>
#include <string>

#include "grulen/types.h"

namespace grulen {

// Side of a sandy collapse angle.
inline constexpr int kActiveSide = 0;
inline constexpr int kPassiveSide = 1;

// A level not known to the caller: the questions then name no layer.
inline constexpr double kNoLevel = std::numeric_limits<double>::quiet_NaN();

// Collapse angle (to the horizontal) of a sandy layer, not rounded. `level`
// is the top of the layer's row; a question about a root that has no value
// names the layer by it, and the angles the engineer typed that cause it.
double compute_sandy_collapse_angle(double beta, double phi, double delta, double psi, double theta,
                                    int side, double level = kNoLevel);

// Horizontal active / passive coefficient, rounded to 4 decimals.
double compute_active_earth_pressure_coefficient(double beta, double phi, double delta, double psi,
                                                 double theta, double level = kNoLevel);
double compute_passive_earth_pressure_coefficient(double beta, double phi, double delta, double psi,
                                                  double theta, double level = kNoLevel);

// K (S + w cos psi / cos(psi - beta)), rounded to 3 decimals. delta is not used.
double compute_earth_pressure_intensity(double k, double s, double w, double delta, double psi,
                                        double beta);

// S + w + 2c, rounded to 3 decimals.
double compute_passive_cohesive_intensity(double s, double w, double c);

// Collapse angle of a cohesive layer in the variable situation.
// method 0: the standard formula; seismic choice 3 returns the given angle
// (degrees) as it is. Other methods: Okabe's formula. Returns -1.0 for a
// cohesion below 0.00001, or the negative root value when the root fails
// (with ask = 1 the user is told; for the standard formula a Yes appends
// "%1.3lf\n" of z to the lines of `negative_root_log`, which may be null).
double compute_cohesive_collapse_angle_seismic(std::string* negative_root_log, int ask, double z,
                                               double s, double w, double c, double theta,
                                               int method, int seismic_choice,
                                               double given_angle_degrees);

// Intensity of a cohesive layer at one point; part1/part2 receive formula 1
// and formula 2 (kNotComputed when the rule skips one). state 0 persistent,
// 1 variable.
double compute_cohesive_earth_pressure(int state, double depth_below_dl, double s, double w,
                                       double c, double zeta, double theta, int at_bottom,
                                       int persistent_choice, double k2, int seismic_choice,
                                       int dl_rule, double f, double& part1, double& part2);

// Reshapes the intensity pair of a cohesive layer between DL and DL - 10 m
// (variable situation only).
void apply_dl_rule_to_cohesive_pressure(int state, double z_top, double h, double& p0, double& p1,
                                        double p_dl, double dl, int dl_rule, int compare_near,
                                        int compare_deep);

// Collapse angle of a c-phi layer by the modified Okabe formula, at the
// layer top (at_bottom 0) or bottom (1); not rounded.
double compute_modified_okabe_collapse_angle(const ActiveLayerRow& row, int state, int at_bottom);

// Wedge intensity of a c-phi layer at its top or bottom into `pressure`.
void compute_wedge_earth_pressure_intensity(const ActiveLayerRow& row, ActiveLayerPressure& pressure,
                                            int state, int at_bottom);

// Area of a closed polygon and the point its weighted sums define (the
// centroid for rectangles).
double compute_polygon_area_centroid(const double* x, const double* y, int n, double& px,
                                     double& py);

// One shoelace term (x_prev - x_next) y[i], rounded to 8 decimals.
double compute_polygon_area_term(const double* x, const double* y, int n, int i);

struct Point {
  double x = 0;
  double y = 0;
};

// (B - A) x (D - C).
double compute_cross_product(Point a, Point b, Point c, Point d);

// Segment P1-P2 against P3-P4: -1 parallel; otherwise the crossing of the
// two lines in (x, y) and 0 when it lies on both segments, +1 when outside
// the first, +2 when outside the second (3 both).
int intersect_segments(Point p1, Point p2, Point p3, Point p4, double& x, double& y);

}  // namespace grulen
