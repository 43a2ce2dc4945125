// The soil-layer screen: load and store, the column sets of the soil grids
// and the enabled inputs by study, method and liquefaction, the C-type/S-type
// modes, the arbitrary earth-pressure tabs and the text formats and hints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/numeric_helpers.h"
#include "fixture_models.h"
#include "grids/soil_layer_grid.h"
#include "screen_fixture.h"
#include "screens/soil_layer_screen.h"

namespace {

using namespace vorenta;
using namespace screentest;

// Puts a model into the global Module1::Design, has the real screen show it with set_dosou_jk, and
// lets a test work the controls and write back with put_dosou_jk. Nearly every check then reads
// either a control or Module1::Design, the state the tests share, so constructing a Screen resets
// it first. Members are built in the order written: scope takes boxes, and screen takes parent and
// host, so each must stand after what it uses. The screen is built before the constructor body
// assigns the model, and shows nothing of it until Load runs.
struct Screen {
  explicit Screen(const DesignData& model = {}) { Module1::Design = model; }
  vkstest::ScriptedBoxes boxes;
  platform::qt::ServicesScope scope{BoxesOnly(boxes)};
  QWidget parent;
  FakeHost host;
  SoilLayerScreen screen{&parent, host};
  void Load(const DesignData& model) {
    Module1::Design = model;
    screen.set_dosou_jk();
  }
};

// Cuts a control name into its array and its index: "txt_gm15(7)" gives "txt_gm15" and 7, since
// stoi stops at the closing bracket. A name with no bracket makes npos + 1 wrap to 0, so stoi gets
// the whole name and throws if it does not start with a number.
std::pair<std::string, int> Split(const std::string& name) {
  const auto open = name.find('(');
  return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

// Lets the case tables name controls as plain strings. A new control array needs its own line
// here, because an unknown name throws and so fails the test instead of passing as disabled.
bool EnabledOf(const SoilLayerScreen& s, const std::string& name) {
  const auto [array, i] = Split(name);
  if (array == "txt_gm15") return s.txt_gm15(i).Enabled();
  if (array == "txt_gm16") return s.txt_gm16(i).Enabled();
  if (array == "opt_gm15") return s.opt_gm15(i).Enabled();
  if (array == "opt_gm16") return s.opt_gm16(i).Enabled();
  if (array == "fra_gm15") return s.fra_gm15(i).Enabled();
  if (array == "fra_gm16") return s.fra_gm16(i).Enabled();
  if (array == "lbl_gm15") return s.lbl_gm15(i).Enabled();
  if (array == "lbl_gm16") return s.lbl_gm16(i).Enabled();
  if (array == "chk_gm15") return s.chk_gm15(i).Enabled();
  if (array == "chk_gm16") return s.chk_gm16(i).Enabled();
  if (array == "chk_ndat") return s.chk_ndat(i).Enabled();
  // For "tab" the number is a page of the control tab_gm(5), not an index into tab_gm.
  if (array == "tab") return s.tab_gm(5).TabEnabled(i);
  throw std::invalid_argument("no control " + name);
}

// Three sea layers and two land layers with K-value data of Chang's method.
DesignData LayeredModel() {
  DesignData d;
  // The lower end of the deepest layer. Fetching heights uses it as the bottom of the last range,
  // -3 to -10 on the sea side.
  d.HeightConditions.LastLayerBottom = -10;
  auto layer = [](SoilLayer& s, double top, Integer type, Integer method, double n, double k) {
    s.TopElevation = top;
    s.UnitWeight = {18, 20, 0};
    s.SoilType = type;
    // Type 0 gets {30, 0, 0, 0} and the other type {0, 40, 1.5, 0}, so the two types fill
    // different strength fields and a mix-up of columns would show.
    s.Strength = {type == 0 ? 30.0 : 0.0, type == 0 ? 0.0 : 40.0, type == 0 ? 0.0 : 1.5, 0};
    s.KMethod = method;
    // The N value and the coefficient go into the slot numbered by the layer's own method. The
    // first sea layer, method 2 with N 12, fills NValueByMethod[2] and leaves the other slots at
    // their defaults.
    s.NValueByMethod[method] = n;
    s.CoefficientByMethod[method] = k;
  };
  layer(d.LandSoilLayers[0], 5, 0, 1, 10, 15000);
  layer(d.LandSoilLayers[1], 2, 1, 0, 0, 8000);
  layer(d.SeaSoilLayers[0], 5, 0, 2, 12, 0);
  layer(d.SeaSoilLayers[1], 2, 1, 0, 0, 9000);
  layer(d.SeaSoilLayers[2], -3, 0, 4, 25, 0);
  d.SeaLiquefactionLayers[0] = {1, 18.5, {}, {}, 0};
  // Slot 2 matches the KMethod of the first sea layer, so the liquefied N value 6 stands beside
  // the ordinary N value 12 of the same method.
  d.SeaLiquefactionLayers[0].NValueByMethod[2] = 6;
  // After these four lines indices 0 to 14 on both sides have a slurry unit weight: 18.5 for the
  // first sea layer and 20 for the rest.
  for (int i = 1; i < 15; ++i) d.SeaLiquefactionLayers[i].SlurryUnitWeight = 20;
  for (int i = 2; i < 15; ++i) d.LandLiquefactionLayers[i].SlurryUnitWeight = 20;
  d.LandLiquefactionLayers[0].SlurryUnitWeight = 20;
  d.LandLiquefactionLayers[1].SlurryUnitWeight = 20;
  // The sea side's 道示 N→k layer works with a loading width.
  d.SoilSideSettings.ChangLoadingWidth = {10, 10, 0};
  return d;
}

// Works on a copy, so the caller's model keeps its own switches. The permanent and variable checks
// and the input of earth pressures are set to 1 whatever the arguments, so a test that wants one
// off must clear it after this call.
DesignData Studied(DesignData d, Integer completed, Integer construction, Integer method, Integer liquefaction) {
  d.DesignConditions.CheckCompleted = completed;
  d.DesignConditions.CheckConstruction = construction;
  d.DesignConditions.EmbedmentMethod = method;
  d.CompletedStateConditions.ConsiderLiquefaction = liquefaction;
  d.CompletedStateConditions.CheckPermanent = 1;
  d.CompletedStateConditions.CheckVariable = 1;
  d.CompletedStateConditions.EarthPressureByInput = 1;
  return d;
}

// ---- load and store ----

// The arbitrary earth-pressure tabs hold one count and one set of levels
// per case, shared by the permanent and the variable state, and clear the
// rows after the count: a model brought to that shape. The soil grids need
// no such allowance: they give back every layer as they found it.
DesignData WithOnePressureTablePerCase(DesignData d) {
  for (auto* p : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure})
    for (int c = 0; c < 2; ++c) {
      // The first index is the state, 0 permanent and 1 variable. The second is the case, 0
      // characteristic and 1 design values.
      ArbitraryPressureTable& permanent = (*p)[0][c];
      ArbitraryPressureTable& variable = (*p)[1][c];
      variable.Count = permanent.Count;
      for (int i = 0; i < 16; ++i) {
        if (i < permanent.Count) {
          // Only the levels are taken from the permanent state; the variable strengths in these
          // rows stay as they were. With a count of 2, rows 0 and 1 share levels and rows 2 to 15
          // are zeroed in both tables.
          variable.Level[i] = permanent.Level[i];
          continue;
        }
        for (ArbitraryPressureTable* t : {&permanent, &variable}) t->Level[i] = t->Strength[i] = {0, 0, 0};
      }
    }
  return d;
}

// Compares the whole project as bytes, then the views, modes and layer counts on their own. The
// loaded model is the yardstick, so it must already have the shape a store gives back.
void ExpectUnchangedByLoadAndStore(Screen& s, const DesignData& model) {
  s.Load(model);
  s.screen.put_dosou_jk();
  const DesignData& after = Module1::Design;
  EXPECT_EQ(ProjectBytes(after, "t"), ProjectBytes(model, "t"));
  EXPECT_EQ(after.ArbitraryPressureView, model.ArbitraryPressureView);
  EXPECT_EQ(after.LateralResistance[0].Mode, model.LateralResistance[0].Mode);
  EXPECT_EQ(after.LateralResistance[1].Mode, model.LateralResistance[1].Mode);
  for (int side = 0; side < 2; ++side) {
    const auto& layers = side == 0 ? model.LandSoilLayers : model.SeaSoilLayers;
    // The expected count is the run of leading layers whose first unit weight is at least 0.0001.
    // It ends at the first lighter row or at 15 and does not look beyond a gap. LayeredModel gives
    // 2 on land and 3 on the sea side.
    int n = 0;
    while (n < 15 && layers[n].UnitWeight[0] >= 0.0001) ++n;
    EXPECT_EQ(after.SoilLayerCount[side], n) << "side " << side;
  }
}

TEST(SoilScreenStore, LoadThenStoreLeavesTemplateAndFixturesUnchanged) {
  DesignData river = fixtures::river_model();
  river.ArbitraryPressureView = {1, 1, 0};
  // With a mark here the characteristic variable strengths would be copied over the design ones,
  // and the bytes could no longer be expected to match.
  river.UseCharacteristicForVariable = {0, 0, 0};
  const std::pair<const char*, DesignData> models[] = {
      {"template", WithOnePressureTablePerCase(TemplateModel())},
      {"port fixture", WithOnePressureTablePerCase(fixtures::port_model())},
      {"river fixture", WithOnePressureTablePerCase(river)},
      {"layered, Chang, liquefaction", WithOnePressureTablePerCase(Studied(LayeredModel(), 1, 1, 0, 1))},
      {"layered, nothing studied", WithOnePressureTablePerCase(Studied(LayeredModel(), 0, 0, 0, 0))},
      {"template again", WithOnePressureTablePerCase(TemplateModel())},
  };
  // One screen takes all the models in turn, so anything left in a grid by a fuller model would
  // show up in the store of the next. The template comes round again last for that reason.
  Screen s;
  for (const auto& [what, model] : models) {
    SCOPED_TRACE(what);
    ExpectUnchangedByLoadAndStore(s, model);
  }
}

TEST(SoilScreenLoad, ShowsTextsThroughTheirMasksAndLoadingTwiceChangesNothing) {
  DesignData d = Studied(LayeredModel(), 1, 1, 0, 1);
  // Mode 1 selects option 7, as the options stand at 6 plus the mode. The first value feeds text
  // 10, and the second and third entries of the last list feed texts 11 and 12.
  d.LateralResistance[0] = {1, {1234.56, 0, 0, 0}, {0, 7.25, 0.125, 0}};
  d.LiquefiedLateralResistance[1] = {{99.94, 0, 0, 0}, {0, 3.05, 1.005, 0}};
  d.SoilSideSettings.ChangAlpha = {{{2.5, 3.5, 0}, {4, 8, 0}, {0, 0, 0}}};
  d.SoilSideSettings.ChangLoadingWidth = {10.25, 12, 0};
  Screen s;
  s.Load(d);
  const auto& c = s.screen;
  // Exact halves go up on loading: 7.25 shows as 7.3, 0.125 as 0.13 and the α 2.5 as 3.
  const std::pair<int, const char*> land[] = {{10, "1234.6"}, {11, "7.3"}, {12, "0.13"},
                                              {0, "10.3"},    {2, "3"},    {3, "4"}};
  for (auto [i, t] : land) EXPECT_EQ(c.txt_gm15(i).Text(), t) << "txt_gm15(" << i << ")";
  // 3.05 and 1.005 have no exact binary form and are held slightly below the half, yet they must
  // show as 3.1 and 1.01. Plain rounding of the binary value would give 3.0 and 1.00.
  const std::pair<int, const char*> sea[] = {{13, "99.9"}, {14, "3.1"}, {15, "1.01"}, {2, "4"}, {3, "8"}};
  for (auto [i, t] : sea) EXPECT_EQ(c.txt_gm16(i).Text(), t) << "txt_gm16(" << i << ")";
  EXPECT_TRUE(c.opt_gm15(7).Value());

  // Nothing is stored between the two loads, so the second one starts from the same unrounded
  // Design and must build the same row text.
  const std::string land_row = c.zubflg_gm15->RowText(1);
  s.screen.set_dosou_jk();
  EXPECT_EQ(c.zubflg_gm15->RowText(1), land_row);
  EXPECT_EQ(c.txt_gm15(11).Text(), "7.3");
  // The invisible variable α of the land side comes back rounded to its
  // mask too.
  s.screen.put_dosou_jk();
  EXPECT_EQ(Module1::Design.SoilSideSettings.ChangAlpha[0][1], 4);
}

// ---- column sets and enabled inputs ----

struct StudyCase {
  const char* what;
  // The mode is given to both sides. The other four numbers are passed to Studied in this order.
  Integer completed, construction, method, liquefaction, mode;
  Form1::DosouSets land, sea;
  // Control names in the form EnabledOf reads. A control in neither list is not checked for that
  // case.
  std::vector<std::string> on, off;
};

TEST(SoilScreenLoad, StudyMethodAndLiquefactionDecideColumnsAndInputs) {
  const std::vector<std::string> land_inputs = {"fra_gm15(5)", "opt_gm15(6)", "opt_gm15(7)", "opt_gm15(8)",
                                                "txt_gm15(10)", "txt_gm15(11)", "txt_gm15(12)", "fra_gm15(1)",
                                                "txt_gm15(0)", "fra_gm15(2)", "txt_gm15(2)", "chk_gm15(0)"};
  const std::vector<std::string> sea_inputs = {"fra_gm16(5)", "opt_gm16(6)", "txt_gm16(10)", "txt_gm16(13)",
                                               "lbl_gm16(2)", "fra_gm16(1)", "txt_gm16(0)", "txt_gm16(2)",
                                               "txt_gm16(3)", "chk_gm16(0)"};
  // With nothing studied every input in both lists must be closed, together with the frame, texts
  // and tabs added below.
  std::vector<std::string> nothing_studied = land_inputs;
  nothing_studied.insert(nothing_studied.end(), sea_inputs.begin(), sea_inputs.end());
  for (const char* n : {"fra_gm15(0)", "txt_gm15(1)", "txt_gm16(1)", "tab(2)", "tab(3)"})
    nothing_studied.push_back(n);

  // The numbers after each name are completed, construction, method, liquefaction and mode, so 1,
  // 1, 4, 1, 2 is both states studied, method 4, liquefaction and mode 2. In these cases the land
  // resistance inputs open with the construction study and the sea ones with the completed state.
  // For methods 2 and 4 the open text is 10 plus the mode, and with liquefaction the sea side also
  // opens 13 plus the mode: mode 2 opens 12 and 15.
  const StudyCase cases[] = {
      {"nothing studied", 0, 0, 0, 1, 0, {3, 1}, {3, 1}, {}, nothing_studied},
      {"C-type ground, both studied, liquefaction",
       1, 1, 2, 1, 0, {3, 2}, {3, 2},
       {"fra_gm15(5)", "opt_gm15(6)", "opt_gm15(7)", "txt_gm15(10)", "fra_gm16(5)", "opt_gm16(7)", "txt_gm16(10)",
        "lbl_gm16(2)", "txt_gm16(13)", "chk_gm15(0)", "chk_gm16(0)", "txt_gm15(1)", "txt_gm16(1)", "tab(2)"},
       {"opt_gm15(8)", "txt_gm15(11)", "txt_gm15(12)", "opt_gm16(8)", "txt_gm16(14)", "txt_gm16(15)",
        "fra_gm15(1)", "txt_gm15(2)", "fra_gm16(1)", "txt_gm16(2)"}},
      {"C-type ground, the average N chosen",
       1, 1, 2, 1, 1, {3, 2}, {3, 2},
       {"txt_gm15(11)", "txt_gm16(11)", "txt_gm16(14)"},
       {"txt_gm15(10)", "txt_gm16(10)", "txt_gm16(13)", "txt_gm16(15)"}},
      {"S-type ground, the increase rate chosen",
       1, 1, 4, 1, 2, {3, 2}, {3, 2},
       {"opt_gm15(8)", "txt_gm15(12)", "opt_gm16(8)", "txt_gm16(12)", "txt_gm16(15)"},
       {"opt_gm15(7)", "txt_gm15(11)", "opt_gm16(7)", "txt_gm16(11)", "txt_gm16(14)", "txt_gm16(13)"}},
      {"S-type ground without liquefaction",
       1, 0, 4, 0, 0, {3, 1}, {3, 1},
       {"fra_gm16(5)", "txt_gm16(10)"},
       {"lbl_gm16(2)", "txt_gm16(13)", "fra_gm15(5)", "txt_gm15(10)", "chk_gm15(0)", "txt_gm16(1)"}},
      {"Chang, completed state only, liquefaction",
       1, 0, 0, 1, 0, {3, 2}, {1, 3},
       {"fra_gm16(1)", "txt_gm16(0)", "fra_gm16(2)", "txt_gm16(2)", "txt_gm16(3)", "txt_gm15(1)"},
       {"fra_gm15(1)", "txt_gm15(0)", "txt_gm15(2)", "fra_gm16(5)", "opt_gm16(6)", "txt_gm16(10)"}},
      {"Chang, both studied, liquefaction",
       1, 1, 1, 1, 0, {1, 2}, {1, 3},
       {"fra_gm15(1)", "lbl_gm15(0)", "txt_gm15(0)", "fra_gm15(2)", "txt_gm15(2)", "txt_gm15(3)"},
       {"fra_gm15(5)", "txt_gm15(10)"}},
      {"multi-layer C-type, construction studied",
       0, 1, 3, 0, 0, {2, 1}, {3, 1},
       {"chk_gm15(0)"},
       {"fra_gm15(1)", "txt_gm15(0)", "txt_gm15(2)", "fra_gm15(5)", "opt_gm15(6)", "txt_gm15(10)", "tab(3)"}},
  };
  // The screen is kept across the cases, so each load has to close what the one before opened as
  // well as open its own inputs.
  Screen s;
  for (const StudyCase& c : cases) {
    SCOPED_TRACE(c.what);
    DesignData d = Studied(LayeredModel(), c.completed, c.construction, c.method, c.liquefaction);
    d.LateralResistance[0].Mode = d.LateralResistance[1].Mode = c.mode;
    s.Load(d);
    EXPECT_EQ(Form1::DosouGridSets(*s.screen.zubflg_gm15), c.land);
    EXPECT_EQ(Form1::DosouGridSets(*s.screen.zubflg_gm16), c.sea);
    for (const auto& name : c.on) EXPECT_TRUE(EnabledOf(s.screen, name)) << name;
    for (const auto& name : c.off) EXPECT_FALSE(EnabledOf(s.screen, name)) << name;
  }
}

TEST(SoilScreenLoad, SeaAlphaFollowsTheExaminedStates) {
  DesignData d = Studied(LayeredModel(), 1, 0, 0, 0);
  // Studied has just set this to 1. Cleared here, it leaves the permanent state alone to be
  // examined.
  d.CompletedStateConditions.CheckVariable = 0;
  Screen s;
  s.Load(d);
  EXPECT_TRUE(EnabledOf(s.screen, "txt_gm16(2)"));
  // The labels run one ahead of their texts: label 3 goes with text 2 and label 4 with text 3.
  EXPECT_TRUE(EnabledOf(s.screen, "lbl_gm16(3)"));
  EXPECT_FALSE(EnabledOf(s.screen, "txt_gm16(3)"));
  EXPECT_FALSE(EnabledOf(s.screen, "lbl_gm16(4)"));
  EXPECT_FALSE(s.screen.fra_gm16(0).Visible());
  // Hidden is not the same as disabled or unused: this text is still filled on loading, read on
  // storing, and enabled when Chang's method is studied for construction.
  EXPECT_FALSE(s.screen.txt_gm15(3).Visible());
}

// Switches changed on another screen after the soil screen was loaded, and
// then a store (as a run or a save makes): every value lands in its own
// field.
TEST(SoilScreenStore, ReadsTheGridsWithTheColumnsTheyWereLoadedWith) {
  // The untouched reference for every block. Each block loads it with one set of switches, changes
  // the switches in Module1::Design without telling the screen, and stores. Choosing columns by
  // the new switches would read cells into the wrong fields.
  const DesignData layered = LayeredModel();
  auto expect_sea_layers_kept = [&](const DesignData& d) {
    for (int i = 0; i < 3; ++i) {
      const SoilLayer& a = d.SeaSoilLayers[i];
      const SoilLayer& b = layered.SeaSoilLayers[i];
      EXPECT_EQ(a.TopElevation, b.TopElevation) << i;
      EXPECT_EQ(a.UnitWeight, b.UnitWeight) << i;
      EXPECT_EQ(a.SoilType, b.SoilType) << i;
      EXPECT_EQ(a.Strength, b.Strength) << i;
      EXPECT_EQ(a.KMethod, b.KMethod) << i;
      EXPECT_EQ(a.NValueByMethod, b.NValueByMethod) << i;
      EXPECT_EQ(a.CoefficientByMethod, b.CoefficientByMethod) << i;
    }
    EXPECT_EQ(d.SoilLayerCount[1], 3);
  };
  Screen s;
  {
    SCOPED_TRACE("Chang's columns, then Ｃ型地盤（多層地盤） with liquefaction");
    s.Load(Studied(layered, 1, 1, 0, 0));
    // A reference to the global, so the changes below are what the store sees and the checks
    // afterwards read its result.
    DesignData& d = Module1::Design;
    d.DesignConditions.EmbedmentMethod = 3;
    d.CompletedStateConditions.ConsiderLiquefaction = 1;
    s.screen.put_dosou_jk();
    expect_sea_layers_kept(d);
    // No liquefaction columns were shown: the record is kept as it was.
    EXPECT_EQ(d.SeaLiquefactionLayers[0].Liquefies, 1);
    EXPECT_EQ(d.SeaLiquefactionLayers[0].SlurryUnitWeight, 18.5);
    EXPECT_EQ(d.SeaLiquefactionLayers[0].NValueByMethod[2], 6);
  }
  {
    SCOPED_TRACE("Chang's columns with the liquefied layer's, then Ｃ型地盤 without study or liquefaction");
    s.Load(Studied(layered, 1, 1, 0, 1));
    DesignData& d = Module1::Design;
    // Studied receives a copy of the loaded Design, so only the switches differ when it is
    // assigned back and the layer data stay.
    d = Studied(d, 0, 1, 2, 0);
    s.screen.put_dosou_jk();
    expect_sea_layers_kept(d);
    const LiquefactionLayer& q = d.SeaLiquefactionLayers[0];
    EXPECT_EQ(q.Liquefies, 1);
    EXPECT_EQ(q.SlurryUnitWeight, 18.5);
    EXPECT_EQ(q.NValueByMethod[2], 6);
  }
  {
    SCOPED_TRACE("soil columns only, then Chang's method with both studies and liquefaction");
    // The grid now holds fewer columns than the new switches call for, so the store must not look
    // for coefficients or liquefaction data in it.
    s.Load(Studied(layered, 0, 0, 2, 0));
    DesignData& d = Module1::Design;
    d = Studied(d, 1, 1, 0, 1);
    s.screen.put_dosou_jk();
    EXPECT_EQ(d.SoilLayerCount[1], 3);
    EXPECT_EQ(d.SeaSoilLayers[2].TopElevation, -3);
    EXPECT_EQ(d.SeaSoilLayers[1].Strength[1], 40);
    EXPECT_EQ(d.SeaSoilLayers[0].UnitWeight[1], 20);
  }
}

// A row whose every value is deleted is emptied whole and is no layer: the
// count is the number of layers kept.
TEST(SoilScreenStore, LayerCountIsTheNumberOfLayersKept) {
  Screen s;
  s.Load(Studied(LayeredModel(), 1, 0, 0, 0));
  platform::qt::Grid& sea = *s.screen.zubflg_gm16;
  // Empties grid row 2, the layer at index 1, cell by cell as a user would. Cells that take no
  // input and columns of edit kind 1 are passed over.
  for (int col = 1; col < sea.Cols(); ++col)
    if (sea.ColEditKind(col) != 1 && sea.CellTakesInput(2, col)) {
      ASSERT_TRUE(sea.TypeCell(2, col, ""));
    }
  // A row of n empty cells reads as n - 1 tabs. Column 0 counts too, although the loop never typed
  // into it.
  EXPECT_EQ(sea.RowText(2), std::string(static_cast<std::size_t>(sea.Cols() - 1), '\t'));
  ASSERT_TRUE(s.screen.put_dosou_jk());
  const DesignData& d = Module1::Design;
  EXPECT_EQ(d.SoilLayerCount[1], 2);
  // The layers close up: the third one, with top -3, moves from index 2 to index 1 in place of the
  // emptied row.
  EXPECT_EQ(d.SeaSoilLayers[1].TopElevation, -3);
  EXPECT_EQ(d.SoilLayerCount[0], 2);
}

// ---- C-type/S-type modes ----

TEST(SoilScreenModes, DisabledStoredModeStaysSelectedAndStored) {
  DesignData d = Studied(LayeredModel(), 0, 1, 2, 0);
  // Mode 2 belongs to option 8, which method 2 keeps disabled. Loading must still select it, or
  // the store would have no way to tell the mode from the options.
  d.LateralResistance[0].Mode = 2;
  Screen s;
  s.Load(d);
  EXPECT_TRUE(s.screen.opt_gm15(8).Value());
  EXPECT_FALSE(s.screen.opt_gm15(8).Enabled());
  EXPECT_FALSE(s.screen.txt_gm15(12).Enabled());
  s.screen.put_dosou_jk();
  EXPECT_EQ(Module1::Design.LateralResistance[0].Mode, 2);
}

TEST(SoilScreenModes, ModeWithoutAnOptionShowsNoneAndIsKept) {
  Screen s;
  DesignData d = Studied(LayeredModel(), 1, 1, 2, 0);
  s.Load(d);  // mode 0: 直接入力 selected on both sides
  // Options 6 to 8 stand for modes 0 to 2, so 5 and -1 match none. The selection left by the first
  // load must be cleared, or a store could turn these modes into 0.
  d.LateralResistance[0].Mode = 5;
  d.LateralResistance[1].Mode = -1;
  s.Load(d);
  for (int i = 6; i <= 8; ++i) {
    EXPECT_FALSE(s.screen.opt_gm15(i).Value()) << i;
    EXPECT_FALSE(s.screen.opt_gm16(i).Value()) << i;
  }
  s.screen.put_dosou_jk();
  EXPECT_EQ(Module1::Design.LateralResistance[0].Mode, 5);
  EXPECT_EQ(Module1::Design.LateralResistance[1].Mode, -1);
}

TEST(SoilScreenModes, ClickWritesTheModeAtOnceAndSwitchesTheTexts) {
  for (Integer liquefaction : {1, 0}) {
    SCOPED_TRACE(liquefaction ? "liquefaction considered" : "no liquefaction");
    Screen s;
    s.Load(Studied(LayeredModel(), 1, 1, 4, liquefaction));
    auto& c = s.screen;
    // Read after the load and before the click, to have the state that must survive when
    // liquefaction is not considered.
    const bool liquefied_before = c.txt_gm16(15).Enabled();
    c.opt_gm16(8).SetValue(true);
    // No store has been made: the click itself writes the mode into Design.
    EXPECT_EQ(Module1::Design.LateralResistance[1].Mode, 2);
    EXPECT_FALSE(c.txt_gm16(10).Enabled());
    EXPECT_TRUE(c.txt_gm16(12).Enabled());
    EXPECT_EQ(c.txt_gm16(15).Enabled(), liquefaction == 1 ? true : liquefied_before);
    // Clearing one option and choosing another must end with the mode of the chosen one, and the
    // sea side must keep the 2 it was given above.
    c.opt_gm15(6).SetValue(false);
    c.opt_gm15(8).SetValue(true);
    EXPECT_EQ(Module1::Design.LateralResistance[0].Mode, 2);
    EXPECT_EQ(Module1::Design.LateralResistance[1].Mode, 2);
  }
}

// ---- arbitrary earth pressures ----

DesignData PressureModel(Integer characteristic_rows, Integer design_rows) {
  DesignData d = Studied(LayeredModel(), 1, 0, 0, 0);
  auto fill = [](ArbitraryPressureTable& t, Integer rows, double base) {
    t.Count = rows;
    for (int i = 0; i < rows; ++i) {
      // Row i runs from -i to -i - 1, so the levels join without gaps: 0 to -1, -1 to -2 and so
      // on.
      t.Level[i] = {-1.0 * i, -1.0 * i - 1, 0};
      t.Strength[i] = {base + i, base + i + 0.5, 0};
    }
  };
  for (auto* p : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure}) {
    // The bases 10, 20, 30 and 40 make each strength tell its table and row. 41.5, for example, is
    // the second strength in row 1 of the variable design values.
    fill((*p)[0][0], characteristic_rows, 10);
    fill((*p)[1][0], characteristic_rows, 20);
    fill((*p)[0][1], design_rows, 30);
    fill((*p)[1][1], design_rows, 40);
  }
  return d;
}

TEST(SoilScreenPressure, CharacteristicVariableStrengthsAreCopiedRowByRow) {
  {
    SCOPED_TRACE("3 characteristic rows, 5 design rows");
    DesignData d = PressureModel(3, 5);
    d.UseCharacteristicForVariable = {1, 0, 0};
    Screen s;
    s.Load(d);
    s.screen.put_dosou_jk();
    const auto& land = Module1::Design.LandArbitraryPressure;
    // The copy runs over the characteristic rows alone: rows 0 to 2 become 20, 21 and 22, while
    // rows 3 and 4 keep 43 and 44. The design count stays 5 and is not cut to 3.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(land[1][1].Strength[i][0], 20 + i) << i;
      EXPECT_EQ(land[1][1].Strength[i][1], 20.5 + i) << i;
      EXPECT_EQ(land[0][1].Strength[i][0], 30 + i) << i;  // permanent state untouched
    }
    for (int i = 3; i < 5; ++i) EXPECT_EQ(land[1][1].Strength[i][0], 40 + i) << i;
    EXPECT_EQ(land[1][1].Count, 5);
    EXPECT_EQ(land[0][1].Count, 5);
    // The sea side, not ticked, keeps its own.
    EXPECT_EQ(Module1::Design.SeaArbitraryPressure[1][1].Strength[0][0], 40);
  }
  {
    SCOPED_TRACE("empty characteristic table");
    // With no characteristic row there is nothing to copy, so the marks on both sides leave the
    // design strengths at 40 and 41.5.
    DesignData d = PressureModel(0, 2);
    d.UseCharacteristicForVariable = {1, 1, 0};
    Screen s;
    s.Load(d);
    s.screen.put_dosou_jk();
    EXPECT_EQ(Module1::Design.LandArbitraryPressure[1][1].Strength[0][0], 40);
    EXPECT_EQ(Module1::Design.SeaArbitraryPressure[1][1].Strength[1][1], 41.5);
  }
}

TEST(SoilScreenPressure, ChosenCaseDecidesTheGridOnShowAndTheCheckBox) {
  DesignData d = PressureModel(2, 2);
  // Index 0 is the land side and 1 the sea side, so land shows the characteristic values and sea
  // the design values.
  d.ArbitraryPressureView = {0, 1, 0};
  d.UseCharacteristicForVariable = {1, 1, 0};
  Screen s;
  s.Load(d);
  auto& c = s.screen;
  // A pressure grid's index is the side plus twice the case: 3 is sea with design values, 0 is
  // land with characteristic values.
  EXPECT_TRUE(c.zubflg_ndat(3).Visible());
  EXPECT_FALSE(c.zubflg_ndat(1).Visible());
  EXPECT_EQ(c.zubflg_ndat(3).Left(), kPressureGridLeft);
  EXPECT_EQ(c.zubflg_ndat(3).Top(), kPressureGridTop);
  EXPECT_TRUE(c.chk_ndat(1).Enabled());
  EXPECT_TRUE(c.zubflg_ndat(0).Visible());
  EXPECT_FALSE(c.zubflg_ndat(2).Visible());
  // The land box is marked in the model, but it can be changed only while the design values are on
  // show.
  EXPECT_FALSE(c.chk_ndat(0).Enabled());
  EXPECT_EQ(c.cbo_ndat(0).List(0), "特性値（変位量、根入れ長）");
  EXPECT_EQ(c.cbo_ndat(0).List(1), "設計用値（応力度）");

  // The choice moves the grids and the box's availability, never its mark
  // nor the lock of the design values.
  c.cbo_ndat(1).SetListIndex(0);
  EXPECT_FALSE(c.chk_ndat(1).Enabled());
  EXPECT_EQ(c.chk_ndat(1).Value(), 1);
  EXPECT_TRUE(c.zubflg_ndat(1).Visible());
  EXPECT_FALSE(c.zubflg_ndat(3).Visible());
  EXPECT_FALSE(c.zubflg_ndat(3).CellTakesInput(1, 5));
  c.cbo_ndat(1).SetListIndex(1);
  EXPECT_TRUE(c.chk_ndat(1).Enabled());
  EXPECT_EQ(c.chk_ndat(1).Value(), 1);
  s.screen.put_dosou_jk();
  EXPECT_EQ(Module1::Design.ArbitraryPressureView[1], 1);
}

TEST(SoilScreenPressure, CaseOutsideTheListShowsNoChoiceAndIsKept) {
  DesignData d = PressureModel(2, 2);
  d.ArbitraryPressureView = {7, -1, 0};
  Screen s;
  s.Load(d);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(s.screen.cbo_ndat(side).ListIndex(), -1) << side;
    EXPECT_FALSE(s.screen.zubflg_ndat(side).Visible()) << side;
    EXPECT_FALSE(s.screen.zubflg_ndat(side + 2).Visible()) << side;
  }
  // The handler is called directly. A fetch would have put the land tops 5 and 2 in place of the
  // levels 0 and -1 checked below.
  s.screen.cmd_ndat_Click(0);  // no case on show: nothing to fetch into
  EXPECT_EQ(Module1::Design.LandArbitraryPressure[0][0].Level[0][0], 0);
  EXPECT_EQ(Module1::Design.LandArbitraryPressure[0][0].Level[1][0], -1);
  s.screen.put_dosou_jk();
  EXPECT_EQ(Module1::Design.ArbitraryPressureView[0], 7);
  EXPECT_EQ(Module1::Design.ArbitraryPressureView[1], -1);
}

TEST(SoilScreenPressure, CheckBoxLocksOnlyTheVariableStrengthsOfTheDesignValues) {
  Screen s;
  s.Load(PressureModel(2, 2));
  auto& c = s.screen;
  EXPECT_TRUE(c.zubflg_ndat(3).CellTakesInput(1, 5));
  c.chk_ndat(1).SetValue(1);
  // Columns 5 and 6 hold the variable strengths, 3 and 4 the permanent ones. The lock falls on the
  // design grid and leaves the characteristic grid open, as that is where the values come from.
  for (int col : {5, 6}) {
    EXPECT_FALSE(c.zubflg_ndat(3).CellTakesInput(1, col)) << col;
    EXPECT_TRUE(c.zubflg_ndat(1).CellTakesInput(1, col)) << col;
  }
  EXPECT_TRUE(c.zubflg_ndat(3).CellTakesInput(1, 4));
  // Ticking the box only locks the cell. It still shows the design value 40, not the
  // characteristic 20.
  EXPECT_EQ(c.zubflg_ndat(3).CellText(1, 5), "40.000");
  c.chk_ndat(1).SetValue(2);  // greyed: open again
  EXPECT_TRUE(c.zubflg_ndat(3).CellTakesInput(1, 5));
}

struct HeightCase {
  const char* what;
  // Tops of the sea layers from above, and the top and bottom expected in each fetched row.
  std::vector<double> tops;
  std::vector<std::array<double, 2>> rows;
};

TEST(SoilScreenPressure, FetchingHeightsGivesOneRangePerLayer) {
  // Each range ends at the next layer's top and the last at -10: tops 5, 2 and -3 give 5 to 2, 2
  // to -3 and -3 to -10. Without layers one range from 0 to -10 is still made.
  const HeightCase cases[] = {
      {"three layers", {5.0, 2.0, -3.0}, {{5.0, 2.0}, {2.0, -3.0}, {-3.0, -10.0}}},
      {"one layer", {5.0}, {{5.0, -10.0}}},
      {"no layer", {}, {{0.0, -10.0}}},
  };
  for (const HeightCase& hc : cases) {
    SCOPED_TRACE(hc.what);
    DesignData d = PressureModel(0, 5);
    d.SeaSoilLayers = {};
    for (std::size_t i = 0; i < hc.tops.size(); ++i) {
      d.SeaSoilLayers[i].TopElevation = hc.tops[i];
      // A top alone does not make a layer; the first unit weight must be filled for the row to
      // count.
      d.SeaSoilLayers[i].UnitWeight[0] = 18;
    }
    // The fetch fills the case on show, so the sea side must stand on the design values for the
    // checks below.
    d.ArbitraryPressureView = {0, 1, 0};
    Screen s;
    s.Load(d);
    s.screen.cmd_ndat(1).Press();
    const auto& sea = Module1::Design.SeaArbitraryPressure;
    for (int state = 0; state < 2; ++state) {
      // The five rows of the model shrink to the number of ranges, in the permanent and the
      // variable state alike.
      EXPECT_EQ(sea[state][1].Count, static_cast<Integer>(hc.rows.size())) << state;
      for (std::size_t i = 0; i < hc.rows.size(); ++i) {
        EXPECT_EQ(sea[state][1].Level[i][0], hc.rows[i][0]) << state << " row " << i;
        EXPECT_EQ(sea[state][1].Level[i][1], hc.rows[i][1]) << state << " row " << i;
      }
    }
    // Strengths stay in their rows; the characteristic values and the land
    // side are not touched.
    EXPECT_EQ(sea[0][1].Strength[0][0], 30);
    EXPECT_EQ(sea[0][0].Count, 0);
    EXPECT_EQ(Module1::Design.LandArbitraryPressure[0][1].Level[0][1], -1);
    EXPECT_EQ(s.screen.zubflg_ndat(3).LastDataRow(), static_cast<int>(hc.rows.size()));
  }
}

// The heights come from the layers as the soil grid shows them: a row there
// that holds values but is no layer is said first, and nothing is fetched.
TEST(SoilScreenPressure, FetchingHeightsSaysASoilRowThatIsNoLayerFirst) {
  DesignData d = PressureModel(0, 5);
  d.SeaSoilLayers = {};
  for (int i = 0; i < 3; ++i) {
    d.SeaSoilLayers[i].TopElevation = 5.0 - 3 * i;
    d.SeaSoilLayers[i].UnitWeight[0] = 18;
  }
  d.ArbitraryPressureView = {0, 1, 0};
  Screen s;
  s.Load(d);
  const DesignData before = Module1::Design;
  // Takes the wet unit weight from the second layer but leaves its top, so the row holds values
  // without being a layer.
  ASSERT_TRUE(s.screen.zubflg_gm16->TypeCell(2, 3, ""));
  // The expected box must be scripted before the button is pressed, since the press brings it up.
  // Its text names the row and the missing column.
  s.boxes.Expect("「海側土層 2行目」に「単位体積重量[湿潤](kN/m3)」が入力されていません。入力するか、この行を使わない"
                 "ときは行の値をすべて消してください。",
                 platform::qt::BoxAnswer::Ok, "入力エラー");
  s.screen.cmd_ndat(1).Press();
  EXPECT_EQ(ProjectBytes(Module1::Design, "t"), ProjectBytes(before, "t"));
  EXPECT_EQ(Module1::Design.SeaArbitraryPressure[0][1].Count, before.SeaArbitraryPressure[0][1].Count);
}

TEST(SoilScreenPressure, FetchingHeightsKeepsTypedStrengthsAndTheLock) {
  DesignData d = PressureModel(0, 5);
  d.LandSoilLayers = {};
  for (int i = 0; i < 3; ++i) {
    d.LandSoilLayers[i].TopElevation = 4.0 - 2 * i;
    d.LandSoilLayers[i].UnitWeight[0] = 18;
  }
  d.ArbitraryPressureView = {1, 0, 0};
  // The mark locks the variable strengths, but the characteristic table has no rows, so the design
  // strengths of 40 and up are not overwritten.
  d.UseCharacteristicForVariable = {1, 0, 0};
  Screen s;
  s.Load(d);
  auto& grid = s.screen.zubflg_ndat(2);
  // This value is only in the grid so far. A fetch that redrew the rows from Design without taking
  // in the typed text first would bring back the old 31.5.
  ASSERT_TRUE(grid.TypeCell(2, 4, "77.5"));
  s.screen.cmd_ndat(0).Press();
  EXPECT_EQ(grid.RowText(1), "1\t4.00\t2.00\t30.000\t30.500\t40.000\t40.500");
  EXPECT_EQ(grid.CellText(2, 4), "77.500");
  // Row 3 keeps its strength 30 + 2; only the levels are replaced by the fetch.
  EXPECT_EQ(grid.CellText(3, 3), "32.000");
  EXPECT_EQ(grid.RowText(4), "\t\t\t\t\t\t");  // rows 4 and 5 are no longer shown
  EXPECT_FALSE(grid.CellTakesInput(1, 5));
  s.screen.put_dosou_jk();
  const auto& land = Module1::Design.LandArbitraryPressure;
  EXPECT_EQ(land[0][1].Count, 3);
  EXPECT_EQ(land[0][1].Strength[1][1], 77.5);
  EXPECT_EQ(land[0][1].Level[2][1], -10);
}

// ---- focus ----

struct FocusCase {
  // Side 0 picks txt_gm15 and side 1 txt_gm16.
  int side, Index;
  const char* typed;
  const char* shown;
  const char* hint;
};

// A typed number is written back through the box's mask rounded by the
// design's rule (rule A here: an exact half to the even neighbour, 0.125 to
// 0.12).
TEST(SoilScreenFocus, EnteringShowsTheAlphaHintsAndLeavingFormatsTheTypedNumber) {
  // Global state that has to be set before a box formats its number. The load test expects 0.13
  // for the same 0.125 that gives 0.12 here.
  basMarume::RoundingMode = 0;
  // 7.5 goes to 8 because 8 is the even neighbour, and an empty text stays empty instead of
  // becoming 0.0. The α boxes, 2 and 3, are the ones with a hint.
  const FocusCase cases[] = {
      {0, 2, "2.4", "2", kHintAlphaPermanent},  {1, 3, "7.5", "8", kHintAlphaVariable},
      {0, 0, "3", "3.0", ""},                   {1, 10, "1234.56", "1234.6", ""},
      {0, 12, "0.125", "0.12", ""},             {1, 14, "12", "12.0", ""},
      {1, 15, "", "", ""},                {0, 11, "", "", ""},
  };
  Screen s;
  s.Load(Studied(LayeredModel(), 1, 1, 2, 1));
  for (const FocusCase& fc : cases) {
    SCOPED_TRACE(std::string(fc.side == 0 ? "txt_gm15(" : "txt_gm16(") + std::to_string(fc.Index) + ")");
    auto& box = fc.side == 0 ? s.screen.txt_gm15(fc.Index) : s.screen.txt_gm16(fc.Index);
    EXPECT_EQ(box.MaxLength(), 10);
    // A leftover hint is planted so that the boxes without one prove that entering them clears it.
    s.host.hint = "something else";
    box.SetText(fc.typed);
    // The focus handlers are called directly, so they also run for boxes that method 2 keeps
    // disabled, such as the α texts.
    if (fc.side == 0) s.screen.txt_gm15_GotFocus(fc.Index); else s.screen.txt_gm16_GotFocus(fc.Index);
    EXPECT_EQ(s.host.hint, fc.hint);
    // Entering selects the whole text. The typed samples are plain ASCII, so bytes and characters
    // agree.
    EXPECT_EQ(box.SelLength(), static_cast<int>(std::string(fc.typed).size()));
    if (fc.side == 0) s.screen.txt_gm15_LostFocus(fc.Index); else s.screen.txt_gm16_LostFocus(fc.Index);
    EXPECT_EQ(box.Text(), fc.shown);
    EXPECT_EQ(s.host.hint, "");
  }
  // The store reads the formatted texts: the typed 1234.56 arrives as 1234.6, and an empty box
  // gives 0.
  s.screen.put_dosou_jk();
  EXPECT_EQ(Module1::Design.LiquefiedLateralResistance[1].NBasis[2], 0);  // empty
  EXPECT_EQ(Module1::Design.LateralResistance[1].Value[0], 1234.6);
}

}  // namespace
