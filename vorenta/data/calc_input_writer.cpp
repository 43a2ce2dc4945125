#include "data/calc_input_writer.h"

#include <algorithm>
#include <cmath>

#include "data/numeric_helpers.h"
#include "designrules/seismic.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace vorenta {

namespace {

[[noreturn]] void data_error(const std::string& detail) {
  throw CalcInputError(CalcInputStatus::DataError, detail);
}

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t utf8_unit(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The first `count` characters of a UTF-8 text.
std::string_view first_chars(std::string_view s, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < s.size(); ++n)
    i += std::min(utf8_unit(static_cast<unsigned char>(s[i])), s.size() - i);
  return s.substr(0, i);
}

// "1.2500" -> "1.25", "3.000" -> "3"; a leading "0." loses its zero.
std::string tidy_fixed(std::string s) {
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  return s;
}

constexpr std::size_t kMaxDigits = kRealFieldDigits;  // field of 10: sign position and trailing blank

}  // namespace

// ---------------------------------------------------------------- field forms

std::string FormatIntegerField(long value) {
  const unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : value;
  std::string digits = platform::cformat("%lu", magnitude);
  if (digits.size() > kMaxDigits) data_error("整数値 " + std::to_string(value) + " が欄の桁数を超えています。");
  return (value < 0 ? "-" : " ") + digits + " ";
}

std::string FormatRealField(double value) {
  if (!std::isfinite(value)) data_error("数値が有限ではありません。");
  const double a = std::fabs(value);
  std::string body = "0";
  if (a != 0) {
    // 15 significant digits.
    const int exponent = static_cast<int>(std::floor(std::log10(a)));
    const int decimals = std::clamp(14 - exponent, 0, 60);
    body = tidy_fixed(platform::cformat("%.*f", decimals, a));
    if (body.size() > kMaxDigits) {
      // Too long for the field: as many decimals as fit beside the point.
      const std::size_t point = body.find('.');
      const std::size_t int_digits = point == std::string::npos ? body.size() : point;
      if (int_digits <= kMaxDigits) {
        const int fit = int_digits + 1 >= kMaxDigits ? 0 : static_cast<int>(kMaxDigits - int_digits - 1);
        body = tidy_fixed(platform::cformat("%.*f", fit, a));
      }
      if (body.size() > kMaxDigits)
        data_error("数値 " + platform::cformat("%.15g", value) + " が欄の桁数を超えています。");
    }
    if (body.empty() || body == "0" || body.find_first_not_of("0.") == std::string::npos) body = "0";
  }
  const bool negative = value < 0 && body != "0";
  return (negative ? "-" : " ") + body + " ";
}

std::string FormatTextField(std::string_view text, std::size_t max_bytes) {
  std::string clean(text);
  for (char& ch : clean)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  const std::string_view t = TrimBlanks(clean);
  std::string out;
  std::size_t used = 0;
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t n = std::min(utf8_unit(static_cast<unsigned char>(t[i])), t.size() - i);
    const std::string_view ch = t.substr(i, n);
    const bool quote = ch == "\"";
    const std::size_t w = quote ? 2 : platform::cp932_size(ch);
    if (used + w > max_bytes) break;
    out += quote ? "\"\"" : std::string(ch);
    used += w;
    i += n;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return "\"" + out + "\"";
}

// Appends one field; a value without a form is reported with its record
// and field number so the user can find it.
template <class F>
void CalcRecord::add(F&& format) {
  ++fields_;
  try {
    line_ += ',';
    line_ += format();
  } catch (const CalcInputError& e) {
    throw CalcInputError(e.status(), "\"" + line_.substr(0, 5) + "\" の " + std::to_string(fields_) +
                                         " 番目の項目: " + e.what());
  }
}

CalcRecord& CalcRecord::I(long value) {
  add([&] { return FormatIntegerField(value); });
  return *this;
}

CalcRecord& CalcRecord::R(double value) {
  add([&] { return FormatRealField(value); });
  return *this;
}

CalcRecord& CalcRecord::T(std::string_view text, std::size_t max_bytes) {
  add([&] { return FormatTextField(text, max_bytes); });
  return *this;
}

void CalcInputFile::write(const CalcRecord& record) {
  if (platform::cp932_size(record.text()) > kMaxLineBytes)
    data_error("\"" + record.text().substr(0, 5) + "\" の行が長すぎます。");
  lines_.push_back(record.text());
}

std::string CalcInputFile::bytes() const {
  std::string out;
  for (const std::string& l : lines_) {
    out += platform::utf8_to_cp932(l);
    out += "\r\n";
  }
  return out;
}

CalcInputContext CalcInputContext::FromGlobals() {
  CalcInputContext c;
  c.CalMode = Module1::CalMode;
  c.BuoyancyPort = Module1::BuoyancyPort;
  c.BuoyancyPortClay = Module1::BuoyancyPortClay;
  c.BuoyancyRiver = Module1::BuoyancyRiver;
  c.BuoyancyRiverClay = Module1::BuoyancyRiverClay;
  c.RoundingMode = basMarume::RoundingMode;
  c.ProjectTitle = Module1::ProjectTitle;
  return c;
}

namespace Module2 {

namespace {

using basMarume::RoundDecimal;

// A numeric failure inside a derived value becomes a data error naming it.
template <class F>
double derived(const char* what, F&& f) {
  try {
    return f();
  } catch (const NumericError&) {
    data_error(std::string(what) + " を計算できません。");
  }
}

int checked_index(int value, int limit, const std::string& what) {
  if (value < 0 || value >= limit) data_error(what + " が範囲外です (" + std::to_string(value) + ")。");
  return value;
}

// The weight a submerged weight is taken from, and the water's weight
// subtracted from it.
struct SubmergedParts {
  double weight, water;
};

SubmergedParts soil_submerged_parts(const SoilLayer& s, const CalcInputContext& c) {
  const bool clay = s.SoilType == 1;
  if (c.CalMode == 0) return {s.UnitWeight[1], clay ? c.BuoyancyPortClay : c.BuoyancyPort};
  return {s.UnitWeight[0], clay ? c.BuoyancyRiverClay : c.BuoyancyRiver};
}

SubmergedParts embankment_submerged_parts(const ArbitraryGroundRecord& a, int i, const CalcInputContext& c) {
  if (c.CalMode == 0) return {a.EmbankmentSatWeight[i], c.BuoyancyPort};
  return {a.EmbankmentWetWeight[i], c.BuoyancyRiver};
}

double submerged_weight(const SoilLayer& s, const CalcInputContext& c) {
  const SubmergedParts p = soil_submerged_parts(s, c);
  return p.weight - p.water;
}

// The per-method value of a layer: the coefficient counts only with an N
// value, except for direct input.
double method_coefficient(const std::array<double, 9>& coef, const std::array<double, 9>& n, int m) {
  return (n[m] >= 0.00001 || m == 0) ? coef[m] : 0.0;
}

void write_soil_layers(CalcInputFile& f, std::string_view tag, const std::array<SoilLayer, 16>& layers,
                       const CalcInputContext& c, const char* side) {
  for (int i = 0; i < 15; ++i) {
    const SoilLayer& s = layers[i];
    if (s.UnitWeight[0] == 0) break;
    const int m = checked_index(s.KMethod, 9,
                                std::string(side) + "土層 " + std::to_string(i + 1) + " 層目の K値算定方法");
    CalcRecord r(tag);
    r.R(s.TopElevation).R(s.UnitWeight[0]).R(submerged_weight(s, c)).R(s.UnitWeight[1]);
    r.I(s.SoilType);
    r.R(s.SoilType == 1 ? 0.0 : s.Strength[0]);
    const bool no_cohesion = s.SoilType == 0 || s.SoilType == 3;
    r.R(no_cohesion ? 0.0 : s.Strength[1]).R(no_cohesion ? 0.0 : s.Strength[2]);
    r.I(SubgradeMethodCode(m));
    r.R(s.NValueByMethod[m]).R(method_coefficient(s.CoefficientByMethod, s.NValueByMethod, m));
    r.R(s.DeformationModulus);
    f.write(r);
  }
}

void write_liquefaction(CalcInputFile& f, std::string_view tag, const std::array<LiquefactionLayer, 16>& liq,
                        const std::array<SoilLayer, 16>& soil, const char* side) {
  for (int i = 0; i < kLiquefactionLines; ++i) {
    const LiquefactionLayer& l = liq[i];
    const int m = checked_index(soil[i].KMethod, 9,
                                std::string(side) + "土層 " + std::to_string(i + 1) + " 層目の K値算定方法");
    CalcRecord r(tag);
    r.I(l.Liquefies).R(l.SlurryUnitWeight).R(l.NValueByMethod[m]);
    r.R(method_coefficient(l.CoefficientByMethod, l.NValueByMethod, m)).R(l.DeformationModulus);
    f.write(r);
  }
}

void write_pile_numbers(CalcInputFile& f, std::string_view tag, const PileSelection& sel) {
  std::vector<Integer> ids;
  for (int i = 0; i < kMaxPileNumbers && sel.Id[i] != 0; ++i) ids.push_back(sel.Id[i]);
  for (std::size_t start = 0; start < ids.size(); start += kPileNumbersPerLine) {
    CalcRecord r(tag);
    for (std::size_t i = start; i < std::min(ids.size(), start + kPileNumbersPerLine); ++i) r.I(ids[i]);
    f.write(r);
  }
}

void write_other_forces(CalcInputFile& f, std::string_view tag, const std::array<OtherForceRecord, 6>& forces) {
  for (int i = 0; i < 5; ++i) {
    const OtherForceRecord& o = forces[i];
    if (o.Force == 0) break;
    CalcRecord r(tag);
    // A name is a text of 20 characters in the model.
    r.T(first_chars(o.Name, 20), kForceNameBytes);
    r.R(o.Direction == 1 ? -o.Force : o.Force).R(o.Height);
    f.write(r);
  }
}

constexpr const char* kCompletedDepths = "完成時の曲げモーメント出力深さの個数";
constexpr const char* kConstructionDepths = "施工時の曲げモーメント出力深さの個数";

int depth_count(const DepthList& list, const char* what) {
  return checked_index(list.Count, kMaxMomentDepths + 1, what);
}

void write_depth_lines(CalcInputFile& f, std::string_view tag, const DepthList& list, const char* what) {
  const int n = depth_count(list, what);
  for (int i = 0; i < n; ++i) f.write(CalcRecord(tag).I(i).R(list.Depth[i]));
}

}  // namespace

// ------------------------------------------------------------ derived values

ResidualWaterLevel ComputeResidualWaterLevel(const HeightConditionsGroup& h, Integer rounding) {
  const double H = h.TideLevel[1];
  const double L = h.TideLevel[2];
  switch (h.ResidualLevelRule) {
    case 0:
      return {1, derived("残留水位", [&] { return RoundDecimal((H - L) * (2.0 / 3.0) + L, 2, rounding); })};
    case 1:
      return {2, derived("残留水位", [&] { return RoundDecimal((H - L) + L, 2, rounding); })};
    default:
      return {0, h.TideLevel[4]};
  }
}

SeismicCoefficient ComputeDesignSeismic(const DesignData& d, Integer rounding) {
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  if (d.DesignConditions.DesignStandard != 0) return {0, cs.SeismicCoefficient};
  if (cs.SeismicInputRule == 0) return {cs.SeismicInputRule, cs.SeismicCoefficient};
  const double product = cs.SeismicFactors[0] * cs.SeismicFactors[1] * cs.SeismicFactors[2];
  const double k = derived("設計震度", [&] {
    // The rounding the input check of the batch programs holds k to.
    const double rounded = designrules::seismic_coefficient_from_factors(
        cs.SeismicFactors[0], cs.SeismicFactors[1], cs.SeismicFactors[2], cs.SeismicDecimals,
        cs.DesignSeismicRounding, rounding);
    // What the rounding takes: the product, or twice it at one decimal less.
    const double scaled = cs.DesignSeismicRounding == 0
                              ? std::fabs(product) * std::pow(10.0, cs.SeismicDecimals)
                              : std::fabs(2 * product) * std::pow(10.0, cs.SeismicDecimals - 1);
    if (!std::isfinite(rounded) || !std::isfinite(scaled)) throw NumericError("設計震度: value out of range");
    return rounded;
  });
  return {cs.SeismicInputRule, k};
}

double GroundConstant(Integer mode, const std::array<double, 4>& value, const std::array<double, 4>& n_basis,
                      Integer rounding) {
  if (mode == 0) return value[0];
  return derived("水平抵抗定数", [&] {
    return mode == 1 ? ConvertNToCoefficient(3, n_basis[1], rounding)
                     : ConvertNToCoefficient(2, n_basis[2], rounding);
  });
}

double TideWaveLength(const DesignData& d, int t, Integer rounding) {
  const ConstructionStageConditionsGroup& cs = d.ConstructionStageConditions;
  const double tide = d.HeightConditions.TideLevel[t];
  const bool goda = cs.WaveFormula == 0;
  const Integer mode = goda ? d.GodaWaves[t].LengthMode : d.HiroiWaves[t].LengthMode;
  if (mode != 0) return goda ? d.GodaWaves[t].Length : d.HiroiWaves[t].Length;
  const double period = goda ? d.GodaWaves[t].Period : d.HiroiWaves[t].Period;
  const double depth = (!goda && cs.DepthOption != 0) ? tide - cs.MoundHeight : tide - cs.FrontGroundHeight;
  return derived("波長", [&] { return RoundDecimal(ComputeWaveLength(period, depth), 2, rounding); });
}

Integer CompletedSituationsCode(const DesignData& d) {
  const DesignConditionsGroup& dc = d.DesignConditions;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  Integer code = 0;
  if (cs.CheckPermanent == 1 && cs.CheckVariable == 1)
    code = 3;
  else if (cs.CheckPermanent == 1 && cs.CheckVariable == 0)
    code = 1;
  else if (cs.CheckPermanent == 0 && cs.CheckVariable == 1)
    code = 2;
  if (dc.CheckCompleted == 0 && dc.CheckConstruction == 1) code = 1;
  return code;
}

double RealAsRead(double value) {
  try {
    return platform::c_atof(FormatRealField(value));
  } catch (const CalcInputError&) {
    return value;  // no field holds it: no run was written with it
  }
}

// ------------------------------------------------------------ record writers

void WriteVersiRecord(CalcInputFile& f, const DesignData&, const CalcInputContext&) {
  f.write(CalcRecord("versi").T("<2.01>", kTitleBytes).I(1));
}

void WriteGyonmRecord(CalcInputFile& f, const DesignData&, const CalcInputContext& c) {
  f.write(CalcRecord("gyonm").T(first_chars(c.ProjectTitle, 32), kTitleBytes));
}

void WriteSwdatRecord(CalcInputFile& f, DesignData& d, const CalcInputContext& c) {
  DesignConditionsGroup& dc = d.DesignConditions;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  const int slot5 = dc.DecideBySeabedReaction + 1;

  const int slot6 = CompletedSituationsCode(d);
  // 0 here would be read by the batch programs as both situations.
  if (dc.CheckCompleted != 0 && slot6 == 0)
    throw CalcInputError(CalcInputStatus::NoCompletedSituation, kNoCompletedSituationMessage);

  dc.DecideBySeabedReaction = 1;

  int slot9 = 0;
  if (dc.DecideBySeabedDisplacement == 0) slot9 += 1;
  if (dc.DecideByStress == 0) slot9 += 10;
  if (dc.DecideByTopDisplacement == 0) slot9 += 100;
  if (dc.DecideBySeabedReaction == 0) slot9 += 1000;

  int slot13 = 0;
  if (dc.CheckCompleted == 1 && dc.CheckConstruction == 1)
    slot13 = 3;
  else if (dc.CheckCompleted == 1)
    slot13 = 1;
  else if (dc.CheckConstruction == 1)
    slot13 = 2;

  CalcRecord r("swdat");
  r.I(dc.DesignStandard + 1).I(dc.EmbedmentMethod + 1).I(dc.DecideByStress + 1);
  r.I(dc.DecideByTopDisplacement + 1).I(slot5).I(slot6);
  r.I(cs.GroundShape + 1).I(cs.SurchargeMethod + 1).I(slot9);
  r.I(cs.SeismicAtRwl + 1).I(cs.ClayFormulaVariable + 1).I(cs.ClayNearSeabedMethod + 1);
  r.I(slot13).I(cs.SeismicAtLwl + 1).I(dc.DecideBySeabedDisplacement + 1).I(c.CalMode);
  f.write(r);
}

void WriteWavswRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const ConstructionStageConditionsGroup& cs = d.ConstructionStageConditions;
  CalcRecord r("wavsw");
  r.T(first_chars(d.HeightConditions.ArbitraryTideName, 10), kTideNameBytes);
  r.I(cs.WaveFormula + 1).I(cs.WaveDissipatingWorks + 1);
  for (int t = 0; t < 4; ++t) r.I(cs.CheckTide[t] != 0 ? 1 : 2).I(cs.DrawTide[t] != 0 ? 1 : 2);
  f.write(r);
}

void WriteJokenRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  const HeightConditionsGroup& h = d.HeightConditions;
  const SheetPileConditionsGroup& sp = d.SheetPileConditions;
  const GroundSurfaceGroup& g = d.GroundSurface;
  const ResidualWaterLevel rwl = ComputeResidualWaterLevel(h, c.RoundingMode);
  CalcRecord r("joken");
  r.R(h.TideLevel[1]).R(h.TideLevel[2]).I(rwl.code).R(rwl.level);
  r.R(d.LandSoilLayers[0].TopElevation).R(h.DesignSeabed[0]).R(h.DesignSeabed[1]);
  r.R(h.PileEmbedmentLevel).R(h.LastLayerBottom);
  r.R(d.CompletedStateConditions.GroundShape == 0 ? g.LandSlopeAngle : 0.0).R(g.SeaSlopeAngle);
  r.R(d.DesignConditions.WaterUnitWeight).R(g.LandSurcharge[0]).R(g.LandSurcharge[1]);
  r.R(sp.AllowableTopDisplacement[0]).R(sp.AllowableTopDisplacement[1]);
  r.I(sp.PileType + 1).I(sp.USubtype + 1).I(sp.SteelGrade + 1);
  r.R(sp.AllowableSeabedDisplacement[0]).R(sp.AllowableSeabedDisplacement[1]);
  f.write(r);
}

void WriteTjkn1Record(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const HeightConditionsGroup& h = d.HeightConditions;
  const SheetPileConditionsGroup& sp = d.SheetPileConditions;
  CalcRecord r("tjkn1");
  r.R(h.TideLevel[0]).R(h.TideLevel[3]).R(h.SuperstructureTop).R(h.PileTop).R(h.CohesionReferenceLevel);
  r.R(sp.AllowableTopDisplacement[2]).R(sp.YieldStress[0]).R(sp.YieldStress[1]).R(sp.YieldStress[2]);
  r.R(h.ConstructionSeabed).R(sp.YoungModulus).R(0.0).R(sp.AllowableSeabedDisplacement[2]);
  f.write(r);
}

void WriteNeireRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  const LateralResistanceSetting& sea = d.LateralResistance[1];
  const LateralResistanceSetting& land = d.LateralResistance[0];
  const SeismicCoefficient k = ComputeDesignSeismic(d, c.RoundingMode);
  CalcRecord r("neire");
  r.I(sea.Mode == 0 ? 2 : 1).R(sea.NBasis[1]).R(sea.NBasis[2]);
  r.R(GroundConstant(sea.Mode, sea.Value, sea.NBasis, c.RoundingMode));
  r.I(k.rule).R(k.k).R(cs.SeismicFactors[0]).R(cs.SeismicFactors[1]).R(cs.SeismicFactors[2]);
  r.I(cs.ApparentSeismicRule).R(cs.ApparentSeismicRule == 0 ? cs.ApparentSeismicCoefficient : 0.0);
  r.I(land.Mode == 0 ? 2 : 1).R(land.NBasis[1]).R(land.NBasis[2]);
  r.R(GroundConstant(land.Mode, land.Value, land.NBasis, c.RoundingMode));
  f.write(r);
}

void WriteEkineRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  CalcRecord r("ekine");
  for (int side : {1, 0}) {
    const LiquefiedResistanceSetting& l = d.LiquefiedLateralResistance[side];
    r.R(l.NBasis[1]).R(l.NBasis[2]);
    r.R(GroundConstant(d.LateralResistance[side].Mode, l.Value, l.NBasis, c.RoundingMode));
  }
  f.write(r);
}

void WriteFsyokRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  const CorrosionConditionsGroup& k = d.CorrosionConditions;
  CalcRecord r("fsyok");
  for (int i = 0; i < 4; ++i) r.R(k.SeaCorrosionRate[i]);
  for (int i = 0; i < 3; ++i) r.R(k.LandCorrosionRate[i]);
  r.R(k.CorrosionAllowance[0]).R(k.CorrosionAllowance[1]).R(k.ServiceLife);
  r.R(k.ReductionRate[0]).R(c.CalMode == 0 ? k.ReductionRate[1] : k.ReductionRate[0]);
  r.I(k.CorrodedCheck);
  f.write(r);
}

void WriteTugitRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const SheetPileConditionsGroup& sp = d.SheetPileConditions;
  CalcRecord r("tugit");
  // The embedment calculator takes the embedment value first.
  if (sp.JointEfficiencyFlag == 1)
    r.R(sp.JointEfficiencyEmbedmentI).R(sp.JointEfficiencySectionI).R(sp.JointEfficiencySectionZ);
  else
    r.R(1.0).R(1.0).R(1.0);
  f.write(r);
}

void WriteTyaitRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const Integer type = d.SheetPileConditions.PileType;
  if (type == 2) write_pile_numbers(f, "tyait", d.SelectedSteelPiles);
  if (type == 6) write_pile_numbers(f, "tyait", d.SelectedPcPiles);
}

void WriteApdytRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const Integer type = d.SheetPileConditions.PileType;
  if (type == 2) write_pile_numbers(f, "apdyt", d.SelectedUserSteelPiles);
  if (type == 6) write_pile_numbers(f, "apdyt", d.SelectedUserPcPiles);
}

void WriteJosaiRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  for (int i = 0; i < 5; ++i) {
    if (a.SurchargePermanent[i] == 0 && a.SurchargeVariable[i] == 0) break;
    f.write(CalcRecord("josai").R(a.SurchargeXmin[i]).R(a.SurchargeXmax[i]).R(a.SurchargePermanent[i]).R(
        a.SurchargeVariable[i]));
  }
}

void WriteEtcjoRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  write_other_forces(f, "etcjo", d.PermanentOtherForces);
}

void WriteEtcjsRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  write_other_forces(f, "etcjs", d.VariableOtherForces);
}

void WriteKokanRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  for (int i = 0; i < 10; ++i) {
    const PipePileRecord& p = d.PipePiles[i];
    if (p.OuterDiameter == 0 || p.Thickness == 0) break;
    CalcRecord r("kokan");
    r.R(p.OuterDiameter).R(p.Thickness);
    r.R(p.JointType != 0 ? static_cast<double>(p.JointType) : p.JointSpacing);
    r.R(p.I).R(p.Z).R(p.A);
    f.write(r);
  }
}

void WriteSdatuRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  write_soil_layers(f, "sdatu", d.LandSoilLayers, c, "陸側");
}

void WriteJdatuRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  write_soil_layers(f, "jdatu", d.SeaSoilLayers, c, "海側");
}

void WriteEkisdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  write_liquefaction(f, "ekisd", d.LandLiquefactionLayers, d.LandSoilLayers, "陸側");
}

void WriteEkijdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  write_liquefaction(f, "ekijd", d.SeaLiquefactionLayers, d.SeaSoilLayers, "海側");
}

void WriteTikeiRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  // Written by the count of the ground-point grid: a point at (0, 0), such
  // as the top of the wall, is a point like any other.
  const ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  const int n = checked_index(a.PointCount, 81, "地表面形状の点数");
  for (int i = 0; i < n; ++i) f.write(CalcRecord("tikei").R(a.PointX[i]).R(a.PointY[i]));
}

void WriteMoridRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  const ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  for (int i = 0; i < 3; ++i) {
    if (a.EmbankmentWetWeight[i] == 0) break;
    const SubmergedParts p = embankment_submerged_parts(a, i, c);
    const double submerged = p.weight - p.water;
    f.write(CalcRecord("morid").R(a.EmbankmentTop[i]).R(a.EmbankmentWetWeight[i]).R(submerged).R(
        a.EmbankmentSatWeight[i]));
  }
}

void WriteWlvlRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const ConstructionStageConditionsGroup& cs = d.ConstructionStageConditions;
  CalcRecord r("wlvl_");
  r.I(cs.DepthOption + 1).R(cs.MoundHeight).R(cs.PressureLowerLimit).R(cs.FrontGroundHeight);
  r.I(cs.HbInput + 1).R(cs.SeabedSlopeX);
  for (int t = 0; t < 4; ++t) r.R(cs.Hb[t]);
  f.write(r);
}

void WriteTideWaveRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c) {
  static constexpr const char* kTags[4] = {"hhwl_", "hwl__", "lwl__", "ewl__"};
  const ConstructionStageConditionsGroup& cs = d.ConstructionStageConditions;
  for (int t = 0; t < 4; ++t) {
    if (cs.CheckTide[t] == 0) continue;
    const double length = TideWaveLength(d, t, c.RoundingMode);
    CalcRecord r(kTags[t]);
    if (cs.WaveFormula == 0) {
      const GodaWaveRecord& w = d.GodaWaves[t];
      r.I(w.Breaking + 1).R(w.H13).R(w.Hmax).I(w.LengthMode + 1).R(w.Period).R(length).R(w.Angle);
      r.R(w.Reserved).R(w.Lambda1).R(w.Lambda2);
    } else {
      const HiroiWaveRecord& w = d.HiroiWaves[t];
      r.I(0).R(w.H13).R(w.HD).I(w.LengthMode + 1).R(w.Period).R(length).R(w.Angle);
      r.R(0.0).R(0.0).R(0.0);
    }
    f.write(r);
  }
}

void WriteCaldtRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  f.write(CalcRecord("caldt").R(d.AdoptedEmbedmentDepth).R(d.AdoptedPileLength));
}

void WriteNirtRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const SheetPileConditionsGroup& sp = d.SheetPileConditions;
  const SoilSideSettingsGroup& ss = d.SoilSideSettings;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  CalcRecord r("nir_t");
  r.I(cs.HydrodynamicPressure).I(sp.SecondaryStressCheck).R(sp.SecondaryStressKh);
  r.I(cs.ClayFormulaPermanent).I(cs.NegativeRootRule);
  r.I(ss.ThreeQuarterReduction[0]).I(ss.ThreeQuarterReduction[1]);
  r.R(ss.ChangLoadingWidth[0]).R(ss.ChangLoadingWidth[1]);
  r.R(ss.ChangAlpha[0][0]).R(ss.ChangAlpha[0][1]).R(ss.ChangAlpha[1][0]).R(ss.ChangAlpha[1][1]);
  r.R(sp.SecondaryStressAlpha).I(sp.SecondaryLoadMode).R(sp.SecondaryLoad[0]).R(sp.SecondaryLoad[1]);
  f.write(r);
}

void WriteWavtRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  f.write(CalcRecord("wav_t").I(d.ConstructionStageConditions.StillWaterPressure));
}

void WriteAdd1Record(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const DesignConditionsGroup& dc = d.DesignConditions;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  CalcRecord r("add_1");
  r.R(dc.WallFrictionPermanent[0]).R(dc.WallFrictionPermanent[1]);
  r.R(dc.WallFrictionVariable[0]).R(dc.WallFrictionVariable[1]);
  r.I(cs.VirtualSeabedRule).R(cs.VirtualSeabedLevel[0]).R(cs.VirtualSeabedLevel[1]);
  f.write(r);
}

void WriteAdd2Record(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const DesignConditionsGroup& dc = d.DesignConditions;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  CalcRecord r("add_2");
  r.R(dc.ClayFailureAnglePermanent[0]).R(dc.ClayFailureAnglePermanent[1]);
  r.R(dc.ClayFailureAngleVariable[0]).R(dc.ClayFailureAngleVariable[1]);
  r.R(dc.ConsolidationCoefficient).I(dc.RoundingRule);
  r.I(cs.CompareClayTopNearSeabed).I(cs.CompareClayTopDeep);
  f.write(r);
}

void WriteAdd3Record(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  const GroundSurfaceGroup& g = d.GroundSurface;
  CalcRecord r("add_3");
  r.I(cs.ConsiderLiquefaction).R(d.SoilSideSettings.LiquefactionK[0]).R(d.SoilSideSettings.LiquefactionK[1]);
  r.R(g.SeaSurcharge[0]).R(g.SeaSurcharge[1]).I(cs.EarthPressureByInput).I(g.EmbankmentFailureAngle);
  r.I(cs.SeismicDecimals).I(d.DesignConditions.GroundClass);
  f.write(r);
}

void WriteNdatTable(CalcInputFile& f, std::string_view tag, const ArbitraryPressureTable& table) {
  const int n = checked_index(table.Count, kMaxArbitraryPressureRows + 1,
                              "任意土圧 \"" + std::string(tag) + "\" の行数");
  for (int i = 0; i < n; ++i)
    f.write(CalcRecord(tag).R(table.Level[i][0]).R(table.Level[i][1]).R(table.Strength[i][0]).R(
        table.Strength[i][1]));
}

void WriteNdatRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  // Indexed (state, case): tags 1-4 characteristic values, 5-8 design values;
  // land then sea, permanent then variable.
  const auto& L = d.LandArbitraryPressure;
  const auto& S = d.SeaArbitraryPressure;
  WriteNdatTable(f, "ndat1", L[0][0]);
  WriteNdatTable(f, "ndat2", L[1][0]);
  WriteNdatTable(f, "ndat3", S[0][0]);
  WriteNdatTable(f, "ndat4", S[1][0]);
  WriteNdatTable(f, "ndat5", L[0][1]);
  WriteNdatTable(f, "ndat6", L[1][1]);
  WriteNdatTable(f, "ndat7", S[0][1]);
  WriteNdatTable(f, "ndat8", S[1][1]);
}

void WriteCstm1Record(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  const CorrosionConditionsGroup& k = d.CorrosionConditions;
  CalcRecord r("cstm1");
  r.R(d.DesignConditions.WallInclination).I(cs.TopApparentSeismicRule).I(cs.ResidualSideHw).I(cs.FrontSideHw);
  r.R(d.GroundSurface.DummyLength).I(k.CorrodedSectionSource).I(k.SignificantDigits);
  r.I(cs.DesignSeismicRounding).I(cs.ApparentSeismicRounding);
  r.R(d.DesignConditions.ClayNDivisor).R(d.SheetPileConditions.PileLengthRoundingUnit);
  f.write(r);
}

void WriteCstm2Record(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  const DesignConditionsGroup& dc = d.DesignConditions;
  const CorrosionConditionsGroup& k = d.CorrosionConditions;
  CalcRecord r("cstm2");
  r.R(dc.PileDivisionPitch).I(dc.PileTipCondition).I(dc.CorrodedSectionForDisplacement);
  r.R(dc.EmbedmentNumerator).I(dc.InWaterStressMoment).I(k.CathodicProtection);
  r.R(k.ProtectionRate).R(k.ProtectionYears).I(dc.MultiLayerEmbedmentMethod);
  f.write(r);
}

void WriteKopmnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  f.write(CalcRecord("kopmn").I(depth_count(d.CompletedMomentDepths, kCompletedDepths)));
}

void WriteKopmdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  write_depth_lines(f, "kopmd", d.CompletedMomentDepths, kCompletedDepths);
}

void WriteSopmnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  f.write(CalcRecord("sopmn").I(depth_count(d.ConstructionMomentDepths, kConstructionDepths)));
}

void WriteSopmdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  write_depth_lines(f, "sopmd", d.ConstructionMomentDepths, kConstructionDepths);
}

void WriteKbbnRecord(CalcInputFile& f, const DesignData& d, int column, int number) {
  const auto& v = d.PartialFactors.Values;
  CalcRecord r("kbbn" + std::to_string(number));
  for (int row = 0; row < 7; ++row) r.R(v[row][column]);
  // γkh applies to the variable state only.
  r.R(number == 1 ? d.PartialFactors.Kh() : 1.0);
  for (int row = 8; row < 11; ++row) r.R(v[row][column]);
  f.write(r);
}

void WriteSkbbnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  CalcRecord r("skbbn");
  for (double v : d.ConstructionPartialFactors) r.R(v);
  f.write(r);
}

void WriteGsbbnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext&) {
  CalcRecord r("gsbbn");
  for (int i = 0; i < 4; ++i) r.R(d.CombinedStressFactors[i]);
  f.write(r);
}

// ------------------------------------------------------------ the whole file

CalcInputFile BuildCalcInput(DesignData& d, const CalcInputContext& c) {
  CalcInputFile f;
  WriteVersiRecord(f, d, c);
  WriteGyonmRecord(f, d, c);
  WriteSwdatRecord(f, d, c);
  WriteWavswRecord(f, d, c);
  WriteJokenRecord(f, d, c);
  WriteTjkn1Record(f, d, c);
  WriteNeireRecord(f, d, c);
  WriteEkineRecord(f, d, c);
  WriteFsyokRecord(f, d, c);
  WriteTugitRecord(f, d, c);
  WriteTyaitRecords(f, d, c);
  WriteApdytRecords(f, d, c);
  WriteJosaiRecords(f, d, c);
  WriteEtcjoRecords(f, d, c);
  WriteEtcjsRecords(f, d, c);
  WriteKokanRecords(f, d, c);
  WriteSdatuRecords(f, d, c);
  WriteJdatuRecords(f, d, c);
  WriteEkisdRecords(f, d, c);
  WriteEkijdRecords(f, d, c);
  WriteTikeiRecords(f, d, c);
  WriteMoridRecords(f, d, c);
  WriteWlvlRecord(f, d, c);
  WriteTideWaveRecords(f, d, c);
  WriteCaldtRecord(f, d, c);
  WriteNirtRecord(f, d, c);
  WriteWavtRecord(f, d, c);
  WriteAdd1Record(f, d, c);
  WriteAdd2Record(f, d, c);
  WriteAdd3Record(f, d, c);
  WriteNdatRecords(f, d, c);
  WriteCstm1Record(f, d, c);
  WriteCstm2Record(f, d, c);
  WriteKopmnRecord(f, d, c);
  WriteKopmdRecords(f, d, c);
  WriteSopmnRecord(f, d, c);
  WriteSopmdRecords(f, d, c);
  WriteKbbnRecord(f, d, 1, 0);
  WriteKbbnRecord(f, d, 2, 1);
  WriteSkbbnRecord(f, d, c);
  WriteGsbbnRecord(f, d, c);
  return f;
}

std::string SubmergedWeightFault(const DesignData& d, const CalcInputContext& c) {
  const char* weight_name = c.CalMode == 0 ? "飽和" : "湿潤";
  auto fault = [&](const std::string& layer, const SubmergedParts& p) {
    return layer + "の単位体積重量[" + weight_name + "] " + platform::cformat("%.3f", p.weight) +
           " kN/m3 が、水中単位体積重量の計算に使う水の単位体積重量 " + platform::cformat("%.3f", p.water) +
           " kN/m3 以下です。水中単位体積重量が 0 以下になるため計算できません。";
  };
  // The layers the writer writes: up to the first one without a wet weight.
  for (int side = 0; side < 2; ++side) {
    const auto& layers = side == 0 ? d.LandSoilLayers : d.SeaSoilLayers;
    for (int i = 0; i < 15 && layers[i].UnitWeight[0] != 0; ++i) {
      const SubmergedParts p = soil_submerged_parts(layers[i], c);
      if (!(p.weight > p.water))
        return fault(std::string(side == 0 ? "陸側土層" : "海側土層") + " " + std::to_string(i + 1) + " 層目", p);
    }
  }
  if (d.CompletedStateConditions.GroundShape != 0) {
    const ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
    for (int i = 0; i < 3 && a.EmbankmentWetWeight[i] != 0; ++i) {
      const SubmergedParts p = embankment_submerged_parts(a, i, c);
      if (!(p.weight > p.water)) return fault("陸側-任意形状の盛土 " + std::to_string(i + 1) + " 層目", p);
    }
  }
  return {};
}

CalcInputResult WriteCalcInputFile(const std::filesystem::path& name, DesignData& data,
                                   const CalcInputContext& context) {
  CalcInputResult result;
  try {
    const CalcInputFile f = BuildCalcInput(data, context);
    // Only work files of the program folder: every run and check writes
    // them anew.
    if (!platform::write_file_atomic(name, f.bytes(), platform::Durability::RenameOnly)) {
      result.status = CalcInputStatus::FileError;
      result.message = kCalcInputWriteFailedMessage;
      result.detail = "\"" + name.string() + "\" を書き込めません。";
    }
  } catch (const CalcInputError& e) {
    result.status = e.status();
    result.detail = e.what();
    // A value the file cannot carry is named by its record and field, so
    // the engineer can find it (a project of an older version may hold
    // numbers no box would take today).
    result.message = e.status() == CalcInputStatus::NoCompletedSituation
                         ? kNoCompletedSituationMessage
                         : std::string(kCalcInputWriteFailedMessage) + "\n\n" + result.detail;
  }
  return result;
}

CalcInputResult WriteCalcInputFile(const std::filesystem::path& name) {
  return WriteCalcInputFile(name, Module1::Design, CalcInputContext::FromGlobals());
}

}  // namespace Module2

}  // namespace vorenta
