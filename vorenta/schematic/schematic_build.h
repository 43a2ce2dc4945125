#pragma once
// Building the sketch of one design case from the design data: the land
// surface (straight or by points) with its surcharge outlines, the water
// levels, the seabed, the soil-layer boundaries with their texts, and the
// wall. Pure: reads the model, writes only the lists.
#include "data/design_data.h"
#include "schematic/schematic_lists.h"

namespace vorenta {

// Design cases of the schematic, as the case options number them.
inline constexpr int kCasePermanent = 0;     // "完成時-永続状態"
inline constexpr int kCaseVariable = 1;      // "完成時-変動状態"
inline constexpr int kCaseConstruction = 2;  // "施工時"

// Which cases the model offers.
struct SchematicCases {
  bool Permanent = false;
  bool Variable = false;
  bool Construction = false;
  bool Offers(int s) const { return s == 0 ? Permanent : s == 1 ? Variable : s == 2 && Construction; }
};
SchematicCases available_cases(const DesignData& d);

// What the layer texts need beside the model: the mode and the unit weights
// of water subtracted for the submerged unit weight.
struct SchematicWaterWeights {
  Integer CalMode = 0;
  double Port = 0;
  double PortClay = 0;
  double River = 0;
  double RiverClay = 0;
  static SchematicWaterWeights FromGlobals();
};

// Residual water level by HeightConditions.ResidualLevelRule (unrounded).
double residual_water_level(const HeightConditionsGroup& h);

// γ' of a layer: port mode saturated, river mode wet unit weight, less the
// water of the mode (the clay value for SoilType 1).
double submerged_unit_weight(const SoilLayer& layer, const SchematicWaterWeights& water);

// Empties the lists and appends the sketch of case s (0, 1 or 2).
void build_sketch(const DesignData& d, int s, const SchematicWaterWeights& water, SchematicLists& lists);

// Appends the outlines of the surcharge ranges of `ground` over the land
// segment (x1, y1)-(x2, y2) for case s (0 permanent, 1 variable loads).
void add_Mjosai(const ArbitraryGroundRecord& ground, double x1, double y1, double x2, double y2, int s,
                SchematicLists& lists);

}  // namespace vorenta
