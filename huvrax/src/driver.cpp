#include "huvrax/driver.h"

#include "designrules/subgrade.h"
#include "englib/frame.h"
#include "englib/runinfo.h"
#include "englib/tidelevel.h"
#include "grulen/layers.h"
#include "grulen/n_from_cohesion.h"
#include "huvrax/formulas.h"
#include "huvrax/landlayers.h"
#include "huvrax/results.h"
#include "huvrax/wavecase.h"

namespace huvrax {
namespace {

constexpr int kWaveFileError = 6;        // wave message: "WAV_DATA.PRN" cannot be opened
constexpr int kExternalForceError = 70;  // "GAIRYOK.DAT" cannot be opened
constexpr const char* kWaterQuestion =
    "水の単位体積重量に0.0が設定されています．\n\n計算を続行した場合、波圧などが計算できません．\n\n"
    "このまま続行しますか？";

struct ResultFiles {
  ResultFile wav_data{kWaveResultFile, +[] { englib::fatal_wave_error(kWaveFileError); }};
  ResultFile gairyok{kExternalForceFile, +[] { englib::fatal_error(kExternalForceError); }};
};

}  // namespace

int prepare_wave_land_layers(const englib::CalInput& in, double ground_constant_factor,
                             WaveLayerTable& layers) {
  englib::LayerTable& land = englib::land_layers;
  englib::LayerTable& sea = englib::sea_layers;
  englib::copy_layer_rows(englib::land_layer_input, land);
  englib::copy_layer_rows(englib::sea_layer_input, sea);
  check_wave_layer_levels(in, land);
  grulen::append_lower_limit_level(in, land, sea);
  if (designrules::embedment_takes_layer_coefficients(in.swdat.embedment_method)) {
    // The land side never refuses a liquefying layer here.
    for (int i = 0; i + 1 < land.count; ++i) {
      grulen::set_layer_n_from_cohesion(land.rows[i], land.rows[i + 1],
                                        in.tjkn1.cohesion_reference_level, in.cstm1.clay_n_divisor, 0);
    }
  }
  const double seabed = in.tjkn1.construction_seabed;
  insert_wave_boundary_level(in, land, seabed);
  const int seabed_row = grulen::find_active_layer_index(land, seabed);
  fill_wave_layer_rows(land, layers);
  compute_wave_subgrade_coefficients(in, ground_constant_factor, land, layers);
  return seabed_row;
}

void compute_wave_case(const englib::CalInput& in, int tide, const WaveCaseFactors& f,
                       double crest_level, WaveCase& c) {
  if (in.wavsw.wave_formula == 1) {
    set_wave_conditions(in, tide, kFormulaGoda, f.wave, f.factored, c);
    compute_goda_wave_pressure(in, tide, c);
    build_goda_pressure_rows(in, crest_level, c);
    insert_wave_pressure_level(c, crest_level);
  } else {
    set_wave_conditions(in, tide, kFormulaKuroda, f.wave, f.factored, c);
    compute_hiroi_kuroda_wave_pressure(in, c);
    build_hiroi_kuroda_pressure_rows(in, crest_level, c);
    insert_wave_pressure_level(c, crest_level);
    // The upper of h' and the formula's seabed goes in first.
    const double lower_limit = in.wlvl.pressure_lower_limit;
    const double formula_seabed = c.common.tide_level - c.kuroda.formula_depth;
    if (formula_seabed > lower_limit) {
      insert_wave_pressure_level(c, formula_seabed);
      insert_wave_pressure_level(c, lower_limit);
    } else {
      insert_wave_pressure_level(c, lower_limit);
      insert_wave_pressure_level(c, formula_seabed);
    }
  }
  c.crest_row = find_wave_pressure_level(c, crest_level);
  c.lower_row = find_wave_pressure_level(c, in.wlvl.pressure_lower_limit);
  c.first_pressure_row = find_first_positive_wave_pressure(c);
  require_diagram_rows(c);
  apply_wave_partial_factor(c);
  compute_hydrostatic_pressure(in, crest_level, c);
  compute_wave_resultant(in, c);
}

namespace {

void run_case(const englib::CalInput& in, int tide, int state, int kind, double crest_level,
              ResultFiles& files) {
  const WaveCaseFactors f = wave_case_factors(in, kind);
  WaveLayerTable layers;
  const int seabed_row = prepare_wave_land_layers(in, f.ground_constant, layers);
  if (in.joken.water_unit_weight < 0.001) englib::ask_or_exit("waring", kWaterQuestion);

  WaveCase c;
  compute_wave_case(in, tide, f, crest_level, c);
  files.wav_data.write(format_wav_data_block(c, tide, state, kind));
  files.gairyok.write(format_gairyok_wave_block(in, c, layers, seabed_row, tide, state, kind));
}

}  // namespace

void get_wave_state_range(int program_switch, int situations, int& first, int& end) {
  first = 0;
  end = 1;
  if (program_switch != 1) return;
  if (situations == 1) {
    first = 0;
    end = 1;
  } else if (situations == 2) {
    first = 1;
    end = 2;
  } else {
    first = 0;
    end = 2;
  }
}

double wave_crest_level(const englib::CalInput& in, int program_switch) {
  return program_switch == 0 ? in.tjkn1.pile_top : in.tjkn1.superstructure_top;
}

WaveCaseFactors wave_case_factors(const englib::CalInput& in, int kind) {
  WaveCaseFactors f;
  if (kind == 0) {
    f.factored = in.skbbn.wave_pressure != 1.0 ? 1 : 0;
  } else {
    f.wave = in.skbbn.wave_pressure;
    f.ground_constant = in.skbbn.ground_constant;
    f.factored = 1;
  }
  return f;
}

int run_wave_pressure_calculation() {
  englib::read_prg_sw();
  englib::load_calculation_input();
  const englib::CalInput& in = englib::cal_input;
  const int program_switch = englib::prg_switch;
  // Without an examined tide level there is no case: refused before a
  // result file is touched.
  englib::require_examined_tide_level(in);

  int first = 0, end = 0;
  get_wave_state_range(program_switch, in.swdat.situations, first, end);
  ResultFiles files;
  files.gairyok.write(gairyok_stage_line(program_switch));
  const double crest_level = wave_crest_level(in, program_switch);

  for (int t = 0; t < englib::kTideLevelCount; ++t) {
    if (!englib::tide_level_examined(in, t)) continue;
    for (int s = first; s < end; ++s) {
      for (int k = 0; k <= 1; ++k) run_case(in, t, s, k, crest_level, files);
    }
  }
  files.wav_data.close();
  files.gairyok.close();
  return 0;
}

}  // namespace huvrax
