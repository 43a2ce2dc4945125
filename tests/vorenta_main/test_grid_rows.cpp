// Rows of the main window's grids as the user types them: a value no soil,
// load or pile can have is refused where it is typed; a row that holds
// values is either stored as it stands or refused at the screen switch,
// Save and 計算, naming the row and what it lacks, never dropped; a row
// shows the choices it is stored with from its first value on.
#include <gtest/gtest.h>

#include <QTableView>
#include <functional>
#include <string>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "screens/basic_conditions_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "test_support.h"
#include "widget_input.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
namespace pq = platform::qt;

using GridRows = MainWindowTest;

constexpr const char* kLacking = "が入力されていません。入力するか、この行を使わないときは行の値をすべて消してください。";

std::string OutOfRange(const std::string& field, const std::string& typed, const std::string& range) {
  // A range that takes 0 besides says so itself.
  const bool whole = range.find("入力してください。") != std::string::npos;
  return "「" + field + "」に入力された「" + typed + "」は範囲外です。" + range +
         (whole ? "" : " までの数値を入力してください。");
}

// The main window on the template (or on `design`, loaded into every
// screen), shown, on `screen` with the tab of `grid` in front.
struct Window {
  std::unique_ptr<Form1> f;
  Window(std::unique_ptr<Form1> started, int screen, const std::function<void(DesignData&)>& design = nullptr)
      : f(std::move(started)) {
    if (design) {
      design(Module1::Design);
      f->LoadAllScreens();
    }
    ShowActive(f->form.window());
    f->opt_menu(screen).SetValue(true);
  }
  ~Window() {
    f->form.window()->hide();
    Module1::SessionReady = 0;
  }
  pq::Grid& land() const { return *f->SoilScreen().zubflg_gm15; }
  pq::Grid& sea() const { return *f->SoilScreen().zubflg_gm16; }
  void front(int screen, const pq::Grid& g) const { ShowTabOf(f->tab_gm(screen), g); }
};

// Both studies, the ground by points, pipe piles, the earth pressure by
// input and liquefaction: every grid row these tests type is open.
void EveryGridOpen(DesignData& d) {
  d.DesignConditions.CheckCompleted = 1;
  d.DesignConditions.EmbedmentMethod = 0;
  d.CompletedStateConditions.CheckPermanent = 1;
  d.CompletedStateConditions.CheckVariable = 1;
  d.CompletedStateConditions.GroundShape = 1;
  d.CompletedStateConditions.EarthPressureByInput = 1;
  d.CompletedStateConditions.ConsiderLiquefaction = 1;
  d.SheetPileConditions.PileType = 3;
}

// ---- item: a value no soil has ----

// In 陸側土層 row 2 of the template a slipped minus ("-18" in γ湿潤) is
// refused as it is typed, naming the row and the column, and the cell keeps
// its value; so on the sea side, and for the other values no soil has. The
// same cells take sound values, which reach the design data.
TEST_F(GridRows, AValueNoSoilHasIsRefusedWhereItIsTyped) {
  struct Case {
    const char* what;
    int side, row, col;
    const char* keys;
    const char* range;
    const char* choose = nullptr;  // a choice made in the row first: (column, text)
    int choose_col = 0;
    // A sound value typed after, where the choice leaves the row with a
    // value the run refuses (a coefficient of 0 in a layer holding the pile).
    const char* then = nullptr;
  };
  const char* weight = "0.001 から 30.000";
  const Case cases[] = {
      {"γ湿潤 -18, land", 0, 2, 3, "-18", weight},
      {"γ湿潤 -18, sea", 1, 2, 3, "-18", weight},
      {"γ湿潤 0", 0, 1, 3, "0", weight},
      // In port mode the submerged weight comes from the saturated one, less sea water (10.1).
      {"γ飽和 -20", 0, 2, 4, "-20", "10.101 から 30.000"},
      {"φ 50.1", 0, 2, 5, "50.1", "0.0 から 50.0"},
      {"φ -5", 1, 1, 5, "-5", "0.0 から 50.0"},
      {"γ湿潤 30.001", 0, 2, 3, "30.001", "0.001 から 30.000"},
      {"K -2 of a clay", 1, 2, 7, "-2", "0.000 から 20.000", "粘性土", 2},
      {"C0 -1 of a clay", 1, 2, 6, "-1", "0.000 から 1000.000", "粘性土", 2},
      {"N -3", 1, 1, 9, "-3", "0.0 から 1000.0"},
      {"N 1000.1", 1, 1, 9, "1000.1", "0.0 から 1000.0"},
      {"kh -1 by direct input", 1, 1, 10, "-1", "0.0 から 999999.9", "直接入力", 8, "20000"},
      {"E0 -1 by 道示 E0→k", 1, 1, 11, "-1", "0.0 から 999999.9", "道示 E0→k", 8, "28000"},
      // A slurry is heavier than water; the sea side's may be 0, which the
      // run takes as none.
      {"γs 5 of a layer that liquefies", 1, 1, 13, "5", "10.000 から 30.000 までの数値か、0 を入力してください。",
       "する", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w(start(), 5, EveryGridOpen);
    pq::Grid& g = c.side == 0 ? w.land() : w.sea();
    w.front(5, g);
    if (c.choose) {
      ASSERT_TRUE(g.TypeCell(c.row, c.choose_col, c.choose));
    }
    const std::string before = g.CellText(c.row, c.col);
    const std::string field = std::string(c.side == 0 ? "陸側土層 " : "海側土層 ") + std::to_string(c.row) + "行目 " +
                              pq::FieldName({g.CellText(0, c.col)});
    doubles->boxes.Expect(OutOfRange(field, c.keys, c.range), pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    ClickTwiceAndType(g, c.row, c.col, c.keys, 0);
    EXPECT_EQ(g.CellText(c.row, c.col), before);
    if (c.then) {
      ASSERT_TRUE(g.TypeCell(c.row, c.col, c.then));
    }
    ASSERT_TRUE(w.f->StoreAllScreens());
  }

  // Sound values are taken as typed.
  Window w(start(), 5);
  w.front(5, w.land());
  ClickTwiceAndType(w.land(), 2, 3, "18.5", 0);
  ClickTwiceAndType(w.land(), 2, 5, "50", 0);
  EXPECT_EQ(w.land().CellText(2, 3), "18.500");
  ASSERT_TRUE(w.f->StoreAllScreens());
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[1].UnitWeight[0], 18.5);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[1].Strength[0], 50.0);
  EXPECT_EQ(doubles->boxes.shown().size(), std::size(cases));
}

// The other grids refuse where it is typed what the calculation refuses: a
// distance left of the wall, a negative depth, wave or earth-pressure
// strength, an incident angle beyond 90 degrees. The cell keeps its value;
// the sound value beside each is taken.
TEST_F(GridRows, AValueNoGroundWaveOrDepthHasIsRefusedWhereItIsTyped) {
  struct Case {
    const char* what;
    int screen;
    std::function<pq::Grid&(Form1&)> grid;
    int row, col;
    const char* keys;
    const char* field;
    const char* range;
    const char* sound;
    const char* shown;
  };
  const Case cases[] = {
      {"ground point X -2", kGroundSurfaceScreen,
       [](Form1& f) -> pq::Grid& { return *f.SurfaceScreen().zubflg_nini_zahyo; }, 1, 1, "-2",
       "陸側-任意形状 地表面形状 1行目 X座標(m)", "0.000 から 9999.999", "2", "2.000"},
      {"surcharge Xmin -1", kGroundSurfaceScreen,
       [](Form1& f) -> pq::Grid& { return *f.SurfaceScreen().zubflg_nini_w; }, 1, 1, "-1",
       "陸側-任意形状 上載荷重 1行目 作用範囲 Xmin (m)", "0.000 から 9999.999", "1", "1.000"},
      {"moment depth -3", kBasicScreen, [](Form1& f) -> pq::Grid& { return f.BasicScreen().zubflg_optposM(0); }, 1, 1,
       "-3", "完成時曲げモーメント算出位置の指定(参考値) 1行目 深度 (m)", "0.000 から 9999.999", "3", "3.000"},
      {"H1/3 -2 of H.W.L.", kConstructionScreen,
       [](Form1& f) -> pq::Grid& { return *f.ConstructionScreen().zubflg_nami_gouda; }, 2, 2, "-2", "合田式 H.W.L. 有義波高 H1/3 (m)",
       "0.10 から 99999.99 までの数値か、0 を入力してください。", "2", "2.00"},
      {"incident angle 95", kConstructionScreen,
       [](Form1& f) -> pq::Grid& { return *f.ConstructionScreen().zubflg_nami_gouda; }, 2, 7, "95", "合田式 H.W.L. 入射角 β (度)",
       "0.00 から 90.00", "90", "90.00"},
      {"earth-pressure strength -5", kSoilScreen,
       [](Form1& f) -> pq::Grid& { return f.SoilScreen().zubflg_ndat(0); }, 1, 3, "-5",
       "陸側-任意土圧 特性値（変位量、根入れ長） 1行目 [永続状態] 層上限の土圧強度(kN/m2)",
       "0.000 から 9999.999", "5", "5.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w(start(), c.screen, [](DesignData& m) {
      EveryGridOpen(m);
      m.DesignConditions.CheckConstruction = 1;
      m.ConstructionStageConditions.CheckTide[1] = 1;
      m.ArbitraryPressureView = {0, 0, 0};
    });
    pq::Grid& g = c.grid(*w.f);
    w.front(c.screen, g);
    const std::string before = g.CellText(c.row, c.col);
    doubles->boxes.Expect(OutOfRange(c.field, c.keys, c.range), pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    ClickAndType(g, c.row, c.col, c.keys, 0, 1);
    EXPECT_EQ(g.CellText(c.row, c.col), before);
    GiveUpTypo();
    ClickAndType(g, c.row, c.col, c.sound, 0, 1);
    EXPECT_EQ(g.CellText(c.row, c.col), c.shown);
  }
  EXPECT_EQ(doubles->boxes.shown().size(), std::size(cases));
}

// ---- item: a soil row holding values is never dropped ----

// 陸側土層 row 2 of the template emptied of its γ湿潤 by Delete, or a new
// row 3 typed with a top, γ飽和 and φ but no γ湿潤 yet, refuses the screen
// switch, Save and 計算, naming the row and what it lacks; the screen stays,
// the cell to fill is current and the design keeps its layers. With γ湿潤
// typed the row is a layer; with all its values deleted it is no row.
TEST_F(GridRows, ASoilRowHoldingValuesIsRefusedAtTheSwitchSaveAndRunNeverDropped) {
  const std::string wet = "「単位体積重量[湿潤](kN/m3)」";
  Window w(start(), 5);
  pq::Grid& land = w.land();
  w.front(5, land);
  const SoilLayer layer2 = Module1::Design.LandSoilLayers[1];
  ASSERT_GT(layer2.UnitWeight[0], 0);
  ASSERT_EQ(land.CellText(3, 1), "");

  ClickAndDelete(land, 2, 3);
  EXPECT_EQ(land.CellText(2, 3), "");
  const std::string row2 = "「陸側土層 2行目」に" + wet + kLacking;
  doubles->boxes.Expect(row2, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  w.f->opt_menu(0).SetValue(true);
  EXPECT_EQ(w.f->tab_no, kSoilScreen);
  EXPECT_EQ(land.view()->currentIndex().row(), 1);
  EXPECT_EQ(land.view()->currentIndex().column(), 3);
  doubles->boxes.Expect(row2, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(w.f->file_save_Click());
  doubles->boxes.Expect(row2, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  w.f->run_Click();
  EXPECT_TRUE(doubles->processes.started().empty());
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[1].UnitWeight[0], layer2.UnitWeight[0]);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[1].TopElevation, layer2.TopElevation);

  ClickTwiceAndType(land, 2, 3, "19", 0);
  ClickAndType(land, 3, 1, "-8", 0, 1);
  ClickAndType(land, 3, 4, "20", 0, 1);
  ClickAndType(land, 3, 5, "35", 0, 1);
  doubles->boxes.Expect("「陸側土層 3行目」に" + wet + kLacking, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  w.f->opt_menu(0).SetValue(true);
  EXPECT_EQ(w.f->tab_no, kSoilScreen);
  EXPECT_EQ(land.view()->currentIndex().row(), 2);

  // Made sound: a third layer.
  ClickAndType(land, 3, 3, "18", 0, 1);
  w.f->opt_menu(0).SetValue(true);
  ASSERT_EQ(w.f->tab_no, 0);
  EXPECT_EQ(Module1::Design.SoilLayerCount[0], 3);
  const SoilLayer& layer3 = Module1::Design.LandSoilLayers[2];
  EXPECT_DOUBLE_EQ(layer3.TopElevation, -8);
  EXPECT_DOUBLE_EQ(layer3.UnitWeight[0], 18);
  EXPECT_DOUBLE_EQ(layer3.UnitWeight[1], 20);
  EXPECT_DOUBLE_EQ(layer3.Strength[0], 35);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[1].UnitWeight[0], 19);

  // Every value of the third layer deleted: the row is emptied whole and is
  // no layer.
  w.f->opt_menu(kSoilScreen).SetValue(true);
  w.front(kSoilScreen, land);
  for (int col : {1, 3, 4, 5}) ClickAndDelete(land, 3, col);
  EXPECT_EQ(land.RowText(3), std::string(static_cast<std::size_t>(land.Cols() - 1), '\t'));
  w.f->opt_menu(0).SetValue(true);
  ASSERT_EQ(w.f->tab_no, 0);
  EXPECT_EQ(Module1::Design.SoilLayerCount[0], 2);
  EXPECT_EQ(doubles->boxes.shown().size(), 4u);
}

// ---- item: ranges and rows on the arbitrary ground ----

// On 陸側-任意形状 a surcharge range typed right to left (Xmin 12, Xmax 5) and
// a 盛土 row without γ湿潤 refuse the switch, naming the row; a negative load
// is refused where it is typed. Typed left to right the range is stored as
// typed.
TEST_F(GridRows, ARangeOrEmbankmentRowHoldingValuesIsRefusedOnTheArbitraryGround) {
  Window w(start(), kGroundSurfaceScreen, EveryGridOpen);
  GroundSurfaceScreen& s = w.f->SurfaceScreen();
  pq::Grid& ranges = *s.zubflg_nini_w;
  pq::Grid& fill = *s.zubflg_nini_dso;
  w.front(kGroundSurfaceScreen, ranges);
  ASSERT_EQ(w.f->tab_gm(kGroundSurfaceScreen).Tab(), 1);

  ClickAndType(ranges, 1, 1, "12", 0, 1);
  ClickAndType(ranges, 1, 2, "5", 0, 1);
  doubles->boxes.Expect(OutOfRange("陸側-任意形状 上載荷重 1行目 永続状態 (kN/m2)", "-10", "0.00 から 500.00"),
                        pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  ClickAndType(ranges, 1, 3, "-10", 0, 1);
  EXPECT_EQ(ranges.CellText(1, 3), "");
  GiveUpTypo();
  ClickAndType(ranges, 1, 3, "10", 0, 1);
  doubles->boxes.Expect("「陸側-任意形状 上載荷重 1行目」の「作用範囲 Xmax (m)」(5.000)が「作用範囲 Xmin (m)」(12.000)以"
                        "下です。Xmax には Xmin より大きい値を入力してください。",
                        pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  w.f->opt_menu(0).SetValue(true);
  EXPECT_EQ(w.f->tab_no, kGroundSurfaceScreen);
  EXPECT_EQ(ranges.view()->currentIndex().column(), 2);

  // Left to right, the range is taken; then the embankment row without its
  // wet weight is said.
  ClickAndType(ranges, 1, 1, "5", 0, 1);
  ClickAndType(ranges, 1, 2, "12", 0, 1);
  ClickAndType(fill, 1, 1, "4", 0, 1);
  ClickAndType(fill, 1, 3, "20", 0, 1);
  doubles->boxes.Expect("「陸側-任意形状 盛土の単位体積重量 1行目」に「湿潤(kN/m3)」" + std::string(kLacking),
                        pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  w.f->opt_menu(0).SetValue(true);
  EXPECT_EQ(w.f->tab_no, kGroundSurfaceScreen);
  EXPECT_EQ(Module1::Design.GroundSurface.Arbitrary.SurchargePermanent[0], 0);

  ClickAndType(fill, 1, 2, "18", 0, 1);
  w.f->opt_menu(0).SetValue(true);
  ASSERT_EQ(w.f->tab_no, 0);
  const ArbitraryGroundRecord& a = Module1::Design.GroundSurface.Arbitrary;
  EXPECT_EQ(a.SurchargeRangeCount, 1);
  EXPECT_DOUBLE_EQ(a.SurchargeXmin[0], 5);
  EXPECT_DOUBLE_EQ(a.SurchargeXmax[0], 12);
  EXPECT_DOUBLE_EQ(a.SurchargePermanent[0], 10);
  EXPECT_EQ(a.EmbankmentCount, 1);
  EXPECT_DOUBLE_EQ(a.EmbankmentWetWeight[0], 18);
  EXPECT_EQ(doubles->boxes.shown().size(), 3u);
}

// The other grids of the screens: a row holding values that its read would
// drop is refused at the switch naming it, and is taken once sound.
TEST_F(GridRows, RowsHoldingValuesInTheOtherGridsAreSaidNotDropped) {
  struct Typed {
    int col;
    const char* keys;
  };
  struct Case {
    const char* what;
    int screen;
    std::function<pq::Grid&(Form1&)> grid;
    std::vector<Typed> typed;
    std::string message;
    std::vector<Typed> sound;  // what makes the row whole
    std::function<bool()> stored;
  };
  const DesignData& d = Module1::Design;
  const Case cases[] = {
      {"他外力: a name without a force", kOtherForcesScreen,
       [](Form1& f) -> pq::Grid& { return f.ForcesScreen().zubflg_sonota_gairyoku(0); }, {{1, "fender"}},
       std::string("「永続状態 1行目」に「水平力(kN/m)」、「作用高さ(m)」") + kLacking, {{3, "12"}, {4, "1.5"}},
       [&] { return d.PermanentOtherForces[0].Force == 12 && d.PermanentOtherForces[0].Height == 1.5; }},
      {"鋼管指定: a pile without its thickness", kSheetPileScreen,
       [](Form1& f) -> pq::Grid& { return *f.PileScreen().zubflg_kokan_yaita; }, {{1, "800"}, {5, "250000"}},
       std::string("「鋼管指定 1行目」に「厚さ (mm)」") + kLacking, {{2, "12"}},
       [&] { return d.PipePiles[0].OuterDiameter == 800 && d.PipePiles[0].I == 250000; }},
      {"地表面形状: a point without Y", kGroundSurfaceScreen,
       [](Form1& f) -> pq::Grid& { return *f.SurfaceScreen().zubflg_nini_zahyo; }, {{1, "10"}},
       std::string("「陸側-任意形状 地表面形状 1行目」に「Y座標(m)」") + kLacking, {{2, "3"}},
       [&] { return d.GroundSurface.Arbitrary.PointCount == 1 && d.GroundSurface.Arbitrary.PointY[0] == 3; }},
      {"陸側-任意土圧: a range of no thickness", kSoilScreen,
       [](Form1& f) -> pq::Grid& { return f.SoilScreen().zubflg_ndat(0); }, {{1, "2"}, {2, "2"}, {3, "5"}},
       "「陸側-任意土圧 特性値（変位量、根入れ長） 1行目」の「層上限の標高(m)」(2.00)と「層下限の標高(m)」(2.00)が同じ"
       "です。層の範囲を入力してください。",
       {{2, "-3"}},
       [&] {
         const ArbitraryPressureTable& t = d.LandArbitraryPressure[0][0];
         return t.Count == 1 && t.Level[0][1] == -3 && t.Strength[0][0] == 5;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w(start(), c.screen, [](DesignData& m) {
      EveryGridOpen(m);
      m.ArbitraryPressureView = {0, 0, 0};
    });
    pq::Grid& g = c.grid(*w.f);
    w.front(c.screen, g);
    for (const Typed& t : c.typed) ClickAndType(g, 1, t.col, t.keys, 0, 1);
    doubles->boxes.Expect(c.message, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    w.f->opt_menu(0).SetValue(true);
    EXPECT_EQ(w.f->tab_no, c.screen);
    for (const Typed& t : c.sound) ClickAndType(g, 1, t.col, t.keys, 0, 1);
    w.f->opt_menu(0).SetValue(true);
    EXPECT_EQ(w.f->tab_no, 0);
    EXPECT_TRUE(c.stored());
  }
}

// ---- item: choices no one made ----

// A row shows the choice it will be stored with as soon as it gets its
// first value: 砂質土, 直接入力 and しない in a soil row, 主働 in an other
// force, the first joint in a pipe pile. What it shows is what is stored;
// another choice made over it is stored instead.
TEST_F(GridRows, ANewRowShowsTheChoicesItIsStoredWithFromItsFirstValue) {
  Window w(start(), kSoilScreen, EveryGridOpen);
  pq::Grid& sea = w.sea();
  w.front(kSoilScreen, sea);
  const int row = sea.LastDataRow() + 1;
  ASSERT_EQ(sea.CellText(row, 2), "");
  ClickAndType(sea, row, 1, "-19", 0, 1);  // above the lower limit, -20
  EXPECT_EQ(sea.CellText(row, 2), "砂質土");
  EXPECT_EQ(sea.CellText(row, 8), "直接入力");
  EXPECT_EQ(sea.CellText(row, 12), "しない");
  ClickAndType(sea, row, 3, "17", 0, 1);
  ClickAndType(sea, row, 10, "9000", 0, 1);
  w.f->opt_menu(kOtherForcesScreen).SetValue(true);
  ASSERT_EQ(w.f->tab_no, kOtherForcesScreen);
  const SoilLayer& layer = Module1::Design.SeaSoilLayers[row - 1];
  EXPECT_EQ(layer.SoilType, 0);
  EXPECT_EQ(layer.KMethod, 0);
  EXPECT_DOUBLE_EQ(layer.CoefficientByMethod[0], 9000);
  EXPECT_EQ(Module1::Design.SeaLiquefactionLayers[row - 1].Liquefies, 0);

  pq::Grid& forces = w.f->ForcesScreen().zubflg_sonota_gairyoku(1);
  ClickAndType(forces, 1, 3, "10", 0, 1);
  EXPECT_EQ(forces.CellText(1, 2), "主働");
  ClickAndType(forces, 1, 4, "2", 0, 1);
  ASSERT_TRUE(forces.TypeCell(1, 2, "受働"));
  w.f->opt_menu(kSheetPileScreen).SetValue(true);
  ASSERT_EQ(w.f->tab_no, kSheetPileScreen);
  EXPECT_EQ(Module1::Design.VariableOtherForces[0].Direction, 1);

  pq::Grid& piles = *w.f->PileScreen().zubflg_kokan_yaita;
  w.front(kSheetPileScreen, piles);
  const int pile = piles.LastDataRow() + 1;
  ClickAndType(piles, pile, 1, "800", 0, 1);
  EXPECT_EQ(piles.CellText(pile, 3), "二港湾型(L-T型) [L-65×65×8]");
  ClickAndType(piles, pile, 2, "12", 0, 1);
  w.f->opt_menu(0).SetValue(true);
  ASSERT_EQ(w.f->tab_no, 0);
  EXPECT_EQ(Module1::Design.PipePiles[pile - 1].JointType, 1);
  EXPECT_TRUE(doubles->boxes.shown().empty());
}

}  // namespace
}  // namespace maintest
