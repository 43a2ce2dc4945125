#pragma once
// One case of the wave-pressure calculation: the common wave data of the
// tide level, the coefficients of the chosen formula, the pressure rows
// (levels from the top down, each with the pressure at its top and at the
// next level, linear in between), the hydrostatic pressure, the force
// pieces of the diagram and the resultant.
//
// Levels are elevations (m), pressures kN/m2, forces kN/m, moments kN.m/m.
// Every computed value is rounded by englib::round_digits to the decimals
// its step states.
#include <array>

#include <string>

#include "englib/calinput.h"

namespace huvrax {

inline constexpr int kFormulaGoda = 0;
inline constexpr int kFormulaKuroda = 1;

// 14 segments and the terminal row.
inline constexpr int kMaxPressureRows = 15;
// Enough for two triangles on each of 14 segments, with room to spare.
inline constexpr int kMaxForcePieces = 30;

struct WaveCommonData {
  double design_wave_height = 0;       // H: Goda Hmax, Hiroi/Kuroda HD
  double significant_wave_height = 0;  // H1/3
  double tide_level = 0;               // still water level of the case
  double depth_h = 0;                  // tide level - h (ground in front of the wall)
  double depth_h_prime = 0;            // tide level - h' (lower limit of the wave action)
  double depth_d = 0;                  // tide level - d (top of the mound cover)
  double incident_angle = 0;           // beta, degrees
  double wave_length = 0;              // L
  double water_unit_weight = 0;        // w
  double wave_factor = 0;              // partial factor of the wave pressure of the case
  int factored = 0;                    // factor flag of the case
};

struct GodaCoefficients {
  double hb = 0;             // water depth 5 H1/3 seaward of the wall
  double eta_star = 0;       // height above the still water level where the pressure is 0
  double p1 = 0;             // at the still water level
  double p2 = 0;             // at h
  double p3 = 0;             // at h'
  double alpha1 = 0;
  double alpha2_first = 0;   // (hb - d) / (3 hb) (H / d)^2
  double alpha2_second = 0;  // 2 d / H
  double alpha2 = 0;
  int alpha2_choice = 0;     // 0 the first candidate, 1 the second
  double alpha3 = 0;
};

struct KurodaCoefficients {
  int breaking_wave = 0;      // 1: the wave breaks at the wall
  int oblique_incidence = 0;  // 1: the incident angle reaches the 45-degree limit
  double formula_depth = 0;   // K1
  double hiroi_pressure = 0;  // pb
  double standing_p1 = 0;     // at the still water level
  double standing_p2 = 0;     // at the depth K1
  double mean_level_rise = 0; // delta0
};

struct WavePressureRow {
  int row_flag = 0;      // -1 rectangle or not cut, 1 triangles above the tide level, 0 at or below it
  double level = 0;      // top of the segment
  double thickness = 0;  // level minus the next row's level
  double p_top = 0;
  double p_bottom = 0;   // at the next row's level
  double fp_top = 0;     // factored, 3 decimals
  double fp_bottom = 0;
};

struct HydrostaticPressure {
  double centroid_x = 0;
  double centroid_level = 0;
  double arm = 0;
  double pressure = 0;
  double factored_pressure = 0;
  double height = 0;
  double force = 0;
  double moment = 0;
};

struct WaveForce {
  int shape = 0;  // 1 rectangle, 0 triangle
  double centroid_x = 0;
  double centroid_level = 0;
  double arm = 0;
  double width = 0;
  double factored_width = 0;
  double height = 0;
  double force = 0;
  double moment = 0;
};

struct WaveResultant {
  double wave_force = 0;
  double wave_moment = 0;
  double total_force = 0;   // hydrostatic plus wave
  double total_moment = 0;
  double action_height = 0;
};

// Everything one case computes; a fresh value for every case.
struct WaveCase {
  int formula = kFormulaGoda;
  WaveCommonData common;
  GodaCoefficients goda;
  KurodaCoefficients kuroda;
  // Rows 0 .. pressure_row_count - 1 are segments; row pressure_row_count
  // is the terminal row that closes the last one.
  int pressure_row_count = 0;
  std::array<WavePressureRow, kMaxPressureRows> rows{};
  int crest_row = -1;
  int lower_row = -1;
  int first_pressure_row = -1;
  HydrostaticPressure hydrostatic;
  int force_count = 0;
  std::array<WaveForce, kMaxForcePieces> forces{};
  WaveResultant resultant;
};

// Ends the program when a water depth or wave length that the formula
// divides by is below 0.0001, naming the tide level and the value:
// "(ERROR)-潮位[L.W.L.]での水深(d)が0.0以下となっています.入力データを確認
// してください." (`what` is "での水深(d)", "の波長(L)", ...).
void require_positive_wave_value(const englib::CalInput& in, int tide, double value, const char* what);

// Fills the common data of tide level t, then the part of the formula
// (set_goda_conditions or set_kuroda_conditions).
void set_wave_conditions(const englib::CalInput& in, int tide, int formula, double wave_factor,
                         int factored, WaveCase& c);

// Appends segment row pressure_row_count with its level, thickness and the
// pressures at its top and bottom. A table past 15 rows ends the program.
void append_pressure_row(WaveCase& c, double level, double thickness, double p_top,
                         double p_bottom);
// Sets the terminal row after the last segment: the level, pressures p and
// p, thickness 0.
void set_terminal_row(WaveCase& c, double level, double p);

// Makes `level` a row boundary; returns the row that starts at it, or -1
// when the level lies above row 0 or at or below the terminal row. A new
// boundary takes the pressure interpolated linearly, 3 decimals. A table
// that would grow past 15 rows ends the program.
int insert_wave_pressure_level(WaveCase& c, double level);

// Row (terminal row included) whose level lies within 0.0001; -1.
int find_wave_pressure_level(const WaveCase& c, double level);

// First row (terminal row included) with a positive top pressure; -1.
int find_first_positive_wave_pressure(const WaveCase& c);

// The pressure diagram handed on reaches from the crest row down to the
// row at h'; a case where either level is no row level ends the program.
void require_diagram_rows(const WaveCase& c);

// Factored pressures of every row, terminal row included.
void apply_wave_partial_factor(WaveCase& c);

// The triangle of still water pressure from the tide level down to h'
// (wav_t slot 1 not 0), and the start of the resultant's totals.
void compute_hydrostatic_pressure(const englib::CalInput& in, double crest_level, WaveCase& c);

// Cuts the rows from crest_row to lower_row into pieces and adds them to
// the totals; the action height is the total moment over the total force.
void compute_wave_resultant(const englib::CalInput& in, WaveCase& c);

}  // namespace huvrax
