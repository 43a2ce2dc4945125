// The ground-surface and other-forces screens: load and store, the land tabs
// and surcharge inputs by ground shape and examined states, the formats and
// hints of the texts, and the rows the grids keep.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "data/numeric_helpers.h"
#include "fixture_models.h"
#include "platform/qt/runtime.h"
#include "screen_fixture.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"

namespace {

using namespace vorenta;
using namespace screentest;

template <class T>
struct Screen {
  explicit Screen(const DesignData& model = {}) { Module1::Design = model; }
  vkstest::ScriptedBoxes boxes;
  platform::qt::ServicesScope scope{BoxesOnly(boxes)};
  QWidget parent;
  FakeHost host;
  T screen{&parent, host};
};

struct Ground : Screen<GroundSurfaceScreen> {
  void Load(const DesignData& model) {
    Module1::Design = model;
    screen.set_tihyou_jk();
  }
  void Type(platform::qt::TextBox& box, int Index, bool sea, const std::string& text) {
    if (sea) screen.txt_gm14_GotFocus(Index); else screen.txt_gm13_GotFocus(Index);
    box.SetText(text);
    if (sea) screen.txt_gm14_LostFocus(Index); else screen.txt_gm13_LostFocus(Index);
  }
};

struct Forces : Screen<OtherForcesScreen> {
  void Load(const DesignData& model) {
    Module1::Design = model;
    screen.set_gairyoku_jk();
  }
};

// The ground counts are set by the store (they are not saved).
void ExpectSameGround(const DesignData& after, const DesignData& model) {
  EXPECT_EQ(ProjectBytes(after, "t"), ProjectBytes(model, "t"));
  const ArbitraryGroundRecord& a = after.GroundSurface.Arbitrary;
  const ArbitraryGroundRecord& b = model.GroundSurface.Arbitrary;
  EXPECT_EQ(a.EmbankmentTop, b.EmbankmentTop);
  EXPECT_EQ(a.SurchargeXmax, b.SurchargeXmax);
  EXPECT_EQ(a.PointX, b.PointX);
  EXPECT_EQ(a.PointY, b.PointY);
}

TEST(GroundScreenStore, LoadThenStoreLeavesTemplateAndFixturesUnchanged) {
  DesignData river = fixtures::river_model();
  river.GroundSurface.Arbitrary.PointCount = 4;  // the points are there; the count comes from the grid
  const std::pair<const char*, DesignData> models[] = {
      {"template", TemplateModel()}, {"port fixture", fixtures::port_model()}, {"river fixture", river}};
  Ground s;
  for (const auto& [what, model] : models) {
    SCOPED_TRACE(what);
    s.Load(model);
    s.screen.put_tihyou_jk();
    const DesignData& after = Module1::Design;
    ExpectSameGround(after, model);
    const ArbitraryGroundRecord& a = after.GroundSurface.Arbitrary;
    const ArbitraryGroundRecord& b = model.GroundSurface.Arbitrary;
    int ranges = 0;
    while (ranges < 5 && b.SurchargeXmax[ranges] - b.SurchargeXmin[ranges] >= 0.0001) ++ranges;
    EXPECT_EQ(a.SurchargeRangeCount, ranges);
    EXPECT_EQ(a.PointCount, b.PointCount);
    EXPECT_EQ(a.EmbankmentCount, b.EmbankmentWetWeight[0] > 0 ? 1 : 0);
  }
}

TEST(OtherForcesScreenStore, LoadThenStoreLeavesTemplateAndFixturesUnchanged) {
  DesignData river = fixtures::river_model();
  river.VariableOtherForces[1].Name = "二十文字を超える長い名前の外力二十文字";  // cut to 20 by the store
  const std::pair<const char*, DesignData> models[] = {
      {"template", TemplateModel()}, {"port fixture", fixtures::port_model()}, {"river fixture", river}};
  Forces s;
  for (const auto& [what, model] : models) {
    SCOPED_TRACE(what);
    s.Load(model);
    s.screen.put_gairyoku_jk();
    EXPECT_EQ(ProjectBytes(Module1::Design, "t"), ProjectBytes(model, "t"));
  }
}

// ---- ground surface ----

struct ShapeCase {
  const char* what;
  Integer shape, permanent, variable;
  int tab;
  bool land_permanent, land_variable, sea_permanent, sea_variable;
};

TEST(GroundScreenLoad, ShapeDecidesTheLandTabAndStatesTheSurcharges) {
  const ShapeCase cases[] = {
      {"straight, both states", 0, 1, 1, 0, true, true, true, true},
      {"straight, permanent only", 0, 1, 0, 0, true, false, true, false},
      {"straight, variable only", 0, 0, 1, 0, false, true, false, true},
      {"arbitrary, permanent only", 1, 1, 0, 1, true, true, true, false},
      {"arbitrary, nothing examined", 1, 0, 0, 1, true, true, false, false},
  };
  Ground s;
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    DesignData d = fixtures::port_model();
    d.CompletedStateConditions.GroundShape = c.shape;
    d.CompletedStateConditions.CheckPermanent = c.permanent;
    d.CompletedStateConditions.CheckVariable = c.variable;
    s.Load(d);
    const auto& g = s.screen;
    EXPECT_EQ(g.tab_gm(4).Tab(), c.tab);
    EXPECT_EQ(g.tab_gm(4).TabEnabled(0), c.tab == 0);
    EXPECT_EQ(g.tab_gm(4).TabEnabled(1), c.tab == 1);
    EXPECT_TRUE(g.tab_gm(4).TabEnabled(2));
    EXPECT_EQ(g.txt_gm13(2).Enabled(), c.land_permanent);
    EXPECT_EQ(g.lbl_gm13(2).Enabled(), c.land_permanent);
    EXPECT_EQ(g.txt_gm13(3).Enabled(), c.land_variable);
    EXPECT_EQ(g.lbl_gm13(3).Enabled(), c.land_variable);
    EXPECT_EQ(g.txt_gm14(1).Enabled(), c.sea_permanent);
    EXPECT_EQ(g.lbl_gm14(1).Enabled(), c.sea_permanent);
    EXPECT_EQ(g.txt_gm14(2).Enabled(), c.sea_variable);
    EXPECT_EQ(g.lbl_gm14(2).Enabled(), c.sea_variable);
  }
}

TEST(GroundScreenStore, SurchargesOnTheUnavailableTabAreStoredToo) {
  DesignData d = fixtures::port_model();
  d.CompletedStateConditions.GroundShape = 1;
  d.CompletedStateConditions.CheckVariable = 0;
  Ground s;
  s.Load(d);
  s.screen.txt_gm13(2).SetText("12.5");
  s.screen.txt_gm13(3).SetText("7");
  s.screen.put_tihyou_jk();
  EXPECT_EQ(Module1::Design.GroundSurface.LandSurcharge[0], 12.5);
  EXPECT_EQ(Module1::Design.GroundSurface.LandSurcharge[1], 7);
}

// A typed number is written back through the box's mask rounded by the
// design's rule (rule A here: an exact half to the even neighbour, 12.25 to
// 12.2, 12.345 to 12.34).
TEST(GroundScreenFocus, HintsAndTheMasksOfTypedNumbers) {
  basMarume::RoundingMode = 0;
  struct Case {
    bool sea;
    int Index;
    const char* typed;
    const char* shown;
    const char* hint;  // while the box has the focus; nullptr: the panel unchanged
  };
  const Case cases[] = {
      {false, 0, "3", "3.0", kHintLandSlope},   {false, 1, "12.25", "12.2", kHintDummyLength},
      {false, 2, "12.345", "12.34", nullptr},   {false, 3, "-1", "-1.00", nullptr},
      {true, 0, "2.04", "2.0", kHintSeaSlope},  {true, 1, "", "", nullptr},
      {true, 2, "", "", nullptr},
  };
  Ground s;
  s.Load(TemplateModel());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sea ? "txt_gm14(" : "txt_gm13(") + std::to_string(c.Index) + ")");
    auto& box = c.sea ? s.screen.txt_gm14(c.Index) : s.screen.txt_gm13(c.Index);
    EXPECT_EQ(box.MaxLength(), 10);
    s.host.hint = "前のヒント";
    if (c.sea) s.screen.txt_gm14_GotFocus(c.Index); else s.screen.txt_gm13_GotFocus(c.Index);
    EXPECT_EQ(s.host.hint, c.hint ? c.hint : "前のヒント");
    box.SetText(c.typed);
    if (c.sea) s.screen.txt_gm14_LostFocus(c.Index); else s.screen.txt_gm13_LostFocus(c.Index);
    EXPECT_EQ(box.Text(), c.shown);
    EXPECT_EQ(s.host.hint, "");
  }
  s.screen.put_tihyou_jk();
  EXPECT_EQ(Module1::Design.GroundSurface.SeaSurcharge[0], 0);  // empty
  EXPECT_EQ(Module1::Design.GroundSurface.LandSurcharge[0], 12.34);
}

const char* kLacking = "が入力されていません。入力するか、この行を使わないときは行の値をすべて消してください。";

// A row holding values that is no layer or range refuses the store, naming
// it, and nothing is stored; a row whose values are all deleted is emptied
// whole and is none, and the rows below it move up. A point at (0, 0) is a
// point.
TEST(GroundScreenStore, RowsHoldingValuesAreRefusedAndEmptiedRowsMoveUp) {
  Ground s;
  DesignData d = fixtures::port_model();
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  a.EmbankmentTop = {3, 2, 1, 0};
  a.EmbankmentWetWeight = {18, 17, 16, 0};
  a.EmbankmentSatWeight = {20, 19, 18, 0};
  s.Load(d);
  auto& g = s.screen;
  using platform::qt::BoxAnswer;
  ASSERT_TRUE(g.zubflg_nini_dso->TypeCell(2, 2, ""));  // embankment 2 without its wet weight
  s.boxes.Expect(std::string("「陸側-任意形状 盛土の単位体積重量 2行目」に「湿潤(kN/m3)」") + kLacking, BoxAnswer::Ok,
                 "入力エラー");
  EXPECT_FALSE(g.put_tihyou_jk());
  EXPECT_EQ(Module1::Design.GroundSurface.Arbitrary.EmbankmentWetWeight[1], 17);
  for (int col : {1, 3}) ASSERT_TRUE(g.zubflg_nini_dso->TypeCell(2, col, ""));
  EXPECT_EQ(g.zubflg_nini_dso->RowText(2), "\t\t\t");

  ASSERT_TRUE(g.zubflg_nini_w->TypeCell(1, 3, "0.0009"));  // range 1: no load above 0
  ASSERT_TRUE(g.zubflg_nini_w->TypeCell(1, 4, "0"));
  s.boxes.Expect("「陸側-任意形状 上載荷重 1行目」の「永続状態 (kN/m2)」と「変動状態 (kN/m2)」に0より大きい荷重があり"
                 "ません。どちらかに荷重を入力するか、この行を使わないときは行の値をすべて消してください。",
                 BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(g.put_tihyou_jk());
  for (int col : {1, 2, 3, 4}) ASSERT_TRUE(g.zubflg_nini_w->TypeCell(1, col, ""));

  ASSERT_TRUE(g.zubflg_nini_zahyo->TypeCell(4, 1, "0"));  // the last point at 0, 0
  ASSERT_TRUE(g.zubflg_nini_zahyo->TypeCell(4, 2, "0"));
  ASSERT_TRUE(g.put_tihyou_jk());
  const ArbitraryGroundRecord& after = Module1::Design.GroundSurface.Arbitrary;
  EXPECT_EQ(after.EmbankmentCount, 2);
  EXPECT_EQ(after.EmbankmentTop[1], 1);
  EXPECT_EQ(after.SurchargeRangeCount, 1);
  EXPECT_EQ(after.SurchargeXmin[0], 10);
  EXPECT_EQ(after.PointCount, 4);  // the last point at the origin is a point
  g.set_tihyou_jk();
  EXPECT_EQ(g.zubflg_nini_dso->RowText(2), "2\t1.00\t16.000\t18.000");
  EXPECT_EQ(g.zubflg_nini_dso->LastDataRow(), 2);
  EXPECT_EQ(g.zubflg_nini_w->LastDataRow(), 1);
  EXPECT_EQ(g.zubflg_nini_zahyo->LastDataRow(), 4);
}

TEST(GroundScreenStore, EmptyGridsStoreNoRowsAndCountZero) {
  Ground s;
  s.Load(fixtures::port_model());
  auto& g = s.screen;
  for (platform::qt::Grid* grid : {g.zubflg_nini_dso.get(), g.zubflg_nini_w.get(), g.zubflg_nini_zahyo.get()})
    for (int r = 1; r < grid->Rows(); ++r)
      for (int c = 1; c < grid->Cols(); ++c) grid->SetCellText(r, c, "");
  g.put_tihyou_jk();
  const ArbitraryGroundRecord& a = Module1::Design.GroundSurface.Arbitrary;
  EXPECT_EQ(a.EmbankmentCount, 0);
  EXPECT_EQ(a.SurchargeRangeCount, 0);
  EXPECT_EQ(a.PointCount, 0);
  EXPECT_EQ(a.EmbankmentWetWeight[0], 0);
  EXPECT_EQ(a.PointY[0], 0);
}

TEST(GroundScreenLoad, FailureAngleWithoutAnOptionShowsNoneAndIsKept) {
  Ground s;
  DesignData d = fixtures::port_model();
  d.GroundSurface.EmbankmentFailureAngle = 1;
  s.Load(d);
  EXPECT_TRUE(s.screen.opt_gm13(1).Value());
  d.GroundSurface.EmbankmentFailureAngle = 4;
  s.Load(d);
  EXPECT_FALSE(s.screen.opt_gm13(0).Value());
  EXPECT_FALSE(s.screen.opt_gm13(1).Value());
  s.screen.put_tihyou_jk();
  EXPECT_EQ(Module1::Design.GroundSurface.EmbankmentFailureAngle, 4);
}

TEST(GroundScreenMode, RiverModeNamesTheRiverBedAndLocksTheSaturatedWeight) {
  Ground s;
  s.screen.ApplyCalMode(1);
  Module1::CalMode = 1;
  s.Load(fixtures::port_model());
  EXPECT_EQ(s.screen.fra_gm14(0).Caption(), "設計河床面傾斜角（度）");
  EXPECT_FALSE(s.screen.zubflg_nini_dso->CellTakesInput(1, 3));
  Module1::CalMode = 0;
  s.screen.ApplyCalMode(0);
  s.Load(fixtures::port_model());
  EXPECT_EQ(s.screen.fra_gm14(0).Caption(), "設計海底面傾斜角（度）");
  EXPECT_TRUE(s.screen.zubflg_nini_dso->CellTakesInput(1, 3));
}

// ---- other forces ----

// Forces typed into rows 1 and 3 stand in rows 1 and 2 after a store and a
// load. While the completed state is studied, a row with a name but no
// force or no height refuses the store until it is completed or emptied, and
// a force of 0 is refused where it is typed. Each grid stores on its own.
TEST(OtherForcesScreenStore, KeptRowsCloseUpAndEachGridStoresOnItsOwn) {
  DesignData d;
  d.DesignConditions.CheckCompleted = 1;
  d.PermanentOtherForces[0] = {"係船柱牽引力", 0, 25, 2.5};
  d.VariableOtherForces[0] = {"地震時慣性力", 1, 12.5, -2};
  Forces s;
  s.Load(d);
  using platform::qt::BoxAnswer;
  auto& permanent = s.screen.zubflg_sonota_gairyoku(0);
  auto& variable = s.screen.zubflg_sonota_gairyoku(1);
  ASSERT_TRUE(permanent.TypeCell(3, 1, "防舷材反力の非常に長い名称を入力した場合の例"));
  EXPECT_EQ(permanent.CellText(3, 2), "主働");  // the direction it is stored with, shown
  ASSERT_TRUE(permanent.TypeCell(3, 2, "受働"));
  ASSERT_TRUE(permanent.TypeCell(3, 3, "4.5"));
  ASSERT_TRUE(permanent.TypeCell(2, 1, "名前だけ"));
  // Nothing, or more than the largest other force, is refused.
  for (const char* refused : {"0", "3500"}) {
    s.boxes.Expect(std::string("「変動状態 1行目 水平力(kN/m)」に入力された「") + refused +
                       "」は範囲外です。0.001 から 3000.000 までの数値を入力してください。",
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(variable.TypeCell(1, 3, refused)) << refused;
    EXPECT_EQ(variable.CellText(1, 3), "12.500");
  }

  s.boxes.Expect(std::string("「永続状態 2行目」に「水平力(kN/m)」、「作用高さ(m)」") + kLacking, BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_gairyoku_jk());
  ASSERT_TRUE(permanent.TypeCell(2, 1, ""));  // the name was the row's only value
  EXPECT_EQ(permanent.RowText(2), "\t\t\t\t");
  s.boxes.Expect(std::string("「永続状態 3行目」に「作用高さ(m)」") + kLacking, BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_gairyoku_jk());
  EXPECT_EQ(Module1::Design.PermanentOtherForces[1].Force, 0);
  ASSERT_TRUE(permanent.TypeCell(3, 4, "1.5"));
  for (int col : {1, 3, 4}) ASSERT_TRUE(variable.TypeCell(1, col, ""));
  ASSERT_TRUE(s.screen.put_gairyoku_jk());

  const DesignData& after = Module1::Design;
  EXPECT_EQ(after.PermanentOtherForces[1].Name, "防舷材反力の非常に長い名称を入力した場合");
  EXPECT_EQ(after.PermanentOtherForces[1].Direction, 1);
  EXPECT_EQ(after.PermanentOtherForces[1].Force, 4.5);
  EXPECT_EQ(after.PermanentOtherForces[1].Height, 1.5);
  EXPECT_EQ(after.PermanentOtherForces[0].Force, 25);
  EXPECT_EQ(after.PermanentOtherForces[2].Force, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(after.VariableOtherForces[i].Force, 0) << i;
  s.screen.set_gairyoku_jk();
  EXPECT_EQ(permanent.RowText(2), "2\t防舷材反力の非常に長い名称を入力した場合\t受働\t4.500\t1.500");
  // A name shows without the blanks that pad it to 20 characters, so a text
  // typed at its end stays inside the field; the cell takes no more than 20.
  EXPECT_EQ(after.PermanentOtherForces[0].Name, platform::qt::fixed_text("係船柱牽引力", 20));
  EXPECT_EQ(permanent.RowText(1), "1\t係船柱牽引力\t主働\t25.000\t2.500");
  EXPECT_EQ(permanent.ColMaxLength(1), 20);
  EXPECT_EQ(permanent.LastDataRow(), 2);
  EXPECT_EQ(variable.LastDataRow(), 0);
}

TEST(OtherForcesScreen, OlderListEntryIsHidden) {
  Forces s;
  for (int k = 0; k < 2; ++k) {
    EXPECT_FALSE(s.screen.lst_gm17(k).Visible());
    EXPECT_TRUE(s.screen.zubflg_sonota_gairyoku(k).Visible());
  }
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(s.screen.cmd_gm17(i).Visible()) << i;
  EXPECT_EQ(s.screen.tab_gm(6).TabCaption(0), "その他の外力");
}

}  // namespace
