#include "fixture_models.h"

namespace fixtures {

using namespace vorenta;

DesignData port_model() {
  DesignData d;
  DesignConditionsGroup& dc = d.DesignConditions;
  dc.DesignStandard = 0;
  dc.EmbedmentMethod = 1;
  dc.CheckCompleted = 1;
  dc.CheckConstruction = 1;
  dc.DecideByStress = 0;
  dc.DecideByTopDisplacement = 1;
  dc.DecideBySeabedReaction = 0;
  dc.DecideBySeabedDisplacement = 0;
  dc.WaterUnitWeight = 10.1;
  dc.GroundClass = 0;
  dc.WallFrictionPermanent = {15, -15, 0};
  dc.WallFrictionVariable = {15, -7.5, 0};
  dc.ClayFailureAnglePermanent = {45, 45, 0};
  dc.ClayFailureAngleVariable = {40, 42.5, 0};
  dc.ConsolidationCoefficient = 0.5;
  dc.WallInclination = 0;
  dc.ClayNDivisor = 1.6;
  dc.PileTipCondition = 1;
  dc.PileDivisionPitch = 0.1;
  dc.CorrodedSectionForDisplacement = 0;
  dc.EmbedmentNumerator = 0;
  dc.InWaterStressMoment = 0;
  dc.MultiLayerEmbedmentMethod = 0;
  dc.RoundingRule = 0;

  HeightConditionsGroup& h = d.HeightConditions;
  h.TideLevel = {2.1, 1.6, 0, 1.0, 1.2, 0};
  h.ArbitraryTideName = "施工潮位";
  h.ResidualLevelRule = 0;   // 0 + (1.6 - 0) × 2/3 = 1.0667 -> 1.07
  h.SuperstructureTop = 3.0;
  h.PileTop = 2.2;
  h.DesignSeabed = {-5.0, -5.5, 0};
  h.ConstructionSeabed = -3.4;
  h.CohesionReferenceLevel = -5;
  h.PileEmbedmentLevel = -15;
  h.LastLayerBottom = -25;

  CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  cs.CheckPermanent = 1;
  cs.CheckVariable = 1;
  cs.EarthPressureByInput = 0;
  cs.GroundShape = 1;
  cs.SurchargeMethod = 0;
  cs.ClayFormulaPermanent = 0;
  cs.VirtualSeabedRule = 0;
  cs.VirtualSeabedLevel = {-6, -6.5, 0};
  cs.SeismicInputRule = 1;   // 0.15 × 1.2 × 1.0 = 0.18
  cs.SeismicCoefficient = 0.15;
  cs.SeismicFactors = {0.15, 1.2, 1.0, 0};
  cs.ApparentSeismicRule = 1;
  cs.ApparentSeismicCoefficient = 0.3;
  cs.SeismicAtRwl = 0;
  cs.SeismicAtLwl = 1;
  cs.ClayFormulaVariable = 0;
  cs.ClayNearSeabedMethod = 1;
  cs.HydrodynamicPressure = 1;
  cs.NegativeRootRule = 0;
  cs.ConsiderLiquefaction = 1;
  cs.TopApparentSeismicRule = 0;
  cs.ResidualSideHw = 0;
  cs.FrontSideHw = 0;
  cs.ApparentSeismicRounding = 0;
  cs.DesignSeismicRounding = 0;
  cs.CompareClayTopNearSeabed = 1;
  cs.CompareClayTopDeep = 0;
  cs.SeismicDecimals = 2;

  ConstructionStageConditionsGroup& cn = d.ConstructionStageConditions;
  cn.WaveFormula = 0;
  cn.WaveDissipatingWorks = 1;
  cn.CheckTide = {1, 1, 1, 1, 0};
  cn.DrawTide = {1, 0, 1, 0, 0};
  cn.DepthOption = 0;
  cn.MoundHeight = -4;
  cn.PressureLowerLimit = -3.5;
  cn.FrontGroundHeight = -3.4;   // depths 5.5, 5.0, 3.4, 4.4
  cn.SeabedSlopeX = 50;
  cn.HbInput = 0;
  cn.Hb = {0, 0, 0, 0, 0};
  cn.StillWaterPressure = 1;
  // Breaking, LengthMode, H13, Hmax, Period, Length, Angle, Reserved, λ1, λ2
  d.GodaWaves[0] = {0, 1, 1.2, 2.16, 5, 30, 0, 0, 1, 1};      // entered length
  d.GodaWaves[1] = {1, 0, 1.5, 2.7, 8, 0, 15, 0, 1, 1};       // 8 s at 5.0 m
  d.GodaWaves[2] = {0, 1, 1.0, 1.8, 6, 40, 0, 0, 0.8, 0.9};   // entered length
  d.GodaWaves[3] = {0, 0, 0.8, 1.44, 7, 0, 30, 0, 1, 1};      // 7 s at 4.4 m

  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  sp.PileType = 2;
  sp.USubtype = 0;
  sp.SteelGrade = 1;
  sp.YoungModulus = 0;
  sp.AllowableTopDisplacement = {5, 7.5, 10, 0};
  sp.AllowableSeabedDisplacement = {2, 3, 4, 0};
  sp.YieldStress = {295, 295, 390, 0};
  sp.SecondaryStressCheck = 2;
  sp.SecondaryStressKh = 0.2;
  sp.SecondaryStressAlpha = 1.5;
  sp.SecondaryLoadMode = 0;
  sp.JointEfficiencyFlag = 1;
  sp.JointEfficiencySectionI = 0.45;
  sp.JointEfficiencyEmbedmentI = 0.8;
  sp.JointEfficiencySectionZ = 0.6;
  sp.PileLengthRoundingUnit = 0.5;
  for (int i = 0; i < 26; ++i) d.SelectedSteelPiles.Id[i] = static_cast<Integer>(i + 1);
  d.SelectedSteelPiles.Count = 26;
  d.SelectedUserSteelPiles.Id[0] = 1;
  d.SelectedUserSteelPiles.Id[1] = 2;
  d.SelectedUserSteelPiles.Count = 2;
  d.SelectedPcPiles.Id[0] = 7;   // held for the PC forms
  d.SelectedPcPiles.Count = 1;
  d.SelectedUserPcPiles.Id[0] = 3;
  d.SelectedUserPcPiles.Count = 1;
  d.PipePiles[0] = {1000, 12, 0, 150, 345000, 6900, 380};

  CorrosionConditionsGroup& k = d.CorrosionConditions;
  k.CorrodedCheck = 0;
  k.SeaCorrosionRate = {0.3, 0.1, 0.1, 0.03, 0};
  k.LandCorrosionRate = {0.1, 0.03, 0.02, 0};
  k.ServiceLife = 50;
  k.CorrosionAllowance = {1, 1, 0};
  k.ReductionRate = {100, 50, 0};
  k.CorrodedSectionSource = 0;
  k.SignificantDigits = 3;
  k.CathodicProtection = 1;
  k.ProtectionRate = 90;
  k.ProtectionYears = 30;

  GroundSurfaceGroup& g = d.GroundSurface;
  g.LandSlopeAngle = 0;
  g.LandSurcharge = {10, 5, 0};
  g.SeaSlopeAngle = 0;
  g.SeaSurcharge = {0, 0, 0};
  g.DummyLength = 20;
  g.EmbankmentFailureAngle = 0;
  ArbitraryGroundRecord& a = g.Arbitrary;
  a.EmbankmentTop[0] = 3.0;
  a.EmbankmentWetWeight[0] = 18;
  a.EmbankmentSatWeight[0] = 20;
  a.SurchargeXmin = {0, 10, 0, 0, 0, 0};
  a.SurchargeXmax = {10, 30, 0, 0, 0, 0};
  a.SurchargePermanent = {10, 20, 0, 0, 0, 0};
  a.SurchargeVariable = {5, 10, 0, 0, 0, 0};
  a.PointCount = 4;
  a.PointX = {0, 10, 15, 40};
  a.PointY = {3, 3, 4, 4};

  // Land: k=1500N, N→kc図, N→kh図(福岡･宇都); sea: 直接入力, N→kh図(横山), 道示 N→k.
  auto& L = d.LandSoilLayers;
  L[0].TopElevation = 3.0;
  L[0].UnitWeight = {18, 20, 0};
  L[0].SoilType = 0;
  L[0].Strength = {30, 0, 0, 0};
  L[0].KMethod = 1;
  L[0].NValueByMethod[1] = 10;
  L[0].CoefficientByMethod[1] = 15000;
  L[0].CoefficientByMethod[0] = 777;   // another method's value: not written
  L[1].TopElevation = 0;
  L[1].UnitWeight = {16, 17, 0};
  L[1].SoilType = 1;
  L[1].Strength = {28, 30, 2, 0};      // clay: φ not written
  L[1].KMethod = 3;
  L[1].NValueByMethod[3] = 4;
  L[1].CoefficientByMethod[3] = 3000;
  L[2].TopElevation = -10;
  L[2].UnitWeight = {19, 20, 0};
  L[2].SoilType = 2;
  L[2].Strength = {25, 10, 0.5, 0};
  L[2].KMethod = 6;
  L[2].NValueByMethod[6] = 20;
  L[2].CoefficientByMethod[6] = 25000;
  auto& S = d.SeaSoilLayers;
  S[0].TopElevation = -5;
  S[0].UnitWeight = {18, 20, 0};
  S[0].Strength = {35, 0, 0, 0};
  S[0].KMethod = 0;
  S[0].CoefficientByMethod[0] = 20000;
  S[1].TopElevation = -10;
  S[1].UnitWeight = {17, 18, 0};
  S[1].Strength = {32, 5, 1, 0};       // sand: cohesion not written
  S[1].KMethod = 2;
  S[1].NValueByMethod[2] = 15;
  S[1].CoefficientByMethod[2] = 18000;
  S[2].TopElevation = -15;
  S[2].UnitWeight = {18, 19, 0};
  S[2].SoilType = 3;
  S[2].Strength = {0, 100, 0, 0};      // solidified: cohesion not written
  S[2].KMethod = 4;
  S[2].NValueByMethod[4] = 30;
  S[2].CoefficientByMethod[4] = 40000;
  S[3].UnitWeight = {0, 19, 0};        // no wet weight: the list ends
  S[3].TopElevation = -20;

  d.LandLiquefactionLayers[0].Liquefies = 1;
  d.LandLiquefactionLayers[0].SlurryUnitWeight = 18.5;
  d.LandLiquefactionLayers[0].NValueByMethod[1] = 8;
  d.LandLiquefactionLayers[0].CoefficientByMethod[1] = 12000;

  d.LateralResistance[1] = {1, {0, 0, 0, 0}, {0, 10, 2, 0}};      // sea: Kc(10) = 2401
  d.LateralResistance[0] = {0, {5000, 0, 0, 0}, {0, 4, 1, 0}};    // land: direct
  d.LiquefiedLateralResistance[1] = {{600, 0, 0, 0}, {0, 3, 1, 0}};  // Kc(3) = 1100.4
  d.LiquefiedLateralResistance[0] = {{700, 0, 0, 0}, {0, 2, 1, 0}};  // direct: 700

  SoilSideSettingsGroup& ss = d.SoilSideSettings;
  ss.ChangLoadingWidth = {10, 12, 0};
  ss.ChangAlpha = {{{1, 2, 0}, {4, 8, 0}, {0, 0, 0}}};
  ss.ThreeQuarterReduction = {0, 1, 0};
  ss.LiquefactionK = {0.5, 0.6, 0};

  ArbitraryPressureTable& t = d.LandArbitraryPressure[0][0];
  t.Count = 2;
  t.Level[0] = {3, 0, 0};
  t.Strength[0] = {0, 20, 0};
  t.Level[1] = {0, -5, 0};
  t.Strength[1] = {20, 45.5, 0};
  ArbitraryPressureTable& u = d.SeaArbitraryPressure[1][1];
  u.Count = 1;
  u.Level[0] = {-5, -15, 0};
  u.Strength[0] = {0, 120, 0};

  d.PermanentOtherForces[0] = {"係船柱牽引力", 0, 25, 2.5};
  d.VariableOtherForces[0] = {"地震時慣性力", 1, 12.5, -2};

  d.CompletedMomentDepths.Count = 2;
  d.CompletedMomentDepths.Depth[0] = -5;
  d.CompletedMomentDepths.Depth[1] = -7.5;
  d.ConstructionMomentDepths.Count = 0;

  d.AdoptedEmbedmentDepth = 10.5;
  d.AdoptedPileLength = 13;

  auto& f = d.PartialFactors.Values;
  f[0] = {1, 1.2, 1.0, 0};
  f[1] = {1, 1.0, 1.0, 0};
  f[2] = {1, 1.0, 1.0, 0};
  f[3] = {1, 1.0, 1.0, 0};
  f[4] = {1, 1.2, 1.0, 0};
  f[5] = {1, 1.0, 1.0, 0};
  f[6] = {1, 1.0, 1.0, 0};
  f[7] = {1.1, 0, 0, 0};
  f[8] = {1, 1.0, 1.0, 0};
  f[9] = {1, 1.0, 1.0, 0};
  f[10] = {1, 1.12, 1.0, 0};
  d.ConstructionPartialFactors = {1.0, 1.0, 1.0, 1.12};
  d.CombinedStressFactors = {1.0, 1.0, 1.12, 1.0, 0};
  return d;
}

CalcInputContext port_context() {
  CalcInputContext c;
  c.CalMode = 0;
  c.BuoyancyPort = 10.1;
  c.BuoyancyPortClay = 10.0;
  c.BuoyancyRiver = 9.8;
  c.BuoyancyRiverClay = 9.8;
  c.RoundingMode = 0;
  c.ProjectTitle = "○○漁港 -5.0m岸壁（その２）";
  return c;
}

DesignData river_model() {
  DesignData d = port_model();
  d.DesignConditions.DesignStandard = 1;
  d.DesignConditions.EmbedmentMethod = 4;
  d.DesignConditions.RoundingRule = 1;
  d.DesignConditions.DecideByTopDisplacement = 0;
  d.CompletedStateConditions.CheckVariable = 0;
  d.CompletedStateConditions.EarthPressureByInput = 1;
  d.CompletedStateConditions.GroundShape = 0;
  d.CompletedStateConditions.SeismicCoefficient = 0.12;
  d.CompletedStateConditions.ApparentSeismicRule = 0;
  d.CompletedStateConditions.ApparentSeismicCoefficient = 0.21;
  d.HeightConditions.ResidualLevelRule = 2;
  d.HeightConditions.ArbitraryTideName = "計画\"高\"水位";
  d.GroundSurface.LandSlopeAngle = -4.5;
  d.GroundSurface.Arbitrary.PointCount = 0;

  ConstructionStageConditionsGroup& cn = d.ConstructionStageConditions;
  cn.WaveFormula = 1;
  cn.DepthOption = 1;            // depth at d = -4: depths 6.1, 5.6, 4.0, 5.0
  cn.HbInput = 1;
  cn.Hb = {1.1, 1.2, 1.3, 1.4, 0};
  // LengthMode, H13, HD, Period, Length, Angle
  d.HiroiWaves[0] = {1, 1.0, 1.8, 5, 31.5, 0};
  d.HiroiWaves[1] = {0, 1.2, 2.0, 8, 0, 10};   // 8 s at 5.6 m
  d.HiroiWaves[2] = {0, 0.9, 1.6, 6, 0, 0};    // 6 s at 4.0 m
  d.HiroiWaves[3] = {0, 1.1, 1.9, 8, 0, 20};   // 8 s at 5.0 m: 53.05

  d.SheetPileConditions.PileType = 6;
  d.SheetPileConditions.JointEfficiencyFlag = 0;
  for (int i = 0; i < 50; ++i) d.SelectedPcPiles.Id[i] = static_cast<Integer>(100 + i);
  d.SelectedPcPiles.Count = 50;
  d.SelectedUserPcPiles.Id[1] = 4;
  d.SelectedUserPcPiles.Count = 2;

  // The K-value methods the port model leaves out: 道示 E0→k and N→kh(相関式).
  d.LandSoilLayers[1].SoilType = 0;
  d.LandSoilLayers[1].KMethod = 5;
  d.LandSoilLayers[1].DeformationModulus = 28000;
  d.LandSoilLayers[2].KMethod = 7;
  d.LandSoilLayers[2].NValueByMethod[7] = 0;     // no N: no coefficient
  d.LandSoilLayers[2].CoefficientByMethod[7] = 9000;
  d.LandLiquefactionLayers[2] = {1, 17, {}, {}, 3000};
  d.LandLiquefactionLayers[2].NValueByMethod[7] = 5;
  d.LandLiquefactionLayers[2].CoefficientByMethod[7] = 4000;
  d.SeaLiquefactionLayers[0] = {1, 18, {}, {}, 0};
  d.SeaLiquefactionLayers[0].CoefficientByMethod[0] = 6000;
  d.LateralResistance[1].Mode = 2;   // sea: Ks(2) = 931.5
  d.LateralResistance[0].Mode = 1;   // land: Kc(4) = 1326.0

  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 2; ++k) {
      ArbitraryPressureTable& lt = d.LandArbitraryPressure[s][k];
      lt.Count = static_cast<Integer>(16 - s - 2 * k);
      for (int i = 0; i < lt.Count; ++i) {
        lt.Level[i] = {3.0 - i, 2.0 - i, 0};
        lt.Strength[i] = {i * 5.0 + s, i * 5.0 + 5 + k, 0};
      }
      ArbitraryPressureTable& st = d.SeaArbitraryPressure[s][k];
      st.Count = static_cast<Integer>(1 + s + 2 * k);
      for (int i = 0; i < st.Count; ++i) {
        st.Level[i] = {-5.0 - i, -6.0 - i, 0};
        st.Strength[i] = {i * 50.0, i * 50.0 + 50 + s + k, 0};
      }
    }
  d.PermanentOtherForces[1] = {"ｹｲｾﾝﾁｭｳ", 1, 3.25, 1};
  d.VariableOtherForces[1] = {"二十文字を超える長い名前の外力二十文字を超える", 0, 1, 0};
  d.ConstructionMomentDepths.Count = 101;
  for (int i = 0; i <= 100; ++i) d.ConstructionMomentDepths.Depth[i] = -0.25 * i;
  d.PartialFactors.Values[7][0] = 1.0;
  return d;
}

CalcInputContext river_context() {
  CalcInputContext c = port_context();
  c.CalMode = 1;
  c.RoundingMode = 1;
  c.BuoyancyRiverClay = 9.5;
  c.ProjectTitle = "一級河川○○川 左岸 特殊堤 護岸工事 設計業務 第２工区 延長 120ｍ";
  return c;
}

}  // namespace fixtures
