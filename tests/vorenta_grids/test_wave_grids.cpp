// The Goda and Hiroi wave grids of the construction stage: four fixed rows,
// one per tide level, read back without a test into their own records.
#include <gtest/gtest.h>

#include <QWidget>

#include "fixture_models.h"
#include "grids/wave_grids.h"

namespace {

using namespace vorenta;
using platform::qt::Grid;

struct WaveGrids {
  QWidget parent;
  Grid goda{&parent};
  Grid hiroi{&parent};
  std::array<GodaWaveRecord, 5> g{};
  std::array<HiroiWaveRecord, 5> h{};
  void Setup() {
    Form1::SetupNamiGoudaGrid(goda, g);
    Form1::SetupNamiHiroiGrid(hiroi, h);
  }
  void Read() {
    Form1::ReadNamiGoudaGrid(goda, g);
    Form1::ReadNamiHiroiGrid(hiroi, h);
  }
};

std::vector<std::string> Headers(const Grid& grid) {
  std::vector<std::string> out;
  for (int c = 0; c < grid.Cols(); ++c) out.push_back(grid.CellText(0, c));
  return out;
}

TEST(WaveGridLayout, FixedRowsNamedByTideLevelWithTheHeadersListsAndMasks) {
  WaveGrids w;
  w.Setup();
  EXPECT_EQ(w.goda.GridKey(), "NamiGouda");
  EXPECT_EQ(w.hiroi.GridKey(), "NamiHiroi");
  for (const Grid* grid : {&w.goda, &w.hiroi}) {
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->RowHeight(0), 800);
    EXPECT_EQ(grid->ColWidth(0), 1200);
    EXPECT_FALSE(grid->ColFlag(0));
    const char* names[] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(grid->CellText(1 + i, 0), names[i]);
  }
  EXPECT_EQ(Headers(w.goda),
            (std::vector<std::string>{"潮位", "砕波の影響", "有義波高 H1/3 (m)", "波高 Hmax (m)", "波長SW",
                                      "周期 T (sec)", "波長 L (m)", "入射角  β (度)", "波圧の補正係数 λ1",
                                      "波圧の補正係数 λ2"}));
  EXPECT_EQ(Headers(w.hiroi), (std::vector<std::string>{"潮位", "有義波高 H1/3 (m)", "波高 HD (m)", "波長SW",
                                                        "周期 T (sec)", "波長 L (m)", "入射角  β (度)"}));
  EXPECT_EQ(w.goda.ColList(1), "受けない|受ける");
  EXPECT_EQ(w.goda.ColList(4), "計算|入力");
  EXPECT_EQ(w.hiroi.ColList(3), "計算|入力");
  for (int c : {1, 4}) EXPECT_EQ(w.goda.ColEditKind(c), 1) << c;
  EXPECT_EQ(w.hiroi.ColEditKind(3), 1);
  for (int c : {0, 1, 4}) EXPECT_EQ(w.goda.ColAlign(c), 4) << c;
  for (int c : {2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(w.goda.ColFormat(c), "#0.00") << c;
  for (int c : {1, 2, 4, 5, 6}) EXPECT_EQ(w.hiroi.ColFormat(c), "#0.00") << c;
}

TEST(WaveGridLoad, FillsEveryTideRowFromItsRecord) {
  WaveGrids w;
  const DesignData port = fixtures::port_model();
  const DesignData river = fixtures::river_model();
  w.g = port.GodaWaves;
  w.h = river.HiroiWaves;
  w.Setup();
  EXPECT_EQ(w.goda.RowText(1), "H.H.W.L.\t受けない\t1.20\t2.16\t入力\t5.00\t30.00\t0.00\t1.00\t1.00");
  EXPECT_EQ(w.goda.RowText(2), "H.W.L.\t受ける\t1.50\t2.70\t計算\t8.00\t0.00\t15.00\t1.00\t1.00");
  EXPECT_EQ(w.goda.RowText(3), "L.W.L.\t受けない\t1.00\t1.80\t入力\t6.00\t40.00\t0.00\t0.80\t0.90");
  EXPECT_EQ(w.hiroi.RowText(1), "H.H.W.L.\t1.00\t1.80\t入力\t5.00\t31.50\t0.00");
  EXPECT_EQ(w.hiroi.RowText(4), "任意潮位\t1.10\t1.90\t計算\t8.00\t0.00\t20.00");
}

TEST(WaveGridRead, AnEmptyGridReadsAsZerosAndShowsTheFirstCodesAtTheNextLoad) {
  WaveGrids w;
  w.g = fixtures::port_model().GodaWaves;
  w.h = fixtures::river_model().HiroiWaves;
  w.g[1].Reserved = 7.5;
  w.g[4] = {1, 1, 9, 9, 9, 9, 9, 3.25, 9, 9};
  w.h[4] = {1, 9, 9, 9, 9, 9};
  w.Setup();
  for (Grid* grid : {&w.goda, &w.hiroi})
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c < grid->Cols(); ++c) grid->SetCellText(r, c, "");
  w.Read();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const GodaWaveRecord& g = w.g[i];
    EXPECT_EQ(g.Breaking, 0);
    EXPECT_EQ(g.LengthMode, 0);
    for (double v : {g.H13, g.Hmax, g.Period, g.Length, g.Angle, g.Lambda1, g.Lambda2}) EXPECT_EQ(v, 0);
    const HiroiWaveRecord& h = w.h[i];
    EXPECT_EQ(h.LengthMode, 0);
    for (double v : {h.H13, h.HD, h.Period, h.Length, h.Angle}) EXPECT_EQ(v, 0);
  }
  // Neither the reserved value nor the fifth record is the grids' own.
  EXPECT_EQ(w.g[1].Reserved, 7.5);
  EXPECT_EQ(w.g[4].Reserved, 3.25);
  EXPECT_EQ(w.g[4].Breaking, 1);
  EXPECT_EQ(w.h[4].H13, 9);
  w.Setup();
  EXPECT_EQ(w.goda.RowText(2), "H.W.L.\t受けない\t0.00\t0.00\t計算\t0.00\t0.00\t0.00\t0.00\t0.00");
  EXPECT_EQ(w.hiroi.RowText(3), "L.W.L.\t0.00\t0.00\t計算\t0.00\t0.00\t0.00");
}

TEST(WaveGridRead, CellsAreTakenAsTypedAndListTextsByTheirWholeText) {
  WaveGrids w;
  w.Setup();
  // Texts as the control may hold them: more decimals than the mask, a
  // number followed by letters, letters only, a list text not in the list.
  w.goda.SetRowText(1, "H.H.W.L.\t受ける\t1.234\t2.5m\t入力\t7\tabc\t12.5\t0.95\t0.9");
  w.goda.SetRowText(3, "L.W.L.\t受け\t1\t2\tにゅうりょく\t6\t40\t0\t1\t1");
  w.hiroi.SetRowText(4, "任意潮位\t1.105\t1.9\t入力\t8\t53.05\t-20");
  w.Read();
  const GodaWaveRecord& g0 = w.g[0];
  EXPECT_EQ(g0.Breaking, 1);
  EXPECT_EQ(g0.H13, 1.234);
  EXPECT_EQ(g0.Hmax, 2.5);
  EXPECT_EQ(g0.LengthMode, 1);
  EXPECT_EQ(g0.Period, 7);
  EXPECT_EQ(g0.Length, 0);
  EXPECT_EQ(g0.Angle, 12.5);
  EXPECT_EQ(g0.Lambda1, 0.95);
  EXPECT_EQ(w.g[2].Breaking, 0);
  EXPECT_EQ(w.g[2].LengthMode, 0);
  EXPECT_EQ(w.h[3].H13, 1.105);
  EXPECT_EQ(w.h[3].LengthMode, 1);
  EXPECT_EQ(w.h[3].Length, 53.05);
  EXPECT_EQ(w.h[3].Angle, -20);
  w.Setup();
  EXPECT_EQ(w.goda.CellText(1, 2), "1.23");
  EXPECT_EQ(w.hiroi.CellText(4, 1), "1.11");  // 1.105 shown to two decimals, half away from zero
}

TEST(WaveGridLocks, ListCellsLockTheirRowsDependentCells) {
  WaveGrids w;
  w.g[0] = {0, 0, 1.2, 2.16, 5, 30, 0, 0, 1, 1};
  w.g[1] = {1, 1, 1.5, 2.7, 8, 60, 15, 0, 1, 1};
  w.h[0] = {0, 1.0, 1.8, 5, 31.5, 0};
  w.h[1] = {1, 1.2, 2.0, 8, 60, 10};
  w.Setup();
  struct Cell {
    const Grid* grid;
    int row, col;
    bool takes;
  };
  const Cell cells[] = {
      {&w.goda, 1, 3, false},  // 受けない: Hmax locked
      {&w.goda, 2, 3, true},   // 受ける
      {&w.goda, 1, 5, true},   {&w.goda, 1, 6, false},  // 計算: L locked, T open
      {&w.goda, 2, 5, false},  {&w.goda, 2, 6, true},   // 入力: T locked, L open
      {&w.hiroi, 1, 4, true},  {&w.hiroi, 1, 5, false},
      {&w.hiroi, 2, 4, false}, {&w.hiroi, 2, 5, true},
  };
  for (const auto& c : cells)
    EXPECT_EQ(c.grid->CellTakesInput(c.row, c.col), c.takes) << c.grid->GridKey() << " " << c.row << "," << c.col;

  // 計算 → 入力 in the first Goda row swaps its locks and no other row's.
  ASSERT_TRUE(w.goda.TypeCell(1, 4, "入力"));
  EXPECT_FALSE(w.goda.CellTakesInput(1, 5));
  EXPECT_TRUE(w.goda.CellTakesInput(1, 6));
  EXPECT_FALSE(w.goda.CellTakesInput(2, 5));
  EXPECT_TRUE(w.goda.CellTakesInput(3, 5));  // an empty row: neither text, nothing locked

  // A locked cell keeps its value, and the read takes it.
  w.Read();
  EXPECT_EQ(w.g[0].Hmax, 2.16);
  EXPECT_EQ(w.g[0].Period, 5);
  EXPECT_EQ(w.g[0].LengthMode, 1);
}

}  // namespace
