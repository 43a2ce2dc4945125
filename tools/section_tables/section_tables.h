#pragma once
// Generator of the shipped sheet-pile section tables YAITA.D01 to YAITA.D05
// (steel) and YAITA.C01, YAITA.C02 (PC), and of the corroded-section chart
// table YAITA.FDM that goes with the steel tables.
//
// The steel tables carry the published section values of the standard
// sections (Z, I, width, area per metre of wall) and, beside them, values
// that no standard publishes and that the embedment calculator needs for the
// corroded section. Those are computed here from the plate thickness by one
// stated model (see corrosion_coefficient and table_height), so that they
// can be checked by hand and regenerated instead of being typed in.
//
// The PC tables are computed sections: no public table of PC sheet piles
// with cracking moments was at hand, so a small set of hollow rectangular
// sections is worked out from its dimensions (see pc_section).
#include <array>
#include <string>
#include <vector>

namespace section_tables {

// ---------------------------------------------------------------- steel

// One published steel section, values per metre of wall.
struct SteelSection {
  int number;              // section number, unique over the five steel tables
  const char* name;        // UTF-8, as listed to the user
  double width_mm;         // effective width of one pile
  double height_mm;        // published height of one pile
  double thickness_mm;     // plate thickness t of the model
  double z0;               // section modulus, cm3/m
  double i0;               // moment of inertia, cm4/m
  double area;             // sectional area, cm2/m
  double mass_per_m2;      // published mass, kg/m2 (cross-check only, not written)
};

// The 14 fields of a steel table line.
struct SteelRow {
  int number;
  std::string name;
  double z0;
  std::array<double, 5> coefficients;  // Z loss per mm of t1 at t2/t1 = 0, .25, .5, .75, 1
  double height;                       // height value for I after corrosion (mm)
  double i0;
  double min_z;                        // smallest Z the model covers (cm3/m)
  double max_allowance;                // largest t1 the model covers (mm)
  double width;                        // mm
  double area;                         // cm2/m
};

// Thin-walled model of the corroded wall: every plate of thickness t has
// one face on the sea side and one on the land side, loses t1 on the one and
// t2 on the other, and keeps its mid-line. The second moment of area of a
// thin plate about a distant axis is proportional to its thickness, so
// Z = Z0 (t - t1 - t2) / t. With t2 = alpha t1 this is Z0 - a(alpha) t1 with
//   a(alpha) = Z0 (1 + alpha) / t          (cm3/m per mm),
// rounded to 0.01.
double corrosion_coefficient(double z0, double thickness_mm, double alpha);

// The reader halves the height value of these section numbers before use.
bool height_is_halved(int number);

// Height value h such that I = h Z / 10 before corrosion (h is the distance
// from the neutral axis to the outer fibre, mm): h = 10 I0 / Z0, doubled for
// the numbers whose height the reader halves; rounded to 0.001 mm so that
// round(h Z0 / 10) gives back I0 for every Z0 below 10 000.
double table_height(int number, double z0, double i0);

// The model is kept to at least half the plate left: Zmin = Z0 / 2 (0.1),
// t1max = t / 2 (0.01 mm), the front allowance that halves Z when the back
// face does not corrode.
double model_min_z(double z0);
double model_max_allowance(double thickness_mm);

SteelRow steel_row(const SteelSection& s);

// ---------------------------------------------------------------- PC

// One hollow PC section: an outer rectangle width x thickness (mm) with a
// centred rectangular void.
struct PcSection {
  int number;
  std::string name;
  double width_mm;
  double thickness_mm;
  double void_width_mm;
  double void_height_mm;
};

struct PcRow {
  int number;
  std::string name;
  double z;               // cm3/m
  double cracking_moment; // kN.m/m
  double prestress;       // effective prestress, N/mm2
  double width;           // mm
  double area;            // cm2/m
  double thickness;       // mm
  double i;               // cm4/m
  double void_width, void_height, tensile_strength;
};

// Per metre of wall: I = (B H^3 - b h^3) / 12 x 1000 / B (0 decimals, cm4/m),
// Z = I / (H / 2) (0 decimals), area = (B H - b h) x 1000 / B (0.1 cm2/m);
// cracking moment Mcr = Z (sigma_pe + f_t) / 1000 (kN.m/m, 0.01) with the
// table's Z, the effective prestress sigma_pe taken uniform over the section
// and the flexural tensile strength f_t of the concrete.
PcRow pc_section(const PcSection& s, double prestress, double tensile_strength);

// ---------------------------------------------------------------- chart

// One row of YAITA.FDM: the axes of a steel section's corroded-section
// chart (Z against the larger face's corrosion t1) and the t1 at which the
// line of each alpha = t2/t1 ends.
struct ChartRow {
  int number;
  std::string name;
  int z_min, z_max, z_step, z_divisions;      // cm3/m
  int t1_min, t1_max, t1_step, t1_divisions;  // mm
  std::array<double, 5> line_end;             // mm, alpha = 0, .25, .5, .75, 1
};

// Where the model stops: t1 + t2 = t / 2, so t1 = t / (2 (1 + alpha)),
// rounded to 0.01 mm. For alpha = 0 this is t1max of the steel tables, and
// every line ends near Z0 / 2, the Zmin of the steel tables.
double chart_line_end(double thickness_mm, double alpha);

// The chart of a section. Z axis: from the lowest line end (Z0 less the
// table's coefficient times the line end, both as written) rounded down, up
// to Z0 rounded up, both to the labelled step, the smallest of 50, 100, 200,
// 250, 500, 1000 cm3/m that needs at most 8 steps. t1 axis: from 0 to the
// longest line end rounded up to the step, the smallest of 1, 2, 5 mm that
// needs at most 10 steps. Grid lines per step: 2 for 100 cm3/m, 4 for 200
// cm3/m and for 2 mm, 5 for the others.
ChartRow chart_row(const SteelSection& s);

// ---------------------------------------------------------------- files

struct TableFile {
  std::string name;                // "YAITA.D01", ...
  std::vector<std::string> lines;  // UTF-8, without line ends
};

// All seven tables in the order YAITA.D01 .. D05, C01, C02.
std::vector<TableFile> generate_tables();

// YAITA.FDM: one chart row per section of the five steel tables, in their
// order.
TableFile generate_chart_table();

// The file as written: CP932, every line ended by LF.
std::string file_bytes(const TableFile& f);

// The published input of the steel tables, file by file (index 0 = D01).
const std::vector<std::vector<SteelSection>>& steel_tables();

// Rounding used for every written value: half away from zero at `decimals`.
double round_to(double x, int decimals);

}  // namespace section_tables
