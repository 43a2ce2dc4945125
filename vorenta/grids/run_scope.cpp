/*
 * Answers from the design data which situations, layers and pressures the calculation will use,
 * and builds the field names that messages quote. The functions change nothing, and two of the
 * name functions follow the global calculation mode. SituationExamined and WrittenLayers are the
 * base: the first gates the liquefaction and sea-layer questions, the second bounds each scan of
 * layers.
 */
#include "grids/run_scope.h"

#include "data/numeric_helpers.h"
#include "designrules/subgrade.h"

namespace vorenta::run_scope {

std::string TideName(int t) {
  static constexpr const char* kNames[] = {"Ｈ．Ｈ．Ｗ．Ｌ．", "Ｈ．Ｗ．Ｌ．", "Ｌ．Ｗ．Ｌ．", "任意潮位"};
  // An index outside 0 to 3 takes the last name, so -1 and 7 both read 任意潮位 and the table is never
  // overrun.
  return std::string(Module1::CalMode == 0 ? "設計潮位（m）" : "設計水位（m）") + " " + kNames[t < 0 || t > 3 ? 3 : t];
}

std::string SeabedName(int s) {
  return std::string(Module1::CalMode == 0 ? "設計海底面高（m）" : "設計河床面高（m）") +
         (s == 0 ? " 完成時[永続状態]" : " 完成時[変動状態]");
}

std::string BreakingDepthName(int t) {
  static constexpr const char* kNames[] = {"Ｈ．Ｈ．Ｗ．Ｌ．", "Ｈ．Ｗ．Ｌ．", "Ｌ．Ｗ．Ｌ．", "任意潮位"};
  return std::string("ｈｂ：有義波高の５倍離れた地点の地盤高（m） ") + kNames[t < 0 || t > 3 ? 3 : t];
}

std::string LayerTopName(int side, int i) {
  return std::string(side == 0 ? "陸側土層 " : "海側土層 ") + std::to_string(i + 1) + "行目」の「層上限の標高(m)";
}

std::string OtherForceHeightName(int s, int k) {
  return std::string("その他の外力 ") + (s == 0 ? "永続状態 " : "変動状態 ") + std::to_string(k + 1) +
         "行目」の「作用高さ(m)";
}

int WrittenLayers(const std::array<SoilLayer, 16>& layers) {
  // The scan stops at the first wet weight of exactly 0: weights 18, 0, 19 give 1, and the third
  // layer is not counted. Element 15 is never looked at.
  int n = 0;
  while (n < 15 && layers[n].UnitWeight[0] != 0) ++n;
  return n;
}

bool SituationExamined(const DesignData& d, int s) {
  if (d.DesignConditions.CheckCompleted == 0) return false;
  const CompletedStateConditionsGroup& c = d.CompletedStateConditions;
  return (s == 0 ? c.CheckPermanent : c.CheckVariable) != 0;
}

bool EarthPressureComputed(const DesignData& d) {
  return d.DesignConditions.CheckCompleted != 0 && d.CompletedStateConditions.EarthPressureByInput != 1;
}

bool HasLandClay(const DesignData& d) {
  const int n = WrittenLayers(d.LandSoilLayers);
  for (int i = 0; i < n; ++i)
    if (d.LandSoilLayers[i].SoilType == designrules::kCohesiveSoil) return true;
  return false;
}

bool TakesNFromCohesion(const DesignData& d, Integer method, bool completed, bool construction) {
  // The method is stored counting from 0, while the rule function counts from 1.
  if (!designrules::embedment_takes_layer_coefficients(method + 1)) return false;
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? construction : completed)) continue;
    const auto& layers = side == 0 ? d.LandSoilLayers : d.SeaSoilLayers;
    const int n = WrittenLayers(layers);
    for (int i = 0; i < n; ++i) {
      const SoilLayer& s = layers[i];
      // A method outside 0 to 7 falls back to 0, which keeps the index into NValueByMethod in
      // range.
      const Integer m = s.KMethod >= 0 && s.KMethod <= 7 ? s.KMethod : Integer{0};
      if (designrules::n_from_cohesion_applies(s.SoilType, Module2::SubgradeMethodCode(m), s.NValueByMethod[m]))
        return true;
    }
  }
  return false;
}

bool CoefficientWorkedOut(const DesignData& d, int side, bool liquefies) {
  if (!designrules::embedment_takes_layer_coefficients(d.DesignConditions.EmbedmentMethod + 1)) return false;
  if (side == 0) return d.DesignConditions.CheckConstruction != 0;
  if (SituationExamined(d, 0)) return true;
  return SituationExamined(d, 1) && !(liquefies && LiquefactionWorkedOut(d));
}

bool LiquefactionWorkedOut(const DesignData& d) {
  return EarthPressureComputed(d) && SituationExamined(d, 1) && d.CompletedStateConditions.ConsiderLiquefaction == 1;
}

// A bottom level with the seabed does not count: at a seabed of -5.00, a bottom of -5.00 is out
// and -5.01 is in.
bool SeaLayerInUse(const DesignData& d, double bottom) {
  for (int s = 0; s < 2; ++s)
    if (SituationExamined(d, s) && bottom < d.HeightConditions.DesignSeabed[s]) return true;
  return false;
}

bool HiroiWaveBreaks(const DesignData& d, double h13, double depth_over_the_mound) {
  const double twice = 2.0 * h13;
  // With an H1/3 of 2.0 over a depth of 4.0 the two sides are equal: standard 0 says not breaking,
  // any other says breaking.
  return d.DesignConditions.DesignStandard == 0 ? twice > depth_over_the_mound : twice >= depth_over_the_mound;
}

}  // namespace vorenta::run_scope
