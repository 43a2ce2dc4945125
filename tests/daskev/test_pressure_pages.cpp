// Pages of the earth-pressure document from hand-made tables of a pass,
// worked out from the line formats: soil constants and coefficients of a
// sand and a clay layer, the cohesive layer in the band below the design
// seabed, residual water, negative pressures, the summaries, the forces and
// the virtual seabed, dynamic water pressure and the liquefied layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "daskev/earth_pressure_document.h"
#include "daskev/pressure_pages.h"
#include "englib/frame.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

constexpr double kDeg = 3.141592653589793 / 180;

std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return platform::utf8_to_cp932(s);
}
std::vector<std::string> lines_of(const daskev::ReportFile& f) {
  std::vector<std::string> out;
  std::string text = platform::cp932_to_utf8(f.bytes());
  std::size_t a = 0, b;
  while ((b = text.find('\n', a)) != std::string::npos) {
    out.push_back(text.substr(a, b - a));
    a = b + 1;
  }
  return out;
}
// The lines from the first line equal to `from` on, `n` of them.
std::vector<std::string> slice(const std::vector<std::string>& lines, const std::string& from, std::size_t n,
                               int occurrence = 0) {
  auto it = lines.begin();
  for (int k = 0; k <= occurrence; ++k) {
    it = std::find(k == 0 ? lines.begin() : it + 1, lines.end(), from);
    if (it == lines.end()) return {"<" + from + " missing>"};
  }
  return std::vector<std::string>(it, it + static_cast<long>(std::min<std::size_t>(n, lines.end() - it)));
}

struct Pass {
  englib::CalInput in;
  int s = 0, k = 1;
  double dl = -5;
  std::unique_ptr<grulen::CaseTables> t = std::make_unique<grulen::CaseTables>();
  std::unique_ptr<grulen::PassTables> p = std::make_unique<grulen::PassTables>();
  std::unique_ptr<grulen::LiquefactionAreas> areas = std::make_unique<grulen::LiquefactionAreas>();
  std::unique_ptr<grulen::ApparentSeismicRecord> land = std::make_unique<grulen::ApparentSeismicRecord>();
  std::unique_ptr<grulen::ApparentSeismicRecord> sea = std::make_unique<grulen::ApparentSeismicRecord>();
  grulen::PartialFactorSet set;
  std::unique_ptr<grulen::PartialFactorPrintBody> body = std::make_unique<grulen::PartialFactorPrintBody>();
  daskev::EarthPressurePass pass() const { return {in, s, k, dl, *t, *p, *areas, *land, *sea, set, *body}; }
  grulen::ActiveLayerRow& land_row(int i) { return t->active_layer_rows.rows[static_cast<std::size_t>(i)]; }
  grulen::ActiveLayerPressure& land_pressure(int i) { return t->active_layer_pressures[static_cast<std::size_t>(i)]; }
};

// A sand layer from +3.00 to +1.00 and a clay layer down to -5.00.
Pass sand_and_clay() {
  Pass f;
  f.s = 0;
  f.body->land.wall_friction_factored = 15.0;
  f.t->active_layer_rows.count = 3;
  f.t->rows.ground_top_row = 0;
  auto& a = f.land_row(0);
  a.level = 3.0;
  a.thickness = 2.0;
  a.unit_weight = 18.0;
  a.friction_angle = 30 * kDeg;
  a.collapse_angle_top = a.collapse_angle_bottom = 57.5 * kDeg;
  a.overburden = {0, 36};
  a.surcharge = {10.004, 10.004};
  f.land_pressure(0) = {0.2973, 0.2973, 0, 0, 0, 0, 2.973, 13.676};
  auto& b = f.land_row(1);
  b.level = 1.0;
  b.thickness = 6.0;
  b.unit_weight = 8.0;
  b.soil_type = 1;
  b.cohesion = {20, 26};
  b.overburden = {36, 84};
  b.surcharge = {10, 10};
  f.land_pressure(1) = {0, 0, 6.0, 42.0, 1.0, 2.0, 6.0, 42.0};
  f.land_row(2).level = -5.0;
  return f;
}

TEST(EarthPressurePages, PersistentSoilConstantsAndCoefficientsOfSandAndClay) {
  Pass f = sand_and_clay();
  f.in.nirt.clay_formula_persistent = 1;  // formula 1 only
  daskev::ReportFile out("x");
  daskev::write_active_soil_constants(out, f.pass());
  daskev::write_active_pressure_coefficients(out, f.pass());
  EXPECT_EQ(out.bytes(),
            join({"$R  14", "$M2 主働土圧の算定", "$0  1行.PFM", "$M3 土質定数", "$0  1行.PFM", "$0  JO_DTT1.PFM",
                  "99    0.0", "98   15.0", "97    0.0", "$H  JO_DTT1.PFM", "99    0.0", "98   15.0", "97    0.0",
                  "$0  JO_DTT2.PFM", "00    3.00", "01    1.00", "02    2.00", "03    30.0", "04  ────", "05  ────",
                  "06    18.000", "07    36.000",
                  "$0  JO_DTT2.PFM", "00    1.00", "01   -5.00", "02    6.00", "03  ───", "04    20.000",
                  "05    26.000", "06     8.000", "07    48.000",
                  "$0  1行.PFM", "$H", "$F",
                  "$R  9", "$M3 土圧係数及び、土圧強度の算定", "$0  1行.PFM", "$0  JO_DTK1.PFM", "$H  JO_DTK1.PFM",
                  "$0  JO_DTK2.PFM", "00    3.00", "01    1.00", "02     0.000", "03    36.000", "04     10.00",
                  "05     10.00", "14    57.5", "15    57.5", "06    0.2973", "07    0.2973", "08  ────", "09  ────",
                  "10  ────", "11  ────", "12     2.973", "13    13.676",
                  "$0  JO_DTK2.PFM", "00    1.00", "01   -5.00", "02    36.000", "03    84.000", "04     10.00",
                  "05     10.00", "14  ───", "15  ───", "06  ────", "07  ────", "08     6.000", "09    42.000",
                  "10  ────", "11  ────", "12     6.000", "13    42.000",
                  "$0  1行.PFM", "$H", "$F"}));
}

TEST(EarthPressurePages, NegativePressureRowsGetTheirBlock) {
  Pass f = sand_and_clay();
  daskev::ReportFile out("x");
  daskev::write_active_pressure_coefficients(out, f.pass());
  const auto plain = lines_of(out);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), "$0  FU_DAT1.PFM"), 0);
  f.land_row(1).zero_flag = 1;
  f.land_row(1).zero_level = -1.5;
  daskev::ReportFile out2("y");
  daskev::write_active_pressure_coefficients(out2, f.pass());
  auto lines = lines_of(out2);
  std::vector<std::string> tail(lines.end() - 7, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"$R  4", "$0  FU_DAT1.PFM", "$0  FU_DAT2.PFM", "00     1.00", "01    -5.00",
                                            "02    -1.50", "$0  1行.PFM"}));
}

// Variable state, rule 4 for clay between DL (-5.00) and DL - 10 m: a clay
// layer from -5.00 to -13.00 lies in the band with both ends, one from
// -13.00 to -17.00 with its top.
Pass clay_in_band() {
  Pass f;
  f.s = 1;
  f.in.swdat.clay_near_seabed_rule = 4;
  f.in.swdat.clay_formula_variable = 1;
  f.in.add3.seismic_decimals = 2;
  f.in.joken.residual_water_level = 1.0;
  f.t->active_layer_rows.count = 4;
  f.t->rows.ground_top_row = 0;
  const double levels[] = {0, -5, -13, -17};
  for (int i = 0; i < 4; ++i) {
    f.land_row(i).level = levels[i];
    f.land_row(i).thickness = i < 3 ? levels[i] - levels[i + 1] : 0;
    f.land_row(i).soil_type = i == 0 ? 0 : 1;
    f.land_row(i).unit_weight = 8;
    f.land_row(i).seismic_coefficient = {0.12, 0.12};
    f.land_row(i).seismic_angle = {10 * kDeg, 10 * kDeg};
    f.land_row(i).collapse_angle_top = f.land_row(i).collapse_angle_bottom = 45 * kDeg;
  }
  auto& b = f.land_row(1);
  b.surcharge = {10, 10};
  b.dl_overburden = {40, 120};
  b.dl_cohesion = {30, 50};
  f.land_pressure(1) = {0, 0, 1, 2, 3, 4, 5, 6, 7.5, 8.5};
  auto& c = f.land_row(2);
  c.surcharge = {10, 10};
  c.dl_overburden = {104, 136};
  c.dl_cohesion = {46, 54};
  f.land_pressure(2) = {0, 0, 11, 12, 13, 14, 15, 16, 17.5, 18.5};
  return f;
}

TEST(EarthPressurePages, ClayInTheBandBelowTheSeabedIsMarkedAndNoted) {
  Pass f = clay_in_band();
  daskev::ReportFile out("x");
  daskev::write_active_soil_constants(out, f.pass());
  daskev::write_active_pressure_coefficients(out, f.pass());
  auto lines = lines_of(out);
  // Soil constants: two rows more for the note on the band.
  EXPECT_EQ(lines[0], "$R  19");
  // The bottom of the first clay layer (-13.00) lies in the band: dashes and
  // the mark; the second reaches below it and shows its values.
  EXPECT_EQ(slice(lines, "$0  JS_DTT2.PFM", 13, 1),
            (std::vector<std::string>{"$0  JS_DTT2.PFM", "00   -5.00", "01  -13.00", "02    8.00", "03  ───",
                                      "04     0.000", "05     0.000", "06     8.000", "07    64.000", "08    0.12",
                                      "10    10.0", "09  ───", "11  ───"}));
  EXPECT_EQ(slice(lines, "$0  JS_DTT2.PFM", 14, 1).back(), "99  ※");
  EXPECT_EQ(slice(lines, "$0  JS_DLMSG.PFM", 2), (std::vector<std::string>{"$0  JS_DLMSG.PFM", "77  海底面"}));

  // Coefficients: the top of both clay layers and the bottom of the first
  // are in the band; the second's bottom shows both formulas.
  EXPECT_EQ(slice(lines, "$0  JS_DTK2.PFM", 19, 1),
            (std::vector<std::string>{"$0  JS_DTK2.PFM", "00   -5.00", "01  -13.00", "02     0.000", "03     0.000",
                                      "04     10.00", "05     10.00", "06    45.0", "08  ────", "10  ────", "12  ────",
                                      "98  ※", "07    45.0", "09  ────", "11  ────", "13  ────", "99  ※",
                                      "14     5.000", "15     6.000"}));
  EXPECT_EQ(slice(lines, "$0  JS_DTK2.PFM", 17, 2),
            (std::vector<std::string>{"$0  JS_DTK2.PFM", "00  -13.00", "01  -17.00", "02     0.000", "03     0.000",
                                      "04     10.00", "05     10.00", "06    45.0", "08  ────", "10  ────", "12  ────",
                                      "98  ※", "07    45.0", "09  ────", "11    12.000", "13    14.000",
                                      "14    15.000"}));
  // The note and the pressures at DL (top) and DL - 10 m (bottom).
  EXPECT_EQ(slice(lines, "$0  JS_HKMSG.PFM", 20),
            (std::vector<std::string>{"$0  JS_HKMSG.PFM", "$R  8", "$0  JS_TOK4.PFM", "77  海底面", "$0  JS_TOK5.PFM",
                                      "00   -5.00", "01    40.000", "02    10.000",
                                      "03    30.000", "04     7.500", "05     8.500", "06     8.500",
                                      "07  -13.00", "08   120.000", "09    10.000", "10    50.000", "11     2.000",
                                      "12     4.000", "13     4.000", "$0  JS_TOK5.PFM"}));
  // Coefficient page head: two rows more for the note.
  EXPECT_EQ(slice(lines, "$M3 土圧係数及び、土圧強度の算定", 1)[0], "$M3 土圧係数及び、土圧強度の算定");
  auto it = std::find(lines.begin(), lines.end(), "$M3 土圧係数及び、土圧強度の算定");
  EXPECT_EQ(*(it - 1), "$R  13");
}

TEST(EarthPressurePages, ResidualWaterPressureForms) {
  struct Case {
    double pw;
    int direct;
    int result;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, {"$R  4", "$M2 残留水圧強度", "$0  RWL_KYO2.PFM"}},
      {0, 1, 1, {"$R  4", "$M2 残留水圧強度", "$0  RWL_KYO2.PFM"}},
      {12.12, 0, 0,
       {"$R  4", "$M2 残留水圧強度", "$0  RWL_KYO1.PFM", "00   10.100", "01    1.300", "03    0.000", "02   12.120"}},
      {12.12, 1, 0,
       {"$R  6", "$M2 残留水圧強度", "$0  1行.PFM", "$0  1行.PFM",
        "99    RWL$Sd$Z = γ$SRWL$Z・RWL$Sk$Z =   1.10×    1.20(m)  =     1.30(m)", "$0  RWL_KYO1.PFM", "00   10.100",
        "01    1.300", "03    0.000", "02   12.120"}},
  };
  for (const auto& c : cases) {
    Pass f;
    f.in.joken.water_unit_weight = 10.1;
    f.in.add3.pressure_by_tables = c.direct;
    f.set.residual_water_factor = 1.1;
    f.body->common = {1.2, 1.3, 0.12, 0.13};
    f.p->totals.residual_water_pressure = c.pw;
    daskev::ReportFile out("x");
    EXPECT_EQ(daskev::write_residual_water_pressure(out, f.pass()), c.result);
    EXPECT_EQ(lines_of(out), c.lines) << c.pw << " " << c.direct;
  }
}

// An active table of three levels (+2.00, -5.00 = DL, -8.00) and a passive
// table of one segment from DL.
Pass pressure_tables() {
  Pass f;
  auto& a = f.p->active_table;
  a.count = 3;
  a.rows[0] = {2.0, 0, 0, 0, 0, 0, 0, 1.0, 20.0, 0.5, 5.5, 0, 0};
  a.rows[1] = {-5.0, 0, 0, 0, 0, 0.25, 0.75, 20.0, 26.0, 5.5, 5.5, 0, 0};
  a.rows[2] = {-8.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  f.p->passive_table.count = 2;
  f.p->passive_table.rows[0] = {-5.0, 0, 0, 0, 0, 0.0, 60.0};
  f.t->rows.active_seabed_level_index = 1;
  return f;
}

TEST(EarthPressurePages, SummariesWithAndWithoutResidualWater) {
  Pass f = pressure_tables();
  daskev::ReportFile with("x");
  daskev::write_pressure_summary(with, f.pass(), 0);
  EXPECT_EQ(lines_of(with),
            (std::vector<std::string>{
                "$R  9", "$M2 土圧強度・残留水圧強度のまとめ", "$0  1行.PFM", "$0  E_MTM1.PFM",
                "98  主働土圧＋残留水圧＋受働側動的圧力", "$H  E_MTM1.PFM",
                "$0  E_MTM2.PFM", "00    2.00", "01   -5.00", "02     1.000", "05    20.000", "03  ＋   0.500",
                "12  ＋   0.000", "06  ＋   5.500", "13  ＋   0.000", "04     1.500", "07    25.500", "08  ────", "09  ────",
                "10     1.500", "11    25.500",
                "$0  E_MTM2.PFM", "00   -5.00", "01   -8.00", "02    20.000", "05    26.000", "03  ＋   5.500",
                "12  ＋   0.250", "06  ＋   5.500", "13  ＋   0.750", "04    25.750", "07    32.250", "08     0.000",
                "09    60.000", "10    25.750", "11   -27.750",
                "$0  1行.PFM", "$H", "$F"}));
  daskev::ReportFile without("y");
  daskev::write_pressure_summary(without, f.pass(), 1);
  auto lines = lines_of(without);
  EXPECT_EQ(lines[4], "98       主働土圧＋受働側動的圧力");
  EXPECT_EQ(slice(lines, "$0  E_MTM2.PFM", 9, 1),
            (std::vector<std::string>{"$0  E_MTM2.PFM", "00   -5.00", "01   -8.00", "02    20.000", "05    26.000",
                                      "03  ＋   0.250", "12            ", "06  ＋   0.750", "13            "}));
}

TEST(ForcePages, ComparisonShowsDashesAboveTheSeabed) {
  Pass f = pressure_tables();
  daskev::ReportFile out("x");
  daskev::write_active_passive_comparison(out, f.pass());
  EXPECT_EQ(lines_of(out),
            (std::vector<std::string>{"$R  12", "$M2 主働・受働土圧の突き合わせ", "$0  D_TUKI1.PFM", "$0  D_TUKI2.PFM",
                                      "$H  D_TUKI2.PFM", "$0  D_TUKI3.PFM", "00    2.00", "01   -5.00", "02     1.500",
                                      "03    25.500", "04  ────", "05  ────", "06     1.500", "07    25.500",
                                      "$0  D_TUKI3.PFM", "00   -5.00", "01   -8.00", "02    25.500", "03    31.500",
                                      "04     0.000", "05    60.000", "06    25.500", "07   -28.500", "$0  1行.PFM", "$H",
                                      "$F"}));
}

TEST(ForcePages, VirtualSeabedForms) {
  struct Case {
    double upper, lower;
    int given;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {-6.0, -7.0, 0,
       {"$R  35", "$M2 仮想海底面より上の水平力とそのモーメントの算定", "$0  1行.PFM", "$M3 仮想海底面の計算", "",
        "$0  KASOU2.PFM", "77  海底面", "00   -6.000", "01   -7.000", "02   ＞ ", "03   ＜ ", "04    30.000",
        "05    20.000", "06    35.000", "07    40.000", "08   -6.00", "09    1.00", "10   -6.600"}},
      {-6.6, -6.6, 0,
       {"$R  19", "$M2 仮想海底面より上の水平力とそのモーメントの算定", "$0  1行.PFM", "$M3 仮想海底面の計算", "",
        "$0  KASOU1.PFM", "77  海底面", "00   -6.600", "02   ＞ ", "03   ＜ ", "04    30.000", "05    20.000",
        "06    35.000", "07    40.000"}},
      {-6.6, -6.6, 1,
       {"$R  6", "$M2 仮想海底面より上の水平力とそのモーメントの算定", "$0  1行.PFM", "$M3 仮想海底面の計算", "",
        "$0  KASOU4.PFM", "77  海底面", "00   -6.600"}},
  };
  for (const auto& c : cases) {
    Pass f;
    f.s = 0;
    f.in.add1.virtual_seabed_rule = c.given;
    auto& v = f.p->seabed;
    v.level[0] = -6.6;
    v.upper_level[0] = c.upper;
    v.lower_level[0] = c.lower;
    v.active_upper[0] = 30;
    v.passive_upper[0] = 20;
    v.active_lower[0] = 35;
    v.passive_lower[0] = 40;
    daskev::ReportFile out("x");
    daskev::write_virtual_seabed_forces(out, f.pass());
    EXPECT_EQ(lines_of(out), c.lines) << c.upper << " " << c.given;
  }
}

// Variable state, dynamic water pressure acting, L.W.L. +1.00 above the
// top of the superstructure +0.50, DL -5.00, virtual seabed -6.00, one
// other force.
Pass dynamic_water() {
  Pass f;
  f.s = 1;
  f.in.nirt.hydrodynamic_pressure = 1;
  f.in.joken.lwl = 1.0;
  f.in.joken.water_unit_weight = 10.1;
  f.in.tjkn1.superstructure_top = 0.5;
  f.in.add3.seismic_decimals = 2;
  f.in.etcjs.count = 1;
  f.in.etcjs.rows[0] = {"係船柱", 10, 2};
  f.set.other_force_factor = 1.2;
  f.body->common = {1.2, 1.2, 0.15, 0.18};
  f.p->other_forces[0] = {2.0, 12.0, 96.0, 8.0};
  f.p->seabed.level[1] = -6.0;
  auto& w = f.p->water;
  w.force = 30;
  w.arm = 2.5;
  w.moment = 105;
  w.above_flag = 1;
  w.force_above = 1.5;
  w.arm_above = 0.2;
  w.moment_above = 10.8;
  w.top_level = 0.5;
  f.p->totals.earth_force[1] = 100;
  f.p->totals.earth_moment[1] = 400;
  f.p->totals.total_force[1] = 140.5;
  f.p->totals.total_moment[1] = 590.2;
  f.p->totals.action_height[1] = 4.2;
  return f;
}

TEST(ForcePages, DynamicWaterAboveTheSuperstructureAndAllForces) {
  Pass f = dynamic_water();
  daskev::ReportFile out("x");
  daskev::write_dynamic_water_pressure(out, f.pass());
  daskev::write_all_forces(out, f.pass());
  daskev::write_h0(out, f.pass());
  EXPECT_EQ(lines_of(out),
            (std::vector<std::string>{
                "$M3 動水圧の合力及び、作用位置を計算", "$0  DOSUI_GO.PFM    DOSUI_GO.PZK",
                "$0  DOSUI_G2.PFM    DOSUI_G2.PZK", "10    0.50", "11     1.500", "12     0.200", "13     5.500",
                "14     6.700", "77  設計海底面", "00    0.18", "01   10.10", "02    6.00", "03    6.00", "04    30.000",
                "05     2.500", "06    -5.000", "08   + ", "07     6.000", "09     3.500",
                "$R  10", "$M3 全外力の作用位置、合力の計算", "$0  1行.PFM", "$0  GAI_MTM1.PFM",
                "$0  GAI_MTM2.PFM", "00     1", "01  係船柱              ", "02    12.000", "03   8.000",
                "04      96.000",
                "$0  GAI_MTM2.PFM", "00  ──", "01  動水圧１", "02    30.000", "03   3.500", "04     105.000",
                "$0  GAI_MTM2.PFM", "00  ──", "01  動水圧２", "02    -1.500", "03   6.700", "04     -10.800",
                "$0  GAI_MTM2.PFM", "00  ──", "01  土圧・水圧", "02   100.000", "03  ───", "04     400.000",
                "$0  GAI_MTM3.PFM", "00   140.500", "01     590.200", "$0  1行.PFM",
                "$0  H0.PFM", "00   590.200", "01   140.500", "02   4.200"}));
}

TEST(ForcePages, LowWaterAtTheSeabedLeavesTheDynamicRowsButCountsThem) {
  Pass f = dynamic_water();
  f.in.joken.lwl = -5.0;  // at DL: no dynamic pages
  f.p->water.above_flag = 0;
  daskev::ReportFile out("x");
  daskev::write_dynamic_water_pressure(out, f.pass());
  daskev::write_all_forces(out, f.pass());
  daskev::write_divided_dynamic_water_pressure(out, f.pass());
  auto lines = lines_of(out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "$R  9");  // one other force, one dynamic row counted
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "01  動水圧"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  DOSUI_GO.PFM    DOSUI_GO.PZK"), 0);
  // Without other forces the all-forces page goes too.
  f.in.etcjs.count = 0;
  daskev::ReportFile none("y");
  daskev::write_all_forces(none, f.pass());
  EXPECT_EQ(daskev::write_other_forces(none, f.pass()), 1);
  EXPECT_TRUE(none.bytes().empty());
}

TEST(ForcePages, OtherForcesAndPieces) {
  Pass f = dynamic_water();
  f.p->earth_piece_count[1] = 2;
  f.p->earth_pieces[0] = {1, 0, 0, 0, 1.5, 10.0, 3.0, 30.0, 45.0};
  f.p->earth_pieces[1] = {0, 0, 0, 0, 1.0, 6.0, 3.0, 9.0, 9.0};
  daskev::ReportFile out("x");
  EXPECT_EQ(daskev::write_other_forces(out, f.pass()), 0);
  daskev::write_force_moments(out, f.pass());
  EXPECT_EQ(lines_of(out),
            (std::vector<std::string>{"$R  8", "$M2 その他外力", "$0  ETC_GAIT.PFM", "$0  ETC_GAI1.PFM",
                                      "$0  ETC_GAI2.PFM", "00     1", "01  係船柱              ", "02    10.000",
                                      "04      1.20", "05    12.000", "03     2.000", "$0  1行.PFM",
                                      "$R  8", "$M3 土圧・水圧の作用位置、合力の計算", "$0  1行.PFM", "$0  MOMENT1.PFM",
                                      "$H  MOMENT1.PFM", "$0  MOMENT2.PFM", "00     1", "02    10.000x", "03   3.000",
                                      "04    30.000", "05   1.500", "06      45.000", "$0  MOMENT2.PFM", "00     2",
                                      "01  1/2x", "02     6.000x", "03   3.000", "04     9.000", "05   1.000",
                                      "06       9.000", "$0  MOMENT3.PFM", "00   100.000", "01     400.000",
                                      "$0  1行.PFM", "$H", "$F"}));
}

TEST(FlowPressurePages, LandAndSeaSidesAndTheComparison) {
  Pass f = pressure_tables();
  f.s = 1;
  f.in.add3.seismic_decimals = 2;
  f.t->rows.ground_top_row = 0;
  f.t->rows.passive_dl_row = 0;
  auto fill = [](grulen::LiquefactionArea& a, int side) {
    a.side = side;
    a.row_count = 2;
    a.row_level[0] = {2.0, -5.0};
    a.row_level[1] = {-5.0, -8.0};
    a.soil_type[0] = 0;
    a.soil_type[1] = 3;
    a.liquefied[0] = 1;
    a.unit_weight = {18, 9};
    a.slurry_unit_weight[0] = 19.5;
    a.overburden[0] = {0, 63};
    a.surcharge[0] = {10, 10};
    a.overburden[1] = {63, 90};
    a.depth_below_water[0] = {0.5, 7.5};
    a.depth_below_liquefied_top[0] = {0, 7};
    a.flow_total[0] = {3.0, 25.25};
    a.flow_dynamic[0] = {0.5, 4.75};
    a.water_unit_weight[0] = 10.1;
    a.flow_coefficient[0] = 0.3;
    a.seismic_coefficient[0] = 0.12;
    a.liquefied_thickness = 7;
    a.water_head = 1.5;
  };
  fill(f.areas->land_layers, 0);
  fill(f.areas->sea_layers, 1);
  daskev::ReportFile land("x");
  daskev::write_flow_pressure_side(land, f.pass(), f.areas->land_layers);
  EXPECT_EQ(lines_of(land),
            (std::vector<std::string>{"$R  14", "$M3 主働側", "$0  1行.PFM", "$0  E_SDAT1.PFM", "99   0.3", "98   0.12",
                                      "97    7.00", "$0  E_SDAT2.PFM", "$H  E_SDAT2.PFM", "$0  E_SDAT3.PFM",
                                      "00    2.00", "01   -5.00", "02  砂質土", "03   ○ ", "04    18.000", "05    19.500",
                                      "06    10.000", "07    73.000", "09    0.00", "10    7.00", "11     3.000",
                                      "12    25.250", "$0  E_SDAT3.PFM", "00   -5.00", "01   -8.00", "02  固化材",
                                      "04     9.000", "05  ────", "06    63.000", "07    90.000", "08  ───", "09  ───",
                                      "10  ───", "11  ────", "12  ────", "$0  1行.PFM", "$H", "$F"}));
  daskev::ReportFile sea("y");
  daskev::write_flow_pressure_side(sea, f.pass(), f.areas->sea_layers);
  auto lines = lines_of(sea);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
            (std::vector<std::string>{"$R  16", "$M3 受働側", "$0  1行.PFM", "$0  E_JDAT1.PFM", "96   10.1", "99   0.3",
                                      "98   0.12", "97    7.00", "95    1.50"}));
  EXPECT_EQ(slice(lines, "$0  E_JDAT3.PFM", 18),
            (std::vector<std::string>{"$0  E_JDAT3.PFM", "00    2.00", "01   -5.00", "02  砂質土", "03   ○ ",
                                      "04    18.000", "06    10.000", "07    73.000", "13    0.50", "14    7.50",
                                      "09    0.00", "10    7.00", "11     3.000", "12    25.250", "15     0.500",
                                      "16     4.750", "$0  E_JDAT3.PFM", "00   -5.00"}));

  // Comparison: the active segment above DL stops at field 07.
  f.p->active_table.rows[0].earth_top = 1.0;
  f.p->active_table.rows[0].earth_bottom = 18.0;
  f.p->active_table.rows[0].flow_top = 3.0;
  f.p->active_table.rows[0].flow_bottom = 25.25;
  f.p->passive_table.rows[0].passive_top = 0;
  f.p->passive_table.rows[0].passive_bottom = 60;
  daskev::ReportFile cmp("z");
  daskev::write_flow_pressure_comparison(cmp, f.pass(), f.areas->land_layers, f.areas->sea_layers);
  EXPECT_EQ(lines_of(cmp),
            (std::vector<std::string>{"$R  14", "$M2 通常土圧と流動土圧との比較", "$0  E_TUKI1.PFM", "$0  E_TUKI2.PFM",
                                      "$H  E_TUKI2.PFM", "$0  E_TUKI3.PFM", "00    2.00", "01   -5.00", "02     1.000",
                                      "03    18.000", "04     3.000", "05    25.250", "06     1.000", "07    20.000",
                                      "$0  E_TUKI3.PFM", "00   -5.00", "01   -8.00", "02     0.000", "03     0.000",
                                      "04  ────", "05  ────", "06    20.000", "07    26.000", "08     0.000",
                                      "09    60.000", "10     0.000", "11     0.000", "12     0.000", "13    60.000",
                                      "$0  1行.PFM", "$H", "$F"}));
}

TEST(EarthPressurePages, RowsBeyondTheTablesEndTheRun) {
  Pass f = pressure_tables();
  f.p->active_table.count = 36;  // more rows than the dump carries
  daskev::ReportFile out("x");
  EXPECT_THROW(daskev::write_active_passive_comparison(out, f.pass()), englib::BatchExit);
  Pass g = pressure_tables();
  g.p->passive_table.count = 0;  // no passive row below DL
  daskev::ReportFile out2("y");
  EXPECT_THROW(daskev::write_active_passive_comparison(out2, g.pass()), englib::BatchExit);
}

TEST(EarthPressureDocument, PartialFactorsOfTheVariableState) {
  Pass f;
  f.s = 1;
  f.set.seismic_factor = 1.0;
  daskev::ReportFile out("x");
  daskev::write_partial_factors(out, f.pass());
  auto lines = lines_of(out);
  EXPECT_EQ(lines.front(), "$R  12");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  DGANMA1.PFM"), 7);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"00  kh", "01  照査用震度", "02      1.00", "$0  1行.PFM"}));
}

TEST(EarthPressureDocument, LandDesignValuesWithSurchargesPerLayer) {
  Pass f;
  f.s = 0;
  f.in.swdat.ground_shape = 2;
  f.in.swdat.surcharge_method = 2;
  f.set.surcharge_factor = {1.2, 1.0};
  auto& r = f.body->land;
  r.layer_count = 1;
  r.levels[0] = {3, -2};
  r.friction_angle_input[0] = 30;
  r.tan_phi_factored[0] = 0.5774;
  r.friction_angle_factored[0] = 30;
  r.unit_weight_input[0] = {18, 9.9, 20};
  r.unit_weight_factored[0] = {18, 9.9, 20};
  r.wall_friction_input = 15;
  r.wall_friction_factored = 15;
  r.surcharge_count = 2;
  r.surcharge_unfactored[0] = {10, 8};
  r.surcharge_factored[0] = {12, 9.6};
  r.surcharge_unfactored[1] = {8, 5};
  r.surcharge_factored[1] = {9.6, 6};
  daskev::ReportFile out("x");
  daskev::write_layer_design_values(out, f.pass(), r, 0);
  EXPECT_EQ(lines_of(out),
            (std::vector<std::string>{
                "$R  7", "$M3 主働側土層に関する設計用値", "$0  1行.PFM", "$2  1行.PFM",
                "99    δ$Sd$Z = γ$Sδ$Z・δ$Sk$Z =   1.00×    15.0(°)    =     15.0(°)", "$2  1行.PFM",
                "99    q$Sd1$Z = γ$Sq$Z ・q$Sk1$Z =   1.20×   10.00(kN/m$U2$Z) =    12.00(kN/m$U2$Z)", "$2  1行.PFM",
                "99    q$Sd2$Z = γ$Sq$Z ・q$Sk2$Z =   1.20×    8.00(kN/m$U2$Z) =     9.60(kN/m$U2$Z)", "$2  1行.PFM",
                "99    q$Sd3$Z = γ$Sq$Z ・q$Sk3$Z =   1.20×    5.00(kN/m$U2$Z) =     6.00(kN/m$U2$Z)", "$2  1行.PFM",
                "$R  6", "$0  SVALUE01.PFM", "$0  SVALUE02.PFM", "00  3.00", "01  -2.00", "02  30.0", "03  0.5774",
                "04  30.0", "05   ────", "06   ────", "07   ────", "08   ────", "$0  1行.PFM", "$R  4", "$0  SVALUE03.PFM",
                "$0  SVALUE04.PFM", "00  3.00 ～  -2.00", "02  18.000", "03  18.000", "04  9.900", "05  9.900",
                "06  20.000", "07  20.000", "$0  1行.PFM"}));
}

TEST(EarthPressureDocument, SeismicTableDashesTheLayersAboveTheWater) {
  Pass f;
  f.s = 1;
  auto& a = *f.land;
  a.layer_count = 4;
  a.ground_layer = 0;
  a.water_layer = 2;
  a.dl_rule = 2;
  a.digits = 2;
  a.air_coefficient = 0.12;
  a.dl = -5;
  const double levels[] = {3, 1, -1, -5, -8};
  for (std::size_t i = 0; i < 4; ++i) {
    a.layer_level[i] = {levels[i], levels[i + 1]};
    a.thickness[i] = levels[i] - levels[i + 1];
    a.saturated_unit_weight[i] = 20;
    a.coefficient[i] = {0.12 + 0.01 * static_cast<double>(i), 0.13 + 0.01 * static_cast<double>(i)};
    a.angle[i] = {7 * kDeg, 8 * kDeg};
  }
  daskev::ReportFile out("x");
  daskev::write_active_layer_seismic_coefficients(out, f.pass());
  auto lines = lines_of(out);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
            (std::vector<std::string>{"$R  20", "$M2 各層毎の震度及び、地震合成角", "$0  1行.PFM", "$M3 主働側",
                                      "$0  1行.PFM", "$0  HYOJN1.PFM", "98    0.12", "$H  HYOJN1.PFM", "98    0.12"}));
  // The first two layers lie above the water: dashes for the coefficients,
  // their angles shown.
  EXPECT_EQ(slice(lines, "$0  HYOJN2.PFM", 9, 1),
            (std::vector<std::string>{"$0  HYOJN2.PFM", "00    1.00", "01   -1.00", "02    2.00", "03    20.000",
                                      "04  ───", "06     7.0", "05  ───", "07     8.0"}));
  EXPECT_EQ(slice(lines, "$0  HYOJN2.PFM", 9, 2),
            (std::vector<std::string>{"$0  HYOJN2.PFM", "00   -1.00", "01   -5.00", "02    4.00", "03    20.000",
                                      "04    0.14", "06     7.0", "05    0.15", "07     8.0"}));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"$0  1行.PFM", "$H", "$F"}));
}

}  // namespace
