// The wave-pressure document of one printed case.
#include <cmath>
#include <string>

#include "englib/runinfo.h"
#include "platform/numeric.h"
#include "wospel/report.h"

namespace wospel {
namespace {

using daskev::ReportFile;

bool goda(const englib::CalInput& in) { return in.wavsw.wave_formula == 1; }
bool port_standard(const englib::CalInput& in) { return in.swdat.design_standard == 1; }
bool river_mode(const englib::CalInput& in) { return in.swdat.mode != 0; }

void write_wave_headings(ReportFile& f, int k, const std::string& tide_name) {
  if (englib::prg_switch == 0) {
    f.heading(0, "<" + tide_name + "> の検討");
    f.spacer();
  }
  f.heading(1, k == 0 ? "外力の算出(特性値)" : "外力の算出(設計用値)");
  f.spacer();
  f.heading(2, "波圧の算定");
  f.spacer();
}

void write_wave_length(ReportFile& f, const englib::CalInput& in, int t) {
  const huvrax::WaveCase& c = wave_case;
  f.heading(3, "波  長");
  if (in.tide_wave[static_cast<std::size_t>(t)].length_input == 1) {
    f.place(0, "JW_HLL1.PFM");
    f.fieldf(0, "%7.2lf", c.common.wave_length);
    f.fieldf(1, "%6.2lf", in.tide_wave[static_cast<std::size_t>(t)].period);
    f.fieldf(2, "%6.2lf", goda(in) ? c.common.depth_h : c.kuroda.formula_depth);
  } else {
    f.place(0, "JW_HLL0.PFM");
    f.fieldf(0, "%7.2lf", c.common.wave_length);
  }
}

void write_design_wave_height(ReportFile& f, const englib::CalInput& in, int t) {
  const huvrax::WaveCommonData& d = wave_case.common;
  f.heading(3, "設計波高");
  if (goda(in)) {
    if (in.tide_wave[static_cast<std::size_t>(t)].breaking == 1) {
      f.place(0, "JW_HHDG0.PFM");
      f.fieldf(0, "%6.2lf", d.significant_wave_height);
      f.fieldf(1, "%6.2lf", d.design_wave_height);
    } else {
      f.place(0, "JW_HHDG1.PFM");
      f.fieldf(0, "%6.2lf", d.design_wave_height);
    }
    return;
  }
  f.place(0, "JW_HHDK0.PFM");
  // The symbol of the wave height: H_D, H_1/3 (breaking wave with
  // dissipating works) or plain H (fishing-port standard).
  const char* form = "  Ｈ$S $Z＝  %6.2f";
  if (port_standard(in)) {
    const bool breaking = wave_case.kuroda.breaking_wave != 0;
    form = breaking && in.wavsw.dissipating_works == 1 ? "Ｈ$S1/3$Z＝  %6.2f" : "  Ｈ$SD$Z＝  %6.2f";
  }
  f.fieldf(0, form, d.design_wave_height);
}

void write_goda_intensity(ReportFile& f, const englib::CalInput& in, int t) {
  const huvrax::WaveCase& c = wave_case;
  const huvrax::WaveCommonData& d = c.common;
  const huvrax::GodaCoefficients& g = c.goda;
  const englib::TideWaveRecord& w = in.tide_wave[static_cast<std::size_t>(t)];
  // Input of version 1 carries both modification factors; older input
  // prints one of two template pairs by lambda1.
  const bool both_factors = in.versi.version_number == 1;
  const bool full_lambda = w.lambda1 >= 1.0;
  const double water = both_factors ? 1.03 : d.water_unit_weight;

  if (both_factors)
    f.place(0, "JW_HGY00.PFM", "JW_HGY00.PZK");
  else if (full_lambda)
    f.place(0, "JW_HGY0.PFM", "JW_HGY0.PZK");
  else
    f.place(0, "JW_HGY2.PFM", "JW_HGY2.PZK");
  f.fieldf(0, "%7.2lf", d.depth_h);
  f.fieldf(1, "%7.2lf", g.hb);
  f.fieldf(2, "%7.2lf", d.depth_h_prime);
  f.fieldf(3, "%7.2lf", d.depth_d);
  f.fieldf(4, "%7.2lf", water);
  f.fieldf(5, "%7.2lf", d.design_wave_height);
  f.fieldf(6, "%7.2lf", d.wave_length);
  f.fieldf(7, "%7.2lf", d.incident_angle);
  if (both_factors || !full_lambda) f.fieldf(8, "%7.2lf", w.lambda1);
  if (both_factors) f.fieldf(9, "%7.2lf", w.lambda2);

  if (both_factors)
    f.place(0, "JW_HGY01.PFM", "JW_HGY01.PZK");
  else if (full_lambda)
    f.place(0, "JW_HGY1.PFM", "JW_HGY1.PZK");
  else
    f.place(0, "JW_HGY3.PFM", "JW_HGY3.PZK");
  f.fieldf(0, "%6.2lf", d.incident_angle);
  f.fieldf(1, "%6.2lf", d.design_wave_height);
  f.fieldf(2, "%6.3lf", g.eta_star);
  f.fieldf(3, "%6.2lf", d.depth_h);
  f.fieldf(4, "%7.2lf", d.wave_length);
  f.fieldf(5, "%6.3lf", g.alpha1);
  f.fieldf(6, "%6.2lf", g.hb);
  f.fieldf(7, "%6.2lf", d.depth_d);
  f.fieldf(8, "%6.3lf", g.alpha2);
  f.fieldf(9, "%6.2lf", d.depth_h_prime);
  f.fieldf(10, "%6.3lf", g.alpha3);
  f.fieldf(11, "%6.2lf", water);
  f.fieldf(12, "%8.3lf", g.p1);
  f.fieldf(13, "%8.3lf", g.p2);
  f.fieldf(14, "%8.3lf", g.p3);
  f.fieldf(15, "%6.3lf", g.alpha2_first);
  f.fieldf(16, "%6.3lf", g.alpha2_second);
  if (both_factors || !full_lambda) f.fieldf(99, "%5.2lf", w.lambda1);
  if (both_factors) f.fieldf(98, "%5.2lf", w.lambda2);
}

void write_kuroda_intensity(ReportFile& f, const englib::CalInput& in) {
  const huvrax::WaveCommonData& d = wave_case.common;
  const huvrax::KurodaCoefficients& k = wave_case.kuroda;
  const bool port = port_standard(in);
  const bool oblique = k.oblique_incidence != 0;
  if (k.breaking_wave == 0) {
    if (port)
      f.place(0, "JW_HCYK.PFM", "JW_HCYK.PZK");
    else
      f.place(0, "JW_HCYG.PFM", "JW_HCYG.PZK");
    f.fieldf(0, "%6.2lf", d.water_unit_weight);
    f.fieldf(1, "%6.2lf", k.formula_depth);
    f.fieldf(2, "%6.2lf", d.design_wave_height);
    f.fieldf(3, "%7.2lf", d.wave_length);
    f.fieldf(4, "%6.3lf", k.mean_level_rise);
    f.fieldf(5, "%8.3lf", k.hiroi_pressure);
    f.fieldf(6, "%8.3lf", k.standing_p2);
    f.fieldf(7, "%8.3lf", k.standing_p1);
    if (port) f.fieldf(8, "%6.2lf", d.incident_angle);
  } else if (in.wavsw.dissipating_works == 2) {
    f.place(0, port ? "JW_HSYK.PFM" : "JW_HSYG.PFM");
    f.fieldf(0, "%6.2lf", d.water_unit_weight);
    f.fieldf(1, "%6.2lf", d.design_wave_height);
    f.fieldf(2, "%6.2lf", d.incident_angle);
    if (!port) {
      if (!oblique) {
        f.field(3, "β＜45ﾟ");
        f.field(4, " 1.5");
        f.fieldf(5, "x cos$U2$Z%6.2lf", d.incident_angle);
      } else {
        f.field(3, "β≧45ﾟ");
        f.field(4, "0.75");
        f.field(5, "     $U $Z      ");
      }
    }
  } else {
    if (port)
      f.place(0, "JW_HSYKS.PFM", "JW_HSYKS.PZK");
    else
      f.place(0, "JW_HSYGS.PFM");
    f.fieldf(0, "%6.2lf", d.water_unit_weight);
    f.fieldf(1, "%6.2lf", d.design_wave_height);
    f.fieldf(2, "%6.2lf", d.incident_angle);
    if (!oblique) {
      f.field(3, port ? "0≦β≦45ﾟの場合" : "β＜45ﾟ");
      f.field(4, "1.0");
      f.fieldf(5, "x cos%6.2lf", d.incident_angle);
    } else {
      f.field(3, port ? "β＞45ﾟの場合" : "β≧45ﾟ");
      f.field(4, "0.7");
      f.field(5, std::string(11, ' '));
    }
  }
  if (k.breaking_wave != 0) f.fieldf(6, "%8.3lf", k.hiroi_pressure);
  f.fieldf(99, "%6.2lf", d.depth_d);
  f.fieldf(98, "%6.2lf", d.significant_wave_height);
}

void write_wave_pressure_intensity(ReportFile& f, const englib::CalInput& in, int t) {
  f.heading(3, "波圧強度");
  if (goda(in))
    write_goda_intensity(f, in, t);
  else
    write_kuroda_intensity(f, in);
}

void write_still_water_pressure(ReportFile& f, const englib::CalInput& in) {
  if (!still_water_considered(in)) return;
  const double lower = in.wlvl.pressure_lower_limit;
  f.heading(2, "静水圧の算定");
  f.place(0, "STA_WP.PFM");
  f.fieldf(0, "%8.3lf", wave_case.common.water_unit_weight);
  f.fieldf(1, "%8.3lf", wave_case.common.tide_level);
  // w0 x (WL - level), the level's sign folded into the operator.
  f.field(2, lower < 0.0 ? " + " : " - ");
  f.fieldf(3, "%8.3lf", std::fabs(lower));
  f.fieldf(4, "%8.3lf", wave_case.hydrostatic.pressure);
}

void write_wave_virtual_seabed(ReportFile& f, const englib::CalInput& in) {
  const bool river = river_mode(in);
  f.block(6);
  f.heading(2, river ? "仮想地盤面より上の水平力とそのモーメントの算定" : "仮想海底面より上の水平力とそのモーメントの算定");
  f.spacer();
  // The heading text ends with its own line end: one empty line follows.
  f.heading(3, river ? "仮想地盤面の計算\n" : "仮想海底面の計算\n");
  f.place(0, "KASOU3.PFM");
  f.field(77, river ? "地盤面" : "海底面");
  f.field(76, river ? "河床面" : "海底面");
  f.fieldf(0, "%+7.2lf", in.tjkn1.construction_seabed);
}

void write_wave_resultant(ReportFile& f) {
  const huvrax::WaveCase& c = wave_case;
  f.block(2 * c.force_count + 10);
  f.heading(3, "波圧の作用位置、合力の計算");
  f.spacer();
  f.place(0, "SVALUE05.PFM");
  f.fieldf(0, "%5.2lf", c.common.wave_factor);
  for (int i = 0; i < c.force_count; ++i) {
    const huvrax::WaveForce& p = c.forces[static_cast<std::size_t>(i)];
    f.place(0, "SVALUE06.PFM");
    f.fieldf(0, "%3d", i + 1);
    f.fieldf(1, "%8.3lf", p.width);
    f.fieldf(2, "%8.3lf", p.factored_width);
  }
  f.spacer();
  f.place(0, "MOMENT1.PFM");
  f.repeat_head("MOMENT1.PFM");
  for (int i = 0; i < c.force_count; ++i) {
    const huvrax::WaveForce& p = c.forces[static_cast<std::size_t>(i)];
    f.place(0, "MOMENT2.PFM");
    f.fieldf(0, "%3d", i + 1);
    if (p.shape == 0) f.field(1, "1/2x");
    f.fieldf(2, "%8.3lfx", p.factored_width);
    f.fieldf(3, "%6.3lf", p.height);
    f.fieldf(4, "%8.3lf", p.force);
    f.fieldf(5, "%6.3lf", p.arm);
    f.fieldf(6, "%10.3lf", p.moment);
  }
  f.place(0, "MOMENT3.PFM");
  f.fieldf(0, "%8.3lf", c.resultant.wave_force);
  f.fieldf(1, "%10.3lf", c.resultant.wave_moment);
  f.spacer();
  f.end_repeat();
  f.end_table();
}

void write_still_water_resultant(ReportFile& f, const englib::CalInput& in) {
  if (!still_water_considered(in)) return;
  const huvrax::HydrostaticPressure& h = wave_case.hydrostatic;
  f.block(11);
  f.place(0, "ETCMDS.PFM");
  f.field(99, "  3) 静水圧の作用位置、合力の計算");
  f.place(0, "SVALUE05.PFM");
  f.fieldf(0, "%5.2lf", wave_case.common.wave_factor);
  f.place(0, "SVALUE06.PFM");
  f.field(0, "──");
  f.fieldf(1, "%8.3lf", h.pressure);
  f.fieldf(2, "%8.3lf", h.factored_pressure);
  f.spacer();
  f.place(0, "MOMENT1.PFM");
  f.place(0, "MOMENT2.PFM");
  f.field(0, "──");
  f.field(1, "1/2x");
  f.fieldf(2, "%8.3lfx", h.factored_pressure);
  f.fieldf(3, "%6.3lf", h.height);
  f.fieldf(4, "%8.3lf", h.force);
  f.fieldf(5, "%6.3lf", h.arm);
  f.fieldf(6, "%10.3lf", h.moment);
  f.spacer();
}

void write_wave_all_forces(ReportFile& f, const englib::CalInput& in, int s) {
  const auto& others = s == 0 ? in.etcjo : in.etcjs;
  const int n = englib::prg_switch == 0 ? 0 : others.count;
  const bool still = still_water_considered(in);
  if (n == 0 && !still) return;
  const huvrax::WaveCase& c = wave_case;
  f.block(6 + 1 + (still ? 1 : 0) + n);
  f.heading(3, "全外力の作用位置、合力の計算");
  f.spacer();
  f.place(0, "GAI_MTM1.PFM");
  for (int i = 0; i < n; ++i) {
    const englib::OtherForceRecord& o = others.rows[static_cast<std::size_t>(i)];
    f.place(0, "GAI_MTM2.PFM");
    f.fieldf(0, "%4d", i + 1);
    f.fieldf(1, "%-20s", o.name.c_str());
    f.fieldf(2, "%8.3lf", o.force);
  }
  if (still) {
    f.place(0, "GAI_MTM2.PFM");
    f.field(0, "──");
    f.field(1, "静水圧");
    f.fieldf(2, "%8.3lf", c.hydrostatic.force);
    f.field(3, "───");
    f.fieldf(4, "%10.3lf", c.hydrostatic.moment);
  }
  f.place(0, "GAI_MTM2.PFM");
  f.field(0, "──");
  f.field(1, "波圧");
  f.fieldf(2, "%8.3lf", c.resultant.wave_force);
  f.field(3, "───");
  f.fieldf(4, "%10.3lf", c.resultant.wave_moment);
  f.place(0, "GAI_MTM3.PFM");
  f.fieldf(0, "%8.3lf", c.resultant.total_force);
  f.fieldf(1, "%10.3lf", c.resultant.total_moment);
  f.spacer();
}

void write_wave_h0(ReportFile& f) {
  const huvrax::WaveResultant& r = wave_case.resultant;
  f.place(0, "H0.PFM");
  f.fieldf(0, "%8.3lf", r.total_moment);
  f.fieldf(1, "%8.3lf", r.total_force);
  f.fieldf(2, "%6.3lf", r.action_height);
}

}  // namespace

void write_wave_pressure_document(int m, int t, int s, int k) {
  const englib::CalInput& in = englib::cal_input;
  const std::string name = platform::cformat("JW%d%d2HAT.PDT", 2 * m + s + 1, k);
  const std::string tide_name = tide_level_name(in, t, 19);
  const char* document = k == 0 ? "波圧(特性値)" : "波圧(設計用値)";

  ReportFile f = daskev::open_report_file(name);
  if (englib::prg_switch == 0)
    f.title(daskev::report_title(daskev::kConstructionStage, tide_name, document, true));
  else
    f.linef("%-8s-%6s:%s", tide_name.c_str(), daskev::kStateNames[s], document);
  f.header();
  write_wave_headings(f, k, tide_name);
  write_wave_length(f, in, t);
  write_design_wave_height(f, in, t);
  write_wave_pressure_intensity(f, in, t);
  write_still_water_pressure(f, in);
  write_wave_virtual_seabed(f, in);
  write_wave_resultant(f);
  write_still_water_resultant(f, in);
  write_wave_all_forces(f, in, s);
  write_wave_h0(f);
  write_wave_load_figure(f, m, t, s, k);
  f.close();
}

}  // namespace wospel
