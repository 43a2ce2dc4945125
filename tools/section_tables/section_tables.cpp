#include "section_tables.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "platform/numeric.h"
#include "platform/text.h"

namespace section_tables {

const char* const* steel_source_lines(int file_index);  // section_data.cpp

double round_to(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // The small nudge keeps decimal halves that binary cannot hold exactly
  // (0.125 x 3 = 0.375...) from falling to the lower side.
  const double scaled = std::fabs(x) * scale * (1.0 + 1e-12);
  return std::copysign(std::floor(scaled + 0.5) / scale, x);
}

// ---------------------------------------------------------------- steel

double corrosion_coefficient(double z0, double thickness_mm, double alpha) {
  return round_to(z0 * (1.0 + alpha) / thickness_mm, 2);
}

bool height_is_halved(int number) {
  return (number >= 11 && number <= 14) || (number >= 18 && number <= 21);
}

double table_height(int number, double z0, double i0) {
  const double fibre = 10.0 * i0 / z0;
  return round_to(height_is_halved(number) ? 2.0 * fibre : fibre, 3);
}

double model_min_z(double z0) { return round_to(0.5 * z0, 1); }

double model_max_allowance(double thickness_mm) { return round_to(0.5 * thickness_mm, 2); }

SteelRow steel_row(const SteelSection& s) {
  SteelRow r;
  r.number = s.number;
  r.name = s.name;
  r.z0 = s.z0;
  for (int k = 0; k < 5; ++k) r.coefficients[k] = corrosion_coefficient(s.z0, s.thickness_mm, 0.25 * k);
  r.height = table_height(s.number, s.z0, s.i0);
  r.i0 = s.i0;
  r.min_z = model_min_z(s.z0);
  r.max_allowance = model_max_allowance(s.thickness_mm);
  r.width = s.width_mm;
  r.area = s.area;
  return r;
}

// ---------------------------------------------------------------- chart

double chart_line_end(double thickness_mm, double alpha) {
  return round_to(thickness_mm / (2.0 * (1.0 + alpha)), 2);
}

namespace {

// The smallest step of `steps` whose multiples around [low, high] take at
// most `max_steps` steps; the axis ends are those multiples.
struct Axis {
  int low, high, step;
};

Axis fit_axis(double low, double high, std::initializer_list<int> steps, int max_steps) {
  for (int step : steps) {
    const int a = static_cast<int>(std::floor(low / step)) * step;
    const int b = static_cast<int>(std::ceil(high / step)) * step;
    if ((b - a) / step <= max_steps) return {a, b, step};
  }
  throw std::runtime_error(platform::cformat("no chart axis fits %g .. %g", low, high));
}

int z_divisions(int step) {
  switch (step) {
    case 100: return 2;
    case 200: return 4;
    default: return 5;
  }
}

}  // namespace

ChartRow chart_row(const SteelSection& s) {
  const SteelRow table = steel_row(s);
  ChartRow r;
  r.number = s.number;
  r.name = s.name;
  double lowest = s.z0;
  for (int k = 0; k < 5; ++k) {
    r.line_end[k] = chart_line_end(s.thickness_mm, 0.25 * k);
    lowest = std::min(lowest, s.z0 - table.coefficients[k] * r.line_end[k]);
  }
  const Axis z = fit_axis(lowest, s.z0, {50, 100, 200, 250, 500, 1000}, 8);
  r.z_min = z.low;
  r.z_max = z.high;
  r.z_step = z.step;
  r.z_divisions = z_divisions(z.step);
  const Axis t1 = fit_axis(0.0, r.line_end[0], {1, 2, 5}, 10);
  r.t1_min = t1.low;
  r.t1_max = t1.high;
  r.t1_step = t1.step;
  r.t1_divisions = t1.step == 2 ? 4 : 5;
  return r;
}

// ---------------------------------------------------------------- PC

PcRow pc_section(const PcSection& s, double prestress, double tensile_strength) {
  const double per_metre = 1000.0 / s.width_mm;
  const double b = s.width_mm, h = s.thickness_mm, bv = s.void_width_mm, hv = s.void_height_mm;
  const double i_mm4 = (b * h * h * h - bv * hv * hv * hv) / 12.0;  // one pile
  const double i_cm4 = i_mm4 * 1e-4 * per_metre;
  const double z_cm3 = i_cm4 / (h / 20.0);                          // h / 2 in cm
  const double area_cm2 = (b * h - bv * hv) * 1e-2 * per_metre;
  PcRow r;
  r.number = s.number;
  r.name = s.name;
  r.i = round_to(i_cm4, 0);
  r.z = round_to(z_cm3, 0);
  r.area = round_to(area_cm2, 1);
  // Z (cm3) x 1000 = mm3; x N/mm2 = N.mm; / 1e6 = kN.m.
  r.cracking_moment = round_to(r.z * (prestress + tensile_strength) / 1000.0, 2);
  r.prestress = prestress;
  r.tensile_strength = tensile_strength;
  r.width = s.width_mm;
  r.thickness = s.thickness_mm;
  r.void_width = s.void_width_mm;
  r.void_height = s.void_height_mm;
  return r;
}

namespace {

// Dimensions of the hollow PC sections: width 500 mm, side walls 75 mm, a
// void of half the thickness (faces of H / 4 each).
std::vector<PcSection> pc_sections(int first_number, const char* suffix) {
  std::vector<PcSection> out;
  int n = first_number;
  for (double h : {200.0, 250.0, 300.0, 400.0, 500.0})
    out.push_back({n++, platform::cformat("PC中空矢板 H%.0f%s", h, suffix), 500.0, h, 500.0 - 2 * 75.0, h / 2});
  return out;
}

struct PcFile {
  const char* file;
  const char* title;
  int first_number;
  const char* suffix;
  double prestress;
  const char* prestress_note;
};

const PcFile kPcFiles[2] = {
    {"YAITA.C01", "PC矢板 (JIS準拠・耐塩): salt-resistant hollow PC sheet piles.", 601, "(耐塩)", 7.0,
     "sigma_pe 7.0 N/mm2 (the larger prestress keeps cracks closed longer in salt water)"},
    {"YAITA.C02", "PC矢板 (JIS): hollow PC sheet piles.", 701, "", 5.0, "sigma_pe 5.0 N/mm2"},
};

constexpr double kTensileStrength = 5.0;  // N/mm2, flexural tensile strength of the concrete

std::string f(double x, int decimals) { return platform::cformat("%.*f", decimals, round_to(x, decimals)); }

const char* const kGeneratedNote =
    "# Generated by scripts/gen-section-tables; change tools/section_tables, not this file.";

TableFile steel_file(int index) {
  const auto& sections = steel_tables()[index];
  TableFile t;
  t.name = platform::cformat("YAITA.D0%d", index + 1);
  auto& L = t.lines;
  const char* const* src = steel_source_lines(index);
  L.push_back("# " + t.name + "  " + src[0]);
  for (int k = 1; k < 5 && src[k]; ++k) L.push_back(std::string("#   ") + src[k]);
  L.push_back("# One section a line, values per metre of wall:");
  L.push_back("#   No, \"name\", Z (cm3/m), a0..a4 (cm3/m lost per mm of t1 at t2/t1 = 0, 0.25, 0.5, 0.75, 1.0),");
  L.push_back("#   h (mm), I (cm4/m), Zmin (cm3/m), t1max (mm), width (mm), area (cm2/m)");
  L.push_back("# a0..a4, h, Zmin and t1max are computed, not published. Thin-walled model: every plate of");
  L.push_back("#   thickness t loses t1 on its sea face and t2 on its land face, so Z = Z0 (1 - (t1 + t2) / t)");
  L.push_back("#   and a(t2/t1) = Z0 (1 + t2/t1) / t; h = 10 I / Z is the outer-fibre distance (I = h Z / 10");
  L.push_back("#   before corrosion); the model is held to half the plate left: Zmin = Z0 / 2, t1max = t / 2.");
  L.push_back(kGeneratedNote);
  for (const auto& s : sections) {
    L.push_back(platform::cformat("# %s: width %.0f mm, height %.0f mm, t %.1f mm, %s kg/m2", s.name, s.width_mm,
                                  s.height_mm, s.thickness_mm, platform::cformat("%g", s.mass_per_m2).c_str()));
    const SteelRow r = steel_row(s);
    std::string line = platform::cformat("%d,\"%s\",%s", r.number, r.name.c_str(), f(r.z0, 0).c_str());
    for (double c : r.coefficients) line += "," + f(c, 2);
    line += "," + f(r.height, 3) + "," + f(r.i0, 0) + "," + f(r.min_z, 1) + "," + f(r.max_allowance, 2) + "," +
            f(r.width, 0) + "," + f(r.area, 1);
    L.push_back(line);
  }
  return t;
}

TableFile pc_file(const PcFile& pf) {
  TableFile t;
  t.name = pf.file;
  auto& L = t.lines;
  L.push_back("# " + t.name + "  " + pf.title);
  L.push_back("# COMPUTED SECTIONS, NOT CATALOGUE VALUES: no public table of PC sheet piles with cracking");
  L.push_back("#   moments was at hand. Dimensions are our own choice (width 500 mm, thickness 200-500 mm);");
  L.push_back("#   every value below follows from them by the model stated here.");
  L.push_back("# Three lines a section; remarks only before a section's first line:");
  L.push_back("#   1: No, \"name\", Z (cm3/m), Mcr (kN.m/m), sigma_pe (N/mm2), width (mm), area (cm2/m),");
  L.push_back("#      H (mm), I (cm4/m)");
  L.push_back("#   2: No, width B, thickness H, void width b, void height h (mm)");
  L.push_back("#   3: No, effective prestress sigma_pe, flexural tensile strength f_t (N/mm2)");
  L.push_back("# Model: rectangle B x H with a centred void b x h (side walls 75 mm, h = H / 2), per metre:");
  L.push_back("#   I = (B H^3 - b h^3) / 12 x 1000 / B, Z = I / (H / 2), area = (B H - b h) x 1000 / B,");
  L.push_back(platform::cformat("#   Mcr = Z (sigma_pe + f_t), the prestress uniform over the section; f_t %.1f N/mm2,",
                                kTensileStrength));
  L.push_back(std::string("#   ") + pf.prestress_note + ".");
  L.push_back(kGeneratedNote);
  for (const auto& s : pc_sections(pf.first_number, pf.suffix)) {
    const PcRow r = pc_section(s, pf.prestress, kTensileStrength);
    L.push_back(platform::cformat("%d,\"%s\",%s,%s,%s,%s,%s,%s,%s", r.number, r.name.c_str(), f(r.z, 0).c_str(),
                                  f(r.cracking_moment, 2).c_str(), f(r.prestress, 1).c_str(), f(r.width, 0).c_str(),
                                  f(r.area, 1).c_str(), f(r.thickness, 0).c_str(), f(r.i, 0).c_str()));
    L.push_back(platform::cformat("%d,%s,%s,%s,%s", r.number, f(r.width, 0).c_str(), f(r.thickness, 0).c_str(),
                                  f(r.void_width, 0).c_str(), f(r.void_height, 0).c_str()));
    L.push_back(platform::cformat("%d,%s,%s", r.number, f(r.prestress, 1).c_str(), f(r.tensile_strength, 1).c_str()));
  }
  return t;
}

// Every line of a generated table within the 126 bytes that the embedment
// calculator's row counter reads whole.
void check_line_lengths(const TableFile& t) {
  for (const auto& line : t.lines)
    if (platform::cp932_size(line) > 126) throw std::runtime_error(t.name + ": line too long: " + line);
}

}  // namespace

TableFile generate_chart_table() {
  TableFile t;
  t.name = "YAITA.FDM";
  auto& L = t.lines;
  L.push_back("# YAITA.FDM  鋼矢板の腐食後断面表: the axes of the corroded-section chart of each shipped steel");
  L.push_back("#   sheet-pile section of YAITA.D01 .. YAITA.D05 (Z against t1, one line per t2/t1).");
  L.push_back("# One section a line: No, \"name\", Z low, Z high, Z step, Z grid lines per step (cm3/m),");
  L.push_back("#   t1 low, t1 high, t1 step, t1 grid lines per step (mm), then the t1 (mm) at which the");
  L.push_back("#   line of t2/t1 = 0, 0.25, 0.5, 0.75, 1.0 ends.");
  L.push_back("# Computed, not published: from the sections and the thin-walled model of the steel tables,");
  L.push_back("#   Z = Z0 - a(t2/t1) t1 with their a0..a4. A line ends where t1 + t2 = t / 2 (half the plate");
  L.push_back("#   left, Z = Z0 / 2, the tables' Zmin): t1 = t / (2 (1 + t2/t1)), to 0.01 mm.");
  L.push_back("# Z axis: the lowest line end (Z0 - a x end) rounded down and Z0 rounded up to the step, the");
  L.push_back("#   smallest of 50, 100, 200, 250, 500, 1000 that needs at most 8 steps; t1 axis: 0 to t / 2");
  L.push_back("#   rounded up to the step, the smallest of 1, 2, 5 mm that needs at most 10 steps.");
  L.push_back("#   Grid lines per step: 2 for 100, 4 for 200 and for 2 mm, 5 for the others.");
  L.push_back(kGeneratedNote);
  const auto& tables = steel_tables();
  for (std::size_t k = 0; k < tables.size(); ++k) {
    L.push_back(platform::cformat("# YAITA.D0%zu", k + 1));
    for (const auto& s : tables[k]) {
      const ChartRow r = chart_row(s);
      std::string line = platform::cformat("%d,\"%s\",%d,%d,%d,%d,%d,%d,%d,%d", r.number, r.name.c_str(), r.z_min,
                                           r.z_max, r.z_step, r.z_divisions, r.t1_min, r.t1_max, r.t1_step,
                                           r.t1_divisions);
      for (double e : r.line_end) line += "," + f(e, 2);
      L.push_back(line);
    }
  }
  check_line_lengths(t);
  return t;
}

std::vector<TableFile> generate_tables() {
  std::vector<TableFile> out;
  for (int k = 0; k < 5; ++k) out.push_back(steel_file(k));
  for (const auto& pf : kPcFiles) out.push_back(pc_file(pf));
  // The row counter of the embedment calculator reads lines of at most 127
  // bytes with their line end; a longer line would count twice.
  for (const auto& t : out) check_line_lengths(t);
  return out;
}

std::string file_bytes(const TableFile& f) {
  std::string bytes;
  for (const auto& line : f.lines) {
    bytes += platform::utf8_to_cp932(line);
    bytes += '\n';
  }
  return bytes;
}

}  // namespace section_tables
