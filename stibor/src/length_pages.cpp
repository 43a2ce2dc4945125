// The displacement page and the embedment-length pages of Chang's method.
#include <cmath>

#include "englib/calinput.h"
#include "englib/rounding.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "stibor/method_pages.h"
#include "stibor/stibor.h"

namespace stibor {

// Prints the displacement check and the embedment-length pages of Chang's method by filling
// numbered fields of form templates in an open report. Almost every figure is read from the shared
// nemrat results, so those must be filled before a page is written; only β is worked out again
// here, on the layered and single-layer length pages. With corrosion in play each page prints a
// before and an after block, and two index schemes meet: displacement results use 0 and 1, while
// pile properties use the corrosion case, 0 and then 2 (or 1). The length pages share one ending,
// which settles the governing depth and the toe level.
double z_with_joint_efficiency(int c);

namespace {

// Takes the joint-reduced inertia only when the flag is exactly 1, otherwise the plain one. c is a
// corrosion case (0 or 2), not the 0/1 position used for embedment depths.
double embedment_inertia(int c) {
  const auto i = static_cast<std::size_t>(c);
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  return nemrat::joint_efficiency_flag == 1 ? a.embedment_inertia[i] : a.moment_of_inertia[i];
}

// A zero or negative input counts as not given and falls back to 3.0. The value is only printed
// here: the depths on the pages are read ready-made, so changing it in this file would not move
// them.
double m_of_rule() {
  const double m = englib::cal_input.cstm2.embedment_numerator;
  return m > 0.0 ? m : 3.0;
}

// The ending shared by both embedment-length forms.
void write_length_ending(daskev::ReportFile& f, int s) {
  const auto si = static_cast<std::size_t>(s);
  // Both entries belong to situation s: [0] before corrosion, [1] after it. The second is read
  // only when corrosion is examined.
  const auto& depth = nemrat::tide_record.displacements.embedment_depth[si];
  const char* ground = englib::cal_input.swdat.mode == 0 ? "海底" : "地盤";
  double d = depth[0];
  if (corrosion_mode() >= 0) {
    f.place(0, "CYANLEN6.PFM");
    f.field(99, ground);
    f.fieldf(0, "%6.3lf", depth[0]);
    f.fieldf(1, "%6.3lf", depth[1]);
    const bool first = depth[0] > depth[1];
    f.field(2, first ? " ＞ " : " ＜ ");
    // The deeper of the two embedments governs the toe; on a tie both give the same level.
    d = first ? depth[0] : depth[1];
  } else {
    f.place(0, "CYANLEN7.PFM");
    f.field(99, ground);
  }
  static const char* const kSituation[2] = {"永続状態", "変動状態"};
  const double level = nemrat::gairyok_work.characteristic_seabed_level[si];
  // s indexes a table of two names, so it must be 0 or 1.
  f.field(3, kSituation[s]);
  f.fieldf(4, "%6.3lf", d);
  f.fieldf(5, "%8.3lf", level);
  // Levels count upward, so the toe lies at the seabed level minus the depth: -10.000 with 3.500
  // gives -13.500.
  f.fieldf(6, "%8.3lf", level - d);
}

// Embedment length as the sum of β·l over the layers down to the toe, one
// table per displacement case (the second one after corrosion in mud).
void write_layered_sum_length(daskev::ReportFile& f, int s) {
  const auto si = static_cast<std::size_t>(s);
  const int mode = corrosion_mode();
  const double e = nemrat::design_values.young_modulus;
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const int first = w.seabed_layer_row;
  const int last = w.work_layer_count - 2;  // the last row listed
  const double seabed = w.virtual_seabed_level[si];
  auto top_of = [&](int r) { return w.work_layers[static_cast<std::size_t>(r)].level; };
  f.heading(3, "矢板の根入れ長");
  f.place(0, "CYANLEN2.PFM", "CYANLEN2.PZK");
  f.fieldf(98, "%4.2lf", m_of_rule());
  const int cases = mode < 0 ? 1 : 2;
  for (int j = 0; j < cases; ++j) {
    // Pile properties of the second table sit at index 2, while its depth sits at index 1, hence
    // both ci and j.
    const auto ci = static_cast<std::size_t>(j == 0 ? 0 : 2);
    const double depth = nemrat::tide_record.displacements.embedment_depth[si][static_cast<std::size_t>(j)];
    const double toe = seabed - depth;
    // Counts the table rows in advance for block(), stopping at the toe as the printing loop below
    // does; a change to one stop test needs the same change in the other. With the seabed at -10,
    // a depth of 5 and next tops at -12, -14 and -16, the toe is -15 and the count ends at 3.
    int rows = 1;
    for (int r = first;; ++r) {
      if (r >= last) {
        ++rows;
        break;
      }
      if (top_of(r + 1) < toe) break;
      ++rows;
    }
    f.block(rows + 10);
    const bool joint = nemrat::joint_efficiency_flag == 1;
    const double inertia = joint ? a.embedment_inertia[ci] : a.moment_of_inertia[ci];
    // The factor 0.01 joins the powers printed beside the figures, 10^6 for E and 10^-8 for I: 200
    // and 10000 give 20000. Without the joint flag the stored stiffness is used as it is.
    const double ei = joint ? e * inertia * 0.01 : a.bending_stiffness[ci];
    f.place(0, "CYANLENH.PFM");
    if (mode >= 0) f.field(0, j == 0 ? "腐食前" : "腐食後");
    f.fieldf(98, "%6.1lf", e);
    f.field(95, "10$U6$Z");
    f.fieldf(96, "%10.0lf", inertia);
    f.field(97, "10$U-8$Z");
    f.place(0, "CYANLEN3.PFM");
    double length = 0, sum = 0, beta = 0, piece = 0;
    for (int r = first;; ++r) {
      const double kh = w.work_layers[static_cast<std::size_t>(r)].kh_reduced[si];
      // β = (kh/4EI)^(1/4), the 1.0 standing for a unit width. It is rounded before use, so the
      // products below build on the rounded value: kh 50000 and EI 20000 give 0.625^0.25, or
      // 0.889.
      beta = englib::round_digits(std::pow(kh * 1.0 / 4 / ei, 0.25), 3);
      f.place(0, "CYANLEN4.PFM");
      f.fieldf(0, "%5d", r - first + 1);
      f.fieldf(1, "%10.1lf", kh);
      f.fieldf(2, "%8.3lf", beta);
      // The layer holding the toe, or the last listed row, takes whatever depth is left instead of
      // its own thickness. The break keeps its β and piece for the totals, while length and sum
      // still cover only the layers above.
      if (r >= last || top_of(r + 1) < toe) {
        piece = depth - length;
        f.fieldf(3, "%8.3lf", piece);
        f.fieldf(4, "%10.6lf", beta * piece);
        break;
      }
      // The virtual seabed may lie inside the first layer, so only the part from the seabed down
      // to the next top counts; the full thickness would include soil above it.
      const double l = r == first ? seabed - top_of(r + 1) : w.work_layers[static_cast<std::size_t>(r)].thickness;
      f.fieldf(3, "%8.3lf", l);
      f.fieldf(4, "%10.6lf", beta * l);
      length += l;
      sum += beta * l;
    }
    const double total = sum + beta * piece;
    f.place(0, "CYANLEN5.PFM");
    f.fieldf(0, "%8.3lf", length + piece);
    f.fieldf(1, "%10.6lf", total);
    // Shows how the last piece follows from the total: what the layers above leave over, divided
    // by the toe layer's β. A total of 3.0 and a sum of 2.2 leave 0.8, which at β 0.8 is 1.0 m.
    f.place(0, "CYANLENF.PFM");
    f.fieldf(1, "%10.6lf", total);
    f.fieldf(2, "%10.6lf", sum);
    f.fieldf(3, "%10.6lf", total - sum);
    f.fieldf(4, "%8.3lf", beta);
    f.fieldf(5, "%8.3lf", piece);
  }
  write_length_ending(f, s);
}

}  // namespace

// Returns the next page number, or n unchanged when the check digit switches the page off, so the
// numbering closes up without a gap.
int write_chang_displacement_page(daskev::ReportFile& f, int s, int n) {
  if (!check_digit_on(2)) return n;
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const int mode = corrosion_mode();
  const bool port_standard = in.swdat.design_standard == 1;
  const bool per_zone = in.cstm2.displacement_section == 0;
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
  const nemrat::TideDisplacements& td = nemrat::tide_record.displacements;
  const nemrat::DesignValues& d = nemrat::design_values;
  const double seabed = w.virtual_seabed_level[si];
  const double top = displacement_top_level();

  if (mode == 0) f.block(per_zone ? 57 : 53);
  f.heading(3, "矢板変位量");
  f.place(0, port_standard ? "Y_HENI11.PFM" : "Y_HENI1.PFM", "HENI_Z.PZK");
  f.field(77, in.swdat.mode == 0 ? "海底面" : "地盤面");
  if (mode == 0) f.place(0, !per_zone ? "Y_HENI1C.PFM" : port_standard ? "Y_HENI1B.PFM" : "Y_HENI1A.PFM");

  write_displacement_load_table(f, s);

  const bool seabed_check = check_digit_on(4);
  const int cases = mode < 0 ? 1 : 2;
  for (int j = 0; j < cases; ++j) {
    const auto ji = static_cast<std::size_t>(j);
    // The corrosion case behind displacement case j.
    const int c = j == 0 ? 0 : per_zone ? 2 : 1;
    // ci picks the pile properties and β, while ji picks the displacement results. The
    // after-corrosion block therefore reads properties at 2 with per-zone sections and at 1
    // otherwise, but displacements at 1 either way.
    const auto ci = static_cast<std::size_t>(c);
    const nemrat::AdoptedPile& a = nemrat::adopted_pile;
    const double inertia = nemrat::joint_efficiency_flag == 1 ? a.section_inertia[ci] : a.moment_of_inertia[ci];
    f.block(seabed_check ? 24 : 22);
    f.place(0, port_standard ? "Y_HENI31.PFM" : "Y_HENI3.PFM");
    if (j == 1 || mode >= 0) f.field(99, j == 0 ? "腐食前" : "腐食後");
    f.fieldf(98, "%6.1lf", d.young_modulus);
    f.field(97, "10$U2$Z");
    f.fieldf(0, "%6.3lf", nemrat::chang_part.section.beta[ci]);
    f.fieldf(1, "%6.3lf", w.force_resultant[2]);
    f.fieldf(2, "%8.3lf", w.force_resultant[0]);
    f.fieldf(3, "%10.0lf", inertia);
    // Field 10 repeats the inertia of field 3, except in the after-corrosion block with per-zone
    // sections, where it stays unfilled.
    if (!(j == 1 && per_zone)) f.fieldf(10, "%10.0lf", inertia);
    f.fieldf(4, "%6.3lf", td.seabed_deflection[si][ji]);
    f.fieldf(5, "%6.3lf", top - seabed);
    f.fieldf(6, "%6.3lf", td.rotation_deflection[si][ji]);
    f.fieldf(7, "%8.3lf", td.head_coefficient_sum[si]);
    f.fieldf(8, "%6.3lf", td.cantilever_deflection[si][ji]);
    f.fieldf(9, "%6.3lf", td.head_deflection[si][ji]);
    write_displacement_judgements(f, s, j);
  }
  return n + 1;
}

// A nonzero layered hands over to the β·l sum; zero treats the ground as one layer. Either way the
// result is 0 and not a page number, so a caller must not number on from it.
int write_chang_layered_length_page(daskev::ReportFile& f, int s, int n, int layered) {
  (void)n;
  if (layered != 0) {
    write_layered_sum_length(f, s);
    return 0;
  }
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const int mode = corrosion_mode();
  const double m = m_of_rule();
  const double e = nemrat::design_values.young_modulus;
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
  // The single-layer form uses the kh of the layer at the seabed for the whole embedment.
  const double kh = w.work_layers[static_cast<std::size_t>(w.seabed_layer_row)].kh_reduced[si];
  f.block(mode < 0 ? 33 : 43);
  f.heading(3, "矢板の根入れ長");
  f.place(0, "CYANLEN1.PFM", "CYANLEN1.PZK");
  f.fieldf(98, "%4.2lf", m);
  f.field(97, in.swdat.mode == 0 ? "海底" : "地盤");
  int j = 0;
  for (int c : {0, 2}) {
    if (c == 2 && mode < 0) break;
    const double inertia = embedment_inertia(c);
    f.place(0, "CYANLEN8.PFM", "CYANLEN8.PZK");
    f.fieldf(95, "%4.2lf", m);
    if (mode >= 0) f.field(99, c == 0 ? "腐食前" : "腐食後");
    f.fieldf(98, "%6.1lf", e);
    f.field(97, "10$U6$Z");
    f.fieldf(0, "%8.1lf", kh);
    f.fieldf(1, "%10.0lf", inertia);
    f.field(96, "10$U-8$Z");
    // The same β as in the layered form, with the powers written out: 1e6 for E and 1e-8 for I.
    // The inertia always comes from embedment_inertia(), never from the stored stiffness.
    const double beta = englib::round_digits(std::pow(kh * 1.0 / 4 / e / 1e6 / inertia / 1e-8, 0.25), 3);
    f.fieldf(2, "%6.3lf", beta);
    f.fieldf(3, "%6.3lf", nemrat::tide_record.displacements.embedment_depth[si][static_cast<std::size_t>(j)]);
    ++j;
  }
  write_length_ending(f, s);
  return 0;
}

// Here β is printed as stored by the calculation, with no kh or inertia shown. Like the layered
// page it returns 0, not a page number.
int write_chang_beta_length_page(daskev::ReportFile& f, int s, int n) {
  (void)n;
  const auto si = static_cast<std::size_t>(s);
  const int mode = corrosion_mode();
  const double m = m_of_rule();
  f.block(mode < 0 ? 15 : 21);
  f.heading(3, "矢板の根入れ長");
  f.place(0, "CYANLEN9.PFM");
  f.fieldf(98, "%4.2lf", m);
  int j = 0;
  for (int c : {0, 2}) {
    // Without corrosion only case 0 is printed, and the depth at j = 1 is never read.
    if (c == 2 && mode < 0) break;
    f.place(0, "CYANLENA.PFM");
    f.fieldf(95, "%4.2lf", m);
    if (mode >= 0) f.field(99, c == 0 ? "腐食前" : "腐食後");
    f.fieldf(2, "%6.3lf", nemrat::chang_part.embedment.beta[static_cast<std::size_t>(c)]);
    f.fieldf(3, "%6.3lf", nemrat::tide_record.displacements.embedment_depth[si][static_cast<std::size_t>(j)]);
    ++j;
  }
  write_length_ending(f, s);
  return 0;
}

}  // namespace stibor
