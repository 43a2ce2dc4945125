// Keys typed into the grids of the main window and of the table editors,
// with the mouse and keyboard events a user makes: a key typed while a cell
// is current edits that cell, however soon after a click on it.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <functional>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "screens/basic_conditions_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "tables/editors/pc_pile_editor.h"
#include "tables/editors/steel_pile_editor.h"
#include "widget_input.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
namespace pq = platform::qt;

using GridKeys = MainWindowTest;

// Every grid of the main window takes input in this design: both studies,
// the earth pressure by input, the ground by points, pipe piles, ﾁｬﾝの方式.
void OfferEveryGrid(DesignData& d) {
  d.DesignConditions.CheckCompleted = 1;
  d.DesignConditions.CheckConstruction = 1;
  d.DesignConditions.EmbedmentMethod = 0;
  d.CompletedStateConditions.CheckPermanent = 1;
  d.CompletedStateConditions.EarthPressureByInput = 1;
  d.CompletedStateConditions.GroundShape = 1;
  d.SheetPileConditions.PileType = 3;
  d.ConstructionStageConditions.CheckTide[0] = 1;
}

// Two sea layers of sand: tops -5 and -12, γ 17 and 19.
void TwoSeaLayers(DesignData& d) {
  d.DesignConditions.CheckCompleted = 1;
  // The sea layers begin at or above the design seabeds (the first is
  // typed at -6 below).
  d.HeightConditions.DesignSeabed[0] = d.HeightConditions.DesignSeabed[1] = -6;
  for (int i : {0, 1}) {
    SoilLayer& l = d.SeaSoilLayers[i];
    l = {};
    l.TopElevation = i == 0 ? -5 : -12;
    l.UnitWeight = {i == 0 ? 17.0 : 19.0, 20, 0};
    l.Strength = {30, 0, 0, 0};
    l.CoefficientByMethod[0] = 20000;  // 直接入力: the layers below the seabed hold the pile
  }
}

struct GridCase {
  const char* name;
  int screen;
  std::function<pq::Grid&(Form1&)> grid;
  int col;
  const char* shown;  // the keys through the column's mask
  int wave_formula = 0;
  // Where the column takes no negative value (a size, a distance from the
  // wall, a wave, a depth), "16" over a neighbour of "12".
  const char* keys = "-6";
  const char* neighbour = "-12.00";
};

// "-6" typed right after the second click on row 1 lands in row 1, whose
// neighbour below begins with the same "-", in every layout of the main
// window.
TEST_F(GridKeys, TypingRightAfterAClickOnTheCurrentCellEditsThatCellInEveryGrid) {
  const GridCase cases[] = {
      {"陸側土層", 5, [](Form1& f) -> pq::Grid& { return *f.SoilScreen().zubflg_gm15; }, 1, "-6.00"},
      {"海側土層", 5, [](Form1& f) -> pq::Grid& { return *f.SoilScreen().zubflg_gm16; }, 1, "-6.00"},
      {"陸側-任意土圧", 5, [](Form1& f) -> pq::Grid& { return f.SoilScreen().zubflg_ndat(0); }, 1, "-6.00"},
      {"盛土", 4, [](Form1& f) -> pq::Grid& { return *f.SurfaceScreen().zubflg_nini_dso; }, 1, "-6.00"},
      {"上載荷重", 4, [](Form1& f) -> pq::Grid& { return *f.SurfaceScreen().zubflg_nini_w; }, 1, "16.000", 0, "16",
       "12.000"},
      {"地表面形状", 4, [](Form1& f) -> pq::Grid& { return *f.SurfaceScreen().zubflg_nini_zahyo; }, 1, "16.000", 0,
       "16", "12.000"},
      {"合田式", 2, [](Form1& f) -> pq::Grid& { return *f.ConstructionScreen().zubflg_nami_gouda; }, 2, "16.00", 0, "16",
       "12.00"},
      {"広井式", 2, [](Form1& f) -> pq::Grid& { return *f.ConstructionScreen().zubflg_nami_hiroi; }, 1, "16.00", 1, "16",
       "12.00"},
      {"鋼管矢板", 3, [](Form1& f) -> pq::Grid& { return *f.PileScreen().zubflg_kokan_yaita; }, 1, "16.0", 0, "16",
       "12.0"},
      {"他外力", 6, [](Form1& f) -> pq::Grid& { return f.ForcesScreen().zubflg_sonota_gairyoku(1); }, 4, "-6.000"},
      {"曲げﾓｰﾒﾝﾄ深度", 0, [](Form1& f) -> pq::Grid& { return f.BasicScreen().zubflg_optposM(0); }, 1, "16.000", 0,
       "16", "12.000"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    Module1::Design = {};
    auto f = start();
    OfferEveryGrid(Module1::Design);
    Module1::Design.ConstructionStageConditions.WaveFormula = static_cast<Integer>(c.wave_formula);
    f->LoadAllScreens();
    ShowActive(f->form.window());
    f->opt_menu(c.screen).SetValue(true);
    ASSERT_EQ(f->tab_no, c.screen);
    pq::Grid& g = c.grid(*f);
    ShowTabOf(f->tab_gm(c.screen), g);
    const int row1 = g.FixedRows(), row2 = g.FixedRows() + 1;
    ASSERT_TRUE(g.CellTakesInput(row1, c.col));
    g.SetCellText(row1, c.col, "-5.00");
    g.SetCellText(row2, c.col, c.neighbour);

    ClickTwiceAndType(g, row1, c.col, c.keys, 0);
    EXPECT_EQ(g.CellText(row1, c.col), c.shown);
    EXPECT_EQ(g.CellText(row2, c.col), c.neighbour);
    EXPECT_EQ(g.view()->currentIndex().row(), 0);
    f->form.window()->hide();
    Module1::SessionReady = 0;
  }
}

// Sea layers -5.00 and -12.00 with 17.000 and 19.000 in γ湿潤: typed 0.1 s
// or 0.3 s after the second click on row 1, the keys land in row 1 and the
// store takes them; row 2 keeps its values.
TEST_F(GridKeys, TypingSoonAfterTheSecondClickLandsInTheSeaSoilLayerClicked) {
  struct Case {
    int col;
    const char* keys;
    int delay_ms;
    const char* shown;
    double top, wet;  // layer 1 as stored
  };
  const Case cases[] = {
      {1, "-6", 100, "-6.00", -6, 17},     {1, "-6", 300, "-6.00", -6, 17},  {3, "12.5", 100, "12.500", -5, 12.5},
      {3, "12.5", 300, "12.500", -5, 12.5}, {3, "18", 300, "18.000", -5, 18},
      // With the input method on.
      {1, "－６", 0, "-6.00", -6, 17},     {3, "１２．５", 300, "12.500", -5, 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " after " + std::to_string(c.delay_ms) + " ms");
    Module1::Design = {};
    auto f = start();
    TwoSeaLayers(Module1::Design);
    auto& sea = Module1::Design.SeaSoilLayers;
    f->LoadAllScreens();
    ShowActive(f->form.window());
    f->opt_menu(5).SetValue(true);
    pq::Grid& g = *f->SoilScreen().zubflg_gm16;
    ShowTabOf(f->tab_gm(5), g);
    const int row1 = g.FixedRows(), row2 = g.FixedRows() + 1;
    ASSERT_EQ(g.CellText(row1, 1), "-5.00");
    ASSERT_EQ(g.CellText(row2, 1), "-12.00");

    ClickTwiceAndType(g, row1, c.col, c.keys, c.delay_ms);
    EXPECT_EQ(g.CellText(row1, c.col), c.shown);
    EXPECT_EQ(g.CellText(row2, 1), "-12.00");
    EXPECT_EQ(g.CellText(row2, 3), "19.000");
    ASSERT_TRUE(f->StoreAllScreens());
    EXPECT_DOUBLE_EQ(sea[0].TopElevation, c.top);
    EXPECT_DOUBLE_EQ(sea[0].UnitWeight[0], c.wet);
    EXPECT_DOUBLE_EQ(sea[1].TopElevation, -12.0);
    EXPECT_DOUBLE_EQ(sea[1].UnitWeight[0], 19.0);
    f->form.window()->hide();
    Module1::SessionReady = 0;
  }
}

// Delete empties the current cell as an empty text typed into it does. A
// locked cell, the soil type (a list cell takes only its choices) and the
// running number stay. The store then refuses the layers left without their
// top or wet unit weight, naming the first, and stores nothing: an empty
// cell is neither a top of 0 nor a layer dropped.
TEST_F(GridKeys, DeleteEmptiesTheCurrentSoilCellAndTheStoreReadsItEmpty) {
  auto f = start();
  TwoSeaLayers(Module1::Design);
  // Layer 1 by k = 1500N with N 20: its locked coefficient shows 30000.0.
  Module1::Design.SeaSoilLayers[0].KMethod = 1;
  Module1::Design.SeaSoilLayers[0].NValueByMethod[1] = 20;
  f->LoadAllScreens();
  f->opt_menu(5).SetValue(true);
  pq::Grid& g = *f->SoilScreen().zubflg_gm16;
  ASSERT_EQ(g.CellText(1, 10), "30000.0");
  struct Case {
    int row, col;
    const char* after;
  } cases[] = {
      {1, 1, ""},       // 層上限の標高 of layer 1
      {2, 3, ""},       // γ湿潤 of layer 2
      {1, 10, nullptr},  // the coefficient k = 1500N works out: locked, kept
      {1, 2, "砂質土"},  // 土質
      {1, 0, "1"},      // No
  };
  for (const auto& c : cases) {
    const std::string before = g.CellText(c.row, c.col);
    g.SetCurrentCell(c.row, c.col);
    QTest::keyClick(g.view(), Qt::Key_Delete);
    EXPECT_EQ(g.CellText(c.row, c.col), c.after ? std::string(c.after) : before) << c.row << "," << c.col;
  }
  doubles->boxes.Expect("「海側土層 1行目」に「層上限の標高(m)」が入力されていません。入力するか、この行を使わないとき"
                        "は行の値をすべて消してください。",
                        pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(f->StoreAllScreens());
  const auto& sea = Module1::Design.SeaSoilLayers;
  EXPECT_DOUBLE_EQ(sea[0].TopElevation, -5.0);
  EXPECT_DOUBLE_EQ(sea[0].UnitWeight[0], 17.0);
  EXPECT_DOUBLE_EQ(sea[1].UnitWeight[0], 19.0);
  EXPECT_EQ(doubles->boxes.shown().size(), 1u);
}

// A row the user starts shows its No at once, before any store, and keeps
// it after the screen is stored and loaded again.
TEST_F(GridKeys, ANewRowIsNumberedAsSoonAsItIsTyped) {
  auto f = start();
  TwoSeaLayers(Module1::Design);
  f->LoadAllScreens();
  ShowActive(f->form.window());
  f->opt_menu(5).SetValue(true);
  pq::Grid& g = *f->SoilScreen().zubflg_gm16;
  ShowTabOf(f->tab_gm(5), g);
  const int row3 = g.FixedRows() + 2;
  ASSERT_EQ(g.CellText(row3, 0), "");
  ClickAndType(g, row3, 3, "18", 0, 1);
  EXPECT_EQ(g.CellText(row3, 3), "18.000");
  EXPECT_EQ(g.CellText(row3, 0), "3");
  ClickAndType(g, row3, 1, "-19", 0, 1);  // above the lower limit, -20
  // Below the seabed it holds the pile: by a coefficient given.
  ClickAndType(g, row3, 10, "20000", 0, 1);
  // Away and back: the layer is the third.
  f->opt_menu(0).SetValue(true);
  f->opt_menu(5).SetValue(true);
  EXPECT_EQ(Module1::Design.SoilLayerCount[1], 3);
  EXPECT_EQ(g.CellText(row3, 0), "3");
  EXPECT_EQ(g.CellText(row3, 3), "18.000");
  // The other-force grid of the variable state too.
  f->opt_menu(6).SetValue(true);
  pq::Grid& forces = f->ForcesScreen().zubflg_sonota_gairyoku(1);
  ASSERT_EQ(forces.CellText(forces.FixedRows(), 0), "");
  ClickAndType(forces, forces.FixedRows(), 3, "10", 0, 1);
  EXPECT_EQ(forces.CellText(forces.FixedRows(), 0), "1");
  f->form.window()->hide();
  Module1::SessionReady = 0;
}

// The table editors of the user steel and PC sheet piles, opened from the
// main window: "-6" typed right after the second click on row 1's 断面二次
// ﾓｰﾒﾝﾄ lands there.
TEST_F(GridKeys, TypingRightAfterAClickOnTheCurrentCellEditsThatCellInTheTableEditors) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  const auto play = [&](pq::Grid* g, QWidget& window) {
    EXPECT_NE(g, nullptr);
    if (!g) return 0;
    ShowActive(&window);
    const int row1 = g->FixedRows(), row2 = g->FixedRows() + 1;
    g->SetCellText(row1, 1, "A");
    g->SetCellText(row2, 1, "B");
    g->SetCellText(row1, 2, "-5");
    g->SetCellText(row2, 2, "-12");
    ClickTwiceAndType(*g, row1, 2, "-6", 0);
    EXPECT_EQ(g->CellText(row1, 2), "-6");
    EXPECT_EQ(g->CellText(row2, 2), "-12");
    window.hide();
    return 0;
  };
  doubles->forms.Expect("frmAPDKouYaita", [&](QWidget& w) {
    auto* d = editors::frmAPDKouYaita::Open();
    return play(d ? d->zubflg.get() : nullptr, w);
  });
  f->edit_kyit_Click();
  doubles->forms.Expect("frmAPDPCYaita", [&](QWidget& w) {
    auto* d = editors::frmAPDPCYaita::Open();
    return play(d ? d->zubflg.get() : nullptr, w);
  });
  f->edit_pyit_Click();
  EXPECT_EQ(doubles->forms.shown().size(), 2u);
}

}  // namespace
}  // namespace maintest
