// The written calculation input read back by the batch programs' reader:
// every value the reader holds must come back as the design model holds it,
// or as the hand-worked derived value where the writer computes one.
#include <gtest/gtest.h>

#include "data/calc_input_writer.h"
#include "englib/calinput.h"
#include "fixture_models.h"
#include "test_support.h"

namespace {

using namespace vorenta;

// Derived values of a fixture, worked out by hand (see fixture_models.cpp):
// Kc = 540 N^0.648, Ks = 592 N^0.654 to 1 decimal; wave lengths from
// L = L0 tanh(2πh/L) solved by bisection in Python, to 2 decimals.
struct Derived {
  // Both value functions fill this struct with an unnamed brace list, so the field order is part
  // of their meaning. A field added in the middle shifts the later numbers, often without a
  // compile error, because neighbours share a type.
  int rwl_code;
  double rwl;
  int seismic_rule;
  double k;
  double apparent_k;
  double sea_constant, land_constant;
  double sea_liquefied_constant, land_liquefied_constant;
  // One length for each of the four tide slots, indexed like CheckTide. A slot whose tide is not
  // checked is never compared.
  std::array<double, 4> wave_length;
  // Three entries per side, read by layer index up to the soil count. A fixture with a fourth
  // layer would read past the end, so widen these arrays first.
  std::array<double, 3> land_submerged, sea_submerged;
  double embankment_submerged;
  std::string title, tide_name;
  // put_forces takes the name at the same index as the force, so these arrays cover at most two
  // forces per list.
  std::array<std::string, 2> permanent_names, variable_names;
};

// The resistance constants can be checked against the formulas above: 540 x 10^0.648 = 2401.0 and
// 540 x 3^0.648 = 1100.4.
Derived port_values() {
  return {1, 1.07, 1, 0.18, 0, 2401, 5000, 1100.4, 700, {30, 53.05, 40, 43.18},
          {9.9, 7, 9.9}, {9.9, 7.9, 8.9}, 9.9, "○○漁港 -5.0m岸壁（その２）", "施工潮位",
          {"係船柱牽引力", ""}, {"地震時慣性力", ""}};
}

// Here 592 x 2^0.654 = 931.5 and 540 x 2^0.648 = 846.2. The texts cover harder cases than the port
// ones: double quotes inside the tide name, half-width katakana, and a force name that comes back
// exactly 20 characters long.
Derived river_values() {
  return {0, 1.2, 0, 0.12, 0.21, 931.5, 1326, 592, 846.2, {31.5, 55.77, 34.75, 53.05},
          {8.2, 6.2, 9.2}, {8.2, 7.2, 8.2}, 8.2,
          "一級河川○○川 左岸 特殊堤 護岸工事 設計業務 第２工区 延長", "計画\"高\"水位",
          {"係船柱牽引力", "ｹｲｾﾝﾁｭｳ"}, {"地震時慣性力", "二十文字を超える長い名前の外力二十文字を"}};
}

// The layer tables stand beside the input because read_input_records hands them back through its
// own two arguments, not through englib::cal_input.
struct Expected {
  englib::CalInput input;
  englib::LayerTable land, sea;
};

// The model stores no layer count: the first layer with a zero wet unit weight ends the list.
// Weights 18, 19, 0, 17 give 2, so a layer behind a gap is not counted. At most 15 of the 16 slots
// count.
int soil_count(const std::array<SoilLayer, 16>& s) {
  int n = 0;
  while (n < 15 && s[n].UnitWeight[0] != 0) ++n;
  return n;
}

// Builds one side's table in two parts: soil values for the counted layers, liquefaction values
// for the full 15 rows. Rows past the count keep the LayerRow defaults in their soil fields.
englib::LayerTable expected_layers(const std::array<SoilLayer, 16>& soil, const std::array<LiquefactionLayer, 16>& liq,
                                   const std::array<double, 3>& submerged) {
  englib::LayerTable t;
  t.count = soil_count(soil);
  for (int i = 0; i < 15; ++i) {
    englib::LayerRow& r = t.rows[i];
    const SoilLayer& s = soil[i];
    // Also used as an index for rows past the count, so KMethod must be a valid index even in
    // unused layers.
    const int m = s.KMethod;
    if (i < t.count) {
      r.top_level = s.TopElevation;
      r.wet_unit_weight = s.UnitWeight[0];
      r.submerged_unit_weight = submerged[i];
      r.saturated_unit_weight = s.UnitWeight[1];
      r.soil_type = s.SoilType;
      // Soil type 1 has no friction angle and type 2 has both friction and cohesion. The remaining
      // types have friction alone, whatever cohesion figures the model still holds for them.
      r.friction_angle = s.SoilType == 1 ? 0 : s.Strength[0];
      const bool cohesive = s.SoilType == 1 || s.SoilType == 2;
      r.cohesion = cohesive ? s.Strength[1] : 0;
      r.cohesion_increase = cohesive ? s.Strength[2] : 0;
      // The model numbers the methods from 0, the file from 1.
      r.subgrade_method = m + 1;
      r.n_value = s.NValueByMethod[m];
      // With any method but 0, an N value below 0.00001 drops the coefficient. A stored 1500 comes
      // back as 0 for method 1 with N = 0, but stays 1500 for method 0.
      r.subgrade_coefficient = (m == 0 || s.NValueByMethod[m] >= 0.00001) ? s.CoefficientByMethod[m] : 0;
      r.deformation_modulus = s.DeformationModulus;
    }
    // Outside the count check on purpose: these fields are expected in rows without soil too, so
    // moving them inside would change what unused rows must hold.
    const LiquefactionLayer& l = liq[i];
    r.liquefies = l.Liquefies;
    r.slurry_unit_weight = l.SlurryUnitWeight;
    r.liquefied_n_value = l.NValueByMethod[m];
    r.liquefied_coefficient = (m == 0 || l.NValueByMethod[m] >= 0.00001) ? l.CoefficientByMethod[m] : 0;
    r.liquefied_deformation_modulus = l.DeformationModulus;
  }
  return t;
}

// The selection ends at the first zero Id, or after 101 entries. Numbers are appended at
// list.count, so the list must start empty.
void put_pile_numbers(englib::PileNumberList& list, const PileSelection& sel) {
  for (int i = 0; i < 101 && sel.Id[i] != 0; ++i) list.numbers[list.count++] = sel.Id[i];
}

// Direction 1 turns the sign: a force of 50 becomes -50, and other directions keep it. The first
// zero force ends the list, and the sixth model slot is never looked at.
void put_forces(englib::RecordList<englib::OtherForceRecord, 5>& list, const std::array<OtherForceRecord, 6>& f,
                const std::array<std::string, 2>& names) {
  for (int i = 0; i < 5 && f[i].Force != 0; ++i)
    list.rows[list.count++] = {names[i], f[i].Direction == 1 ? -f[i].Force : f[i].Force, f[i].Height};
}

// Unlike the soil and force lists, this table carries its own count, so zero levels or strengths
// inside it are kept as real rows.
void put_ndat(englib::NdatTable& t, const ArbitraryPressureTable& a) {
  t.count = a.Count;
  for (int i = 0; i < a.Count; ++i) t.rows[i] = {{a.Level[i][0], a.Level[i][1]}, {a.Strength[i][0], a.Strength[i][1]}};
}

// The count and the depths live in two separate records, and both must be filled from the same
// list. The given flag marks the slots that hold a depth, which tells a depth of 0 from an empty
// slot.
void put_depths(englib::KopmnRecord& n, englib::KopmdRecord& list, const DepthList& d) {
  n.count = d.Count;
  for (int i = 0; i < d.Count; ++i) {
    list.depth[i] = d.Depth[i];
    list.given[i] = true;
  }
}

// Takes one column of the factor table. The eighth value is the caller's kh, so row 7 of the table
// is skipped.
englib::KbbnRecord kbbn(const PartialFactorTable& f, int col, double kh) {
  const auto& v = f.Values;
  return {v[0][col], v[1][col], v[2][col], v[3][col], v[4][col], v[5][col], v[6][col],
          kh,        v[8][col], v[9][col], v[10][col]};
}

// Everything the reader should hold for a model, field by field from the
// model (before the write) and the derived values.
Expected expected_input(const DesignData& d, const CalcInputContext& c, const Derived& v) {
  Expected e;
  englib::CalInput& in = e.input;
  const DesignConditionsGroup& dc = d.DesignConditions;
  const HeightConditionsGroup& h = d.HeightConditions;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  const ConstructionStageConditionsGroup& cn = d.ConstructionStageConditions;
  const SheetPileConditionsGroup& sp = d.SheetPileConditions;
  const CorrosionConditionsGroup& k = d.CorrosionConditions;
  const GroundSurfaceGroup& g = d.GroundSurface;
  const ArbitraryGroundRecord& a = g.Arbitrary;
  const SoilSideSettingsGroup& ss = d.SoilSideSettings;

  in.versi = {"<2.01>", 1};
  in.gyonm.title = v.title;
  // 3 means both situations, 1 permanent only, and 2 everything else, which includes neither box
  // being ticked.
  const int situations = cs.CheckPermanent && cs.CheckVariable ? 3 : cs.CheckPermanent ? 1 : 2;
  // One decimal digit per check, where a model flag of 0 means the check decides: units for seabed
  // displacement, tens for stress, hundreds for top displacement. Flags 0, 0 and 1 in that order
  // give 1 + 10 + 0 = 11.
  const int checks = (dc.DecideBySeabedDisplacement == 0) + 10 * (dc.DecideByStress == 0) +
                     100 * (dc.DecideByTopDisplacement == 0);
  const int stages = dc.CheckCompleted && dc.CheckConstruction ? 3 : dc.CheckCompleted ? 1 : 2;
  // Filled by position, so the order must follow the record's members. Zero-based model choices
  // gain 1, while situations, checks, stages and CalMode go in as they are.
  in.swdat = {dc.DesignStandard + 1, dc.EmbedmentMethod + 1, dc.DecideByStress + 1, dc.DecideByTopDisplacement + 1,
              dc.DecideBySeabedReaction + 1, situations, cs.GroundShape + 1, cs.SurchargeMethod + 1, checks,
              cs.SeismicAtRwl + 1, cs.ClayFormulaVariable + 1, cs.ClayNearSeabedMethod + 1, stages,
              cs.SeismicAtLwl + 1, dc.DecideBySeabedDisplacement + 1, c.CalMode};
  in.wavsw.tide_name = v.tide_name;
  in.wavsw.wave_formula = cn.WaveFormula + 1;
  in.wavsw.dissipating_works = cn.WaveDissipatingWorks + 1;
  for (int t = 0; t < 4; ++t) {
    // Yes and no are 1 and 2 here, not 1 and 0.
    in.wavsw.examine[t] = cn.CheckTide[t] ? 1 : 2;
    in.wavsw.draw[t] = cn.DrawTide[t] ? 1 : 2;
  }
  englib::JokenRecord& j = in.joken;
  // The four tide levels are split over two records: indexes 1 and 2 go here, 0 and 3 go into
  // tjkn1 below.
  j.hwl = h.TideLevel[1];
  j.lwl = h.TideLevel[2];
  j.residual_level_rule = v.rwl_code;
  j.residual_water_level = v.rwl;
  j.land_layer_top = d.LandSoilLayers[0].TopElevation;
  j.design_seabed = {h.DesignSeabed[0], h.DesignSeabed[1]};
  j.given_toe_level = h.PileEmbedmentLevel;
  j.calculation_lower_limit = h.LastLayerBottom;
  // The land slope counts only for ground shape 0. For other shapes 0 is expected, even if the
  // model still holds an angle.
  j.land_slope_angle = cs.GroundShape == 0 ? g.LandSlopeAngle : 0;
  j.seabed_slope_angle = g.SeaSlopeAngle;
  j.water_unit_weight = dc.WaterUnitWeight;
  j.land_surcharge = {g.LandSurcharge[0], g.LandSurcharge[1]};
  j.allowable_head_displacement = {sp.AllowableTopDisplacement[0], sp.AllowableTopDisplacement[1]};
  j.pile_kind = sp.PileType + 1;
  j.u_subkind = sp.USubtype + 1;
  j.steel_grade = sp.SteelGrade + 1;
  j.allowable_seabed_displacement = {sp.AllowableSeabedDisplacement[0], sp.AllowableSeabedDisplacement[1]};

  // Takes the third entry of both allowable displacement arrays, whose first two entries went into
  // joken.
  in.tjkn1 = {h.TideLevel[0], h.TideLevel[3], h.SuperstructureTop, h.PileTop, h.CohesionReferenceLevel,
              sp.AllowableTopDisplacement[2], {sp.YieldStress[0], sp.YieldStress[1], sp.YieldStress[2]},
              h.ConstructionSeabed, sp.YoungModulus, 0, sp.AllowableSeabedDisplacement[2]};
  in.tjkn1_present = true;

  // Index 0 is land and 1 is sea, yet the records below list sea first. Swapping the two would
  // still compile.
  const LateralResistanceSetting& sea = d.LateralResistance[1];
  const LateralResistanceSetting& land = d.LateralResistance[0];
  // Mode 0 becomes 2 and any other mode becomes 1, so this is not the usual plus one. The
  // constants come from the hand-worked values, not from the model.
  in.neire = {sea.Mode == 0 ? 2 : 1, sea.NBasis[1], sea.NBasis[2], v.sea_constant, v.seismic_rule, v.k,
              cs.SeismicFactors[0], cs.SeismicFactors[1], cs.SeismicFactors[2], cs.ApparentSeismicRule,
              v.apparent_k, land.Mode == 0 ? 2 : 1, land.NBasis[1], land.NBasis[2], v.land_constant};
  const LiquefiedResistanceSetting& lsea = d.LiquefiedLateralResistance[1];
  const LiquefiedResistanceSetting& lland = d.LiquefiedLateralResistance[0];
  in.ekine = {lsea.NBasis[1], lsea.NBasis[2], v.sea_liquefied_constant,
              lland.NBasis[1], lland.NBasis[2], v.land_liquefied_constant};
  // The last two numbers before the check flag are reduction rates. CalMode 0 uses both model
  // rates; any other mode expects the first rate in both places.
  in.fsyok = {k.SeaCorrosionRate[0], k.SeaCorrosionRate[1], k.SeaCorrosionRate[2], k.SeaCorrosionRate[3],
              k.LandCorrosionRate[0], k.LandCorrosionRate[1], k.LandCorrosionRate[2],
              k.CorrosionAllowance[0], k.CorrosionAllowance[1], k.ServiceLife,
              static_cast<double>(k.ReductionRate[0]),
              static_cast<double>(c.CalMode == 0 ? k.ReductionRate[1] : k.ReductionRate[0]), k.CorrodedCheck};
  // Without the flag tugit keeps its defaults, so the comparison then also shows that the reader
  // was left at its defaults.
  if (sp.JointEfficiencyFlag == 1)
    in.tugit = {sp.JointEfficiencyEmbedmentI, sp.JointEfficiencySectionI, sp.JointEfficiencySectionZ};

  if (sp.PileType == 2) {
    put_pile_numbers(in.tyait, d.SelectedSteelPiles);
    put_pile_numbers(in.apdyt, d.SelectedUserSteelPiles);
  } else if (sp.PileType == 6) {
    put_pile_numbers(in.tyait, d.SelectedPcPiles);
    put_pile_numbers(in.apdyt, d.SelectedUserPcPiles);
  }
  // A row counts while either surcharge is non-zero: (10, 0) is kept and (0, 0) ends the list.
  for (int i = 0; i < 5 && (a.SurchargePermanent[i] != 0 || a.SurchargeVariable[i] != 0); ++i)
    in.josai.rows[in.josai.count++] = {a.SurchargeXmin[i], a.SurchargeXmax[i],
                                       {a.SurchargePermanent[i], a.SurchargeVariable[i]}};
  put_forces(in.etcjo, d.PermanentOtherForces, v.permanent_names);
  put_forces(in.etcjs, d.VariableOtherForces, v.variable_names);
  for (int i = 0; i < 10 && d.PipePiles[i].OuterDiameter != 0 && d.PipePiles[i].Thickness != 0; ++i) {
    const PipePileRecord& p = d.PipePiles[i];
    // Joint type and spacing share one column. A non-zero type wins, so type 3 is expected as 3.0
    // and the spacing is lost.
    in.kokan.rows[in.kokan.count++] = {p.OuterDiameter, p.Thickness,
                                       p.JointType != 0 ? static_cast<double>(p.JointType) : p.JointSpacing,
                                       p.I, p.Z, p.A};
  }
  e.land = expected_layers(d.LandSoilLayers, d.LandLiquefactionLayers, v.land_submerged);
  e.sea = expected_layers(d.SeaSoilLayers, d.SeaLiquefactionLayers, v.sea_submerged);
  for (int i = 0; i < a.PointCount; ++i) in.tikei.rows[in.tikei.count++] = {a.PointX[i], a.PointY[i]};
  // Every embankment row gets the same hand-worked submerged weight, so a fixture with differing
  // rows needs one value per row.
  for (int i = 0; i < 3 && a.EmbankmentWetWeight[i] != 0; ++i)
    in.morid.rows[in.morid.count++] = {a.EmbankmentTop[i], a.EmbankmentWetWeight[i], v.embankment_submerged,
                                       a.EmbankmentSatWeight[i]};
  in.wlvl = {cn.DepthOption + 1, cn.MoundHeight, cn.PressureLowerLimit, cn.FrontGroundHeight, cn.HbInput + 1,
             cn.SeabedSlopeX, {cn.Hb[0], cn.Hb[1], cn.Hb[2], cn.Hb[3]}};
  for (int t = 0; t < 4; ++t) {
    // An unchecked tide keeps its present flag and its wave record at their defaults.
    if (!cn.CheckTide[t]) continue;
    in.tide_wave_present[t] = true;
    if (cn.WaveFormula == 0) {
      // The first number is Breaking + 1 here but a fixed 0 in the Hiroi branch, which also puts
      // HD where Hmax stands and leaves the last three at 0.
      const GodaWaveRecord& w = d.GodaWaves[t];
      in.tide_wave[t] = {w.Breaking + 1, w.H13, w.Hmax, w.LengthMode + 1, w.Period, v.wave_length[t],
                         w.Angle, w.Reserved, w.Lambda1, w.Lambda2};
    } else {
      const HiroiWaveRecord& w = d.HiroiWaves[t];
      in.tide_wave[t] = {0, w.H13, w.HD, w.LengthMode + 1, w.Period, v.wave_length[t], w.Angle, 0, 0, 0};
    }
  }
  // These codes are compared as the model holds them, without the plus one used in swdat.
  in.nirt = {cs.HydrodynamicPressure, sp.SecondaryStressCheck, sp.SecondaryStressKh, cs.ClayFormulaPermanent,
             cs.NegativeRootRule, ss.ThreeQuarterReduction[0], ss.ThreeQuarterReduction[1],
             ss.ChangLoadingWidth[0], ss.ChangLoadingWidth[1], {ss.ChangAlpha[0][0], ss.ChangAlpha[0][1]},
             {ss.ChangAlpha[1][0], ss.ChangAlpha[1][1]}, sp.SecondaryStressAlpha, sp.SecondaryLoadMode,
             {sp.SecondaryLoad[0], sp.SecondaryLoad[1]}};
  in.wavt.still_water_pressure = cn.StillWaterPressure;
  // Regrouped: the model keeps friction by permanent and variable state, while this record pairs
  // both states per index. The failure angles in add2 stay grouped by state.
  in.add1 = {{dc.WallFrictionPermanent[0], dc.WallFrictionVariable[0]},
             {dc.WallFrictionPermanent[1], dc.WallFrictionVariable[1]}, cs.VirtualSeabedRule,
             {cs.VirtualSeabedLevel[0], cs.VirtualSeabedLevel[1]}};
  in.add2 = {{dc.ClayFailureAnglePermanent[0], dc.ClayFailureAnglePermanent[1]},
             {dc.ClayFailureAngleVariable[0], dc.ClayFailureAngleVariable[1]}, dc.ConsolidationCoefficient,
             dc.RoundingRule, cs.CompareClayTopNearSeabed, cs.CompareClayTopDeep};
  in.add3 = {cs.ConsiderLiquefaction, ss.LiquefactionK[0], ss.LiquefactionK[1], {g.SeaSurcharge[0], g.SeaSurcharge[1]},
             cs.EarthPressureByInput, g.EmbankmentFailureAngle, cs.SeismicDecimals, dc.GroundClass};
  // ndat1..8: land, land, sea, sea by (state, case) (0,0), (1,0) then the design values (0,1), (1,1).
  const ArbitraryPressureTable* tables[8] = {
      &d.LandArbitraryPressure[0][0], &d.LandArbitraryPressure[1][0], &d.SeaArbitraryPressure[0][0],
      &d.SeaArbitraryPressure[1][0],  &d.LandArbitraryPressure[0][1], &d.LandArbitraryPressure[1][1],
      &d.SeaArbitraryPressure[0][1],  &d.SeaArbitraryPressure[1][1]};
  for (int i = 0; i < 8; ++i) put_ndat(in.ndat[i], *tables[i]);
  in.cstm1 = {dc.WallInclination, cs.TopApparentSeismicRule, cs.ResidualSideHw, cs.FrontSideHw, g.DummyLength,
              k.CorrodedSectionSource, k.SignificantDigits, cs.DesignSeismicRounding, cs.ApparentSeismicRounding,
              dc.ClayNDivisor, sp.PileLengthRoundingUnit};
  in.cstm2 = {dc.PileDivisionPitch, dc.PileTipCondition, dc.CorrodedSectionForDisplacement, dc.EmbedmentNumerator,
              dc.InWaterStressMoment, k.CathodicProtection, k.ProtectionRate, k.ProtectionYears,
              dc.MultiLayerEmbedmentMethod};
  put_depths(in.kopmn, in.kopmd, d.CompletedMomentDepths);
  put_depths(in.sopmn, in.sopmd, d.ConstructionMomentDepths);
  // Column 1 goes with a fixed kh of 1.0, column 2 with the value computed by Kh(). Column 0 is
  // not used.
  in.kbbn[0] = kbbn(d.PartialFactors, 1, 1.0);
  in.kbbn[1] = kbbn(d.PartialFactors, 2, d.PartialFactors.Kh());
  in.skbbn = {d.ConstructionPartialFactors[0], d.ConstructionPartialFactors[1], d.ConstructionPartialFactors[2],
              d.ConstructionPartialFactors[3]};
  in.gsbbn = {d.CombinedStressFactors[0], d.CombinedStressFactors[1],
              {d.CombinedStressFactors[2], d.CombinedStressFactors[3]}};
  return e;
}

// Writes the model, reads the file back and compares record by record.
void check_round_trip(DesignData d, const CalcInputContext& c, const Derived& v) {
  // Must come before the write, since writing can change the model. The model is taken by value,
  // so such changes do not reach the caller.
  Expected e = expected_input(d, c, v);
  e.input.swdat.decide_by_seabed_reaction = d.DesignConditions.DecideBySeabedReaction + 1;
  vkstest::ScratchDir dir;
  const CalcInputResult r = Module2::WriteCalcInputFile("CAL_FILE.DAT", d, c);
  // A failed ASSERT leaves this helper but not the calling test, so the loop over pile types
  // carries on with the next type.
  ASSERT_TRUE(r) << r.detail;
  // The reader fills the global englib::cal_input, which outlives each test. Without both resets,
  // lists from an earlier case, such as the pile numbers of form 2, could remain and be compared
  // with the next one.
  englib::set_input_defaults();
  englib::reset_input_lists();
  englib::LayerTable land, sea;
  ASSERT_EQ(englib::read_input_records("CAL_FILE.DAT", land, sea), 0);
  const englib::CalInput& got = englib::cal_input;
  const englib::CalInput& want = e.input;
// Compares with == inside EXPECT_TRUE, so the record types need no printing support; the
// stringised member name tells which record failed.
#define VKS_SAME(member) EXPECT_TRUE(got.member == want.member) << #member
  VKS_SAME(versi); VKS_SAME(gyonm); VKS_SAME(swdat); VKS_SAME(wavsw); VKS_SAME(joken);
  VKS_SAME(tjkn1); VKS_SAME(tjkn1_present); VKS_SAME(neire); VKS_SAME(ekine); VKS_SAME(fsyok);
  VKS_SAME(tugit); VKS_SAME(tyait); VKS_SAME(apdyt); VKS_SAME(josai); VKS_SAME(etcjo); VKS_SAME(etcjs);
  VKS_SAME(kokan); VKS_SAME(tikei); VKS_SAME(morid); VKS_SAME(wlvl); VKS_SAME(tide_wave);
  VKS_SAME(tide_wave_present); VKS_SAME(nirt); VKS_SAME(wavt); VKS_SAME(add1); VKS_SAME(add2); VKS_SAME(add3);
  VKS_SAME(ndat); VKS_SAME(cstm1); VKS_SAME(cstm2); VKS_SAME(kopmn); VKS_SAME(kopmd); VKS_SAME(sopmn);
  VKS_SAME(sopmd); VKS_SAME(kbbn); VKS_SAME(skbbn); VKS_SAME(gsbbn);
#undef VKS_SAME
  // Catches a member that was added to CalInput but not to the list above.
  EXPECT_TRUE(got == want) << "some member of the whole input differs";
  EXPECT_EQ(land.count, e.land.count);
  EXPECT_EQ(sea.count, e.sea.count);
  // Runs over the full table and not just the counted rows, so leftover values in unused rows fail
  // too.
  for (int i = 0; i < englib::kMaxLayerRows; ++i) {
    EXPECT_TRUE(land.rows[i] == e.land.rows[i]) << "land layer row " << i;
    EXPECT_TRUE(sea.rows[i] == e.sea.rows[i]) << "sea layer row " << i;
  }
}

TEST(CalcInputRoundTrip, PortModel) {
  check_round_trip(fixtures::port_model(), fixtures::port_context(), port_values());
}

TEST(CalcInputRoundTrip, RiverModel) {
  check_round_trip(fixtures::river_model(), fixtures::river_context(), river_values());
}

// Every pile form: the chosen-section lists travel only with forms 2 and 6.
TEST(CalcInputRoundTrip, EveryPileKind) {
  for (Integer type : {0, 1, 2, 3, 4, 5, 6, 9}) {
    SCOPED_TRACE("pile type " + std::to_string(type));
    // A fresh model each turn, so nothing carries over from the previous pile type.
    DesignData d = fixtures::port_model();
    d.SheetPileConditions.PileType = type;
    // Fills the second pipe slot, which is expected in the file only if the first slot has a
    // diameter and thickness as well.
    d.PipePiles[1] = {800, 9, 3, 0, 120000, 3000, 230};
    check_round_trip(d, fixtures::port_context(), port_values());
  }
}

// The second write of the same model carries "does not decide" in swdat
// slot 5, which the batch programs read as such.
TEST(CalcInputRoundTrip, SeabedReactionAfterTheFirstWrite) {
  // One object has to go through both writes. check_round_trip works on its own copy and would
  // lose what the first write changed.
  DesignData d = fixtures::port_model();
  vkstest::ScratchDir dir;
  ASSERT_TRUE(Module2::WriteCalcInputFile("CAL_FILE.DAT", d, fixtures::port_context()));
  ASSERT_TRUE(Module2::WriteCalcInputFile("CAL_FILE.DAT", d, fixtures::port_context()));
  englib::set_input_defaults();
  englib::reset_input_lists();
  englib::LayerTable land, sea;
  ASSERT_EQ(englib::read_input_records("CAL_FILE.DAT", land, sea), 0);
  // 2 is the model flag 1 plus one, with 1 meaning that the check does not decide.
  EXPECT_EQ(englib::cal_input.swdat.decide_by_seabed_reaction, 2);
  // 11 reads as seabed displacement and stress deciding and top displacement not. Seabed reaction
  // has no digit here, so its change leaves this number alone.
  EXPECT_EQ(englib::cal_input.swdat.deciding_checks, 11);
}

}  // namespace
