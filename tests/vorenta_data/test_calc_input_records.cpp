// Field forms and records of the calculation input file, checked on the
// written text. Expected lines are worked out by hand from the design values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/calc_input_writer.h"
#include "fixture_models.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using namespace vorenta;
using namespace vorenta::Module2;

// A model that writes: the completed state, permanent situation only.
DesignData writable_model() {
  DesignData d;
  d.DesignConditions.CheckCompleted = 1;
  d.CompletedStateConditions.CheckPermanent = 1;
  return d;
}

// The port context of the fixtures, without a title; clay in river mode
// takes 9.5 here so that it differs from the other soils.
CalcInputContext port() {
  CalcInputContext c = fixtures::port_context();
  c.ProjectTitle.clear();
  c.BuoyancyRiverClay = 9.5;
  return c;
}

std::vector<std::string> lines_of(DesignData d, std::string_view tag, CalcInputContext c = port()) {
  std::vector<std::string> out;
  const CalcInputFile f = BuildCalcInput(d, c);
  for (const std::string& l : f.lines())
    if (l.compare(0, tag.size(), tag) == 0 && l.size() > tag.size() && l[tag.size()] == ',') out.push_back(l);
  return out;
}

std::string line_of(const DesignData& d, std::string_view tag, CalcInputContext c = port()) {
  const auto ls = lines_of(d, tag, c);
  EXPECT_EQ(ls.size(), 1u) << tag;
  return ls.empty() ? std::string() : ls[0];
}

// Field n (1-based, after the tag) of a line without quoted commas.
std::string slot(const std::string& line, int n) {
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = line.find(',', pos);
    if (pos == std::string::npos) return "<missing>";
    ++pos;
  }
  return line.substr(pos, line.find(',', pos) - pos);
}

int slot_count(const std::string& line) {
  int n = 0;
  for (char ch : line) n += ch == ',';
  return n;
}

CalcInputStatus build_status(DesignData d, CalcInputContext c = port()) {
  try {
    BuildCalcInput(d, c);
    return CalcInputStatus::Ok;
  } catch (const CalcInputError& e) {
    return e.status();
  }
}

// ---------------------------------------------------------------- field forms

TEST(CalcInputFields, RealForms) {
  struct Case { double v; const char* text; } cases[] = {
      {0, " 0 "}, {-0.0, " 0 "}, {18, " 18 "}, {12.5, " 12.5 "}, {-3.25, "-3.25 "},
      {0.5, " .5 "}, {-0.05, "-.05 "}, {2.5, " 2.5 "}, {0.1 + 0.2, " .3 "},   // 15 significant digits
      {20 - 10.1, " 9.9 "}, {2668.8, " 2668.8 "}, {1e-9, " 0 "}, {-1e-9, " 0 "},
      {99999999, " 99999999 "}, {-12345678, "-12345678 "},
      // Longer than 8 characters: as many decimals as fit.
      {1.0 / 3.0, " .3333333 "}, {-2.0 / 3.0, "-.6666667 "}, {12345.678, " 12345.68 "},
      {999999.96, " 1000000 "}, {0.99999999, " 1 "},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatRealField(c.v), c.text) << c.v;
}

TEST(CalcInputFields, RealsWithoutAFormFail) {
  for (double v : {123456789.0, -123456789.0, 99999999.7, 1e300, std::nan(""), HUGE_VAL})
    EXPECT_THROW(FormatRealField(v), CalcInputError) << v;
}

TEST(CalcInputFields, IntegerForms) {
  EXPECT_EQ(FormatIntegerField(0), " 0 ");
  EXPECT_EQ(FormatIntegerField(12), " 12 ");
  EXPECT_EQ(FormatIntegerField(-3), "-3 ");
  EXPECT_EQ(FormatIntegerField(-32768), "-32768 ");
  EXPECT_THROW(FormatIntegerField(123456789), CalcInputError);
}

TEST(CalcInputFields, TextForms) {
  EXPECT_EQ(FormatTextField("  岸壁 No.1  ", 64), "\"岸壁 No.1\"");
  EXPECT_EQ(FormatTextField("", 64), "\"\"");
  EXPECT_EQ(FormatTextField("A\"B", 64), "\"A\"\"B\"");           // a quote written twice
  EXPECT_EQ(FormatTextField("A\rB\nC", 64), "\"A B C\"");          // never breaks the line
  // Cut on a character boundary: 19 bytes take nine double-byte characters.
  EXPECT_EQ(FormatTextField("任意潮位任意潮位任意潮位", 19), "\"任意潮位任意潮位任\"");
  EXPECT_EQ(FormatTextField("ﾆﾝｲﾁｮｳｲﾆﾝｲﾁｮｳｲﾆﾝｲﾁｮｳｲ", 19), "\"ﾆﾝｲﾁｮｳｲﾆﾝｲﾁｮｳｲﾆﾝｲﾁｮ\"");
  // The doubled quote counts two bytes and is never split.
  EXPECT_EQ(FormatTextField("ABC\"", 4), "\"ABC\"");
  // A cut that ends on a blank loses it.
  EXPECT_EQ(FormatTextField("AB CD", 3), "\"AB\"");
}

// ---------------------------------------------------------------- conditions

TEST(CalcInputRecords, VersionAndTitle) {
  DesignData d = writable_model();
  CalcInputContext c = port();
  EXPECT_EQ(line_of(d, "versi", c), "versi,\"<2.01>\", 1 ");
  c.ProjectTitle = "  ○○港岸壁改良設計  ";
  EXPECT_EQ(line_of(d, "gyonm", c), "gyonm,\"○○港岸壁改良設計\"");
  // 36 characters: the first 32 only, then the blanks at both ends go.
  c.ProjectTitle = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345 6789";
  EXPECT_EQ(line_of(d, "gyonm", c), "gyonm,\"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345\"");
  c.ProjectTitle = std::string(32, 'X').replace(5, 1, "\"");
  EXPECT_EQ(platform::cp932_size(slot(line_of(d, "gyonm", c), 1)), 2u + 33u);  // quotes + 31 X + ""
}

TEST(CalcInputRecords, SwdatSlots) {
  DesignData d = writable_model();
  d.DesignConditions.DesignStandard = 1;
  d.DesignConditions.EmbedmentMethod = 3;
  d.DesignConditions.DecideByStress = 0;
  d.DesignConditions.DecideByTopDisplacement = 1;
  d.DesignConditions.DecideBySeabedDisplacement = 0;
  d.DesignConditions.CheckConstruction = 1;
  d.CompletedStateConditions.CheckVariable = 1;
  d.CompletedStateConditions.GroundShape = 1;
  d.CompletedStateConditions.ClayNearSeabedMethod = 3;
  CalcInputContext c = port();
  c.CalMode = 1;
  // Slot 9: seabed displacement 1 + stress 10; slot 6 both situations; slot 13 both stages.
  EXPECT_EQ(line_of(d, "swdat", c), "swdat, 2 , 4 , 1 , 2 , 1 , 3 , 2 , 1 , 11 , 1 , 1 , 4 , 3 , 1 , 1 , 1 ");
}

TEST(CalcInputRecords, SwdatSeabedReactionIsSetToDoesNotDecide) {
  DesignData d = writable_model();
  CalcInputFile f;
  WriteSwdatRecord(f, d, port());
  WriteSwdatRecord(f, d, port());
  EXPECT_EQ(slot(f.lines()[0], 5), " 1 ");
  EXPECT_EQ(slot(f.lines()[1], 5), " 2 ");   // the first write set the field to 1
  EXPECT_EQ(d.DesignConditions.DecideBySeabedReaction, 1);
  EXPECT_EQ(slot(f.lines()[1], 9), " 111 "); // the thousands digit never appears
}

TEST(CalcInputRecords, SwdatStates) {
  struct Case { Integer completed, construction, permanent, variable; const char* slot6; const char* slot13; };
  const Case cases[] = {
      {1, 0, 1, 0, " 1 ", " 1 "}, {1, 0, 0, 1, " 2 ", " 1 "}, {1, 1, 1, 1, " 3 ", " 3 "},
      {0, 1, 0, 0, " 1 ", " 2 "},   // construction only: slot 6 is 1 whatever the ticks
      {0, 1, 0, 1, " 1 ", " 2 "},   {0, 0, 1, 1, " 3 ", " 0 "},
  };
  for (const Case& k : cases) {
    DesignData d;
    d.DesignConditions.CheckCompleted = k.completed;
    d.DesignConditions.CheckConstruction = k.construction;
    d.CompletedStateConditions.CheckPermanent = k.permanent;
    d.CompletedStateConditions.CheckVariable = k.variable;
    const std::string l = line_of(d, "swdat");
    EXPECT_EQ(slot(l, 6), k.slot6) << k.completed << k.construction << k.permanent << k.variable;
    EXPECT_EQ(slot(l, 13), k.slot13) << k.completed << k.construction << k.permanent << k.variable;
  }
}

// Slot 6 = 0 would make the batch programs examine both situations.
TEST(CalcInputRecords, CompletedStateWithoutSituationIsReported) {
  DesignData d;
  d.DesignConditions.CheckCompleted = 1;
  d.DesignConditions.DecideBySeabedReaction = 0;
  EXPECT_EQ(build_status(d), CalcInputStatus::NoCompletedSituation);
  vkstest::ScratchDir dir;
  const CalcInputResult r = WriteCalcInputFile("CAL_FILE.DAT", d, port());
  EXPECT_FALSE(r);
  EXPECT_EQ(r.status, CalcInputStatus::NoCompletedSituation);
  EXPECT_EQ(r.message, kNoCompletedSituationMessage);
  EXPECT_FALSE(std::filesystem::exists("CAL_FILE.DAT"));
  EXPECT_EQ(d.DesignConditions.DecideBySeabedReaction, 0);  // nothing written, nothing changed
}

TEST(CalcInputRecords, WavswFlags) {
  DesignData d = writable_model();
  d.HeightConditions.ArbitraryTideName = "  工事潮位  ";
  d.ConstructionStageConditions.WaveFormula = 1;
  d.ConstructionStageConditions.WaveDissipatingWorks = 1;
  d.ConstructionStageConditions.CheckTide = {1, 0, 1, 0, 0};
  d.ConstructionStageConditions.DrawTide = {0, 1, 1, 0, 0};
  EXPECT_EQ(line_of(d, "wavsw"), "wavsw,\"工事潮位\", 2 , 2 , 1 , 2 , 2 , 1 , 1 , 1 , 2 , 2 ");
}

// H.W.L. 2.0, L.W.L. 0.1: (2.0 - 0.1) × 2/3 + 0.1 = 1.3667 -> 1.37.
TEST(CalcInputRecords, ResidualWaterLevel) {
  struct Case { Integer rule; const char* code; const char* level; } cases[] = {
      {0, " 1 ", " 1.37 "}, {1, " 2 ", " 2 "}, {2, " 0 ", " 1.234 "}, {7, " 0 ", " 1.234 "}};
  for (const Case& k : cases) {
    DesignData d = writable_model();
    d.HeightConditions.TideLevel = {2.5, 2.0, 0.1, 0, 1.234, 0};
    d.HeightConditions.ResidualLevelRule = k.rule;
    const std::string l = line_of(d, "joken");
    EXPECT_EQ(slot(l, 3), k.code) << k.rule;
    EXPECT_EQ(slot(l, 4), k.level) << k.rule;
  }
}

TEST(CalcInputRecords, JokenSlopeOnlyForTheStraightGround) {
  DesignData d = writable_model();
  d.GroundSurface.LandSlopeAngle = 12.5;
  d.SheetPileConditions.PileType = 9;
  d.LandSoilLayers[0].TopElevation = 3.2;
  std::string l = line_of(d, "joken");
  EXPECT_EQ(slot(l, 10), " 12.5 ");
  EXPECT_EQ(slot(l, 5), " 3.2 ");
  EXPECT_EQ(slot(l, 17), " 10 ");
  EXPECT_EQ(slot_count(l), 21);
  d.CompletedStateConditions.GroundShape = 1;
  EXPECT_EQ(slot(line_of(d, "joken"), 10), " 0 ");
}

// 0.15 × 1.2 × 1.0 = 0.18; to two decimals 0.18. Under 二捨三入、七捨八入:
// 2 × 0.18 = 0.36 -> 0.4 to one decimal, halved 0.2; 0.13 -> 0.26 -> 0.3 -> 0.15.
TEST(CalcInputRecords, DesignSeismicCoefficient) {
  struct Case { Integer standard, rule, rounding; double f0; const char* slot5; const char* k; } cases[] = {
      {0, 1, 0, 0.15, " 1 ", " .18 "}, {0, 1, 1, 0.15, " 1 ", " .2 "}, {0, 1, 1, 0.13, " 1 ", " .15 "},
      {0, 0, 1, 0.15, " 0 ", " .16 "},   // entered directly
      {1, 1, 0, 0.15, " 0 ", " .16 "},   // fishing-port standard: always the entered value
  };
  for (const Case& k : cases) {
    DesignData d = writable_model();
    CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
    d.DesignConditions.DesignStandard = k.standard;
    cs.SeismicInputRule = k.rule;
    cs.DesignSeismicRounding = k.rounding;
    cs.SeismicDecimals = 2;
    cs.SeismicCoefficient = 0.16;
    cs.SeismicFactors = {k.f0, 1.2, 1.0, 0};
    if (k.f0 == 0.13) cs.SeismicFactors[1] = 1.0;
    const std::string l = line_of(d, "neire");
    EXPECT_EQ(slot(l, 5), k.slot5) << k.standard << k.rule << k.rounding << k.f0;
    EXPECT_EQ(slot(l, 6), k.k) << k.standard << k.rule << k.rounding << k.f0;
  }
}

// Kc(10) = 2401, Ks(10) = 2668.8 (hand worked in the helper tests).
TEST(CalcInputRecords, GroundConstantsByMode) {
  DesignData d = writable_model();
  d.LateralResistance[1] = {1, {5000, 0, 0, 0}, {0, 10, 3, 0}};  // sea: average N
  d.LateralResistance[0] = {2, {5000, 0, 0, 0}, {0, 4, 10, 0}};  // land: N increase rate
  d.CompletedStateConditions.ApparentSeismicRule = 1;
  d.CompletedStateConditions.ApparentSeismicCoefficient = 0.25;
  d.LiquefiedLateralResistance[1] = {{700, 0, 0, 0}, {0, 1, 10, 0}};
  d.LiquefiedLateralResistance[0] = {{800, 0, 0, 0}, {0, 10, 0.00005, 0}};
  EXPECT_EQ(line_of(d, "neire"),
            "neire, 1 , 10 , 3 , 2401 , 0 , 0 , 0 , 0 , 0 , 1 , 0 , 1 , 4 , 10 , 2668.8 ");
  // Liquefied case: sea by average N (1 -> 540), land by increase rate below 0.0001 -> 0.
  EXPECT_EQ(line_of(d, "ekine"), "ekine, 1 , 10 , 540 , 10 , .00005 , 0 ");
  d.LateralResistance[1].Mode = 0;
  d.LateralResistance[0].Mode = 0;
  EXPECT_EQ(slot(line_of(d, "neire"), 1), " 2 ");
  EXPECT_EQ(slot(line_of(d, "neire"), 4), " 5000 ");
  EXPECT_EQ(line_of(d, "ekine"), "ekine, 1 , 10 , 700 , 10 , .00005 , 800 ");
}

TEST(CalcInputRecords, FsyokReductionRateByMode) {
  DesignData d = writable_model();
  d.CorrosionConditions.ReductionRate = {80, 50, 0};
  CalcInputContext c = port();
  EXPECT_EQ(slot(line_of(d, "fsyok", c), 11), " 80 ");
  EXPECT_EQ(slot(line_of(d, "fsyok", c), 12), " 50 ");
  c.CalMode = 1;
  EXPECT_EQ(slot(line_of(d, "fsyok", c), 12), " 80 ");
}

TEST(CalcInputRecords, TugitEmbedmentValueFirst) {
  DesignData d = writable_model();
  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  sp.JointEfficiencySectionI = 0.45;
  sp.JointEfficiencyEmbedmentI = 0.8;
  sp.JointEfficiencySectionZ = 0.6;
  EXPECT_EQ(line_of(d, "tugit"), "tugit, 1 , 1 , 1 ");
  sp.JointEfficiencyFlag = 1;
  EXPECT_EQ(line_of(d, "tugit"), "tugit, .8 , .45 , .6 ");
}

// ---------------------------------------------------------------- lists

PileSelection numbered(int n, int first) {
  PileSelection s;
  for (int i = 0; i < n; ++i) s.Id[i] = static_cast<Integer>(first + i);
  s.Count = static_cast<Integer>(n);
  return s;
}

TEST(CalcInputRecords, PileNumbersTwentyFourALine) {
  DesignData d = writable_model();
  d.SheetPileConditions.PileType = 2;
  d.SelectedSteelPiles = numbered(30, 1);
  auto ls = lines_of(d, "tyait");
  ASSERT_EQ(ls.size(), 2u);
  EXPECT_EQ(slot_count(ls[0]), 24);
  EXPECT_EQ(ls[1], "tyait, 25 , 26 , 27 , 28 , 29 , 30 ");
  EXPECT_EQ(lines_of(d, "apdyt").size(), 0u);

  d.SelectedSteelPiles = numbered(24, 1);
  EXPECT_EQ(lines_of(d, "tyait").size(), 1u);
  d.SelectedSteelPiles = numbered(101, 1);   // all the model holds: 24 + 24 + 24 + 24 + 5
  ls = lines_of(d, "tyait");
  ASSERT_EQ(ls.size(), 5u);
  EXPECT_EQ(ls[4], "tyait, 97 , 98 , 99 , 100 , 101 ");
  // The list ends at the first 0; its Count is not used.
  d.SelectedSteelPiles = numbered(6, 12);
  d.SelectedSteelPiles.Id[3] = 0;
  EXPECT_EQ(lines_of(d, "tyait"), std::vector<std::string>{"tyait, 12 , 13 , 14 "});
}

TEST(CalcInputRecords, PileNumbersOnlyForChosenSections) {
  DesignData d = writable_model();
  d.SelectedSteelPiles = numbered(3, 1);
  d.SelectedUserSteelPiles = numbered(2, 5);
  d.SelectedPcPiles = numbered(2, 40);
  d.SelectedUserPcPiles = numbered(1, 3);
  for (Integer type : {0, 1, 3, 4, 5, 9}) {
    d.SheetPileConditions.PileType = type;
    EXPECT_TRUE(lines_of(d, "tyait").empty()) << type;
    EXPECT_TRUE(lines_of(d, "apdyt").empty()) << type;
  }
  d.SheetPileConditions.PileType = 2;
  EXPECT_EQ(lines_of(d, "apdyt"), std::vector<std::string>{"apdyt, 5 , 6 "});
  d.SheetPileConditions.PileType = 6;
  EXPECT_EQ(lines_of(d, "tyait"), std::vector<std::string>{"tyait, 40 , 41 "});
  EXPECT_EQ(lines_of(d, "apdyt"), std::vector<std::string>{"apdyt, 3 "});
}

TEST(CalcInputRecords, OtherForces) {
  DesignData d = writable_model();
  d.PermanentOtherForces[0] = {" 係船柱牽引力 ", 1, 10, 2.5};   // 受働: negated
  d.PermanentOtherForces[1] = {"B", 0, 7.25, -1};
  d.PermanentOtherForces[3] = {"after the end", 0, 5, 1};       // after a zero force: not written
  d.VariableOtherForces[0] = {"二十文字の名前二十文字の名前二十文字の名前", 0, 1, 0};  // 21 characters
  EXPECT_EQ(lines_of(d, "etcjo"),
            (std::vector<std::string>{"etcjo,\"係船柱牽引力\",-10 , 2.5 ", "etcjo,\"B\", 7.25 ,-1 "}));
  EXPECT_EQ(lines_of(d, "etcjs"),
            std::vector<std::string>{"etcjs,\"二十文字の名前二十文字の名前二十文字の名\", 1 , 0 "});
}

TEST(CalcInputRecords, PipePilesAndSurchargeRanges) {
  DesignData d = writable_model();
  d.PipePiles[0] = {1000, 12, 0, 150, 345000, 6900, 380};
  d.PipePiles[1] = {800, 9, 2, 150, 1, 2, 3};
  d.PipePiles[2] = {600, 0, 1, 0, 1, 2, 3};  // no thickness: the list ends
  d.PipePiles[3] = {600, 9, 1, 0, 1, 2, 3};
  EXPECT_EQ(lines_of(d, "kokan"), (std::vector<std::string>{"kokan, 1000 , 12 , 150 , 345000 , 6900 , 380 ",
                                                            "kokan, 800 , 9 , 2 , 1 , 2 , 3 "}));
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  a.SurchargeXmin = {0, 5, 9, 0, 0, 0};
  a.SurchargeXmax = {5, 9, 20, 0, 0, 0};
  a.SurchargePermanent = {10, 0, 0, 0, 0, 0};
  a.SurchargeVariable = {5, 2.5, 0, 7, 0, 0};   // range 2 has both zero: the end
  EXPECT_EQ(lines_of(d, "josai"),
            (std::vector<std::string>{"josai, 0 , 5 , 10 , 5 ", "josai, 5 , 9 , 0 , 2.5 "}));
}

TEST(CalcInputRecords, SoilLayersBySoilTypeAndMethod) {
  DesignData d = writable_model();
  SoilLayer sand;
  sand.TopElevation = 3;
  sand.UnitWeight = {18, 20, 0};
  sand.Strength = {30, 15, 2, 0};
  sand.KMethod = 2;                       // N -> kh (横山) with N 0: coefficient not carried
  sand.CoefficientByMethod[2] = 9999;
  SoilLayer clay = sand;
  clay.TopElevation = -2.5;
  clay.UnitWeight = {16, 16.5, 0};
  clay.SoilType = 1;
  clay.KMethod = 0;                       // direct input: always carried
  clay.CoefficientByMethod[0] = 12000;
  SoilLayer cphi = sand;
  cphi.SoilType = 2;
  cphi.KMethod = 5;                       // 道示 E0→k
  cphi.NValueByMethod[5] = 12;
  cphi.CoefficientByMethod[5] = 3500;
  cphi.DeformationModulus = 28000;
  d.LandSoilLayers[0] = sand;
  d.LandSoilLayers[1] = clay;
  d.LandSoilLayers[2] = cphi;
  d.SeaSoilLayers[0] = clay;
  // Port mode: saturated weight less 10.1 (10.0 for clay).
  EXPECT_EQ(lines_of(d, "sdatu"),
            (std::vector<std::string>{
                "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 0 , 0 , 0 ",
                "sdatu,-2.5 , 16 , 6.5 , 16.5 , 1 , 0 , 15 , 2 , 1 , 0 , 12000 , 0 ",
                "sdatu, 3 , 18 , 9.9 , 20 , 2 , 30 , 15 , 2 , 6 , 12 , 3500 , 28000 ",
            }));
  // River mode: wet weight less 9.8 (9.5 for clay).
  CalcInputContext river = port();
  river.CalMode = 1;
  EXPECT_EQ(slot(lines_of(d, "sdatu", river)[0], 3), " 8.2 ");
  EXPECT_EQ(slot(lines_of(d, "jdatu", river)[0], 3), " 6.5 ");
}

TEST(CalcInputRecords, LiquefactionLinesAlwaysFifteen) {
  DesignData d = writable_model();
  EXPECT_EQ(lines_of(d, "ekisd").size(), 15u);
  EXPECT_EQ(lines_of(d, "ekijd").size(), 15u);
  EXPECT_EQ(lines_of(d, "ekijd")[14], "ekijd, 0 , 0 , 0 , 0 , 0 ");
  d.SeaSoilLayers[1].KMethod = 7;
  d.SeaLiquefactionLayers[1] = {1, 17.5, {}, {}, 4500};
  d.SeaLiquefactionLayers[1].NValueByMethod[7] = 6;
  d.SeaLiquefactionLayers[1].CoefficientByMethod[7] = 2100;
  EXPECT_EQ(lines_of(d, "ekijd")[1], "ekijd, 1 , 17.5 , 6 , 2100 , 4500 ");
}

TEST(CalcInputRecords, KMethodOutsideItsArrayFails) {
  DesignData d = writable_model();
  d.LandSoilLayers[0].UnitWeight = {18, 20, 0};
  d.LandSoilLayers[0].KMethod = 9;
  EXPECT_EQ(build_status(d), CalcInputStatus::DataError);
  d.LandSoilLayers[0].KMethod = -1;
  EXPECT_EQ(build_status(d), CalcInputStatus::DataError);
}

TEST(CalcInputRecords, GroundPointsByTheirCount) {
  DesignData d = writable_model();
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  a.PointX = {-5, 0, 10};
  a.PointY = {0, 0, 1.5};
  a.PointCount = 3;   // the wall top at (0, 0) does not end the list
  EXPECT_EQ(lines_of(d, "tikei"),
            (std::vector<std::string>{"tikei,-5 , 0 ", "tikei, 0 , 0 ", "tikei, 10 , 1.5 "}));
  a.PointCount = 81;
  EXPECT_EQ(build_status(d), CalcInputStatus::DataError);
}

TEST(CalcInputRecords, EmbankmentSubmergedWeight) {
  DesignData d = writable_model();
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  a.EmbankmentTop = {4, 3, 2, 0};
  a.EmbankmentWetWeight = {18, 17, 0, 0};
  a.EmbankmentSatWeight = {20, 19.5, 21, 0};
  EXPECT_EQ(lines_of(d, "morid"),
            (std::vector<std::string>{"morid, 4 , 18 , 9.9 , 20 ", "morid, 3 , 17 , 9.4 , 19.5 "}));
  CalcInputContext river = port();
  river.CalMode = 1;
  EXPECT_EQ(slot(lines_of(d, "morid", river)[1], 3), " 7.2 ");
}

// ---------------------------------------------------------------- waves

// Lengths from the dispersion relation (see the helper tests), rounded to 2
// decimals: T 10 s at 10 m 92.32, T 8 s at 5 m 53.05, T 6 s at 20 m 55.
TEST(CalcInputRecords, TideLevelLinesAndWaveLengths) {
  DesignData d = writable_model();
  ConstructionStageConditionsGroup& cs = d.ConstructionStageConditions;
  d.HeightConditions.TideLevel = {12, 8, 3, 23, 0, 0};
  cs.FrontGroundHeight = 3;    // h: depths 9, 5, 0, 20
  cs.MoundHeight = -2;         // d: depths 14, 10, 5, 25
  cs.CheckTide = {0, 0, 1, 0, 0};
  d.GodaWaves[2] = {1, 0, 2.5, 4.1, 8, 99, 15, 0.5, 1, 0.9};
  const std::vector<std::string> lines = BuildCalcInput(d, port()).lines();
  auto wlvl = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("wlvl_", 0) == 0; });
  ASSERT_NE(wlvl, lines.end());
  ASSERT_LT(wlvl + 2, lines.end());
  // L.W.L. at 3 over h 3: depth 0, so the computed length is 0.
  EXPECT_EQ(*(wlvl + 1), "lwl__, 2 , 2.5 , 4.1 , 1 , 8 , 0 , 15 , .5 , 1 , .9 ");
  EXPECT_EQ((wlvl + 2)->substr(0, 6), "caldt,");

  cs.CheckTide = {1, 1, 0, 1, 0};
  d.GodaWaves[0] = {0, 1, 3, 5, 10, 77.7, 0, 0, 1, 1};   // entered length kept
  d.GodaWaves[1] = {0, 0, 3, 5, 8, 0, 0, 0, 1, 1};       // depth 5 -> 53.05
  d.GodaWaves[3] = {0, 0, 3, 5, 6, 0, 0, 0, 1, 1};       // depth 20 -> 55
  EXPECT_EQ(lines_of(d, "hhwl_")[0], "hhwl_, 1 , 3 , 5 , 2 , 10 , 77.7 , 0 , 0 , 1 , 1 ");
  EXPECT_EQ(slot(lines_of(d, "hwl__")[0], 6), " 53.05 ");
  EXPECT_EQ(slot(lines_of(d, "ewl__")[0], 6), " 55 ");
  EXPECT_TRUE(lines_of(d, "lwl__").empty());

  // Hiroi/Morihira: breaking and slots 8 to 10 are 0; depth at d when asked.
  cs.WaveFormula = 1;
  cs.DepthOption = 1;
  d.HiroiWaves[1] = {0, 2, 3.6, 10, 0, 20};   // depth 8 - (-2) = 10 -> 92.32
  EXPECT_EQ(lines_of(d, "hwl__")[0], "hwl__, 0 , 2 , 3.6 , 1 , 10 , 92.32 , 20 , 0 , 0 , 0 ");
  cs.DepthOption = 0;
  d.HiroiWaves[1].Period = 8;                 // depth 8 - 3 = 5 -> 53.05
  EXPECT_EQ(slot(lines_of(d, "hwl__")[0], 6), " 53.05 ");
}

TEST(CalcInputRecords, NoTideLevelExaminedNoTideLines) {
  DesignData d = writable_model();
  for (const char* tag : {"hhwl_", "hwl__", "lwl__", "ewl__"}) EXPECT_TRUE(lines_of(d, tag).empty()) << tag;
}

// ---------------------------------------------------------------- tables and factors

TEST(CalcInputRecords, ArbitraryPressureTablesInTagOrder) {
  DesignData d = writable_model();
  auto one_row = [](double v) {
    ArbitraryPressureTable t;
    t.Count = 1;
    t.Level[0] = {v, v - 1, 0};
    t.Strength[0] = {v * 10, v * 10 + 5, 0};
    return t;
  };
  d.LandArbitraryPressure[0][0] = one_row(1);
  d.LandArbitraryPressure[1][0] = one_row(2);
  d.SeaArbitraryPressure[0][0] = one_row(3);
  d.SeaArbitraryPressure[1][0] = one_row(4);
  d.LandArbitraryPressure[0][1] = one_row(5);
  d.LandArbitraryPressure[1][1] = one_row(6);
  d.SeaArbitraryPressure[0][1] = one_row(7);
  d.SeaArbitraryPressure[1][1] = one_row(8);
  d.SeaArbitraryPressure[1][1].Count = 2;
  d.SeaArbitraryPressure[1][1].Level[1] = {7, 6, 0};
  std::vector<std::string> ndat;
  const CalcInputFile f = BuildCalcInput(d, port());
  for (const std::string& l : f.lines())
    if (l.rfind("ndat", 0) == 0) ndat.push_back(l);
  ASSERT_EQ(ndat.size(), 9u);
  for (int i = 0; i < 8; ++i) {
    const int v = i + 1;
    EXPECT_EQ(ndat[i], "ndat" + std::to_string(v) + ", " + std::to_string(v) + " , " + std::to_string(v - 1) +
                           " , " + std::to_string(v * 10) + " , " + std::to_string(v * 10 + 5) + " ");
  }
  EXPECT_EQ(ndat[8], "ndat8, 7 , 6 , 0 , 0 ");
  d.LandArbitraryPressure[1][0].Count = 17;
  EXPECT_EQ(build_status(d), CalcInputStatus::DataError);
}

TEST(CalcInputRecords, MomentDepths) {
  DesignData d = writable_model();
  EXPECT_EQ(line_of(d, "kopmn"), "kopmn, 0 ");
  EXPECT_TRUE(lines_of(d, "kopmd").empty());
  d.ConstructionMomentDepths.Count = 2;
  d.ConstructionMomentDepths.Depth = {1.5, 3};
  EXPECT_EQ(line_of(d, "sopmn"), "sopmn, 2 ");
  EXPECT_EQ(lines_of(d, "sopmd"), (std::vector<std::string>{"sopmd, 0 , 1.5 ", "sopmd, 1 , 3 "}));
  d.CompletedMomentDepths.Count = 101;
  EXPECT_EQ(lines_of(d, "kopmd").size(), 101u);
  d.CompletedMomentDepths.Count = 102;
  EXPECT_EQ(build_status(d), CalcInputStatus::DataError);
}

TEST(CalcInputRecords, PartialFactors) {
  DesignData d = writable_model();
  auto& v = d.PartialFactors.Values;
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < 3; ++col) v[row][col] = 1 + row * 0.01 + col * 0.1;   // row r col c: 1.rc
  v[7] = {1.2, 0, 0, 0};   // γkh: one value
  d.ConstructionPartialFactors = {1.3, 1.1, 1.05, 1.2};
  d.CombinedStressFactors = {1.05, 1.1, 1.0, 1.0, 9};
  EXPECT_EQ(line_of(d, "kbbn0"),
            "kbbn0, 1.1 , 1.11 , 1.12 , 1.13 , 1.14 , 1.15 , 1.16 , 1 , 1.18 , 1.19 , 1.2 ");
  EXPECT_EQ(line_of(d, "kbbn1"),
            "kbbn1, 1.2 , 1.21 , 1.22 , 1.23 , 1.24 , 1.25 , 1.26 , 1.2 , 1.28 , 1.29 , 1.3 ");
  EXPECT_EQ(line_of(d, "skbbn"), "skbbn, 1.3 , 1.1 , 1.05 , 1.2 ");
  EXPECT_EQ(line_of(d, "gsbbn"), "gsbbn, 1.05 , 1.1 , 1 , 1 ");
}

// ---------------------------------------------------------------- the file

TEST(CalcInputFile, RecordOrderOfAnEmptyProject) {
  DesignData d = writable_model();
  std::vector<std::string> tags;
  const CalcInputFile f = BuildCalcInput(d, port());
  for (const std::string& l : f.lines())
    if (tags.empty() || tags.back() != l.substr(0, 5)) tags.push_back(l.substr(0, 5));
  const std::vector<std::string> expected = {
      "versi", "gyonm", "swdat", "wavsw", "joken", "tjkn1", "neire", "ekine", "fsyok", "tugit", "ekisd",
      "ekijd", "wlvl_", "caldt", "nir_t", "wav_t", "add_1", "add_2", "add_3", "cstm1", "cstm2", "kopmn",
      "sopmn", "kbbn0", "kbbn1", "skbbn", "gsbbn"};
  EXPECT_EQ(tags, expected);
}

TEST(CalcInputFile, FailureKeepsThePreviousFile) {
  vkstest::ScratchDir dir;
  DesignData d = writable_model();
  ASSERT_TRUE(WriteCalcInputFile("CAL_FILE.DAT", d, port()));
  const std::string before = vkstest::read_bytes("CAL_FILE.DAT");
  ASSERT_EQ(before.substr(before.size() - 2), "\r\n");

  d.LandSoilLayers[0].UnitWeight[0] = 18;
  d.LandSoilLayers[0].KMethod = 9;
  const CalcInputResult r = WriteCalcInputFile("CAL_FILE.DAT", d, port());
  EXPECT_FALSE(r);
  EXPECT_EQ(r.status, CalcInputStatus::DataError);
  EXPECT_EQ(r.message, std::string(kCalcInputWriteFailedMessage) + "\n\n" + r.detail);
  EXPECT_NE(r.detail.find("K値"), std::string::npos) << r.detail;
  EXPECT_EQ(vkstest::read_bytes("CAL_FILE.DAT"), before);

  // A value without a number form is named by its record and field.
  d.LandSoilLayers[0].KMethod = 0;
  d.HeightConditions.SuperstructureTop = 123456789;
  const CalcInputResult n = WriteCalcInputFile("CAL_FILE.DAT", d, port());
  EXPECT_EQ(n.status, CalcInputStatus::DataError);
  EXPECT_NE(n.detail.find("\"tjkn1\" の 3 番目の項目"), std::string::npos) << n.detail;
  EXPECT_NE(n.message.find(n.detail), std::string::npos) << n.message;
  EXPECT_EQ(vkstest::read_bytes("CAL_FILE.DAT"), before);
  d.HeightConditions.SuperstructureTop = 3;

  // A file that cannot be created.
  const CalcInputResult f = WriteCalcInputFile("no-such-folder/CAL_FILE.DAT", d, port());
  EXPECT_EQ(f.status, CalcInputStatus::FileError);
  EXPECT_EQ(f.message, kCalcInputWriteFailedMessage);
  // A later call can write the same name again.
  EXPECT_TRUE(WriteCalcInputFile("CAL_FILE.DAT", d, port()));
}

TEST(CalcInputFile, FromTheProgramWideValues) {
  vkstest::ScratchDir dir;
  Module1::Design = writable_model();
  Module1::Design.LandSoilLayers[0].UnitWeight = {18, 20, 0};
  Module1::CalMode = 1;
  Module1::BuoyancyRiver = 9.81;
  Module1::ProjectTitle = "河川護岸";
  ASSERT_TRUE(WriteCalcInputFile("CAL.DAT"));
  std::vector<std::string> lines;
  ASSERT_TRUE(platform::read_text_lines("CAL.DAT", lines));
  EXPECT_EQ(lines[1], "gyonm,\"河川護岸\"");
  EXPECT_EQ(slot(lines[2], 16), " 1 ");
  const auto sdatu = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("sdatu", 0) == 0; });
  ASSERT_NE(sdatu, lines.end());
  EXPECT_EQ(slot(*sdatu, 3), " 8.19 ");   // 18 - 9.81
  EXPECT_EQ(Module1::Design.DesignConditions.DecideBySeabedReaction, 1);
  Module1::Design = DesignData{};
  Module1::CalMode = 0;
  Module1::BuoyancyRiver = 0;
  Module1::ProjectTitle.clear();
}

}  // namespace
