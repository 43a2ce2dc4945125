// The soil-layer grids of the land and the sea side: the eight column
// layouts with their lists and lock rules, the values kept per K method,
// and reads that follow the grid's own set-up.
#include <gtest/gtest.h>

#include <QWidget>
#include <map>
#include <set>

#include "fixture_models.h"
#include "grids/soil_layer_grid.h"
#include "platform/qt/controls.h"

namespace {

using namespace vorenta;
using vorenta::Form1::DosouSets;
using vorenta::grids::Grid;

struct SoilGrid {
  QWidget parent;
  Grid grid{&parent};
  std::array<SoilLayer, 16> layers{};
  std::array<LiquefactionLayer, 16> liquefaction{};

  void Setup(int side, DosouSets s) { Form1::SetupDosouGrid(side, grid, layers, liquefaction, s.column_set, s.liquefaction_set); }
  Integer Read() {
    Integer count = grids::RowsToRead(grid);
    Form1::ReadDosouGrid(grid, layers, liquefaction, count);
    return count;
  }
  void Type(int row, const std::map<int, std::string>& cells) {
    for (const auto& [col, text] : cells) grid.SetCellText(row, col, text);
  }
};

SoilLayer Layer(double top, double wet, Integer type = 0) {
  SoilLayer s;
  s.TopElevation = top;
  s.UnitWeight = {wet, wet + 2, 0};
  s.SoilType = type;
  return s;
}

// Every field of a layer and of a liquefaction record, one by one, so a
// failure names the field.
void ExpectSameLayer(const SoilLayer& a, const SoilLayer& b) {
  EXPECT_EQ(a.TopElevation, b.TopElevation);
  EXPECT_EQ(a.UnitWeight, b.UnitWeight);
  EXPECT_EQ(a.SoilType, b.SoilType);
  EXPECT_EQ(a.Strength, b.Strength);
  EXPECT_EQ(a.KMethod, b.KMethod);
  EXPECT_EQ(a.NValueByMethod, b.NValueByMethod);
  EXPECT_EQ(a.CoefficientByMethod, b.CoefficientByMethod);
  EXPECT_EQ(a.DeformationModulus, b.DeformationModulus);
}

void ExpectSameRecord(const LiquefactionLayer& a, const LiquefactionLayer& b) {
  EXPECT_EQ(a.Liquefies, b.Liquefies);
  EXPECT_EQ(a.SlurryUnitWeight, b.SlurryUnitWeight);
  EXPECT_EQ(a.NValueByMethod, b.NValueByMethod);
  EXPECT_EQ(a.CoefficientByMethod, b.CoefficientByMethod);
  EXPECT_EQ(a.DeformationModulus, b.DeformationModulus);
}

TEST(SoilLayerGrid, ColumnCountOfEverySet) {
  const std::pair<DosouSets, int> cases[] = {{{1, 1}, 12}, {{1, 2}, 14}, {{1, 3}, 17}, {{2, 1}, 11},
                                             {{2, 2}, 13}, {{2, 3}, 15}, {{3, 1}, 8},  {{3, 2}, 10}};
  for (const auto& [sets, cols] : cases) {
    SCOPED_TRACE(std::to_string(sets.column_set) + "/" + std::to_string(sets.liquefaction_set));
    EXPECT_EQ(Form1::DosouColumnCount(sets), cols);
    SoilGrid g;
    g.Setup(1, sets);
    EXPECT_EQ(g.grid.Cols(), cols);
    EXPECT_EQ(g.grid.Rows(), 16);
    EXPECT_EQ(Form1::DosouGridSets(g.grid), sets);
  }
  for (DosouSets bad : {DosouSets{3, 3}, DosouSets{0, 1}, DosouSets{1, 4}}) {
    EXPECT_THROW(Form1::DosouColumnCount(bad), std::invalid_argument);
    SoilGrid g;
    EXPECT_THROW(g.Setup(0, bad), std::invalid_argument);
  }
}

TEST(SoilLayerGrid, SetsChosenByTheStudySwitches) {
  struct Case {
    Integer completed, construction, liquefaction, method;
    DosouSets land, sea;
  };
  const Case cases[] = {
      {1, 1, 0, 0, {1, 1}, {1, 1}}, {1, 1, 0, 1, {1, 1}, {1, 1}}, {1, 1, 0, 3, {2, 1}, {2, 1}},
      {1, 1, 0, 2, {3, 1}, {3, 1}}, {1, 1, 0, 4, {3, 1}, {3, 1}}, {1, 1, 1, 1, {1, 2}, {1, 3}},
      {1, 1, 1, 3, {2, 2}, {2, 3}}, {1, 1, 1, 2, {3, 2}, {3, 2}}, {1, 1, 1, 4, {3, 2}, {3, 2}},
      // The land side follows the construction stage, the sea side the completed state.
      {1, 0, 1, 1, {3, 2}, {1, 3}}, {0, 1, 1, 1, {1, 1}, {3, 1}}, {0, 0, 1, 3, {3, 1}, {3, 1}},
  };
  for (const auto& c : cases) {
    DesignData d;
    d.DesignConditions.CheckCompleted = c.completed;
    d.DesignConditions.CheckConstruction = c.construction;
    d.DesignConditions.EmbedmentMethod = c.method;
    d.CompletedStateConditions.ConsiderLiquefaction = c.liquefaction;
    SCOPED_TRACE(testing::Message() << c.completed << c.construction << c.liquefaction << c.method);
    EXPECT_EQ(Form1::DosouSetsFor(0, d), c.land);
    EXPECT_EQ(Form1::DosouSetsFor(1, d), c.sea);
  }
}

TEST(SoilLayerGrid, LayoutOfTheFullGrid) {
  SoilGrid g;
  QWidget bar_parent;
  platform::qt::StatusBar bar(&bar_parent, 2);
  g.layers[0] = Layer(3, 18);
  Form1::SetupDosouGrid(0, g.grid, g.layers, g.liquefaction, 1, 3, &bar.Panel(1));
  Grid& grid = g.grid;
  EXPECT_EQ(grid.GridKey(), "Dosou");
  EXPECT_EQ(grid.RowHeight(0), 800);
  EXPECT_EQ(grid.RowText(0),
            "No\t層上限の標高(m)\t土質\t単位体積重量[湿潤](kN/m3)\t単位体積重量[飽和](kN/m3)\t内部摩擦角(度)\t"
            "粘着基準面での粘着力 C0(kN/m2)\t粘着勾配　K\tK値計算方法\t N値  (回)\t地盤反力係数 kh(kN/m3)\t"
            "変形係数 E0(kN/m2)\t液状化\t   泥水比重   γs(kN/m3)\t N値  (回)\t地盤反力係数 kh(kN/m3)\t"
            "変形係数 E0(kN/m2)");
  const int widths[] = {500, 900, 700, 1200, 1200, 800, 1200, 1200, 1700, 500, 1300, 1300, 700, 1300, 500, 1300, 1300};
  const char* masks[] = {"", "#0.00", "", "#0.000", "#0.000", "#0.0", "#0.000", "#0.000", "",
                         "#0.0", "#0.0", "#0.0", "", "###0.000", "#0.0", "#0.0", "#0.0"};
  for (int c = 0; c < 17; ++c) {
    EXPECT_EQ(grid.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(grid.ColFormat(c), masks[c]) << c;
    const bool list = c == 2 || c == 8 || c == 12;
    EXPECT_EQ(grid.ColEditKind(c), list ? 1 : 0) << c;
    if (list || c == 0) {
      EXPECT_EQ(grid.ColAlign(c), 4) << c;
    }
  }
  EXPECT_EQ(grid.ColList(2), "砂質土|粘性土|固化材");
  EXPECT_EQ(grid.ColList(8), "直接入力|k=1500N|N→kh図(横山)|N→kh(相関式)|道示 N→k|道示 E0→k|N→kh図(福岡･宇都)");
  EXPECT_EQ(grid.ColList(12), "する|しない");
  EXPECT_TRUE(grid.ColFlag(0));
  EXPECT_EQ(grid.ColNote(9),
            "N値が0.0の場合、土層中心の粘着力からＮ値を計算します。道路橋式の場合は、Ｃ→E0で計算します。");
  EXPECT_EQ(grid.HintPanel(), &bar.Panel(1));
  EXPECT_TRUE(grid.ShowHints());
  EXPECT_TRUE(grid.Redraw());

  // The sea side offers two soil types, column set 2 two methods and the kc header.
  SoilGrid sea;
  sea.Setup(1, {2, 3});
  EXPECT_EQ(sea.grid.ColList(2), "砂質土|粘性土");
  EXPECT_EQ(sea.grid.ColList(8), "直接入力|N→kc図");
  EXPECT_EQ(sea.grid.CellText(0, 10), "横抵抗定数 kc(kN/m2.5)");
  EXPECT_EQ(sea.grid.CellText(0, 14), "横抵抗定数 kc(kN/m2.5)");
  EXPECT_EQ(sea.grid.ColList(11), "する|しない");
  EXPECT_FALSE(sea.grid.ColNote(9).empty());
}

TEST(SoilLayerGrid, LockRules) {
  struct Case {
    DosouSets sets;
    int col;
    const char* text;
    std::set<int> locked;  // among columns 1 .. Cols - 1
  };
  const Case cases[] = {
      {{1, 3}, 2, "粘性土", {5}},
      {{1, 3}, 2, "砂質土", {6, 7}},
      {{1, 3}, 2, "固化材", {6, 7}},
      {{1, 3}, 2, "ｃ－φ", {}},
      {{1, 3}, 8, "直接入力", {9, 11, 14, 16}},
      {{1, 3}, 8, "道示 E0→k", {9, 10, 14, 15}},
      {{1, 3}, 8, "k=1500N", {10, 11, 15, 16}},
      {{1, 3}, 8, "N→kh図(横山)", {10, 11, 15, 16}},
      {{1, 3}, 8, "道示 N→k", {10, 11, 15, 16}},
      {{1, 3}, 8, "N→kh図(福岡･宇都)", {10, 11, 15, 16}},
      {{1, 3}, 8, "N→kh(相関式)", {10, 11, 15, 16}},
      {{1, 3}, 8, "N→kc図", {}},
      {{1, 3}, 12, "しない", {13, 14, 15, 16}},
      {{1, 3}, 12, "する", {}},
      {{1, 2}, 8, "直接入力", {9, 11}},
      {{1, 2}, 8, "k=1500N", {10, 11}},
      {{1, 2}, 12, "しない", {13}},
      {{1, 1}, 8, "道示 E0→k", {9, 10}},
      {{2, 3}, 8, "直接入力", {9, 13}},
      {{2, 3}, 8, "N→kc図", {10, 14}},
      {{2, 3}, 11, "しない", {12, 13, 14}},
      {{2, 1}, 8, "N→kc図", {10}},
      {{2, 2}, 11, "しない", {12}},
      {{3, 2}, 8, "しない", {9}},
      {{3, 2}, 2, "粘性土", {5}},
      {{3, 1}, 2, "固化材", {6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sets.column_set << "/" << c.sets.liquefaction_set << " col " << c.col
                                    << " " << c.text);
    SoilGrid g;
    g.Setup(0, c.sets);
    g.grid.SetCellText(1, c.col, c.text);
    for (int col = 1; col < g.grid.Cols(); ++col)
      EXPECT_EQ(g.grid.CellTakesInput(1, col), !c.locked.count(col)) << "column " << col;
  }
}

// A layer whose per-method arrays and E0 all hold values, with its
// liquefaction record alike.
void FillEveryMethod(SoilGrid& g, Integer method) {
  g.layers[0] = Layer(1.5, 18);
  g.layers[0].Strength = {30, 0, 0, 0};
  g.layers[0].KMethod = method;
  g.liquefaction[0].Liquefies = 1;
  g.liquefaction[0].SlurryUnitWeight = 18.5;
  for (int m = 0; m < 8; ++m) {
    g.layers[0].NValueByMethod[m] = 10 + m;
    g.layers[0].CoefficientByMethod[m] = 1000 + m;
    g.liquefaction[0].NValueByMethod[m] = 20 + m;
    g.liquefaction[0].CoefficientByMethod[m] = 2000 + m;
  }
  g.layers[0].DeformationModulus = 28000;
  g.liquefaction[0].DeformationModulus = 3000;
}

// New values typed into every method cell, locked or not: the read takes
// only the cell the method takes input in and keeps every other value of
// the layer and its liquefaction record (the other methods', and the
// locked ones, which the cells show rounded by their masks).
TEST(SoilLayerGrid, EveryKMethodReadsOnlyItsOwnCell) {
  for (int column_set : {1, 2}) {
    for (Integer m = 0; m < 8; ++m) {
      SCOPED_TRACE(testing::Message() << "column set " << column_set << ", method " << m);
      SoilGrid g;
      FillEveryMethod(g, m);
      const SoilLayer stored = g.layers[0];
      const LiquefactionLayer stored_q = g.liquefaction[0];
      g.Setup(1, {column_set, 3});
      const int L = column_set == 1 ? 12 : 11;
      g.Type(1, {{9, "55.5"}, {10, "6666.6"}, {L + 2, "44.4"}, {L + 3, "5555.5"}});
      if (column_set == 1) g.Type(1, {{11, "7777.7"}, {L + 4, "8888.8"}});
      ASSERT_EQ(g.Read(), 1);

      SoilLayer want = stored;
      LiquefactionLayer want_q = stored_q;
      if (m == 0) {
        want.CoefficientByMethod[0] = 6666.6;
        want_q.CoefficientByMethod[0] = 5555.5;
      } else if (m == 5) {
        // Column set 2 has no E0 column: the stored E0 stays.
        if (column_set == 1) {
          want.DeformationModulus = 7777.7;
          want_q.DeformationModulus = 8888.8;
        }
      } else {
        want.NValueByMethod[m] = 55.5;
        want_q.NValueByMethod[m] = 44.4;
      }
      ExpectSameLayer(g.layers[0], want);
      ExpectSameRecord(g.liquefaction[0], want_q);
      if (m == 5 && column_set == 2) {
        g.Setup(1, {column_set, 3});
        EXPECT_EQ(g.grid.CellText(1, 9), "");
        EXPECT_EQ(g.grid.CellText(1, 10), "");
        EXPECT_EQ(g.grid.CellText(1, 11), "する");  // the liquefaction column, not the E0
      }
    }
  }
}

TEST(SoilLayerGrid, ReadFollowsTheLayoutOfTheLastSetup) {
  // A sea grid set up without K columns; the study switches change before
  // the store. Column 8 is the liquefaction column of this grid, column 9 γs.
  SoilGrid g;
  FillEveryMethod(g, 1);
  g.Setup(1, {3, 2});
  EXPECT_EQ(g.grid.CellText(1, 8), "する");
  g.grid.SetCellText(1, 9, "17.250");
  ASSERT_EQ(g.Read(), 1);
  // No K columns: the method and its values stay.
  EXPECT_EQ(g.layers[0].KMethod, 1);
  EXPECT_EQ(g.layers[0].NValueByMethod[1], 11);
  EXPECT_EQ(g.layers[0].CoefficientByMethod[1], 1001);
  EXPECT_EQ(g.liquefaction[0].Liquefies, 1);
  EXPECT_EQ(g.liquefaction[0].SlurryUnitWeight, 17.25);
  EXPECT_EQ(g.layers[0].UnitWeight[0], 18);

  SoilGrid never;
  never.grid.SetCols(17);
  Integer count = 1;
  EXPECT_THROW(Form1::ReadDosouGrid(never.grid, never.layers, never.liquefaction, count), std::logic_error);
}

TEST(SoilLayerGrid, KeptE0FollowsItsRowAcrossReads) {
  // 道示 E0→k in column set 2: the E0 has no column, so each row keeps its
  // layer's E0, also when a row above it is dropped and the grid is read a
  // second time before the next set-up (height copy, then store).
  SoilGrid g;
  for (int i = 0; i < 3; ++i) {
    g.layers[i] = Layer(-i, 18);
    g.layers[i].KMethod = 5;
    g.layers[i].DeformationModulus = 1000.0 * (i + 1);
  }
  g.layers[1].UnitWeight[0] = 0;  // not shown
  g.layers[4] = Layer(-4, 18);
  g.layers[4].KMethod = 5;
  g.layers[4].DeformationModulus = 5000;
  g.Setup(0, {2, 1});
  g.grid.SetCellText(2, 3, "0");  // the second row (layer 2) dropped
  g.Type(4, {{1, "-6"}, {3, "19"}, {8, "道示 E0→k"}});  // a new layer
  ASSERT_EQ(g.Read(), 3);
  EXPECT_EQ(g.layers[0].DeformationModulus, 1000);
  EXPECT_EQ(g.layers[1].DeformationModulus, 5000);
  EXPECT_EQ(g.layers[2].DeformationModulus, 0);
  ASSERT_EQ(g.Read(), 3);
  EXPECT_EQ(g.layers[0].DeformationModulus, 1000);
  EXPECT_EQ(g.layers[1].DeformationModulus, 5000);
  EXPECT_EQ(g.layers[2].DeformationModulus, 0);
}

TEST(SoilLayerGrid, ShownAndKeptRows) {
  SoilGrid g;
  g.layers[0] = Layer(3, 18);
  g.layers[1] = Layer(2, 0.00009);
  g.layers[2] = Layer(1, 0.0001);
  g.layers[5] = Layer(-5, 17);
  g.layers[15] = Layer(-20, 19);  // beyond the grid's table range
  g.Setup(0, {3, 1});
  EXPECT_EQ(g.grid.CellText(1, 0), "1");
  EXPECT_EQ(g.grid.CellText(2, 1), "1.00");
  EXPECT_EQ(g.grid.CellText(3, 0), "3");
  EXPECT_EQ(g.grid.CellText(3, 1), "-5.00");
  EXPECT_EQ(g.grid.RowText(4), std::string(7, '\t'));

  g.grid.SetCellText(1, 3, "0.00009");
  g.grid.SetCellText(2, 3, "0.0001");
  ASSERT_EQ(g.Read(), 2);
  EXPECT_EQ(g.layers[0].TopElevation, 1);
  EXPECT_EQ(g.layers[0].UnitWeight[0], 0.0001);
  EXPECT_EQ(g.layers[1].TopElevation, -5);
  for (int i = 2; i < 15; ++i) EXPECT_EQ(g.layers[i].UnitWeight[0], 0) << i;
  EXPECT_EQ(g.layers[15].UnitWeight[0], 19);
}

TEST(SoilLayerGrid, CountBoundsTheRowsRead) {
  for (Integer start : {0, -2, 20}) {
    SoilGrid g;
    for (int i = 0; i < 15; ++i) g.layers[i] = Layer(-i, 18);
    g.Setup(0, {1, 2});
    Integer count = start;
    Form1::ReadDosouGrid(g.grid, g.layers, g.liquefaction, count);
    SCOPED_TRACE(start);
    EXPECT_EQ(count, start > 0 ? 15 : 0);
    EXPECT_EQ(g.layers[14].UnitWeight[0], start > 0 ? 18 : 0);
    // γs comes from its cell when the row is read, else the shown record is cleared.
    EXPECT_EQ(g.liquefaction[14].SlurryUnitWeight, start > 0 ? 0.0 : 20.0);
  }
}

TEST(SoilLayerGrid, SoilTypesAndStrengths) {
  // Stored strengths φ 30, C0 40, K 1.5; 31, 41 and 2.5 typed over all
  // three cells. The read takes the cells the soil text leaves open and
  // keeps the locked ones.
  struct Case {
    int side;
    Integer stored;
    const char* shown;
    const char* typed;  // replaces the shown text when given
    Integer read;
    std::array<double, 3> strength;  // φ, C0, K after the read
  };
  const Case cases[] = {
      {0, 0, "砂質土", nullptr, 0, {31, 40, 1.5}},
      {0, 1, "粘性土", nullptr, 1, {30, 41, 2.5}},
      {0, 2, "ｃ－φ", nullptr, 2, {31, 41, 2.5}},
      {0, 3, "固化材", nullptr, 3, {31, 40, 1.5}},
      {0, 9, "", nullptr, 9, {31, 40, 1.5}},  // a code without a text, left as shown
      // The sea list shows ｃ－φ and 固化材 as 粘性土; left so, the code stays.
      {1, 2, "粘性土", nullptr, 2, {30, 41, 2.5}},
      {1, 3, "粘性土", nullptr, 3, {30, 41, 2.5}},
      {1, 3, "粘性土", "砂質土", 0, {31, 40, 1.5}},
      {1, 0, "砂質土", "粘性土", 1, {30, 41, 2.5}},
      {0, 9, "", "粘性土", 1, {30, 41, 2.5}},
      {0, 0, "砂質土", "ｃ－φ", 2, {31, 41, 2.5}},  // in the table, not in the list
      {0, 1, "粘性土", "粘土", 0, {31, 40, 1.5}},   // a text outside the table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " code " << c.stored << " typed "
                                    << (c.typed ? c.typed : "nothing"));
    SoilGrid g;
    g.layers[0] = Layer(0, 18, c.stored);
    g.layers[0].Strength = {30, 40, 1.5, 0};
    g.Setup(c.side, {3, 1});
    EXPECT_EQ(g.grid.CellText(1, 2), c.shown);
    if (c.typed) g.grid.SetCellText(1, 2, c.typed);
    g.Type(1, {{5, "31"}, {6, "41"}, {7, "2.5"}});
    ASSERT_EQ(g.Read(), 1);
    EXPECT_EQ(g.layers[0].SoilType, c.read);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g.layers[0].Strength[k], c.strength[k]) << k;
  }
}

struct KeepCase {
  const char* what;
  int side;
  DosouSets sets;
};

TEST(SoilLayerGrid, KeepsWhatTheColumnSetsDoNotShow) {
  // Read back untouched, every column set keeps every field of the layer
  // and its liquefaction record: the K method and its values without the
  // K columns, the liquefaction record without the liquefaction columns,
  // the liquefied values without their columns, the N-value method's
  // coefficient and E0 behind locked cells. A record the grid never showed
  // (index 7) is not touched either.
  const KeepCase cases[] = {
      {"no K, no liquefaction columns", 0, {3, 1}}, {"no K columns, liquefaction", 1, {3, 2}},
      {"kh, no liquefaction columns", 1, {1, 1}},   {"kh, liquefaction", 0, {1, 2}},
      {"kh, liquefied values", 1, {1, 3}},          {"kc, liquefaction", 0, {2, 2}},
      {"kc, liquefied values", 1, {2, 3}},
  };
  for (const KeepCase& c : cases) {
    for (Integer method : {0, 1, 3, 5}) {
      SCOPED_TRACE(testing::Message() << c.what << ", method " << method);
      SoilGrid g;
      FillEveryMethod(g, method);
      g.layers[0].Strength = {30.5, 40.0625, 1.0625, 0};  // sand: C0 and K locked, finer than their masks
      g.liquefaction[0].SlurryUnitWeight = 18.5;
      g.liquefaction[7] = g.liquefaction[0];
      g.layers[7].TopElevation = -20;  // no wet unit weight: never shown
      g.layers[7].UnitWeight[1] = 19;
      const auto layers = g.layers;
      const auto liquefaction = g.liquefaction;
      g.Setup(c.side, c.sets);
      ASSERT_EQ(g.Read(), 1);
      for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        ExpectSameLayer(g.layers[i], layers[i]);
        ExpectSameRecord(g.liquefaction[i], liquefaction[i]);
      }
    }
  }
}

TEST(SoilLayerGrid, DroppedAndNewRowsClearTheirRecords) {
  // Two layers; the first is dropped, so the second moves up with its
  // records and its old place is cleared. A row typed in new starts from a
  // cleared record: method 0, しない, γs 20.0.
  SoilGrid g;
  FillEveryMethod(g, 4);
  g.layers[1] = g.layers[0];
  g.layers[1].TopElevation = -2;
  g.liquefaction[1] = g.liquefaction[0];
  g.liquefaction[1].SlurryUnitWeight = 17;
  g.Setup(0, {3, 1});
  g.grid.SetCellText(1, 3, "0");
  g.Type(3, {{1, "-6"}, {3, "19"}});
  ASSERT_EQ(g.Read(), 2);
  EXPECT_EQ(g.layers[0].TopElevation, -2);
  EXPECT_EQ(g.layers[0].KMethod, 4);
  EXPECT_EQ(g.layers[0].NValueByMethod[4], 14);
  EXPECT_EQ(g.liquefaction[0].SlurryUnitWeight, 17);
  EXPECT_EQ(g.layers[1].TopElevation, -6);
  EXPECT_EQ(g.layers[1].KMethod, 0);
  EXPECT_EQ(g.layers[1].NValueByMethod[4], 0);
  EXPECT_EQ(g.layers[1].DeformationModulus, 0);
  EXPECT_EQ(g.liquefaction[1].Liquefies, 0);
  EXPECT_EQ(g.liquefaction[1].SlurryUnitWeight, 20.0);
  EXPECT_EQ(g.liquefaction[1].NValueByMethod[4], 0);
  for (int i = 2; i < 15; ++i) {
    EXPECT_EQ(g.layers[i].UnitWeight[0], 0) << i;
    EXPECT_EQ(g.liquefaction[i].Liquefies, 0) << i;
  }
}

TEST(SoilLayerGrid, ListTextsAndLockedCellsOnReading) {
  SoilGrid g;
  FillEveryMethod(g, 1);
  g.liquefaction[0].Liquefies = 0;
  g.Setup(0, {1, 3});
  EXPECT_EQ(g.grid.CellText(1, 12), "しない");
  EXPECT_FALSE(g.grid.CellTakesInput(1, 13));
  EXPECT_EQ(g.grid.CellText(1, 13), "18.500");  // γs is read from its locked cell
  ASSERT_EQ(g.Read(), 1);
  EXPECT_EQ(g.liquefaction[0].SlurryUnitWeight, 18.5);

  // A method text outside the table gives method 0 and reads none of the
  // method cells (the stored values stay); a liquefaction text outside it
  // reads as しない.
  g.Setup(0, {1, 3});
  g.Type(1, {{8, "k=1500"}, {9, "99"}, {10, "9999"}, {12, "yes"}});
  ASSERT_EQ(g.Read(), 1);
  EXPECT_EQ(g.layers[0].KMethod, 0);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(g.layers[0].NValueByMethod[k], 10 + k) << k;
    EXPECT_EQ(g.layers[0].CoefficientByMethod[k], 1000 + k) << k;
  }
  EXPECT_EQ(g.liquefaction[0].Liquefies, 0);

  // A method code without a text shows no method and no values, and keeps
  // its code while the cell is left empty.
  g.layers[0].KMethod = 12;
  g.Setup(0, {1, 3});
  for (int col : {8, 9, 10, 11, 14, 15, 16}) EXPECT_EQ(g.grid.CellText(1, col), "") << col;
  ASSERT_EQ(g.Read(), 1);
  EXPECT_EQ(g.layers[0].KMethod, 12);
}

// A locked cell shows what the calculation takes (worked by hand:
// 1500 × 10 = 15000, 1500 × 12 = 18000, 1500 × 4 = 6000) or nothing; a cell
// that takes input again shows what it held when it was locked, or, locked
// from the start, the layer's stored value for the method now chosen. The
// read takes only the cells that take input.
TEST(SoilLayerGrid, LockedCellsFollowTheRowAndReopenWithTheirInput) {
  SoilGrid g;
  g.layers[0] = Layer(-5, 18);
  SoilLayer& s = g.layers[0];
  s.Strength = {35, 40, 1.5, 0};  // C0 and K left from an earlier clay
  s.KMethod = 1;
  s.NValueByMethod[1] = 10;
  s.CoefficientByMethod[0] = 12000;
  s.CoefficientByMethod[1] = 30000;  // stored earlier; k=1500N takes 1500 N
  s.DeformationModulus = 28000;
  g.liquefaction[0] = {1, 18.5, {}, {}, 0};
  g.liquefaction[0].NValueByMethod[1] = 4;
  g.Setup(1, {1, 3});  // L = 12: 液状化, γs, liquefied N, kh, E0 in 12..16
  Grid& grid = g.grid;
  auto shown = [&] {
    std::vector<std::string> cells;
    for (int col : {5, 6, 7, 9, 10, 11, 14, 15, 16}) cells.push_back(grid.CellText(1, col));
    return cells;
  };
  using Cells = std::vector<std::string>;
  EXPECT_EQ(shown(), (Cells{"35.0", "", "", "10.0", "15000.0", "", "4.0", "6000.0", ""}));

  struct Step {
    int col;
    const char* typed;
    Cells after;  // columns 5, 6, 7, 9, 10, 11, 14, 15, 16
  };
  const Step steps[] = {
      {8, "直接入力", {"35.0", "", "", "", "12000.0", "", "", "0.0", ""}},
      {8, "k=1500N", {"35.0", "", "", "10.0", "15000.0", "", "4.0", "6000.0", ""}},
      {9, "12", {"35.0", "", "", "12.0", "18000.0", "", "4.0", "6000.0", ""}},
      {8, "道示 E0→k", {"35.0", "", "", "", "", "28000.0", "", "", "0.0"}},
      {8, "k=1500N", {"35.0", "", "", "12.0", "18000.0", "", "4.0", "6000.0", ""}},
      {12, "しない", {"35.0", "", "", "12.0", "18000.0", "", "4.0", "", ""}},
      {12, "する", {"35.0", "", "", "12.0", "18000.0", "", "4.0", "6000.0", ""}},
      {2, "粘性土", {"", "40.000", "1.500", "12.0", "18000.0", "", "4.0", "6000.0", ""}},
      {9, "0", {"", "40.000", "1.500", "0.0", "", "", "4.0", "", ""}},  // N from the cohesion
      {9, "8", {"", "40.000", "1.500", "8.0", "12000.0", "", "4.0", "6000.0", ""}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.col) + " " + step.typed);
    ASSERT_TRUE(grid.TypeCell(1, step.col, step.typed));
    EXPECT_EQ(shown(), step.after);
  }
  ASSERT_EQ(g.Read(), 1);
  EXPECT_EQ(s.SoilType, 1);
  EXPECT_EQ(s.KMethod, 1);
  EXPECT_EQ(s.NValueByMethod[1], 8);
  EXPECT_EQ(s.CoefficientByMethod[1], 30000);  // not read: the calculation passes it by
  EXPECT_EQ(s.Strength, (std::array<double, 4>{35, 40, 1.5, 0}));
  EXPECT_EQ(g.liquefaction[0].NValueByMethod[1], 4);
}

TEST(SoilLayerGrid, FixtureModelsAreUnchangedByLoadAndStore) {
  // Whatever the column sets, a load and a store of an untouched grid give
  // back every record of the side as it was (a clay layer's friction
  // angle, a sea layer of 固化材, the records after the last layer), and a
  // second load shows the same rows.
  for (DesignData d : {fixtures::port_model(), fixtures::river_model()}) {
    for (Integer liquefaction : {0, 1}) {
      d.CompletedStateConditions.ConsiderLiquefaction = liquefaction;
      for (int side = 0; side < 2; ++side) {
        auto& layers = side == 0 ? d.LandSoilLayers : d.SeaSoilLayers;
        auto& liq = side == 0 ? d.LandLiquefactionLayers : d.SeaLiquefactionLayers;
        const DosouSets sets = Form1::DosouSetsFor(side, d);
        SCOPED_TRACE(testing::Message() << "method " << d.DesignConditions.EmbedmentMethod << " liquefaction "
                                        << liquefaction << " side " << side);
        QWidget parent;
        Grid grid(&parent);
        auto load = [&] {
          Form1::SetupDosouGrid(side, grid, layers, liq, sets.column_set, sets.liquefaction_set);
          std::vector<std::string> rows;
          for (int r = 0; r < grid.Rows(); ++r) rows.push_back(grid.RowText(r));
          return rows;
        };
        auto store = [&] {
          Integer count = grids::RowsToRead(grid);
          Form1::ReadDosouGrid(grid, layers, liq, count);
          return count;
        };
        const auto before = layers;
        const auto before_liq = liq;
        const auto shown = load();
        EXPECT_EQ(store(), 3);
        for (int i = 0; i < 16; ++i) {
          SCOPED_TRACE(testing::Message() << "record " << i);
          ExpectSameLayer(layers[i], before[i]);
          ExpectSameRecord(liq[i], before_liq[i]);
        }
        EXPECT_EQ(load(), shown);
      }
    }
  }
}

}  // namespace
