#pragma once
// Where the run takes a value, as far as it depends on fields of another
// screen: a box or cell whose bound follows such a field reads it from the
// design data as stored (a screen is stored when it is left), and names the
// field as its own screen names it.
#include <array>
#include <string>

#include "data/design_data.h"

namespace vorenta::run_scope {

// Fields of the height tab of the basic conditions and of the construction
// stage, as their screens name them.
inline constexpr const char* kPileTopName = "天端高（m） 矢板";
inline constexpr const char* kLowerLimitName = "最終土層の下限高（m）";
inline constexpr const char* kMoundTopName = "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高（m）";
inline constexpr const char* kPressureLowerLimitName = "ｈ’：波圧作用範囲の下限高（m）";
inline constexpr const char* kFrontGroundName = "ｈ：構造物前面における地盤高（m）";
// Tide level t (0 H.H.W.L. .. 3 the arbitrary one) in the words of the
// mode: 「設計潮位（m） Ｈ．Ｗ．Ｌ．」.
std::string TideName(int t);
// The design seabed of situation s (0 persistent, 1 variable) in the words
// of the mode: 「設計海底面高（m） 完成時[永続状態]」.
std::string SeabedName(int s);
// The ground 5 H1/3 seaward at tide level t: 「ｈｂ：…（m） Ｈ．Ｗ．Ｌ．」.
std::string BreakingDepthName(int t);

// The top of layer `i` (from 0) of `side` (0 land, 1 sea) and the height of
// other force `k` (from 0) of situation `s`, as their grids name them, to
// stand inside 「」: 「陸側土層 3行目」の「層上限の標高(m)」,
// 「その他の外力 永続状態 1行目」の「作用高さ(m)」.
std::string LayerTopName(int side, int i);
std::string OtherForceHeightName(int s, int k);

// The layers of a side the calculation input carries: up to the first
// without a wet weight, at most 15.
int WrittenLayers(const std::array<SoilLayer, 16>& layers);

// Situation s (0 persistent, 1 variable) of the completed state is examined.
bool SituationExamined(const DesignData& d, int s);
// The earth pressures of the completed state are worked out from the soil.
bool EarthPressureComputed(const DesignData& d);
// A land layer the run takes is a clay (粘性土).
bool HasLandClay(const DesignData& d);
// A layer whose subgrade reaction the run works out (the sea side's in the
// completed state, the land side's in the construction stage) takes its N
// from its cohesion, under embedment method `method` (0 ﾁｬﾝの方式 .. 4).
bool TakesNFromCohesion(const DesignData& d, Integer method, bool completed, bool construction);

// The run works the subgrade coefficient of a layer of `side` (0 land,
// 1 sea) out of the layer's own N, kh or E0: under a method that works with
// the layers' coefficients, every land layer where the construction stage
// is studied; every sea layer where the persistent situation is examined,
// and where the variable one is, every sea layer that does not liquefy
// there (`liquefies`: the layer's row says する), whose coefficient comes
// from its liquefied values instead.
bool CoefficientWorkedOut(const DesignData& d, int side, bool liquefies);
// The liquefaction of the variable situation is worked out: that situation
// examined with its earth pressures computed, liquefaction considered.
bool LiquefactionWorkedOut(const DesignData& d);
// A sea layer reaching down to `bottom` takes part in an examined situation:
// it reaches below that situation's design seabed.
bool SeaLayerInUse(const DesignData& d, double bottom);

// Hiroi's formula takes a wave as breaking at the wall when twice its H1/3
// exceeds the depth over the mound top d (the tide level less d), under the
// fishing-port standard when it reaches it; a breaking wave's pressure takes
// no wave length.
bool HiroiWaveBreaks(const DesignData& d, double h13, double depth_over_the_mound);

}  // namespace vorenta::run_scope
