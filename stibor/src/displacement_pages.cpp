// The displacement page of the transfer-matrix and standard-curve methods,
// and the pieces every displacement page shares: the load table of the
// free-standing part and the judgements.
#include <cmath>

#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "nemrat/transfer_matrix.h"
#include "stibor/method_pages.h"
#include "stibor/stibor.h"

namespace stibor {

double displacement_top_level() {
  const englib::CalInput& in = englib::cal_input;
  return nemrat::stage == 1 ? in.tjkn1.pile_top : in.tjkn1.superstructure_top;
}

void write_displacement_load_table(daskev::ReportFile& f, int s) {
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const nemrat::GairyokWork& w = nemrat::gairyok_work;
  const double seabed = w.virtual_seabed_level[si];
  const double free_height = displacement_top_level() - seabed;
  const bool completed = nemrat::stage == 0;
  const bool still_water = !completed && in.wavt.still_water_pressure == 1;
  const auto& others = s == 0 ? in.etcjo : in.etcjs;

  const int k = completed ? others.count + w.dynamic_water_count + w.force_segment_count
                          : w.force_segment_count + (still_water ? 1 : 0);
  f.block(k + 5);
  f.place(0, "HENKEI1.PFM");
  f.repeat_head("HENKEI1.PFM");
  // Each row takes the next term of the head deflection, in the order in
  // which the calculator summed them.
  std::size_t term = 0;
  auto row = [&](const std::string& name, double force, double arm) {
    f.place(0, "HENKEI2.PFM");
    f.field(0, name);
    f.fieldf(1, "%8.3lf", force);
    f.fieldf(2, "%6.3lf", arm);
    f.fieldf(3, "%6.3lf", free_height);
    const nemrat::DeflectionTerm t =
        term < nemrat::deflection_terms.size() ? nemrat::deflection_terms[term] : nemrat::DeflectionTerm{};
    ++term;
    f.fieldf(4, "%8.3lf", t.height_ratio);
    f.fieldf(5, "%8.3lf", t.influence_coefficient);
    f.fieldf(6, "%8.3lf", t.term);
  };
  if (completed) {
    for (int i = 0; i < others.count; ++i) {
      const auto& o = others.rows[static_cast<std::size_t>(i)];
      row(daskev::report_format(" T$S%d$Z", i + 1), o.force, o.height - seabed);
    }
    const bool dynamic_rows =
        s == 1 && in.nirt.hydrodynamic_pressure == 1 && in.joken.lwl > in.joken.design_seabed[1];
    if (dynamic_rows)
      for (int i = 0; i < w.dynamic_water_count; ++i) {
        const auto& g = w.dynamic_water_segments[static_cast<std::size_t>(i)];
        row(daskev::report_format(" W$S%d$Z", i + 1), g.force, g.arm);
      }
  } else if (still_water) {
    row(" S$S $Z", w.hydrostatic_resultant[1], w.hydrostatic_resultant[0]);
  }
  for (int i = 0; i < w.force_segment_count; ++i) {
    const auto& g = w.force_segments[static_cast<std::size_t>(i)];
    row(daskev::report_format(" H$S%-2d$Z", i + 1), g.force, g.arm);
  }
  f.place(0, "HENKEI3.PFM");
  f.fieldf(0, "%8.3lf", nemrat::tide_record.displacements.head_coefficient_sum[si]);
  f.end_repeat();
  f.end_table();
}

void write_displacement_judgements(daskev::ReportFile& f, int s, int j) {
  const auto si = static_cast<std::size_t>(s);
  const auto ji = static_cast<std::size_t>(j);
  const nemrat::TideDisplacements& td = nemrat::tide_record.displacements;
  const nemrat::DesignValues& d = nemrat::design_values;
  const bool head_ok = td.head_deflection[si][ji] <= d.allowable_head_displacement[si];
  f.field(11, head_ok ? " ≦ " : " ＞ ");
  f.fieldf(12, "%6.3lf", d.allowable_head_displacement[si]);
  f.field(13, head_ok ? "OK " : "OUT");
  if (check_digit_on(4)) {
    const bool ok = td.seabed_deflection[si][ji] <= d.allowable_seabed_displacement[si];
    f.place(0, "Y_HENI5.PFM");
    f.fieldf(9, "%6.3lf", td.seabed_deflection[si][ji]);
    f.field(11, ok ? " ≦ " : " ＞ ");
    f.fieldf(12, "%6.3lf", d.allowable_seabed_displacement[si]);
    f.field(13, ok ? "OK " : "OUT");
  }
}

namespace {

// Rotation at the virtual seabed of corrosion case c, in 10^-3 rad.
double seabed_rotation(int c, int matrix_flag) {
  const auto ci = static_cast<std::size_t>(c);
  if (matrix_flag == 1) return nemrat::matrix_part.traces[ci].slope[0] * 1000.0;
  return nemrat::curve_part.values.seabed_slope[ci][0] * 1000.0;
}

}  // namespace

int write_displacement_page(daskev::ReportFile& f, int s, int n, int matrix_flag) {
  if (!check_digit_on(2)) return n;
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const int mode = corrosion_mode();
  const bool port_standard = in.swdat.design_standard == 1;
  const nemrat::TideDisplacements& td = nemrat::tide_record.displacements;
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const double free_height = displacement_top_level() - nemrat::gairyok_work.virtual_seabed_level[si];

  if (mode == 0) f.block(51);
  f.heading(3, "矢板変位量");
  f.place(0, port_standard ? "Y_HENI21.PFM" : "Y_HENI2.PFM", "HENI_Z.PZK");
  f.field(77, in.swdat.mode == 0 ? "海底面" : "地盤面");
  if (mode == 0) f.place(0, port_standard ? "Y_HENI1B.PFM" : "Y_HENI1A.PFM");
  write_displacement_load_table(f, s);

  const int cases = mode < 0 ? 1 : 2;
  for (int j = 0; j < cases; ++j) {
    const auto ji = static_cast<std::size_t>(j);
    // The displacements of case j were computed with the trace of case 0 or
    // of the case corroded in mud, and with the rigidity of section j.
    const int c = j == 0 ? 0 : 2;
    const double inertia = nemrat::joint_efficiency_flag == 1 ? a.section_inertia[ji] : a.moment_of_inertia[ji];
    f.block(check_digit_on(4) ? 15 : 13);
    f.place(0, port_standard ? "Y_HENI41.PFM" : "Y_HENI4.PFM");
    if (mode >= 0) f.field(99, j == 0 ? "腐食前" : "腐食後");
    f.fieldf(98, "%6.1lf", nemrat::design_values.young_modulus);
    f.field(97, "10$U2$Z");
    f.fieldf(0, "%6.3lf", td.seabed_deflection[si][ji]);
    f.fieldf(1, "%6.3lf", seabed_rotation(c, matrix_flag));
    f.fieldf(2, "%6.3lf", free_height);
    f.fieldf(3, "%6.3lf", td.rotation_deflection[si][ji]);
    f.fieldf(4, "%8.3lf", td.head_coefficient_sum[si]);
    f.fieldf(5, "%10.0lf", inertia);
    f.fieldf(6, "%6.3lf", td.cantilever_deflection[si][ji]);
    f.fieldf(7, "%6.3lf", td.head_deflection[si][ji]);
    write_displacement_judgements(f, s, j);
  }
  return n + 1;
}

}  // namespace stibor
