#include "schematic_fixtures.h"

namespace schemtest {

using namespace vorenta;

namespace {
SoilLayer layer(double top, Integer type, double wet, double sat, double phi, double c0, double k) {
  SoilLayer l;
  l.TopElevation = top;
  l.UnitWeight = {wet, sat, 0};
  l.SoilType = type;
  l.Strength = {phi, c0, k, 0};
  return l;
}
}  // namespace

DesignData quay_model() {
  DesignData d;
  d.DesignConditions.CheckCompleted = 1;
  d.DesignConditions.CheckConstruction = 1;
  d.CompletedStateConditions.CheckPermanent = 1;
  d.CompletedStateConditions.CheckVariable = 1;
  d.CompletedStateConditions.GroundShape = 0;
  HeightConditionsGroup& h = d.HeightConditions;
  h.TideLevel = {2.0, 1.5, 0.0, 1.0, 1.2, 0};
  h.ArbitraryTideName = "ABC";
  h.ResidualLevelRule = 0;
  h.SuperstructureTop = 3.0;
  h.PileTop = 2.5;
  h.DesignSeabed = {-7.5, -8.0, 0};
  h.ConstructionSeabed = -6.0;
  h.LastLayerBottom = -17.0;
  d.ConstructionStageConditions.DrawTide = {1, 0, 1, 1, 0};
  d.ConstructionStageConditions.StillWaterPressure = 1;
  d.GroundSurface.LandSurcharge = {0, 5, 0};
  d.LandSoilLayers[0] = layer(3.0, 0, 18, 20, 30, 0, 0);
  d.LandSoilLayers[1] = layer(-4.5, 1, 16, 17, 0, 25.5, 1.2);
  d.LandSoilLayers[2] = layer(-10.0, 2, 18, 19, 28, 10, 0.5);
  d.SeaSoilLayers[0] = layer(-7.5, 0, 18, 20, 35, 0, 0);
  d.SeaSoilLayers[1] = layer(-12.0, 1, 17, 18, 0, 30, 2);
  return d;
}

SchematicWaterWeights port_water() { return SchematicWaterWeights{0, 10.1, 10.0, 9.8, 9.5}; }

}  // namespace schemtest
