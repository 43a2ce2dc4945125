#pragma once
// Generator of the shipped sheet-pile section tables YAITA.D01 to YAITA.D05
// (steel) and YAITA.C01, YAITA.C02 (PC).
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

// ---------------------------------------------------------------- files

struct TableFile {
  std::string name;                // "YAITA.D01", ...
  std::vector<std::string> lines;  // UTF-8, without line ends
};

// All seven tables in the order YAITA.D01 .. D05, C01, C02.
std::vector<TableFile> generate_tables();

// The file as written: CP932, every line ended by LF.
std::string file_bytes(const TableFile& f);

// The published input of the steel tables, file by file (index 0 = D01).
const std::vector<std::vector<SteelSection>>& steel_tables();

// Rounding used for every written value: half away from zero at `decimals`.
double round_to(double x, int decimals);

}  // namespace section_tables
