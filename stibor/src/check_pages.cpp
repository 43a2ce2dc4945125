// The β, maximum-moment, moment-at-depth and section-check pages.
#include <algorithm>
#include <cmath>

#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

// Values closer than 0.001 count as equal, which absorbs rounding: 1500.0004 matches 1500, while
// 1500.1 does not.
bool differs(double a, double b) { return std::fabs(a - b) >= 0.001; }

// Two depths within this are one.
constexpr double kLevelMatch = 0.0001;

// The row the seabed lies in, whose kh the other layers are compared with. seabed_layer_row must
// already be a valid index.
const nemrat::WorkLayerRow& first_row() {
  return nemrat::gairyok_work.work_layers[static_cast<std::size_t>(nemrat::gairyok_work.seabed_layer_row)];
}

// I with joint efficiency of the displacement (second factor) or the
// embedment-length (first factor) calculation.
double inertia(int c, bool embedment) {
  // Without the joint-efficiency flag both calculations share one I, so `embedment` makes no
  // difference.
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const auto i = static_cast<std::size_t>(c);
  if (nemrat::joint_efficiency_flag != 1) return a.moment_of_inertia[i];
  return embedment ? a.embedment_inertia[i] : a.section_inertia[i];
}

void beta_case_single(daskev::ReportFile& f, const char* label, const nemrat::ChangBlock& b, int c, bool embedment) {
  const auto i = static_cast<std::size_t>(c);
  f.place(0, "CYAN11.PFM", "CYAN11.PZK");
  f.field(99, label);
  f.fieldf(98, "%6.1lf", nemrat::design_values.young_modulus);
  f.fieldf(0, "%8.1lf", b.kh[i]);
  f.field(97, "10$U6$Z");
  f.fieldf(1, "%10.0lf", inertia(c, embedment));
  f.field(96, "10$U-8$Z");
  f.fieldf(2, "%6.3lf", b.beta[i]);
}

void beta_case_layered(daskev::ReportFile& f, const char* label, const nemrat::ChangBlock& b, int c, bool embedment) {
  const auto i = static_cast<std::size_t>(c);
  f.place(0, "CYAN21.PFM");
  f.field(99, label);
  f.fieldf(0, "%10.0lf", inertia(c, embedment));
  f.field(96, "10$U-8$Z");
  f.fieldf(1, "%10.1lf", b.kh[i]);
  f.fieldf(2, "%10.3lf", b.beta[i]);
}

}  // namespace

double z_with_joint_efficiency(int c) {
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const auto i = static_cast<std::size_t>(c);
  return nemrat::joint_efficiency_flag == 1 ? a.stress_modulus[i] : a.section_modulus[i];
}

// Returns 1 at the first kh that differs from the seabed row's. Form 0 looks at the kh values
// Chang's method used, any other form at the soil rows within the embedment depth.
int test_layer_values_differ(int s, int p, int form) {
  const auto si = static_cast<std::size_t>(s);
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
  const double k0 = first_row().kh_reduced[si];
  if (form == 0) {
    for (int c = 0; c < 3; ++c)
      if (differs(k0, nemrat::chang_part.section.kh[static_cast<std::size_t>(c)])) return 1;
    // The embedment values matter only when write_beta_page prints its embedment block, which
    // likewise covers cases 0 and 2 and leaves out 1.
    if (p == 0 && englib::cal_input.cstm2.multilayer_embedment_rule == 1)
      for (int c : {0, 2})
        if (differs(k0, nemrat::chang_part.embedment.kh[static_cast<std::size_t>(c)])) return 1;
    return 0;
  }
  // Goes down the rows until their summed thickness reaches each embedment depth. With a depth of
  // 5 and rows of 2, 4 and 3 m, the first two are compared and the third is not, since the sum is
  // then 6.
  for (int c = 0; c < 2; ++c) {
    const double depth = nemrat::tide_record.displacements.embedment_depth[si][static_cast<std::size_t>(c)];
    double sum = 0;
    for (int r = w.seabed_layer_row; r < w.work_layer_count && sum < depth; ++r) {
      const auto& row = w.work_layers[static_cast<std::size_t>(r)];
      if (differs(row.kh_reduced[si], k0)) return 1;
      // The seabed row counts only from the virtual seabed down to the next row's level, not with
      // its full thickness. This reads the entry after it, which must exist.
      if (r == w.seabed_layer_row)
        sum += w.virtual_seabed_level[si] - w.work_layers[static_cast<std::size_t>(r + 1)].level;
      else
        sum += row.thickness;
    }
  }
  return 0;
}

int write_beta_page(daskev::ReportFile& f, int s, int p, int layered) {
  const englib::CalInput& in = englib::cal_input;
  const int mode = corrosion_mode();
  static const char* const kLabels[3][3] = {{"", "", ""},
                                            {"腐食前", "腐食後（海  中  部）", "腐食後（海底泥層中）"},
                                            {"腐食前", "", "腐食後"}};
  // Mode -1 takes the blank labels, mode 0 the three-case row and mode 1 the row whose middle
  // label is unused.
  const char* const* labels = kLabels[mode < 0 ? 0 : mode == 0 ? 1 : 2];
  const int cases = mode < 0 ? 1 : 3;
  f.heading(2, p == 0 ? "変位量・根入れ長の検討" : "応力度の検討");
  const bool embedment_block = p == 0 && in.cstm2.multilayer_embedment_rule == 1;
  // When none of these settings calls for a β calculation of its own, the page ends after its
  // heading. write_chang_report numbers its next section by the same conditions.
  if (p == 0 && in.add3.pressure_by_tables == 0 && nemrat::factored_case_flag != 1 && !embedment_block &&
      std::fabs(in.tugit.embedment_inertia - in.tugit.section_inertia) < 0.001) {
    f.spacer();
    return 0;
  }
  f.spacer();
  f.heading(3, "地盤の特性値(β)を求める");
  std::vector<int> shown;
  // Case 1, the sea-water zone, is dropped when no displacement section is set or when the mode
  // has only cases 0 and 2.
  for (int c = 0; c < cases; ++c)
    if (!(c == 1 && (in.cstm2.displacement_section == 0 || mode == 1))) shown.push_back(c);
  std::vector<int> embedment_cases;
  for (int c = 0; c < cases; ++c)
    if (c != 1) embedment_cases.push_back(c);
  // Height of one case, which must fit the form placed for it. Three unlayered cases with p = 0
  // make a block of 2 + 6 * 3 = 20, the 2 being for the caption.
  const int per_case = layered ? 8 : 6;
  if (layered) {
    f.place(0, "CYAN2.PFM", "CYAN2.PZK");
    f.field(98, in.swdat.mode == 0 ? "海底" : "地盤");
  } else {
    f.place(0, "CYAN1.PFM", "CYAN1.PZK");
  }
  f.block((p == 0 ? 2 : 0) + per_case * static_cast<int>(shown.size()));
  if (p == 0) {
    f.place(0, "ETCMDS.PFM");
    f.field(99, "  [変位量計算用]");
  }
  auto write_case = layered ? beta_case_layered : beta_case_single;
  for (int c : shown) write_case(f, labels[c], nemrat::chang_part.section, c, false);
  if (embedment_block) {
    f.block(2 + per_case * static_cast<int>(embedment_cases.size()));
    f.place(0, "ETCMDS.PFM");
    f.field(99, "  [根入れ長計算用]");
    for (int c : embedment_cases) write_case(f, labels[c], nemrat::chang_part.embedment, c, true);
  }
  return 0;
}

int write_max_moment_page(daskev::ReportFile& f, int s) {
  (void)s;
  const int mode = corrosion_mode();
  const auto& r = nemrat::gairyok_work.force_resultant;
  // The second case adds 12 to the height.
  f.block(mode < 0 ? 27 : 39);
  f.heading(3, "最大曲げモーメントを求める");
  f.place(0, "CYAN3.PFM", "CYAN3.PZK");
  // Only β and the maximum moment change between the cases; the force resultant is the same for
  // both.
  for (int c : {0, 2}) {
    if (c == 2 && mode < 0) break;
    const auto i = static_cast<std::size_t>(c);
    f.place(0, "CYAN31.PFM", "CYAN31.PZK");
    if (mode >= 0) f.field(99, c == 0 ? "腐食前" : "腐食後");
    f.fieldf(0, "%6.3lf", nemrat::chang_part.section.beta[i]);
    f.fieldf(1, "%6.3lf", r[2]);
    f.fieldf(2, "%8.3lf", r[1]);
    f.fieldf(3, "%10.3lf", nemrat::chang_part.section.max_moment[i]);
  }
  return 0;
}

double pile_toe_depth(const nemrat::OtherForceList& levels) {
  const englib::CalInput& in = englib::cal_input;
  double toe = reported_pile().toe_level;
  // The transfer matrix takes the pile down to the given toe and no further:
  // below it the calculator computed no moment.
  const int method = in.swdat.embedment_method;
  // Levels grow upwards, so the larger value is the shallower toe. With an adopted toe of -12, a
  // given toe of -10 and a reference level of 3, the toe is -10 and the depth returned is 13.
  if (method == 2 || method == 4) toe = std::max(toe, in.joken.given_toe_level);
  return levels.reference_level - toe;
}

int write_depth_moment_page(daskev::ReportFile& f, const nemrat::MomentCurve& area, double toe_depth, int n) {
  // An empty list prints nothing and uses up no section number.
  if (area.count <= 0) return n;
  // Two for the heading and spacer and two per depth, so five depths take 12.
  f.block(2 + 2 * area.count);
  f.heading(3, nemrat::stage != 1 ? "任意位置の曲げモーメント[上部工天端位置からの深度]"
                                  : "任意位置の曲げモーメント[矢板天端位置からの深度]");
  f.spacer();
  for (int i = 0; i < area.count; ++i) {
    const double depth = area.depth[static_cast<std::size_t>(i)];
    f.place(0, "OPT_MO.PFM");
    f.fieldf(0, "%8.3lf", depth);
    // The tolerance keeps a depth given exactly at the toe from turning into a dash through
    // rounding: for a toe at 13, 13.00005 still shows its moment.
    if (depth > toe_depth + kLevelMatch)
      f.field(1, "─────");
    else
      f.fieldf(1, "%10.3lf", area.moment[static_cast<std::size_t>(i)]);
  }
  return n + 1;
}

int write_section_check_page(daskev::ReportFile& f, int s, int n) {
  // Switched off by the third digit of the check setting; n goes back unchanged, so the next page
  // takes this number.
  if (!check_digit_on(3)) return n;
  const int mode = corrosion_mode();
  const auto si = static_cast<std::size_t>(s);
  const nemrat::DesignValues& d = nemrat::design_values;
  // Each case adds 6 to the fixed 16: 34 for three cases, 28 for two, 22 for one. The list of
  // cases below must agree with this.
  f.block(16 + (mode == 0 ? 18 : mode == 1 ? 12 : 6));
  f.heading(3, "矢板断面の検討");
  f.place(0, "Y_ORYK1.PFM");
  f.fieldf(99, "%3d", n);
  f.fieldf(97, "%4.2lf", d.material_factors[si]);
  f.fieldf(96, "%6.1lf", d.yield_strength[si]);
  f.fieldf(3, "%6.1lf", d.design_strength[si]);
  static const char* const kLabels[3] = {"   腐食前の応力", "   腐食後の応力（海  中  部）", "   腐食後の応力（海底泥層中）"};
  std::vector<int> cases = mode < 0 ? std::vector<int>{0} : mode == 0 ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2};
  for (int c : cases) {
    const auto i = static_cast<std::size_t>(c);
    // The stress is the stored result, not worked out again from the moment and Z printed beside
    // it.
    const double stress = nemrat::tide_record.results.stress_factored[si][i];
    f.place(0, "ETCMDS.PFM");
    if (mode != -1) f.field(99, kLabels[c]);
    f.place(0, "Y_ORYK2.PFM");
    // The factor the stresses were worked with: the construction stage has
    // its own set.
    f.fieldf(98, "%4.2lf", nemrat::stage == 1 ? englib::cal_input.skbbn.structural_analysis
                                              : englib::cal_input.kbbn[si].structural_analysis);
    // The moment is stored with its sign reversed, so only its size is printed.
    f.fieldf(0, "%10.3lf", std::fabs(nemrat::tide_record.results.negated_max_moment[si][i]));
    f.fieldf(1, "%10.0lf", z_with_joint_efficiency(c));
    f.fieldf(2, "%7.1lf", stress);
    f.fieldf(3, "%6.1lf", d.design_strength[si]);
    // Compares unrounded values, and equality passes. A stress of 180.04 against a strength of
    // 180.0 is OUT although both print as 180.0.
    const bool ok = stress <= d.design_strength[si];
    f.field(4, ok ? " ≦ " : " ＞ ");
    f.field(5, ok ? "OK" : "OUT");
  }
  return n + 1;
}

}  // namespace stibor
