// The pages that open the stress case of a report: partial factors, the
// adopted section, its corrosion and joint-efficiency reductions, and the
// subgrade constants of the ground below the virtual seabed.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "englib/calinput.h"
#include "englib/rounding.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "stibor/figures.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

// Fills report pages by placing a named form and then writing numbered fields into it, so fields
// must follow the placement they belong to. write_section_page prints the uncorroded section,
// hands over to the corrosion page for sheet or pipe piles, and then to the joint-efficiency page.
// write_kh_scan_pages reads the method codes of the listed rows and picks either the plain
// subgrade page with its chart or Chang's tables. The figures come from the shared nemrat and
// englib records, which must be filled before these functions are called; little is worked out
// here beyond formatting and the three-quarter values.
std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Corrosion values of zone z (1 sea water, 2 seabed mud). The allowance
// block keeps its per-zone values at index z - 1; the pile's per-case
// arrays are indexed by the corrosion case, which is z itself.
struct Zone {
  double rate_sea;          // front face, mm/year
  double rate_land;         // back face
  int faces_swapped;        // 1: the back face has the larger allowance
  double allowance_first;   // larger allowance, mm
  double allowance_second;  // smaller allowance
  double thickness_ratio;   // t2/t1
};

// Zone 1 takes rates a and c and allowances [0] and [2]; zone 2 takes rates b and d and allowances
// [1] and [3]. The smaller allowance therefore sits two places after the larger one, and z must be
// 1 or 2.
Zone zone(int z) {
  const nemrat::CorrosionAllowances& c = nemrat::corrosion;
  const std::size_t i = u(z - 1);
  return {i == 0 ? c.rate_a : c.rate_b, i == 0 ? c.rate_c : c.rate_d, c.exchanged[i], c.allowance[i],
          c.allowance[i + 2], c.thickness_ratio[i]};
}

// The inner spaces bring the sea label to the same ten columns as the five full-width characters
// of the other label.
const char* zone_line(int z) { return z == 1 ? "海  中  部" : "海底泥層中"; }

// Zones with a corroded case: both in mode 0, the seabed mud alone otherwise.
std::vector<int> corroded_zones() {
  if (corrosion_mode() == 0) return {1, 2};
  // A negative mode would also end here, so write_section_page tests for corrosion_mode() >= 0
  // before it calls the pages that use this list.
  return {2};
}

// protection_zone is a code: 1 protects the sea zone, 2 the mud zone, 3 both, and another value
// neither.
bool zone_protected(int z) {
  const int pz = nemrat::corrosion.protection_zone;
  return (z == 1 && (pz == 1 || pz == 3)) || (z == 2 && (pz == 2 || pz == 3));
}

bool river_mode() { return englib::cal_input.swdat.mode != 0; }

// Service life, the four rates and the two allowances of a zone (fields 00
// to 06 of the port-mode corrosion pages).
void zone_rates(daskev::ReportFile& f, const Zone& zz) {
  // Fields 3 and 4 list the rates in the order of the allowances in fields 5 and 6, larger first.
  // With rates 0.020 (sea) and 0.030 (land) and faces_swapped 1, fields 1 and 2 show 0.020 and
  // 0.030, while fields 3 and 4 show 0.030 and 0.020.
  const double first = zz.faces_swapped == 1 ? zz.rate_land : zz.rate_sea;
  const double second = zz.faces_swapped == 1 ? zz.rate_sea : zz.rate_land;
  f.fieldf(0, "%5.1lf", englib::cal_input.fsyok.service_life);
  f.fieldf(1, "%5.3lf", zz.rate_sea);
  f.fieldf(2, "%5.3lf", zz.rate_land);
  f.fieldf(3, "%5.3lf", first);
  f.fieldf(4, "%5.3lf", second);
  f.fieldf(5, "%5.2lf", zz.allowance_first);
  f.fieldf(6, "%5.2lf", zz.allowance_second);
}

void protection_fields(daskev::ReportFile& f) {
  f.fieldf(96, "%5.1lf", nemrat::corrosion.protection_years);
  f.fieldf(95, "%4.2lf", nemrat::corrosion.protection_efficiency);
}

// The rows of the working table that the pages list: from the row at the
// virtual seabed up to the row count - 2.
struct ListedRows {
  int first = 0;
  int end = 0;  // one past the last listed row
  // Clamped at zero so that the block sizes computed from it stay valid when the table has nothing
  // below the seabed row; the row loops then run zero times as well.
  int count() const { return end > first ? end - first : 0; }
};

// With the seabed at row 3 and 8 rows in the table this gives first 3 and end 7, so rows 3 to 6
// are listed and row 7 is left out.
ListedRows listed_rows() {
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
  return {w.seabed_layer_row, w.work_layer_count - 1};
}

const nemrat::WorkLayerRow& row(int i) { return nemrat::gairyok_work.work_layers.at(u(i)); }

// Stage 0 reads the sea switch and the other stages the land switch; a value of 1 adds the
// three-quarter table to the subgrade and Chang pages.
int three_quarter_switch() {
  const englib::NirtRecord& n = englib::cal_input.nirt;
  return nemrat::stage == 0 ? n.sea_three_quarter : n.land_three_quarter;
}

// Applied to characteristic values only. The reduced design values are printed as the calculation
// stored them, so they are not derived from this result.
double three_quarters(double k) { return englib::round_digits(k * 3.0 / 4.0, 1); }

}  // namespace

// The subgrade factor depends on both s and p, the other two factors on s alone. gamma_k has two
// rows, so s must be 0 or 1 even though the other arrays have three entries. Kind 0 stands for kh,
// 1 for kc, and other values for ks.
int write_partial_factor_page(daskev::ReportFile& f, int s, int p,
                              const std::array<std::array<double, 2>, 2>& gamma_k,
                              const std::array<double, 3>& gamma_a, const std::array<double, 3>& gamma_sigma_y,
                              int kind) {
  f.heading(1, "矢板の算出");
  f.spacer();
  f.heading(2, "使用する部分係数");
  f.spacer();
  // The same one-line form is placed once per factor, since fields 0 to 2 are reused for symbol,
  // name and value.
  f.place(0, "YGANMA1.PFM");
  if (kind == 0) {
    f.field(0, "γ$Skh$Z");
    f.field(1, "横方向地盤反力係数");
  } else {
    f.field(0, kind == 1 ? "γ$Skc$Z" : "γ$Sks$Z");
    f.field(1, "横抵抗定数");
  }
  f.fieldf(2, "%8.2lf", gamma_k[u(s)][u(p)]);
  f.place(0, "YGANMA1.PFM");
  f.field(0, "γ$Sσy$Z");
  f.field(1, "鋼材降伏強度");
  f.fieldf(2, "%8.2lf", gamma_sigma_y[u(s)]);
  f.place(0, "YGANMA1.PFM");
  f.field(0, "γ$Sa$Z");
  f.field(1, "構造解析係数");
  f.fieldf(2, "%8.2lf", gamma_a[u(s)]);
  f.spacer();
  return 0;
}

// Index 0 of the pile's arrays is the uncorroded case, which is what this page itself prints; the
// corroded cases are left to the pages it calls.
int write_section_page(daskev::ReportFile& f) {
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  f.heading(2, "矢板の断面性能");
  f.spacer();
  f.place(0, "YAITA.PFM");
  // The name is kept zero-terminated; a block read from a damaged file may
  // fill its slot to the end.
  f.field(0, platform::cp932_to_utf8(std::string(a.name.data(), strnlen(a.name.data(), a.name.size()))));
  f.fieldf(4, "%10.1lf", nemrat::design_values.young_modulus);
  // Kind 4 is a pipe pile and needs two forms: the gross pipe values go into the first one, and
  // the width with the inertia and modulus into the second. Fields 1 and 2 must be written before
  // the second form is placed. Other kinds fit in one form and get the unit suffix in field 3.
  if (englib::cal_input.joken.pile_kind == 4) {
    f.fieldf(1, "%10.0lf", a.pipe_gross[0]);
    f.fieldf(2, "%10.0lf", a.pipe_gross[1]);
    f.place(0, "KOKAN_FM.PFM");
    f.fieldf(7, "%8.3lf", a.pipe_width);
    f.fieldf(8, "%10.0lf", a.moment_of_inertia[0]);
    f.fieldf(9, "%10.0lf", a.section_modulus[0]);
    if (corrosion_mode() >= 0) write_pipe_corrosion_page(f);
  } else {
    f.fieldf(1, "%10.0lf", a.moment_of_inertia[0]);
    f.fieldf(2, "%10.0lf", a.section_modulus[0]);
    f.field(3, "/m");
    if (corrosion_mode() >= 0) write_corrosion_page(f);
    if (corroded_chart_applies()) f.figure(0, "FYAITA.PZK");
  }
  if (nemrat::joint_efficiency_flag == 1) write_reduced_section_page(f);
  return 0;
}

// The form depends on whether the section was entered by the user, where the corroded section
// comes from, and, in port mode, on protection and swapped faces. A user section gets its own form
// without rates, allowances or thickness ratio.
int write_corrosion_page(daskev::ReportFile& f) {
  const englib::CalInput& in = englib::cal_input;
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const int user = a.user_section;
  const int derived = in.cstm1.corroded_section_source;
  // This switch governs fields 97, 98, 10 and 11 together: the reduction ratio and the uncorroded
  // values it is applied to.
  const bool ratios = derived == 1 || user == 1;
  // River mode has a single page for the mud zone, so case 2 is read directly and neither rates
  // nor protection appear.
  if (river_mode()) {
    const Zone zz = zone(2);
    if (user != 0) {
      f.place(0, "YAITA_KT.PFM");
    } else {
      f.place(0, derived == 0 ? "YAITA_KS.PFM" : "YAITA_KZ.PFM");
      f.fieldf(3, "%5.2lf", zz.allowance_first);
      f.fieldf(4, "%5.2lf", zz.allowance_second);
      f.fieldf(5, "%4.2lf", zz.thickness_ratio);
    }
    if (ratios) {
      // One ratio is shown twice, as a percentage and as a fraction: 0.85 gives 85 in field 98 and
      // 0.85 in field 97.
      f.fieldf(98, "%3.0lf", a.reduction_ratio[2] * 100.0);
      f.fieldf(97, "%4.2lf", a.reduction_ratio[2]);
      f.fieldf(10, "%10.0lf", a.moment_of_inertia[0]);
      f.fieldf(11, "%10.0lf", a.section_modulus[0]);
    }
    f.fieldf(6, "%10.0lf", a.moment_of_inertia[2]);
    f.fieldf(7, "%10.0lf", a.section_modulus[2]);
    return 0;
  }
  const int pz = nemrat::corrosion.protection_zone;
  for (int z : corroded_zones()) {
    const Zone zz = zone(z);
    if (user != 0) {
      f.place(0, "YAITA_FT.PFM");
    } else {
      // A bare zone has one form whichever face corrodes more, and the swap then shows only in the
      // order of fields 3 and 4. A protected zone has separate forms for swapped and unswapped
      // faces.
      const bool bare = pz == 0 || !zone_protected(z);
      if (derived == 0)
        f.place(0, bare ? "YAITA_FS.PFM" : zz.faces_swapped == 1 ? "YAITA_EH.PFM" : "YAITA_ES.PFM");
      else
        f.place(0, bare ? "YAITA_FZ.PFM" : zz.faces_swapped == 1 ? "YAITA_EY.PFM" : "YAITA_EZ.PFM");
    }
    f.field(99, zone_line(z));
    if (ratios) {
      f.fieldf(98, "%3.0lf", a.reduction_ratio[u(z)] * 100.0);
      f.fieldf(97, "%4.2lf", a.reduction_ratio[u(z)]);
    }
    if (user == 0) {
      if (pz > 0) protection_fields(f);
      zone_rates(f, zz);
      f.fieldf(7, "%4.2lf", zz.thickness_ratio);
    }
    f.fieldf(8, "%10.0lf", a.moment_of_inertia[u(z)]);
    f.fieldf(9, "%10.0lf", a.section_modulus[u(z)]);
    if (ratios) {
      f.fieldf(10, "%10.0lf", a.moment_of_inertia[0]);
      f.fieldf(11, "%10.0lf", a.section_modulus[0]);
    }
  }
  return 0;
}

// Pipes have no branch for user sections or reduction ratios. Field 7 holds the pipe width here
// but the thickness ratio on the sheet pile forms, so the field numbers of the two pages cannot be
// exchanged.
int write_pipe_corrosion_page(daskev::ReportFile& f) {
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  if (river_mode()) {
    const Zone zz = zone(2);
    f.place(0, "KOKAN_KS.PFM");
    f.fieldf(5, "%5.2lf", zz.allowance_first);
    f.fieldf(6, "%5.2lf", zz.allowance_second);
    f.fieldf(7, "%8.3lf", a.pipe_width);
    f.fieldf(8, "%10.0lf", a.moment_of_inertia[2]);
    f.fieldf(9, "%10.0lf", a.section_modulus[2]);
    return 0;
  }
  const int pz = nemrat::corrosion.protection_zone;
  for (int z : corroded_zones()) {
    const Zone zz = zone(z);
    const bool bare = pz == 0 || !zone_protected(z);
    f.place(0, bare ? "KOKAN_FS.PFM" : zz.faces_swapped == 1 ? "KOKAN_EH.PFM" : "KOKAN_ES.PFM");
    if (pz != 0) protection_fields(f);
    f.field(99, zone_line(z));
    zone_rates(f, zz);
    f.fieldf(7, "%8.3lf", a.pipe_width);
    f.fieldf(8, "%10.0lf", a.moment_of_inertia[u(z)]);
    f.fieldf(9, "%10.0lf", a.section_modulus[u(z)]);
  }
  return 0;
}

// The two blocks are independent: section efficiencies in the first, embedment efficiency in the
// second. An efficiency of 1.0 means no reduction, and a block without any reduction places no
// form.
int write_reduced_section_page(daskev::ReportFile& f) {
  const englib::TugitRecord& t = englib::cal_input.tugit;
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const int mode = corrosion_mode();
  // One reduced value is enough to print both. Efficiencies of 0.80 for inertia and 1.00 for
  // modulus still place the form, showing 0.80 and 1.00.
  if (t.section_inertia < 1.0 || t.section_modulus < 1.0) {
    f.place(0, mode == -1 ? "YAITA_KM.PFM" : mode == 0 ? "YAITA_KW.PFM" : "YAITA_KF.PFM");
    f.fieldf(0, "%4.2lf", t.section_inertia);
    f.fieldf(1, "%4.2lf", t.section_modulus);
    f.fieldf(6, "%10.0lf", a.section_inertia[0]);
    f.fieldf(7, "%10.0lf", a.stress_modulus[0]);
    // The mud case (index 2) comes before the sea case (index 1) in the field order, because the
    // mud case exists in every corroded mode and the sea case only in mode 0.
    if (mode >= 0) {
      f.fieldf(8, "%10.0lf", a.section_inertia[2]);
      f.fieldf(9, "%10.0lf", a.stress_modulus[2]);
    }
    if (mode == 0) {
      f.fieldf(10, "%10.0lf", a.section_inertia[1]);
      f.fieldf(11, "%10.0lf", a.stress_modulus[1]);
    }
  }
  if (t.embedment_inertia < 1.0) {
    f.place(0, mode >= 0 ? "YAITA_KL.PFM" : "YAITA_KN.PFM");
    f.fieldf(0, "%4.2lf", t.embedment_inertia);
    f.fieldf(6, "%10.0lf", a.embedment_inertia[0]);
    // The embedment inertia is shown uncorroded and for the mud case; no mode prints the sea case
    // here.
    if (mode >= 0) f.fieldf(8, "%10.0lf", a.embedment_inertia[2]);
  }
  return 0;
}

// Prints one table for kh, kc or ks, with the labels chosen by kind. The argument variant matters
// for kh alone, where a negative value means there is no chart to show; p is used only to pick the
// factor of the single form.
int write_subgrade_page(daskev::ReportFile& f, int s, int p, int variant) {
  const englib::CalInput& in = englib::cal_input;
  const nemrat::DesignValues& d = nemrat::design_values;
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
  const int method = in.swdat.embedment_method;
  enum Kind { kKh, kKc, kKs };
  // Methods 1 and 2 give kh, 3 and 4 kc, and the rest ks. Methods 3 and 5 have one constant for
  // the whole depth, hence a single row instead of one per layer.
  const Kind kind = method == 1 || method == 2 ? kKh : method == 3 || method == 4 ? kKc : kKs;
  const bool single = method == 3 || method == 5;
  const ListedRows rows = listed_rows();
  const int r = single ? 1 : rows.count();
  const std::size_t si = u(s);
  double kc0 = d.curve_constant_input[si];
  // In the completed state the liquefaction case replaces the constant for s = 1. input_constant()
  // in the chart code tests the same condition, and the two must agree or the plotted point will
  // differ from the table.
  if (nemrat::stage == 0 && s == 1 && in.add3.liquefaction == 1) kc0 = in.ekine.sea_ground_constant;
  // The name must match the one write_chart() opens: stage 0 with s = 1 gives KHKSKC01.PZK.
  const std::string figure = platform::cformat("KHKSKC%d%d.PZK", nemrat::stage, s);

  const bool with_figure = kind != kKh || variant >= 0;
  // The figure adds 29 to the block size: four rows ask for 38 with it and 9 without.
  f.block(with_figure ? r + 34 : r + 5);
  // This table and the label tables below are indexed by Kind, so their entries must keep the
  // enum's order.
  static const char* const kHeadings[3] = {"横方向地盤反力係数の算出(kh)", "横抵抗定数の算出(kc)",
                                           "横抵抗定数の算出(ks)"};
  f.heading(2, kHeadings[kind]);
  f.spacer();
  if (with_figure) f.figure(0, figure);
  f.place(0, "KHKSKC1.PFM");
  // The ks method works with the rate at which N increases, so the column heading is split over
  // fields 0 and 6.
  if (kind == kKs) {
    f.field(0, "Ｎ値の");
    f.field(6, "増加率");
  } else {
    f.field(0, "Ｎ値");
  }
  static const char* const kConstant[3] = {"k$Shk$Z", "k$Sck$Z", "k$Ssk$Z"};
  static const char* const kUnit[3] = {"(kN/m$U3$Z)", "(kN/m$U2.5$Z)", "(kN/m$U3.5$Z)"};
  static const char* const kFactor[3] = {"γ$Skh$Z", "γ$Skc$Z", "γ$Sks$Z"};
  static const char* const kDesign[3] = {"k$Shd$Z", "k$Scd$Z", "k$Ssd$Z"};
  f.field(1, kConstant[kind]);
  f.field(2, kUnit[kind]);
  f.field(4, kFactor[kind]);
  f.field(5, kDesign[kind]);

  // The single form spans the whole listed depth down to the bottom of the
  // last row of the table, which the layered form never lists.
  double single_top = 0;
  double single_bottom = 0;
  if (single) {
    // Needs at least one row in the table. A last row at level -20.00 with thickness 5.00 puts the
    // bottom at -25.00.
    const nemrat::WorkLayerRow& last = row(w.work_layer_count - 1);
    single_top = row(w.seabed_layer_row).level;
    single_bottom = last.level - last.thickness;
  }

  if (single) {
    f.place(0, "KHKSKC2.PFM");
    f.fieldf(0, "%7.2lf", single_top);
    f.fieldf(1, "%7.2lf", single_bottom);
    // There is a source value to show only when the constant was derived from one (mode 1): N with
    // one decimal for method 3, its rate of increase with two for method 5. The charts plot their
    // point under the same condition.
    if (d.curve_constant_mode != 1)
      f.field(2, "───");
    else if (method == 3)
      f.fieldf(2, "%7.1lf", d.curve_first_source[si]);
    else
      f.fieldf(2, "%7.2lf", d.curve_second_source[si]);
    f.fieldf(3, "%11.1lf", kc0);
    f.fieldf(5, "%7.2lf", d.case_factor_second[si][u(p)]);
    f.fieldf(4, "%11.1lf", d.curve_constant_factored[si]);
  } else {
    for (int i = rows.first; i < rows.end; ++i) {
      const nemrat::WorkLayerRow& l = row(i);
      f.place(0, "KHKSKC2.PFM");
      f.fieldf(0, "%7.2lf", l.level);
      f.fieldf(1, "%7.2lf", l.level - l.thickness);
      // Method code 1 has no N to show, and the chart skips such rows too. An N worked out from
      // cohesion gets three decimals, as on the chart, since a value such as 0.125 would otherwise
      // shrink to 0.1.
      if (l.kh_method == 1)
        f.field(2, "───");
      else if (l.soil_type != 0 && l.n_from_cohesion[si] == 1)
        f.fieldf(2, "%7.3lf", l.kh_input[si]);
      else
        f.fieldf(2, "%7.1lf", l.kh_input[si]);
      f.fieldf(3, "%11.1lf", l.kh_raw[si]);
      f.fieldf(5, "%7.2lf", l.kh_factor[si]);
      f.fieldf(4, "%11.1lf", l.kh_design[si]);
    }
  }
  f.spacer();

  if (three_quarter_switch() == 1) {
    f.block(r + 3);
    f.place(0, "KHKSKC4.PFM");
    static const char* const kQuarterChar[3] = {"k$Shk$Z･3/4", "k$Sck$Z･3/4", "k$Ssk$Z･3/4"};
    static const char* const kQuarterDesign[3] = {"k$Shd$Z･3/4", "k$Scd$Z･3/4", "k$Ssd$Z･3/4"};
    f.field(0, kQuarterChar[kind]);
    f.field(1, kQuarterDesign[kind]);
    f.field(2, kUnit[kind]);
    if (single) {
      f.place(0, "KHKSKC5.PFM");
      f.fieldf(0, "%7.2lf", single_top);
      f.fieldf(1, "%7.2lf", single_bottom);
      // Uses kc0 rather than the stored input, so the liquefaction constant carries over into the
      // reduced table.
      f.fieldf(2, "%11.1lf", three_quarters(kc0));
      f.fieldf(3, "%11.1lf", d.curve_constant_reduced[si]);
    } else {
      for (int i = rows.first; i < rows.end; ++i) {
        const nemrat::WorkLayerRow& l = row(i);
        f.place(0, "KHKSKC5.PFM");
        f.fieldf(0, "%7.2lf", l.level);
        f.fieldf(1, "%7.2lf", l.level - l.thickness);
        f.fieldf(2, "%11.1lf", three_quarters(l.kh_raw[si]));
        f.fieldf(3, "%11.1lf", l.kh_reduced[si]);
      }
    }
    f.spacer();
  }
  return 0;
}

int write_chang_kh_page(daskev::ReportFile& f, int s, int kind) {
  const englib::NirtRecord& nt = englib::cal_input.nirt;
  const bool completed = nemrat::stage == 0;
  // The listed rows stop one short of the table's last row, which keeps bottom() inside the table:
  // with 8 rows the last listed row is 6, and its bottom is the top of row 7.
  const ListedRows rows = listed_rows();
  const std::size_t si = u(s);
  // Chang's table runs each row down to the top of the next one.
  auto bottom = [](int i) { return row(i + 1).level; };

  f.heading(2, "横方向地盤反力係数の算出(kh)");
  f.place(0, "CYANKH2.PFM", "CYANKH2.PZK");
  f.fieldf(97, "%4.1lf", completed ? nt.sea_loading_width : nt.land_loading_width);
  if (kind != 10) f.place(2, "CYANKH3J.PFM");

  f.block(6 * rows.count() + 4);
  f.place(0, "CYANKH7J.PFM");
  for (int i = rows.first; i < rows.end; ++i) {
    const nemrat::WorkLayerRow& l = row(i);
    const int code = l.kh_method;
    const int n_flag = l.n_from_cohesion[si];
    f.place(0, "CYANKH8J.PFM");
    f.fieldf(0, "%8.2lf", l.level);
    f.fieldf(1, "%8.2lf", bottom(i));
    // These codes rest on N or cohesion. Without the cohesion flag N is shown and cohesion dashed;
    // with it cohesion is shown too, but code 5 then dashes N. Remaining codes dash both columns.
    if (code == 2 || code == 3 || code == 5 || code == 7 || code == 8) {
      if (n_flag == 0) {
        f.fieldf(2, "%8.1lf", l.kh_input[si]);
        f.field(3, "─────");
      } else {
        if (code == 5)
          f.field(2, "────");
        else
          f.fieldf(2, "%8.3lf", l.kh_input[si]);
        f.fieldf(3, "%10.3lf", l.mid_cohesion[si]);
      }
    } else {
      f.field(2, "────");
      f.field(3, "─────");
    }
    // These codes do not use a deformation modulus, so E0 and alpha are dashed for them.
    if (code == 1 || code == 2 || code == 3 || code == 7 || code == 8) {
      f.field(4, "─────");
      f.field(5, "──");
    } else {
      // Default alpha is 1 or 2 (for s = 0 or 1) for code 5 without the cohesion flag, and 4 or 8
      // otherwise. A positive alpha in the input overrides it. The value is for display; kh_raw is
      // already final.
      double alpha = code == 5 && n_flag == 0 ? s + 1 : 4 * (s + 1);
      const double given = completed ? nt.sea_alpha[si] : nt.land_alpha[si];
      if (given > 0) alpha = given;
      f.fieldf(4, "%10.1lf", l.e0[si]);
      f.fieldf(5, "%4.0lf", alpha);
    }
    f.fieldf(7, "%10.1lf", l.kh_raw[si]);
  }
  f.spacer();
  f.place(0, "CYANKH6J.PFM");
  for (int i = rows.first; i < rows.end; ++i) {
    const nemrat::WorkLayerRow& l = row(i);
    f.place(0, "CYANKH9J.PFM");
    f.fieldf(0, "%8.2lf", l.level);
    f.fieldf(1, "%8.2lf", bottom(i));
    f.fieldf(2, "%10.1lf", l.kh_raw[si]);
    f.fieldf(3, "%8.2lf", l.kh_factor[si]);
    f.fieldf(5, "%10.1lf", l.kh_design[si]);
  }
  f.spacer();

  if (three_quarter_switch() == 1) {
    f.block(3 * rows.count() + 2);
    f.place(0, "CYANKH4J.PFM");
    for (int i = rows.first; i < rows.end; ++i) {
      const nemrat::WorkLayerRow& l = row(i);
      f.place(0, "CYANKH5J.PFM");
      f.fieldf(0, "%8.2lf", l.level);
      f.fieldf(1, "%8.2lf", bottom(i));
      f.fieldf(2, "%10.1lf", three_quarters(l.kh_raw[si]));
      f.fieldf(3, "%10.1lf", l.kh_reduced[si]);
    }
    f.spacer();
  }
  return 0;
}

// Scans the listed rows once to choose the page. If no row has code 3, 7 or 8, variant stays -1
// and neither figure nor chart is produced.
int write_kh_scan_pages(daskev::ReportFile& f, int s, int p) {
  const ListedRows rows = listed_rows();
  int kind = 0;
  int variant = -1;
  for (int i = rows.first; i < rows.end; ++i) {
    switch (row(i).kh_method) {
      case 3: variant = 0; break;
      case 5:
        // Code 6 outranks code 5 in any order: codes 5, 6, 5 end with kind 10. For variant the
        // last matching row wins, so 3 followed by 8 gives 2.
        if (kind != 10) kind = 1;
        break;
      case 6: kind = 10; break;
      case 7: variant = 1; break;
      case 8: variant = 2; break;
      default: break;
    }
  }
  // A single row with code 5 or 6 moves the whole table to Chang's page, which is why that page
  // also handles the other codes.
  if (kind == 0) {
    write_subgrade_page(f, s, p, variant);
    write_kh_chart(s, variant);
  } else {
    write_chang_kh_page(f, s, kind);
  }
  return 0;
}

}  // namespace stibor
