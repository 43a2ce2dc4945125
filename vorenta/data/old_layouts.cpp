// Readers of the project-file layouts before "<10>", and the changes that
// bring their data to the current meaning and units.
#include <algorithm>
#include <cmath>

#include "data/numeric_helpers.h"
#include "data/project_file.h"
#include "data/project_layout.h"

namespace vorenta::Form1 {

namespace {

using project_layout::Reader;

// Codes 0, 1 and 3 share the oldest soil layout and joint numbering; code 2
// already has the newer ones. Code 9 reads as code 8.
bool OldestLayout(Integer code) { return code == 0 || code == 1 || code == 3; }

std::initializer_list<int> SoilSlots(Integer code) {
  if (OldestLayout(code)) return project_layout::kFourMethods;
  if (code <= 5) return project_layout::kFiveMethods;
  if (code <= 7) return project_layout::kSixMethods;
  return project_layout::kSevenMethods;
}

// Per-method slots a layout does not hold and that are cleared after each
// layer (slot 5 of the six- and seven-method layouts and slot 8 are left).
void ClearSlots(std::array<double, 9>& v, Integer code) {
  const int first = OldestLayout(code) ? 4 : code <= 5 ? 5 : code <= 7 ? 7 : 8;
  for (int m = first; m <= 7; ++m) {
    if (m == 5 && code >= 6) continue;
    v[m] = 0;
  }
}

void ReadOldSoilSide(Reader& io, std::array<SoilLayer, 16>& layers, Integer code) {
  for (int i = 0; i < 15; ++i) {
    SoilLayer& s = layers[i];
    project_layout::SoilLine(io, s);
    if (OldestLayout(code)) {
      for (int m : project_layout::kFourMethods) io.D(s.CoefficientByMethod[m]);
      for (int m : project_layout::kFourMethods) io.D(s.NValueByMethod[m]);
      s.DeformationModulus = 0;
    } else {
      project_layout::MethodSlots(io, s.CoefficientByMethod, SoilSlots(code));
      project_layout::MethodSlots(io, s.NValueByMethod, SoilSlots(code));
      io.D(s.DeformationModulus);
    }
    ClearSlots(s.CoefficientByMethod, code);
    ClearSlots(s.NValueByMethod, code);
  }
}

// Wave corrections of projects that kept λ2 without a value of its own:
// with the Hiroi formulas or without wave-dissipating works both are 1.
void DefaultLambdas(ConstructionStageConditionsGroup& st) {
  if (st.WaveFormula != 0 || st.WaveDissipatingWorks != 0) {
    st.OldLambda1 = 1;
    st.OldLambda2 = 1;
  } else {
    st.OldLambda2 = 0;
  }
}

}  // namespace

void ReadOldProjectBody(ProjectTextReader& in, ProjectImage& image) {
  const Integer code = image.ProjectFileVersion;
  Reader io{in};
  DesignData& d = image.Design;

  if (code >= 6) io.I(image.CalMode);
  else image.CalMode = 0;

  DesignConditionsGroup& dc = d.DesignConditions;
  io.I(dc.DesignStandard), io.I(dc.EmbedmentMethod), io.I(dc.CheckCompleted), io.I(dc.CheckConstruction);
  io.I(dc.DecideByStress), io.I(dc.DecideByTopDisplacement), io.I(dc.DecideBySeabedReaction);
  io.D(dc.WaterUnitWeight);

  HeightConditionsGroup& h = d.HeightConditions;
  for (int t = 0; t < 5; ++t) io.D(h.TideLevel[t]);
  io.T(h.ArbitraryTideName, 10);
  io.I(h.ResidualLevelRule), io.D(h.SuperstructureTop), io.D(h.PileTop), io.D(h.DesignSeabed[0]);
  if (code >= 5) io.D(h.DesignSeabed[1]);
  else h.DesignSeabed[1] = h.DesignSeabed[0];
  io.D(h.ConstructionSeabed), io.D(h.CohesionReferenceLevel), io.D(h.PileEmbedmentLevel), io.D(h.LastLayerBottom);

  CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  io.I(cs.CheckPermanent), io.I(cs.CheckVariable), io.I(cs.GroundShape), io.I(cs.SurchargeMethod);
  io.I(cs.SeismicInputRule), io.D(cs.SeismicCoefficient);
  for (int k = 0; k < 3; ++k) io.D(cs.SeismicFactors[k]);
  io.I(cs.ApparentSeismicRule), io.D(cs.ApparentSeismicCoefficient);
  io.I(cs.SeismicAtRwl), io.I(cs.SeismicAtLwl), io.I(cs.ClayFormulaVariable), io.I(cs.ClayNearSeabedMethod);

  ConstructionStageConditionsGroup& st = d.ConstructionStageConditions;
  io.I(st.WaveFormula), io.I(st.WaveDissipatingWorks);
  for (int t = 0; t < 4; ++t) io.I(st.CheckTide[t]);
  for (int t = 0; t < 4; ++t) io.I(st.DrawTide[t]);
  io.I(st.DepthOption), io.D(st.OldLambda1);
  io.D(st.MoundHeight), io.D(st.PressureLowerLimit), io.D(st.FrontGroundHeight), io.D(st.SeabedSlopeX);
  io.I(st.HbInput);
  for (int t = 0; t < 4; ++t) io.D(st.Hb[t]);

  for (int t = 0; t < 4; ++t) {
    GodaWaveRecord& g = d.GodaWaves[t];
    io.I(g.Breaking), io.I(g.LengthMode), io.D(g.H13), io.D(g.Hmax), io.D(g.Period), io.D(g.Length);
    io.D(g.Angle);
  }
  for (int t = 0; t < 4; ++t) {
    HiroiWaveRecord& w = d.HiroiWaves[t];
    io.I(w.LengthMode), io.D(w.H13), io.D(w.HD), io.D(w.Period), io.D(w.Length), io.D(w.Angle);
  }

  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  io.I(sp.PileType), io.I(sp.USubtype), io.I(sp.SteelGrade), io.D(sp.YoungModulus);
  io.I(sp.YoungModulusExponent);
  for (int k = 0; k < 3; ++k) io.D(sp.AllowableTopDisplacement[k]);
  for (int k = 0; k < 3; ++k) io.D(sp.YieldStress[k]);

  project_layout::Selection(io, d.SelectedSteelPiles);
  project_layout::Recount(d.SelectedSteelPiles);
  project_layout::Selection(io, d.SelectedUserSteelPiles);
  project_layout::Recount(d.SelectedUserSteelPiles);
  for (int r = 0; r < 10; ++r) {
    PipePileRecord& p = d.PipePiles[r];
    io.D(p.OuterDiameter), io.D(p.Thickness), io.I(p.JointType), io.D(p.JointSpacing);
    if (code >= 5) {
      io.D(p.I), io.D(p.Z), io.D(p.A);
    } else {
      p.I = p.Z = p.A = 0;
    }
    // The oldest files numbered the joints from the spacing input last.
    if (OldestLayout(code)) p.JointType = p.JointType == 3 ? 0 : static_cast<Integer>(p.JointType + 1);
  }
  project_layout::Selection(io, d.SelectedPcPiles);
  project_layout::Recount(d.SelectedPcPiles);
  project_layout::Selection(io, d.SelectedUserPcPiles);
  project_layout::Recount(d.SelectedUserPcPiles);

  CorrosionConditionsGroup& co = d.CorrosionConditions;
  for (int k = 0; k < 4; ++k) io.D(co.SeaCorrosionRate[k]);
  for (int k = 0; k < 3; ++k) io.D(co.LandCorrosionRate[k]);
  io.D(co.ServiceLife), io.I(co.ReductionRate[0]), io.I(co.ReductionRate[1]);

  GroundSurfaceGroup& gs = d.GroundSurface;
  ArbitraryGroundRecord& a = gs.Arbitrary;
  io.D(gs.LandSlopeAngle), io.D(gs.StraightSeaSlope), io.D(gs.LandSurcharge[0]), io.D(gs.LandSurcharge[1]);
  io.D(a.SeaSlope);
  for (int k = 0; k < 3; ++k) io.D(a.EmbankmentTop[k]);
  for (int k = 0; k < 3; ++k) io.D(a.EmbankmentWetWeight[k]);
  for (int k = 0; k < 3; ++k) io.D(a.EmbankmentSatWeight[k]);
  for (int k = 0; k < 5; ++k) io.D(a.SurchargeXmin[k]);
  for (int k = 0; k < 5; ++k) io.D(a.SurchargeXmax[k]);
  for (int k = 0; k < 5; ++k) io.D(a.SurchargePermanent[k]);
  for (int k = 0; k < 5; ++k) io.D(a.SurchargeVariable[k]);
  project_layout::Points(io, a.PointX);
  project_layout::Points(io, a.PointY);

  ReadOldSoilSide(io, d.LandSoilLayers, code);
  ReadOldSoilSide(io, d.SeaSoilLayers, code);
  for (int side = 0; side < 2; ++side) {
    LateralResistanceSetting& lr = d.LateralResistance[side];
    io.I(lr.Mode);
    for (int k = 0; k < 3; ++k) io.D(lr.Value[k]);
    for (int k = 0; k < 3; ++k) io.D(lr.NBasis[k]);
    if (OldestLayout(code)) {
      d.SoilSideSettings.ThreeQuarterReduction[0] = d.SoilSideSettings.ThreeQuarterReduction[1] = 0;
    } else {
      io.I(d.SoilSideSettings.ThreeQuarterReduction[0]), io.I(d.SoilSideSettings.ThreeQuarterReduction[1]);
    }
  }
  project_layout::Forces(io, d.PermanentOtherForces);
  project_layout::Forces(io, d.VariableOtherForces);

  // Optional groups: present whole, or absent because the file has ended.
  if (!in.AtEnd()) {
    io.D(d.AdoptedEmbedmentDepth), io.D(d.AdoptedPileLength);
  } else {
    d.AdoptedEmbedmentDepth = d.AdoptedPileLength = 0;
  }
  if (!in.AtEnd()) {
    io.I(co.CorrodedCheck);
  } else {
    const double larger = std::max(co.SeaCorrosionRate[1], co.SeaCorrosionRate[2]);
    co.SeaCorrosionRate[1] = co.SeaCorrosionRate[2] = larger;
    co.LandCorrosionRate[1] = co.LandCorrosionRate[2];
    co.CorrodedCheck = 0;
  }
}

void ReadOldProjectOptions(ProjectTextReader& in, ProjectImage& image) {
  Reader io{in};
  DesignData& d = image.Design;
  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  if (!in.AtEnd()) {
    io.I(d.CompletedStateConditions.HydrodynamicPressure), io.I(sp.SecondaryStressCheck);
    io.D(sp.SecondaryStressKh), io.D(d.ConstructionStageConditions.OldLambda2);
  } else {
    d.CompletedStateConditions.HydrodynamicPressure = 2;
    sp.SecondaryStressCheck = 2;
    sp.SecondaryStressKh = 0;
    DefaultLambdas(d.ConstructionStageConditions);
  }
  if (!in.AtEnd()) io.I(d.CompletedStateConditions.ClayFormulaPermanent);
  else d.CompletedStateConditions.ClayFormulaPermanent = 0;
  if (!in.AtEnd()) {
    io.I(sp.JointEfficiencyFlag), io.D(sp.JointEfficiencySectionI), io.D(sp.JointEfficiencyEmbedmentI);
    io.D(sp.JointEfficiencySectionZ), io.I(d.ConstructionStageConditions.StillWaterPressure);
  } else {
    sp.JointEfficiencyFlag = 0;
    sp.JointEfficiencySectionI = sp.JointEfficiencyEmbedmentI = sp.JointEfficiencySectionZ = 1;
    d.ConstructionStageConditions.StillWaterPressure = 0;
  }
}

void ReadOldProjectAdditions(ProjectTextReader& in, ProjectImage& image) {
  const Integer code = image.ProjectFileVersion;
  Reader io{in};
  DesignData& d = image.Design;
  DesignConditionsGroup& dc = d.DesignConditions;
  CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  CorrosionConditionsGroup& co = d.CorrosionConditions;
  GroundSurfaceGroup& gs = d.GroundSurface;
  SoilSideSettingsGroup& ss = d.SoilSideSettings;
  auto present = [&in] { return !in.AtEnd(); };

  if (present()) io.I(cs.NegativeRootRule);  // A1
  else cs.NegativeRootRule = 0;

  if (present()) {  // A2
    io.D(dc.WallFrictionPermanent[0]), io.D(dc.WallFrictionPermanent[1]);
    io.D(dc.WallFrictionVariable[0]), io.D(dc.WallFrictionVariable[1]);
  } else {
    dc.WallFrictionPermanent[0] = dc.WallFrictionVariable[0] = 15;
    dc.WallFrictionPermanent[1] = dc.WallFrictionVariable[1] = -15;
  }

  if (present()) {  // A3
    io.I(cs.VirtualSeabedRule), io.D(cs.VirtualSeabedLevel[0]), io.D(cs.VirtualSeabedLevel[1]);
  } else {
    cs.VirtualSeabedRule = 0;
    cs.VirtualSeabedLevel[0] = cs.VirtualSeabedLevel[1] = 0;
  }

  if (present()) {  // A4
    io.D(dc.ClayFailureAnglePermanent[0]), io.D(dc.ClayFailureAnglePermanent[1]);
    io.D(dc.ClayFailureAngleVariable[0]), io.D(dc.ClayFailureAngleVariable[1]);
    io.D(dc.ConsolidationCoefficient);
  } else {
    dc.ClayFailureAnglePermanent[0] = dc.ClayFailureAnglePermanent[1] = 0;
    dc.ClayFailureAngleVariable[0] = dc.ClayFailureAngleVariable[1] = 0;
    dc.ConsolidationCoefficient = 0.5;
  }

  if (present()) {  // A5
    const std::initializer_list<int> slots = code <= 5   ? project_layout::kFiveMethods
                                             : code <= 7 ? project_layout::kSixMethods
                                                         : project_layout::kSevenMethods;
    project_layout::Liquefaction(io, d, slots);
    for (auto* side : {&d.LandLiquefactionLayers, &d.SeaLiquefactionLayers}) {
      for (int i = 0; i < 15; ++i) {
        for (auto* v : {&(*side)[i].CoefficientByMethod, &(*side)[i].NValueByMethod}) {
          if (code <= 5) (*v)[5] = (*v)[6] = (*v)[7] = 0;
          else if (code <= 7) (*v)[7] = 0;
        }
      }
    }
  } else {
    cs.ConsiderLiquefaction = 0;
    ss.LiquefactionK[0] = ss.LiquefactionK[1] = 1.0;
    for (auto* side : {&d.LandLiquefactionLayers, &d.SeaLiquefactionLayers}) {
      for (int i = 0; i < 15; ++i) {
        LiquefactionLayer& q = (*side)[i];
        q.Liquefies = 0;
        q.SlurryUnitWeight = 20.0;
        for (int m = 0; m <= 7; ++m) q.CoefficientByMethod[m] = q.NValueByMethod[m] = 0;
        q.DeformationModulus = 0;
      }
    }
    for (int side = 0; side < 2; ++side) {
      for (int k = 0; k < 3; ++k)
        d.LiquefiedLateralResistance[side].Value[k] = d.LiquefiedLateralResistance[side].NBasis[k] = 0;
    }
  }

  if (present()) {  // A6
    io.D(gs.SeaSlopeAngle), io.D(gs.SeaSurcharge[0]), io.D(gs.SeaSurcharge[1]);
  } else {
    gs.SeaSlopeAngle = cs.GroundShape == 0 ? gs.StraightSeaSlope : gs.Arbitrary.SeaSlope;
    gs.SeaSurcharge[0] = gs.SeaSurcharge[1] = 0;
  }

  if (present()) {  // A7
    io.I(cs.EarthPressureByInput);
    for (auto* side : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure})
      for (int s = 0; s < 2; ++s) project_layout::PressureTable(io, (*side)[s][0]);
  } else {
    cs.EarthPressureByInput = 0;
    for (auto* side : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure}) {
      for (int s = 0; s < 2; ++s) {
        ArbitraryPressureTable& t = (*side)[s][0];
        t.Count = 0;
        for (int r = 0; r < 15; ++r) t.Level[r][0] = t.Level[r][1] = t.Strength[r][0] = t.Strength[r][1] = 0;
      }
    }
  }

  if (present()) {  // A8
    io.D(dc.WallInclination), io.I(cs.TopApparentSeismicRule), io.I(cs.ResidualSideHw), io.I(cs.FrontSideHw);
    io.D(gs.DummyLength), io.I(co.CorrodedSectionSource), io.I(co.SignificantDigits);
    io.I(cs.DesignSeismicRounding), io.I(cs.ApparentSeismicRounding), io.D(dc.ClayNDivisor);
    io.D(dc.PileDivisionPitch), io.I(dc.PileTipCondition), io.I(dc.CorrodedSectionForDisplacement);
    io.D(dc.EmbedmentNumerator), io.I(dc.InWaterStressMoment);
  } else {
    dc.WallInclination = 0;
    cs.TopApparentSeismicRule = cs.ResidualSideHw = cs.FrontSideHw = 1;
    gs.DummyLength = 100;
    co.CorrodedSectionSource = 1;
    co.SignificantDigits = 0;
    cs.DesignSeismicRounding = cs.ApparentSeismicRounding = 0;
    dc.ClayNDivisor = 40;
    dc.PileDivisionPitch = 0.1;
    dc.PileTipCondition = 2;
    dc.CorrodedSectionForDisplacement = 0;
    dc.EmbedmentNumerator = 0;
    dc.InWaterStressMoment = 0;
  }

  if (present()) io.D(ss.ChangLoadingWidth[0]), io.D(ss.ChangLoadingWidth[1]);  // A9
  else ss.ChangLoadingWidth[0] = ss.ChangLoadingWidth[1] = 10;

  if (present()) io.I(gs.EmbankmentFailureAngle);  // A10
  else gs.EmbankmentFailureAngle = 0;

  if (present()) io.I(dc.RoundingRule);  // A11
  else dc.RoundingRule = 0;
  image.RoundingMode = dc.RoundingRule;

  if (present()) io.I(cs.CompareClayTopNearSeabed), io.I(cs.CompareClayTopDeep);  // A12
  else cs.CompareClayTopNearSeabed = cs.CompareClayTopDeep = 1;

  if (present()) io.I(cs.SeismicDecimals);  // A13
  else cs.SeismicDecimals = 2;

  if (present()) {  // A14
    io.I(co.CathodicProtection), io.D(co.ProtectionRate), io.D(co.ProtectionYears);
  } else {
    co.CathodicProtection = 0;
    co.ProtectionRate = co.ProtectionYears = 0;
  }

  if (present()) {  // A15
    io.I(dc.DecideBySeabedDisplacement);
    for (int k = 0; k < 3; ++k) io.D(sp.AllowableSeabedDisplacement[k]);
  } else {
    dc.DecideBySeabedDisplacement = 1;
    for (int k = 0; k < 3; ++k) sp.AllowableSeabedDisplacement[k] = 0;
  }

  if (present()) {  // A16
    project_layout::Depths(io, d.CompletedMomentDepths);
    project_layout::Depths(io, d.ConstructionMomentDepths);
  } else {
    for (DepthList* list : {&d.CompletedMomentDepths, &d.ConstructionMomentDepths}) {
      list->Count = 0;
      for (int j = 0; j < 100; ++j) list->Depth[j] = 0;
    }
  }

  if (present()) {  // A17
    io.D(ss.ChangAlpha[0][0]), io.D(ss.ChangAlpha[0][1]), io.D(ss.ChangAlpha[1][0]), io.D(ss.ChangAlpha[1][1]);
  } else {
    ss.ChangAlpha[0][0] = ss.ChangAlpha[0][1] = ss.ChangAlpha[1][0] = ss.ChangAlpha[1][1] = 0;
  }

  if (present()) io.D(co.CorrosionAllowance[0]), io.D(co.CorrosionAllowance[1]);  // A18
  else co.CorrosionAllowance[0] = co.CorrosionAllowance[1] = 0;

  if (present()) io.I(dc.MultiLayerEmbedmentMethod);  // A19
  else dc.MultiLayerEmbedmentMethod = 0;

  if (present()) {  // A20
    io.I(dc.GroundClass), io.D(sp.SecondaryStressAlpha);
  } else {
    dc.GroundClass = 0;
    sp.SecondaryStressAlpha = 0.21;
  }

  if (present()) {  // A21
    io.I(sp.SecondaryLoadMode), io.D(sp.SecondaryLoad[0]), io.D(sp.SecondaryLoad[1]);
  } else {
    sp.SecondaryLoadMode = 0;
    sp.SecondaryLoad[0] = sp.SecondaryLoad[1] = 0;
  }

  // These layouts had one set of arbitrary earth pressures: the design
  // values start as the characteristic values.
  for (auto* side : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure}) {
    for (int s = 0; s < 2; ++s) {
      const ArbitraryPressureTable& from = (*side)[s][0];
      ArbitraryPressureTable& to = (*side)[s][1];
      to.Count = from.Count;
      for (int r = 0; r < 15; ++r) {
        to.Level[r][0] = from.Level[r][0], to.Level[r][1] = from.Level[r][1];
        to.Strength[r][0] = from.Strength[r][0], to.Strength[r][1] = from.Strength[r][1];
      }
    }
  }
  d.UseCharacteristicForVariable[0] = d.UseCharacteristicForVariable[1] = 1;
  d.ArbitraryPressureView[0] = d.ArbitraryPressureView[1] = 0;
}

void ConvertOldProjectData(ProjectImage& image, std::vector<std::string>& notices) {
  if (image.ProjectFileVersion >= 7) return;
  DesignData& d = image.Design;
  CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  if (image.CalMode == 1) {
    notices.push_back(kRiverModeNotice);
    image.CalMode = 0;
  }
  d.DesignConditions.DesignStandard = 0;
  if (cs.SeismicInputRule != 0) {
    notices.push_back(kSeismicInputNotice);
    cs.SeismicInputRule = 0;
  }
  cs.SeismicDecimals = 2;
  cs.ApparentSeismicRounding = 0;
  cs.DesignSeismicRounding = 0;
  if (cs.ApparentSeismicRule == 1 || cs.ApparentSeismicRule == 2) {
    notices.push_back(kApparentSeismicNotice);
    cs.ApparentSeismicRule = 3;
  }
  for (int k = 0; k < 3; ++k) d.SheetPileConditions.YieldStress[k] = 0;
}

void SetDefaultsForOldProject(ProjectImage& image) {
  DesignData& d = image.Design;
  for (int t = 0; t < 4; ++t) {
    d.GodaWaves[t].Reserved = 0;
    d.GodaWaves[t].Lambda1 = d.ConstructionStageConditions.OldLambda1;
    d.GodaWaves[t].Lambda2 = d.ConstructionStageConditions.OldLambda2;
  }
  d.SheetPileConditions.PileLengthRoundingUnit = 0.5;
}

void ConvertToSiUnits(DesignData& d, Integer rounding) {
  auto rd = [rounding](double x, int n) { return basMarume::RoundDecimal(x, n, rounding); };
  d.DesignConditions.DecideBySeabedReaction = 1;
  d.DesignConditions.WaterUnitWeight = rd(d.DesignConditions.WaterUnitWeight * 9.81, 1);
  d.CompletedStateConditions.HydrodynamicPressure = 2;
  DefaultLambdas(d.ConstructionStageConditions);

  // The old files kept the modulus as E × 10^B in kgf/cm2; the two usual
  // values (steel 2.1 × 10^6, concrete 3.5 × 10^5) become the SI values.
  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  if (sp.YoungModulus == 2.1) sp.YoungModulus = 200;
  else if (sp.YoungModulus == 3.5) sp.YoungModulus = 35;
  else sp.YoungModulus = rd(std::pow(10.0, sp.YoungModulusExponent) * sp.YoungModulus * 9.807 / 1e5, 1);
  sp.YoungModulusExponent = 0;
  sp.SecondaryStressCheck = 2;
  sp.SecondaryStressKh = 0;

  GroundSurfaceGroup& gs = d.GroundSurface;
  for (int k = 0; k < 2; ++k) gs.LandSurcharge[k] = rd(gs.LandSurcharge[k] * 9.807, 2);
  ArbitraryGroundRecord& a = gs.Arbitrary;
  for (int j = 0; j < 3; ++j) {
    a.EmbankmentWetWeight[j] = rd(a.EmbankmentWetWeight[j] * 9.8, 0);
    a.EmbankmentSatWeight[j] = rd(a.EmbankmentSatWeight[j] * 9.8, 0);
  }
  for (int j = 0; j < 5; ++j) {
    a.SurchargePermanent[j] = rd(a.SurchargePermanent[j] * 9.807, 2);
    a.SurchargeVariable[j] = rd(a.SurchargeVariable[j] * 9.807, 2);
  }

  const Integer method = d.DesignConditions.EmbedmentMethod;
  const double p3 = std::pow(100.0, 3), p25 = std::pow(100.0, 2.5), p35 = std::pow(100.0, 3.5);
  for (auto* side : {&d.LandSoilLayers, &d.SeaSoilLayers}) {
    for (int i = 0; i < 15; ++i) {
      SoilLayer& s = (*side)[i];
      for (int k = 0; k < 2; ++k)
        s.UnitWeight[k] = s.SoilType == 0 ? rd(s.UnitWeight[k] * 9.8, 0) : rd(s.UnitWeight[k] * 9.80665, 3);
      s.Strength[1] = rd(s.Strength[1] * 9.80665, 3);
      s.Strength[2] = rd(s.Strength[2] * 9.80665, 3);
      auto& c = s.CoefficientByMethod;
      if (method == 0 || method == 1) c[0] = c[0] * 9.8 / 1000 * p3;
      else if (method == 3) c[0] = c[0] * 9.8 / 1000 * p25;
      c[1] = c[1] * 9.8 / 1000 * p3;
      c[2] = c[2] * 9.8 / 1000 * p3;
      c[3] = c[3] * 9.8 / 1000 * p25;
    }
  }
  for (int side = 0; side < 2; ++side) {
    auto& v = d.LateralResistance[side].Value;
    if (method == 2) v[0] = v[0] * 9.8 / 1000 * p25;
    else if (method == 4) v[0] = v[0] * 9.8 / 1000 * p35;
    v[1] = v[1] * 9.8 / 1000 * p25;
    v[2] = v[2] * 9.8 / 1000 * p35;
  }
  for (int i = 0; i < 5; ++i) {
    d.PermanentOtherForces[i].Force = rd(d.PermanentOtherForces[i].Force * 9.80665, 3);
    d.VariableOtherForces[i].Force = rd(d.VariableOtherForces[i].Force * 9.80665, 3);
  }
}

}  // namespace vorenta::Form1
