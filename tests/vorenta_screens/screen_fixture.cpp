#include "screen_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "data/numeric_helpers.h"
#include "data/project_file.h"

namespace screentest {

using namespace vorenta;

namespace {

// The program reads the unit weights of water from "Furyoku.dat" at start,
// and the screens judge the soils' submerged weights by them: the screens
// here work with the shipped values (sea 10.1, fresh 9.8), not with water
// that weighs nothing.
const bool kShippedWater = [] {
  Module1::BuoyancyPort = Module1::BuoyancyPortClay = 10.1;
  Module1::BuoyancyRiver = Module1::BuoyancyRiverClay = 9.8;
  return true;
}();

}  // namespace

BasicScreen::BasicScreen(const DesignData& model) {
  Module1::Design = model;
  Module1::ProjectTitle.clear();
}

DesignData RichModel() {
  DesignData d;
  DesignConditionsGroup& dc = d.DesignConditions;
  dc.DesignStandard = 0;
  dc.EmbedmentMethod = 1;
  dc.CheckCompleted = 1;
  dc.CheckConstruction = 0;
  dc.DecideByStress = 1;
  dc.DecideByTopDisplacement = 0;
  dc.DecideBySeabedReaction = 1;
  dc.DecideBySeabedDisplacement = 1;
  dc.WaterUnitWeight = 10.1;
  dc.GroundClass = 1;
  dc.WallFrictionPermanent = {15.0, -15.0, 7.5};  // element 2 is on no screen
  dc.WallFrictionVariable = {7.5, -7.5, 3.3};
  dc.ClayFailureAnglePermanent = {45.0, 12.0, 0};
  dc.ClayFailureAngleVariable = {42.5, 0, 0};
  dc.ConsolidationCoefficient = 0.5;
  dc.WallInclination = -2.5;
  dc.ClayNDivisor = 62.5;
  dc.PileTipCondition = 2;
  dc.PileDivisionPitch = 0.25;
  dc.CorrodedSectionForDisplacement = 1;
  dc.EmbedmentNumerator = 2.75;
  dc.InWaterStressMoment = 1;
  dc.MultiLayerEmbedmentMethod = 1;
  dc.RoundingRule = 1;

  HeightConditionsGroup& h = d.HeightConditions;
  h.TideLevel = {2.35, 1.8, 0.05, 1.25, 1.3, 9.99};
  h.ArbitraryTideName = "朔望平均      ";  // 10 characters, as read from a file
  h.ResidualLevelRule = 2;
  h.SuperstructureTop = 3.5;
  h.PileTop = 3.2;
  h.DesignSeabed = {-7.5, -7.75, -1.0};
  h.ConstructionSeabed = -6.85;
  h.CohesionReferenceLevel = -7.5;
  h.PileEmbedmentLevel = -18.4;
  h.LastLayerBottom = -30.0;

  d.CompletedStateConditions.ConsiderLiquefaction = 1;
  d.ConstructionStageConditions.CheckTide = {0, 1, 1, 0, 0};
  d.ConstructionStageConditions.DrawTide = {1, 0, 0, 1, 0};
  d.CompletedMomentDepths.Count = 3;
  d.CompletedMomentDepths.Depth[0] = 2.5;
  d.CompletedMomentDepths.Depth[1] = 0;
  d.CompletedMomentDepths.Depth[2] = 12.125;
  d.CompletedMomentDepths.Depth[3] = 99;  // beyond the count: never shown, never changed
  d.ConstructionMomentDepths.Count = 60;  // more than the grid's 49 rows
  for (int i = 0; i < 60; ++i) d.ConstructionMomentDepths.Depth[i] = 0.5 * (i + 1);
  // Something the screen never touches.
  d.GroundSurface.LandSurcharge[0] = 10;
  d.LandSoilLayers[0].UnitWeight[0] = 18;
  return d;
}

DesignData RichModelConstruction() {
  DesignData d = RichModel();
  DesignConditionsGroup& dc = d.DesignConditions;
  dc.DesignStandard = 1;
  dc.EmbedmentMethod = 4;  // Ｓ型地盤, selected but unavailable under 漁港基準
  dc.CheckCompleted = 0;
  dc.CheckConstruction = 1;
  dc.DecideByStress = 0;
  dc.DecideBySeabedDisplacement = 0;
  dc.DecideByTopDisplacement = 0;
  dc.GroundClass = 0;
  dc.PileTipCondition = 3;
  dc.CorrodedSectionForDisplacement = 0;
  dc.InWaterStressMoment = 0;
  dc.MultiLayerEmbedmentMethod = 0;
  dc.RoundingRule = 0;
  d.HeightConditions.ResidualLevelRule = 0;
  d.CompletedStateConditions.ConsiderLiquefaction = 0;
  d.CompletedMomentDepths.Count = 0;
  return d;
}

DesignData TemplateModel(std::string* title) {
  ProjectImage image;
  const auto path = std::filesystem::path(VKS_SOURCE_DIR) / "shipped" / "新規.qm3";
  const ProjectReadResult r = Form1::ReadProjectImage(path, image);
  if (!r) throw std::runtime_error("template not read: " + r.message);
  if (title) *title = image.ProjectTitle;
  return image.Design;
}

std::string ProjectBytes(const DesignData& model, const std::string& title) {
  DesignData copy = model;
  return Form1::BuildProjectFile(copy, title, 0);
}

namespace {

std::pair<std::string, int> Split(const std::string& name) {
  const auto open = name.find('(');
  if (open == std::string::npos) return {name, -1};
  return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

}  // namespace

bool EnabledOf(const BasicScreen& s, const std::string& name) {
  const auto [array, i] = Split(name);
  const BasicConditionsScreen& c = s.screen;
  if (array == "txt_gm1") return c.txt_gm1(i).Enabled();
  if (array == "txt_gm2") return c.txt_gm2(i).Enabled();
  if (array == "opt_gm1") return c.opt_gm1(i).Enabled();
  if (array == "opt_gm2") return c.opt_gm2(i).Enabled();
  if (array == "fra_gm1") return c.fra_gm1(i).Enabled();
  if (array == "fra_gm2") return c.fra_gm2(i).Enabled();
  if (array == "lbl_gm1") return c.lbl_gm1(i).Enabled();
  if (array == "lbl_gm2") return c.lbl_gm2(i).Enabled();
  if (array == "chk_gm1") return c.chk_gm1(i).Enabled();
  if (array == "grid") return c.zubflg_optposM(i).GridEnabled();
  if (array == "menu") {
    auto it = s.host.entries.find(i);
    if (it == s.host.entries.end()) throw std::invalid_argument(name + " was never switched");
    return it->second;
  }
  if (array == "k_kekka" || array == "s_kekka") {
    const auto& v = array == "k_kekka" ? s.host.k_kekka : s.host.s_kekka;
    if (!v) throw std::invalid_argument(name + " was never switched");
    return *v;
  }
  throw std::invalid_argument("no control " + name);
}

}  // namespace screentest
