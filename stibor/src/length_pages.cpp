// The displacement page and the embedment-length pages of Chang's method.
#include <cmath>

#include "englib/calinput.h"
#include "englib/rounding.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "stibor/stibor.h"

namespace stibor {

double z_with_joint_efficiency(int c);

namespace {

double embedment_inertia(int c) {
  const auto i = static_cast<std::size_t>(c);
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  return nemrat::joint_efficiency_flag == 1 ? a.embedment_inertia[i] : a.moment_of_inertia[i];
}

double m_of_rule() {
  const double m = englib::cal_input.cstm2.embedment_numerator;
  return m > 0.0 ? m : 3.0;
}

// The ending shared by both embedment-length forms.
void write_length_ending(daskev::ReportFile& f, int s) {
  const auto si = static_cast<std::size_t>(s);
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
    d = first ? depth[0] : depth[1];
  } else {
    f.place(0, "CYANLEN7.PFM");
    f.field(99, ground);
  }
  static const char* const kSituation[2] = {"永続状態", "変動状態"};
  const double level = nemrat::gairyok_work.characteristic_seabed_level[si];
  f.fieldf(3, "%s", kSituation[s]);
  f.fieldf(4, "%6.3lf", d);
  f.fieldf(5, "%8.3lf", level);
  f.fieldf(6, "%8.3lf", level - d);
}

}  // namespace

int write_chang_displacement_page(daskev::ReportFile& f, int s, int n) {
  if (!check_digit_on(2)) return n;
  (void)s;
  not_built("チャン法の矢板変位量の帳票");
}

int write_chang_layered_length_page(daskev::ReportFile& f, int s, int n, int layered) {
  (void)n;
  if (layered != 0) not_built("多層地盤の根入れ長の帳票");
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const int mode = corrosion_mode();
  const double m = m_of_rule();
  const double e = nemrat::design_values.young_modulus;
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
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
    const double beta = englib::round_digits(std::pow(kh * 1.0 / 4 / e / 1e6 / inertia / 1e-8, 0.25), 3);
    f.fieldf(2, "%6.3lf", beta);
    f.fieldf(3, "%6.3lf", nemrat::tide_record.displacements.embedment_depth[si][static_cast<std::size_t>(j)]);
    ++j;
  }
  write_length_ending(f, s);
  return 0;
}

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
