#pragma once
// The candidate sheet piles of a run, in the order they are tried, built
// from the pile kind of the input, the shipped section tables, the
// user-added tables and the steel pipe sheet piles given by dimensions; and
// the corroded sections of each candidate.
#include <array>
#include <string>
#include <vector>

#include "englib/calinput.h"

namespace nemrat {

// One candidate. Values per metre of wall unless stated; index 0 the section
// before corrosion, 1 and 2 the corroded sections of zones A and B.
struct PileCandidate {
  int number = 0;                               // -1 for piles built from dimensions
  std::string name;                             // UTF-8
  std::array<double, 3> section_modulus{};      // Z (cm3/m)
  std::array<double, 2> corroded_z_raw{};       // Z of cases 1 and 2 before rounding
  std::array<double, 3> moment_of_inertia{};    // I (cm4/m)
  std::array<double, 3> bending_stiffness{};    // EI (kN.m2/m)
  std::array<double, 3> reduction_ratio{1.0, 0.0, 0.0};
  double table_min_z = 0;                       // smallest Z the table covers
  double table_max_allowance = 0;               // largest allowance the table covers (mm)
  double width = 0;                             // mm
  std::array<double, 3> area{};                 // cm2/m
  double cracking_moment = 0;                   // PC: Mcr (kN.m/m)
  int pc_type = 0;                              // PC: 0 JIS type, 1 port type
  std::array<double, 2> capacity{};             // port-type PC: bending capacities
  double pipe_width = 0;                        // pipes: effective width w (cm)
  std::array<double, 3> pipe_gross{};           // pipes: I, Z, area of one pipe
  int user_section = 0;                         // 1: from a user-added table
  std::array<double, 5> corrosion_coefficients{};  // Z loss per mm at t2/t1 = 0, .25, .5, .75, 1
  double table_height = 0;                      // height value for I after corrosion (mm)
  // Pipes: the input row the pile was built from (dimensions, joint and
  // the given I, Z and area), which the corroded sections start from.
  englib::KokanRecord pipe_row{};
};

extern std::vector<PileCandidate> pile_candidates;

// Fills pile_candidates by the pile kind of the input; E the design Young's
// modulus (kN/mm2). Every failure ends the program.
int build_candidate_list(double young_modulus);

// The candidate of one steel pipe row of the input (kind 4 per metre of
// wall, kind 9 per pile), before corrosion.
PileCandidate pipe_candidate(const englib::KokanRecord& row, double young_modulus, bool per_metre);

// Number of section lines of a table (lines that are not "#" remarks, blank,
// or marked "L" / "W"); -1 when the file cannot be opened.
int count_table_rows(const char* file_name);

// Corroded cases 1 and 2 of candidate n from the allowances and retentions
// of `corrosion` (materials.h); sets its thickness_ratio pair. Returns 1 when
// a corroded section modulus comes out below 0.0001 (the candidate cannot
// be examined), else 0.
int apply_corrosion(int candidate, double young_modulus);

// x truncated to `digits` significant digits (unchanged for digits <= 0 or
// x <= 0).
double truncate_significant(double x, int digits);

// One corroded case of a sheet-pile section.
struct SheetSectionIn {
  double young_modulus = 0;
  int user_section = 0;
  double z0 = 0;
  double i0 = 0;
  double front = 0;             // t1 (mm)
  double back = 0;              // t2 (mm)
  std::array<double, 5> coefficients{};
  double height = 0;            // mm
  double retention = 100.0;     // percent, user sections
  int significant_digits = 0;   // cstm1 slot 7
  int proportional = 0;         // cstm1 slot 6: 0 I from the height, else Z and I by the ratio
  double area = 0;              // cm2/m before corrosion
};
struct SheetSectionOut {
  double z = 0;
  double i = 0;
  double ei = 0;
  double ratio = 1.0;
  double thickness_ratio = 0;   // t2/t1
  double z_raw = 0;
  double area = 0;
};
// Returns 1 when Z comes out below 0.0001, else 0.
int corrode_sheet_section(const SheetSectionIn& in, SheetSectionOut& out);

// A steel pipe (sheet pile): gross section of one pipe, or the section per
// metre of wall (or per pile) with or without corrosion.
struct PipeSectionIn {
  int per_metre = 1;            // 1 per metre of wall, 0 per pile
  double young_modulus = 0;
  int corroded = 1;             // 0 gross section of one pipe
  double diameter = 0;          // mm
  double thickness = 0;         // mm
  double front = 0;             // a1 (mm)
  double back = 0;              // a2 (mm)
  double joint = 0;             // joint code, or the joint width itself (mm)
  double given_i = 0;           // used when 0.001 or more (uncorroded only)
  double given_z = 0;
};
struct PipeSectionOut {
  double z = 0;
  double i = 0;
  double ei = 0;
  double width = 0;             // effective width w (cm)
  double thickness_ratio = 0;
  double area = 0;
};
int corrode_pipe_section(const PipeSectionIn& in, PipeSectionOut& out);

// Joint text of a joint code, as it stands in the pipe's name.
const char* joint_name(double joint);

}  // namespace nemrat
