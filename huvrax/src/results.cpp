#include "huvrax/results.h"

#include <cmath>

#include "englib/frame.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace huvrax {
namespace {

constexpr const char* kNotANumber = "(ERROR)-波圧計算結果に数値でない値があります.";

const char* const kTideTitleWav[4] = {"#  H.H.W.L.  ", "#  H.W.L.  ", "#  L.W.L.  ",
                                      "#  任意潮位面  "};
const char* const kTideTitleGairyok[4] = {"#  H.H.W.L.  ", "#  H.W.L.  ", "#  L.W.L.  ",
                                          "#  任意潮位  "};
const char* const kStateTitle[2] = {"常  時  ", "地震時  "};
const char* const kKindTitle[2] = {"特性値\n", "設計用値\n"};
const char* const kCaseTitleGairyok[2][2] = {
    {"常  時(根入れ長・変位量)\n", "常  時(応力計算)\n"},
    {"地震時(根入れ長・変位量)\n", "地震時(応力計算)\n"}};

ValueLine line() { return ValueLine{}; }

std::string wav_data_counts(const WaveCase& c) {
  return "#  層分割数,水平力数,天端位置NO,海底面位置NO\n" +
         line().i(c.pressure_row_count).i(c.force_count).i(c.crest_row).i(c.lower_row)
             .i(c.first_pressure_row).str();
}

std::string wav_data_common(const WaveCommonData& d) {
  return "#  共通項目\n" +
         line().d(d.design_wave_height).d(d.significant_wave_height).d(d.tide_level).d(d.depth_h)
             .d(d.depth_h_prime).str() +
         line().d(d.depth_d).d(d.incident_angle).d(d.wave_length).d(d.water_unit_weight)
             .d(d.wave_factor).i(d.factored).str();
}

std::string wav_data_goda(const GodaCoefficients& g) {
  return "#  合田式\n" + line().d(g.hb).d(g.eta_star).d(g.p1).d(g.p2).d(g.p3).str() +
         line().d(g.alpha1).d(g.alpha2_first).d(g.alpha2_second).d(g.alpha2).i(g.alpha2_choice)
             .d(g.alpha3).str();
}

std::string wav_data_kuroda(const KurodaCoefficients& k) {
  return "#  黒田／広井「森平」式\n" +
         line().i(k.breaking_wave).i(k.oblique_incidence).d(k.formula_depth).str() +
         line().d(k.hiroi_pressure).d(k.standing_p1).d(k.standing_p2).d(k.mean_level_rise).str();
}

std::string wav_data_pressures(const WaveCase& c) {
  std::string s = "#  各層毎の波圧強度  層数+1\n";
  for (int r = 0; r <= c.pressure_row_count; ++r) {
    const WavePressureRow& w = c.rows[static_cast<std::size_t>(r)];
    s += line().i(w.row_flag).d(w.level).d(w.thickness).d(w.p_top).d(w.p_bottom).d(w.fp_top)
             .d(w.fp_bottom).str();
  }
  return s;
}

std::string wav_data_forces(const WaveCase& c) {
  std::string s = "#  個々の水平力・モーメント\n";
  for (int p = 0; p < c.force_count; ++p) {
    const WaveForce& f = c.forces[static_cast<std::size_t>(p)];
    s += line().i(f.shape).d(f.centroid_x).d(f.centroid_level).d(f.arm).str();
    s += line().d(f.width).d(f.factored_width).d(f.height).d(f.force).d(f.moment).str();
  }
  const HydrostaticPressure& h = c.hydrostatic;
  s += "#  静水圧\n";
  s += line().d(h.centroid_x).d(h.centroid_level).d(h.arm).d(h.pressure).d(h.factored_pressure)
           .d(h.height).d(h.force).d(h.moment).str();
  return s;
}

std::string wav_data_resultant(const WaveResultant& r) {
  return "#  合力・合力の作用位置\n" +
         line().d(r.total_force).d(r.total_moment).d(r.action_height).d(r.wave_force)
             .d(r.wave_moment).str();
}

}  // namespace

ResultFile::ResultFile(const std::filesystem::path& path, void (*fail)())
    : file_(englib::hold_until_run_ends(path, englib::HeldKind::Result)), fail_(fail) {
  // Created now, so that a folder that cannot take the file is reported
  // before anything is computed for it.
  if (englib::place_taken_by_folder(path)) fail_();
  commit();
}

void ResultFile::write(const std::string& utf8) {
  file_.text(utf8);
  commit();
}

void ResultFile::close() {}

void ResultFile::commit() {
  // The whole file again, atomically: it holds the blocks written so far
  // and never a half-written one.
  if (!file_.commit(platform::Durability::RenameOnly)) fail_();
}

ValueLine& ValueLine::d(double v) {
  if (!std::isfinite(v)) englib::fatal_error(-1, kNotANumber);
  if (!text_.empty()) text_ += ",";
  text_ += platform::cformat("%lf", v);
  return *this;
}

ValueLine& ValueLine::i(int v) {
  if (!text_.empty()) text_ += ",";
  text_ += platform::cformat("%d", v);
  return *this;
}

std::string format_wav_data_block(const WaveCase& c, int tide, int state, int kind) {
  std::string s = wav_data_counts(c);
  s += wav_data_common(c.common);
  s += std::string(kTideTitleWav[tide]) + kStateTitle[state] + kKindTitle[kind];
  s += c.formula == kFormulaGoda ? wav_data_goda(c.goda) : wav_data_kuroda(c.kuroda);
  s += wav_data_pressures(c);
  s += wav_data_forces(c);
  s += wav_data_resultant(c.resultant);
  return s;
}

std::string format_gairyok_wave_block(const englib::CalInput& in, const WaveCase& c,
                                      const WaveLayerTable& layers, int seabed_row, int tide,
                                      int state, int kind) {
  const double seabed = in.tjkn1.construction_seabed;
  std::string s = std::string(kTideTitleGairyok[tide]) + kCaseTitleGairyok[state][kind];
  s += line().i(seabed_row).i(layers.count).i(c.force_count).str();
  for (int r = 0; r < layers.count; ++r) {
    const WaveLayerRow& w = layers.rows[static_cast<std::size_t>(r)];
    s += line().d(w.level).d(w.thickness).i(w.soil_type).d(w.friction_angle).i(w.kh_method).str();
    s += line().d(w.kh_input[state]).i(w.n_from_cohesion[state]).d(w.kh_raw[state])
             .d(w.kh_factor[state]).d(w.kh_design[state]).d(w.kh_reduced[state])
             .d(w.e0_input[state]).d(w.mid_cohesion[state]).d(w.e0[state]).str();
  }
  for (int p = 0; p < c.force_count; ++p) {
    const WaveForce& f = c.forces[static_cast<std::size_t>(p)];
    s += line().d(f.arm).d(f.force).str();
  }
  const WaveResultant& res = c.resultant;
  s += line().d(res.total_force).d(res.total_moment).d(res.action_height).str();
  s += line().d(seabed).d(0.0).str();
  const bool hydrostatic = in.wavt.still_water_pressure == 1;
  if (hydrostatic) s += line().d(c.hydrostatic.arm).d(c.hydrostatic.force).str();

  // The wave-pressure diagram from the crest down to h', closed down to the
  // seabed when h' lies above it.
  require_diagram_rows(c);
  const int first = c.crest_row;
  const int lower = c.lower_row;
  std::string diagram;
  int n = 0;
  for (int r = first; r < lower; ++r, ++n) {
    const WavePressureRow& w = c.rows[static_cast<std::size_t>(r)];
    diagram += line().d(w.level).d(w.level - w.thickness).d(w.fp_top).d(w.fp_bottom).str();
  }
  const double lower_level = c.rows[static_cast<std::size_t>(lower)].level;
  if (std::fabs(lower_level - seabed) >= 0.0001) {
    diagram += line().d(lower_level).d(seabed).d(0.0).d(0.0).str();
    ++n;
  }
  s += line().i(n).str() + diagram;
  s += "0\n";
  if (hydrostatic) {
    s += "1\n" + line().d(c.common.tide_level).d(in.wlvl.pressure_lower_limit).d(0.0)
                     .d(c.hydrostatic.factored_pressure).str();
  } else {
    s += "0\n";
  }
  s += line().i(c.common.factored).str();
  return s;
}

std::string gairyok_stage_line(int program_switch) { return program_switch == 0 ? "1\n" : "2\n"; }

}  // namespace huvrax
