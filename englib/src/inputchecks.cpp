#include "englib/inputchecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "englib/frame.h"
#include "englib/inputrules.h"
#include "englib/inputscope.h"
#include "platform/numeric.h"

namespace englib {
namespace {

// A partial factor as the factor editor names it: its symbol (some have
// none) and what it acts on.
struct FactorName {
  const char* symbol;
  const char* name;
};

// kbbn0 / kbbn1 in slot order.
constexpr std::array<FactorName, 11> kCompletedFactorNames = {{
    {"γtanφ'", "せん断抵抗角φの正接"},
    {"γc'", "粘着力"},
    {"γw'", "有効単位体積重量"},
    {"γδ", "壁面摩擦角"},
    {"γq", "上載荷重"},
    {"γRWL", "残留水位"},
    {"", "その他の外力"},
    {"γkh", "照査用震度"},
    {"γks,γkc,γkch", "横抵抗定数・横方向地盤反力係数"},
    {"γσy", "降伏応力度"},
    {"γa", "構造解析係数"},
}};

// skbbn in slot order.
constexpr std::array<FactorName, 4> kConstructionFactorNames = {{
    {"γPH", "波圧強度"},
    {"γks,γkc,γkch", "横抵抗定数・横方向地盤反力係数"},
    {"γσy", "降伏応力度"},
    {"γa", "構造解析係数"},
}};

std::array<double, 11> slots(const KbbnRecord& k) {
  return {k.tan_phi,   k.cohesion,     k.unit_weight, k.wall_friction,   k.surcharge,         k.residual_water_level,
          k.other_forces, k.seismic_kh, k.ground_constant, k.yield_strength, k.structural_analysis};
}

std::array<double, 4> slots(const SkbbnRecord& k) {
  return {k.wave_pressure, k.ground_constant, k.yield_strength, k.structural_analysis};
}

// A factor of 0 or below (or not a number) turns every value it multiplies
// into 0 or into its opposite, or makes a division by it infinite: the run
// would design from values no engineer entered.
void refuse_factor(double value, const std::string& where, const FactorName& factor) {
  if (!(value > 0.0))
    fatal_error(-1, "(ERROR)-" + where + "の部分係数" + factor.symbol + "(" + factor.name + ")が0.0以下になっています.");
}

// The joint-stress check of steel pipe sheet piles, the only user of gsbbn.
// It is made in the persistent situation and carried into the variable one.
bool joint_check_made(const CalInput& in) {
  return situation_examined(in, 0) && in.joken.pile_kind == 4 && in.nirt.secondary_stress_check == 1;
}

void refuse_unusable_factors(const CalInput& in) {
  for (int s = 0; s < 2; ++s) {
    if (!situation_examined(in, s)) continue;
    const std::string where = std::string("完成時・") + kSituationNames[static_cast<std::size_t>(s)];
    const auto values = slots(in.kbbn[static_cast<std::size_t>(s)]);
    for (std::size_t i = 0; i < values.size(); ++i) refuse_factor(values[i], where, kCompletedFactorNames[i]);
  }
  if (construction_stage_studied(in)) {
    const auto values = slots(in.skbbn);
    for (std::size_t i = 0; i < values.size(); ++i) refuse_factor(values[i], "施工時", kConstructionFactorNames[i]);
  }
  if (joint_check_made(in)) {
    refuse_factor(in.gsbbn.material, "合成応力", {"γm", "材料係数"});
    refuse_factor(in.gsbbn.member, "合成応力", {"γb", "部材係数"});
    for (int s = 0; s < 2; ++s) {
      if (situation_examined(in, s))
        refuse_factor(in.gsbbn.structural_analysis[static_cast<std::size_t>(s)],
                      std::string("合成応力・") + kSituationNames[static_cast<std::size_t>(s)], {"γa", "構造解析係数"});
    }
  }
}

// ---------------------------------------------------------------------------
// Waves of the construction stage, the toe a transfer-matrix run is given,
// the division pitch and the depths of the moment print.

// A typed value as a message shows it: with the decimals it has.
std::string value_text(double v) {
  if (!(std::fabs(v) < 1e10)) return platform::cformat("%g", v);
  std::string s = platform::cformat("%.10f", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

constexpr std::array<const char*, kTideLevelCount> kTideWaveTags = {"hhwl_", "hwl__", "lwl__", "ewl__"};

// The wave of every tide level the construction stage examines, as the
// formula of the run takes it. Goda takes H1/3 when Hmax is worked out from
// it (breaking slot 1) and the given Hmax otherwise; Hiroi/Kuroda takes H1/3
// for its breaking test and HD as the design wave. A missing
// record used to be read as a wave length of 0, a height of 0 as a load of 0
// (or as a result that is no number), an angle beyond 0 to 90 degrees as a
// smaller load.
void refuse_unusable_waves(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  const bool goda = in.wavsw.wave_formula == 1;
  for (int t = 0; t < kTideLevelCount; ++t) {
    if (!tide_level_examined(in, t)) continue;
    const auto i = static_cast<std::size_t>(t);
    const std::string where = "(ERROR)-潮位[" + tide_level_label(in, t) + "]の";
    if (!in.tide_wave_present[i])
      fatal_error(-1, where + "波浪条件がありません(" + kTideWaveTags[i] + "の行がありません).");
    const TideWaveRecord& w = in.tide_wave[i];
    if (!(w.incident_angle >= 0.0 && w.incident_angle <= 90.0))
      fatal_error(-1, where + "入射角β(" + value_text(w.incident_angle) + "度)が0度以上90度以下ではありません.");
    // The heights the formula takes, the one that describes the wave first.
    std::vector<std::pair<const char*, double>> heights;
    if (!goda || w.breaking == 1) heights.emplace_back("有義波高H1/3", w.significant_height);
    if (!goda) heights.emplace_back("波高HD", w.max_height);
    if (goda && w.breaking != 1) heights.emplace_back("波高Hmax", w.max_height);
    for (const auto& [name, h] : heights) {
      if (!(h > 0.0)) fatal_error(-1, where + name + "(" + value_text(h) + "m)が0.0以下になっています.");
    }
  }
}

// The non-linear transfer matrix cuts every layer below the virtual seabed
// into elements no longer than this pitch. Its field shows two decimals, so
// 0.01 m is the finest pitch the screen gives; it cuts the 41 m of embedment
// that the method's trace can hold into some 4,100 elements, which a run
// solves in seconds. A finer pitch only comes from an edited file: 0.0001 m
// ran for most of a minute, 0.00006 m stopped on a message about the ground
// springs.
constexpr double kMinDivisionPitch = 0.01;

void refuse_division_pitch_too_fine(const CalInput& in) {
  if (in.swdat.embedment_method != 4) return;
  const double pitch = in.cstm2.division_pitch;
  if (!(pitch >= kMinDivisionPitch))
    fatal_error(-1, "(ERROR)-杭部の分割ピッチ(" + value_text(pitch) +
                        "m)が0.01mより小さく設定されています.0.01m以上を入力してください.");
}

}  // namespace

int refuse_unusable_input(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  // The calculators count the cases of "GAIRYOK.DAT" by these flags; any
  // third value would let them disagree on how many there are.
  for (int t = 0; t < kTideLevelCount; ++t) {
    const int flag = in.wavsw.examine[static_cast<std::size_t>(t)];
    if (flag != 1 && flag != 2)
      fatal_error(-1, platform::cformat("(ERROR)-潮位の検討指定(%d)が正しくありません.", flag));
  }
  // The efficiencies multiply I and Z of the pile; at 0 or below the pile
  // has no stiffness and the methods divide by it.
  const std::array<std::pair<const char*, double>, 3> efficiencies = {{
      {"根入れ長計算時Ｉ", in.tugit.embedment_inertia},
      {"矢板断面計算時Ｉ", in.tugit.section_inertia},
      {"矢板断面計算時Ｚ", in.tugit.section_modulus},
  }};
  for (const auto& [name, value] : efficiencies) {
    if (!(value > 0.0))
      fatal_error(-1, std::string("(ERROR)-矢板の継ぎ手効率(") + name + ")が0.0以下になっています.");
  }
  refuse_unusable_factors(in);
  refuse_unphysical_input(in, land, sea);
  refuse_unusable_waves(in);
  refuse_division_pitch_too_fine(in);
  refuse_broken_rules(in, land, sea);
  return 0;
}

}  // namespace englib
