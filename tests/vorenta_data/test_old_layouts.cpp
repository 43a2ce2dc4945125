// Project files of the old layouts, written here line by line from the
// layouts of those versions, and the conversion of the oldest to SI units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/numeric_helpers.h"
#include "data/project_file.h"
#include "old_project_files.h"
#include "platform/text.h"

namespace {

using namespace vorenta;
using oldfiles::bytes_of;
using oldfiles::kAllGroups;
using oldfiles::kThroughA4;
using oldfiles::old_file;

ProjectReadResult read_old(const std::vector<std::string>& lines, ProjectImage& p) {
  return Form1::ParseProjectFile(bytes_of(lines), p);
}

// A code-0 file that ends with its body: every optional group takes its
// default and the old numbering and layouts are brought to the current ones.
TEST(OldProjectLayouts, CodeZeroBodyOnly) {
  ProjectImage p;
  p.CalMode = 1;
  p.Design.LandSoilLayers[0].CoefficientByMethod[6] = 99;   // not in the layout: cleared
  p.Design.LandSoilLayers[0].CoefficientByMethod[8] = 88;   // never in any layout: kept
  const ProjectReadResult r = read_old(old_file(0, 0), p);
  ASSERT_TRUE(r) << r.message;
  const DesignData& d = p.Design;
  EXPECT_EQ(p.ProjectFileVersion, 0);
  EXPECT_EQ(p.ProjectTitle, "旧岸壁" + std::string(33, ' '));
  EXPECT_EQ(p.CalMode, 0);
  EXPECT_EQ(d.HeightConditions.DesignSeabed[1], -5);
  EXPECT_EQ(d.HeightConditions.ConstructionSeabed, -4);
  EXPECT_EQ(d.HeightConditions.ArbitraryTideName, "任意        ");
  // Joint types: 3 -> 0, 0 -> 1, 2 -> 3; no section values yet.
  EXPECT_EQ(d.PipePiles[0].JointType, 0);
  EXPECT_EQ(d.PipePiles[1].JointType, 1);
  EXPECT_EQ(d.PipePiles[2].JointType, 3);
  EXPECT_EQ(d.PipePiles[0].I, 0);
  EXPECT_EQ(d.SelectedSteelPiles.Count, 2);
  // Four methods on one line, E0 0.
  const SoilLayer& s = d.LandSoilLayers[0];
  EXPECT_EQ(s.CoefficientByMethod[3], 5);
  EXPECT_EQ(s.NValueByMethod[0], 10);
  EXPECT_EQ(s.NValueByMethod[3], 13);
  EXPECT_EQ(s.CoefficientByMethod[6], 0);
  EXPECT_EQ(s.CoefficientByMethod[8], 88);
  EXPECT_EQ(s.DeformationModulus, 0);
  EXPECT_EQ(d.SoilSideSettings.ThreeQuarterReduction[0], 0);
  EXPECT_EQ(d.SoilSideSettings.ThreeQuarterReduction[1], 0);
  // B26, B27 absent: adopted values 0, middle corrosion rates raised.
  EXPECT_EQ(d.AdoptedEmbedmentDepth, 0);
  EXPECT_EQ(d.CorrosionConditions.SeaCorrosionRate[1], 0.2);
  EXPECT_EQ(d.CorrosionConditions.SeaCorrosionRate[2], 0.2);
  EXPECT_EQ(d.CorrosionConditions.LandCorrosionRate[1], 0.04);
  EXPECT_EQ(d.CorrosionConditions.CorrodedCheck, 0);
  // Options and additions at their defaults.
  EXPECT_EQ(d.CompletedStateConditions.HydrodynamicPressure, 2);
  EXPECT_EQ(d.SheetPileConditions.SecondaryStressCheck, 2);
  EXPECT_EQ(d.SheetPileConditions.JointEfficiencySectionZ, 1);
  EXPECT_EQ(d.DesignConditions.WallFrictionPermanent[1], -15);
  EXPECT_EQ(d.DesignConditions.ConsolidationCoefficient, 0.5);
  EXPECT_EQ(d.LandLiquefactionLayers[3].SlurryUnitWeight, 20);
  EXPECT_EQ(d.SoilSideSettings.LiquefactionK[1], 1);
  EXPECT_EQ(d.GroundSurface.SeaSlopeAngle, 7);   // straight ground: the straight sea slope
  EXPECT_EQ(d.GroundSurface.DummyLength, 100);
  EXPECT_EQ(d.DesignConditions.ClayNDivisor, 40);
  EXPECT_EQ(d.DesignConditions.PileTipCondition, 2);
  EXPECT_EQ(d.SoilSideSettings.ChangLoadingWidth[0], 10);
  EXPECT_EQ(d.CompletedStateConditions.CompareClayTopDeep, 1);
  EXPECT_EQ(d.DesignConditions.DecideBySeabedDisplacement, 1);
  EXPECT_EQ(d.SheetPileConditions.SecondaryStressAlpha, 0.21);
  EXPECT_EQ(d.UseCharacteristicForVariable[0], 1);
  // The lambdas of B7 with Goda's formula and wave-dissipating works.
  EXPECT_EQ(d.GodaWaves[2].Lambda1, 0.8);
  EXPECT_EQ(d.GodaWaves[2].Lambda2, 0);
  EXPECT_EQ(d.SheetPileConditions.PileLengthRoundingUnit, 0.5);
  // Below version 7: yield stresses cleared, seismic rules changed with notices.
  EXPECT_EQ(d.SheetPileConditions.YieldStress[2], 0);
  EXPECT_EQ(d.CompletedStateConditions.SeismicInputRule, 0);
  EXPECT_EQ(d.CompletedStateConditions.ApparentSeismicRule, 3);
  EXPECT_EQ(r.notices, (std::vector<std::string>{kSeismicInputNotice, kApparentSeismicNotice}));
  EXPECT_EQ(p.LastMaterialOption, -1);
}

// Layout per code: the soil layout, the joint numbering, the 9-item heights
// and 7-item pipe rows, the mode line.
TEST(OldProjectLayouts, EachCodeReadsItsOwnLayout) {
  struct Case {
    int code;
    int joint_of_row0;       // written 3
    double e0;               // DeformationModulus of land layer 0
    double slot4, slot6, slot7;
    double seabed1;
    double pipe_i;
    Integer mode;
    Integer flags0, flags1;  // ThreeQuarterReduction after the second lateral line
  };
  const std::vector<Case> cases = {
      {2, 3, 2800, 6, 0, 0, -5, 0, 0, 0, 1},
      {3, 0, 0, 0, 0, 0, -5, 0, 0, 0, 0},
      {5, 3, 2800, 6, 0, 0, -5.5, 120000, 0, 0, 1},
      {6, 3, 2800, 6, 7, 0, -5.5, 120000, 0, 0, 1},   // river mode turned to port
      {8, 3, 2800, 6, 7, 8, -5.5, 120000, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    ProjectImage p;
    const ProjectReadResult r = read_old(old_file(c.code, kAllGroups), p);
    ASSERT_TRUE(r) << r.message;
    const DesignData& d = p.Design;
    EXPECT_EQ(p.ProjectFileVersion, c.code);
    EXPECT_EQ(p.ProjectTitle, "旧岸壁" + std::string(33, ' '));
    EXPECT_EQ(d.PipePiles[0].JointType, c.joint_of_row0);
    EXPECT_EQ(d.PipePiles[0].I, c.pipe_i);
    EXPECT_EQ(d.HeightConditions.DesignSeabed[1], c.seabed1);
    const SoilLayer& s = d.LandSoilLayers[0];
    EXPECT_EQ(s.DeformationModulus, c.e0);
    EXPECT_EQ(s.CoefficientByMethod[4], c.slot4);
    EXPECT_EQ(s.CoefficientByMethod[6], c.slot6);
    EXPECT_EQ(s.CoefficientByMethod[7], c.slot7);
    EXPECT_EQ(p.CalMode, c.mode);
    EXPECT_EQ(d.SoilSideSettings.ThreeQuarterReduction[0], c.flags0);
    EXPECT_EQ(d.SoilSideSettings.ThreeQuarterReduction[1], c.flags1);
    // Every group present: values of the groups, not their defaults.
    EXPECT_EQ(d.AdoptedPileLength, 13);
    EXPECT_EQ(d.CorrosionConditions.SeaCorrosionRate[1], 0.1);
    EXPECT_EQ(d.GodaWaves[0].Lambda2, 0.9);
    EXPECT_EQ(d.LandLiquefactionLayers[0].CoefficientByMethod[4], 104);
    EXPECT_EQ(d.GroundSurface.SeaSlopeAngle, 12);
    EXPECT_EQ(d.DesignConditions.RoundingRule, 1);
    EXPECT_EQ(p.RoundingMode, 1);
    EXPECT_EQ(d.CompletedMomentDepths.Depth[1], -7.5);
    EXPECT_EQ(d.SoilSideSettings.ChangAlpha[1][1], 8);
    EXPECT_EQ(d.SheetPileConditions.SecondaryLoad[1], 3.5);
  }
}

TEST(OldProjectLayouts, NoticesOfTheConversionInTheirOrder) {
  ProjectImage six;
  ASSERT_TRUE(read_old(old_file(6, kAllGroups), six));
  ProjectImage again;
  const ProjectReadResult r = read_old(old_file(6, kAllGroups), again);
  EXPECT_EQ(r.notices, (std::vector<std::string>{kRiverModeNotice, kSeismicInputNotice, kApparentSeismicNotice}));
  EXPECT_EQ(again.CalMode, 0);
  EXPECT_EQ(again.Design.DesignConditions.DesignStandard, 0);
  EXPECT_EQ(again.Design.CompletedStateConditions.SeismicDecimals, 2);   // the file's 3 is replaced

  // From version 7 on the river mode and the rules stay as the file has them.
  std::vector<std::string> seven = old_file(7, kAllGroups);
  ProjectImage p;
  const ProjectReadResult r7 = read_old(seven, p);
  ASSERT_TRUE(r7);
  EXPECT_TRUE(r7.notices.empty());
  EXPECT_EQ(p.CalMode, 1);
  EXPECT_EQ(p.Design.CompletedStateConditions.ApparentSeismicRule, 2);
  EXPECT_EQ(p.Design.SheetPileConditions.YieldStress[2], 390);
}

TEST(OldProjectLayouts, ArbitraryEarthPressureAndTheTail) {
  ProjectImage p;
  ASSERT_TRUE(read_old(old_file(8, kAllGroups), p));
  const DesignData& d = p.Design;
  EXPECT_EQ(d.LandArbitraryPressure[0][0].Count, 2);
  EXPECT_EQ(d.LandArbitraryPressure[1][0].Count, 0);
  EXPECT_EQ(d.SeaArbitraryPressure[0][0].Count, 1);
  EXPECT_EQ(d.SeaArbitraryPressure[0][0].Strength[0][1], 120);
  // The design values start as the characteristic values, empty tables too.
  EXPECT_EQ(d.LandArbitraryPressure[0][1].Count, 2);
  EXPECT_EQ(d.LandArbitraryPressure[0][1].Strength[1][1], 45.5);
  EXPECT_EQ(d.SeaArbitraryPressure[0][1].Level[0][1], -15);
  EXPECT_EQ(d.SeaArbitraryPressure[1][1].Count, 0);
  EXPECT_EQ(d.UseCharacteristicForVariable[1], 1);
}

TEST(OldProjectLayouts, AFileEndingAfterA4TakesTheDefaultsOfTheRest) {
  ProjectImage p;
  p.RoundingMode = 1;
  p.Design.DesignConditions.RoundingRule = 1;
  ASSERT_TRUE(read_old(old_file(8, kThroughA4), p));
  const DesignData& d = p.Design;
  EXPECT_EQ(d.DesignConditions.ConsolidationCoefficient, 0.6);   // A4 read
  EXPECT_EQ(d.CompletedStateConditions.ConsiderLiquefaction, 0); // A5 on: defaults
  EXPECT_EQ(d.DesignConditions.RoundingRule, 0);
  EXPECT_EQ(p.RoundingMode, 0);
  EXPECT_EQ(d.CompletedMomentDepths.Count, 0);
  EXPECT_EQ(d.SheetPileConditions.SecondaryStressAlpha, 0.21);
}

// Either wave switch set and no O1: both lambdas 1.
TEST(OldProjectLayouts, LambdasWithoutTheOptionsGroup) {
  std::vector<std::string> lines = old_file(5, 2);
  const std::size_t b7 = 7;   // tag, title, B2 .. B6, then B7 (no mode line before code 6)
  ASSERT_EQ(lines[b7], "0,0,1,1,0,0,1,0,0,0,0,0.8");
  lines[b7] = "0,1,1,1,0,0,1,0,0,0,0,0.8";
  ProjectImage p;
  ASSERT_TRUE(read_old(lines, p));
  EXPECT_EQ(p.Design.GodaWaves[3].Lambda1, 1);
  EXPECT_EQ(p.Design.GodaWaves[3].Lambda2, 1);
}

// A group that is cut off inside is a broken file, not an absent group.
TEST(OldProjectLayouts, AGroupCutInsideIsRefused) {
  std::vector<std::string> lines = old_file(8, 10);   // through A5
  lines.resize(lines.size() - 40);
  ProjectImage p;
  const ProjectReadResult r = read_old(lines, p);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("途中で終わっています"), std::string::npos);
  std::vector<std::string> over = old_file(8, kAllGroups);
  ASSERT_EQ(over[over.size() - 25], "2");   // the first count of A7
  over[over.size() - 25] = "17";
  EXPECT_FALSE(read_old(over, p));
}

// Conversion of the three oldest layouts to SI units, with the examples
// worked by hand: 1.03 × 9.81 = 10.1043 -> 10.1; 1.0 × 9.807 -> 9.81;
// 1.8 × 9.8 = 17.64 -> 18; 1.6 × 9.80665 = 15.69064 -> 15.691;
// 2.0 × 10^6 × 9.807 / 10^5 = 196.14 -> 196.1; 2.0 × 9800 = 19600,
// 2.0 × 980 = 1960; 0.5 × 9.80665 = 4.903325 -> 4.903.
TEST(SiConversion, HandWorkedExamples) {
  DesignData d;
  d.DesignConditions.WaterUnitWeight = 1.03;
  d.GroundSurface.LandSurcharge = {1.0, 0.5, 0};
  d.LandSoilLayers[0].SoilType = 0;
  d.LandSoilLayers[0].UnitWeight = {1.8, 2.0, 0};
  d.LandSoilLayers[1].SoilType = 1;
  d.LandSoilLayers[1].UnitWeight = {1.6, 1.7, 0};
  d.LandSoilLayers[1].Strength = {0, 2.0, 0.1, 0};
  d.PermanentOtherForces[0].Force = 0.5;
  d.GroundSurface.Arbitrary.EmbankmentWetWeight[0] = 1.8;
  d.ConstructionStageConditions.WaveFormula = 1;
  ProjectImage p;
  struct Modulus {
    double e;
    Integer exponent;
    double si;
  };
  for (const Modulus& m : {Modulus{2.1, 6, 200}, Modulus{3.5, 5, 35}, Modulus{3.5, 2, 35}, Modulus{2.0, 6, 196.1},
                           Modulus{0, 6, 0}}) {
    DesignData c = d;
    c.SheetPileConditions.YoungModulus = m.e;
    c.SheetPileConditions.YoungModulusExponent = m.exponent;
    Form1::ConvertToSiUnits(c, 0);
    EXPECT_DOUBLE_EQ(c.SheetPileConditions.YoungModulus, m.si) << m.e;
    EXPECT_EQ(c.SheetPileConditions.YoungModulusExponent, 0);
  }
  Form1::ConvertToSiUnits(d, 0);
  EXPECT_DOUBLE_EQ(d.DesignConditions.WaterUnitWeight, 10.1);
  EXPECT_DOUBLE_EQ(d.GroundSurface.LandSurcharge[0], 9.81);
  EXPECT_DOUBLE_EQ(d.GroundSurface.LandSurcharge[1], 4.9);   // 4.9035 -> 4.90
  EXPECT_DOUBLE_EQ(d.LandSoilLayers[0].UnitWeight[0], 18);
  EXPECT_DOUBLE_EQ(d.LandSoilLayers[0].UnitWeight[1], 20);   // 19.6
  EXPECT_DOUBLE_EQ(d.LandSoilLayers[1].UnitWeight[0], 15.691);
  EXPECT_DOUBLE_EQ(d.LandSoilLayers[1].Strength[1], 19.613);  // 19.6133
  EXPECT_DOUBLE_EQ(d.PermanentOtherForces[0].Force, 4.903);
  EXPECT_DOUBLE_EQ(d.GroundSurface.Arbitrary.EmbankmentWetWeight[0], 18);
  EXPECT_EQ(d.DesignConditions.DecideBySeabedReaction, 1);
  EXPECT_EQ(d.CompletedStateConditions.HydrodynamicPressure, 2);
  EXPECT_EQ(d.ConstructionStageConditions.OldLambda1, 1);
  EXPECT_EQ(d.SheetPileConditions.SecondaryStressCheck, 2);
  EXPECT_EQ(d.LandSoilLayers[5].UnitWeight[0], 0);   // zero stays zero
}

TEST(SiConversion, SubgradeCoefficientsByEmbedmentMethod) {
  struct Case {
    Integer method;
    double direct;       // CoefficientByMethod(0)
    double lateral0;     // LateralResistance.Value(0)
  };
  // 2.0 × 9800 = 19600, × 980 = 1960, × 98000 = 196000.
  for (const Case& c : {Case{0, 19600, 2}, Case{1, 19600, 2}, Case{2, 2, 1960}, Case{3, 1960, 2}, Case{4, 2, 196000}}) {
    SCOPED_TRACE("method " + std::to_string(c.method));
    DesignData d;
    d.DesignConditions.EmbedmentMethod = c.method;
    d.SeaSoilLayers[2].CoefficientByMethod = {2, 2, 2, 2, 2, 2, 2, 2, 2};
    d.LateralResistance[1].Value = {2, 2, 2, 2};
    Form1::ConvertToSiUnits(d, 0);
    const auto& k = d.SeaSoilLayers[2].CoefficientByMethod;
    EXPECT_NEAR(k[0], c.direct, 1e-9);
    EXPECT_NEAR(k[1], 19600, 1e-9);
    EXPECT_NEAR(k[2], 19600, 1e-9);
    EXPECT_NEAR(k[3], 1960, 1e-9);
    EXPECT_EQ(k[4], 2);
    EXPECT_NEAR(d.LateralResistance[1].Value[0], c.lateral0, 1e-9);
    EXPECT_NEAR(d.LateralResistance[1].Value[1], 1960, 1e-9);
    EXPECT_NEAR(d.LateralResistance[1].Value[2], 196000, 1e-7);
  }
}

}  // namespace
