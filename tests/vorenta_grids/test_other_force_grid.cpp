// The other-force grids: shown when |force| >= 0.001, kept when the force is
// at least 0.001; names of 20 characters.
#include <gtest/gtest.h>

#include <QWidget>

#include "fixture_models.h"
#include "grids/other_force_grid.h"

namespace {

using namespace vorenta;
using vorenta::grids::Grid;

struct ForceGrid {
  QWidget parent;
  Grid grid{&parent};
  std::array<OtherForceRecord, 6> forces{};
  void Load() { Form1::SetupSonotaPGrid(grid, forces); }
  void Store() { Form1::ReadSonotaPGrid(grid, forces); }
};

const std::string kBlankName(20, ' ');

TEST(OtherForceGrid, Layout) {
  ForceGrid g;
  g.forces = fixtures::river_model().PermanentOtherForces;
  g.Load();
  Grid& grid = g.grid;
  EXPECT_EQ(grid.GridKey(), "SonotaP");
  EXPECT_EQ(grid.Rows(), 6);
  EXPECT_EQ(grid.Cols(), 5);
  EXPECT_EQ(grid.RowHeight(0), 800);
  EXPECT_EQ(grid.RowText(0), "No\t外力名称\t方向\t水平力(kN/m)\t作用高さ(m)");
  const int widths[] = {500, 3000, 600, 900, 900};
  const char* masks[] = {"", "", "", "#0.000", "#0.000"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(grid.ColWidth(c), widths[c]);
    EXPECT_EQ(grid.ColFormat(c), masks[c]);
  }
  EXPECT_EQ(grid.ColAlign(0), 4);
  EXPECT_EQ(grid.ColAlign(2), 4);
  EXPECT_EQ(grid.ColEditKind(2), 1);
  EXPECT_EQ(grid.ColList(2), "主働|受働");
  EXPECT_TRUE(grid.ColFlag(0));
  EXPECT_EQ(grid.RowText(1), "1\t係船柱牽引力\t主働\t25.000\t2.500");
  EXPECT_EQ(grid.RowText(2), "2\tｹｲｾﾝﾁｭｳ\t受働\t3.250\t1.000");
}

TEST(OtherForceGrid, ReadEdgeCases) {
  struct Case {
    const char* what;
    std::vector<std::string> row;  // name, direction, force, height
    bool kept;
    std::string name;
    Integer direction;
  };
  const Case cases[] = {
      {"force 0", {"係船柱", "主働", "0", "2"}, false, kBlankName, 0},
      {"no force", {"係船柱", "受働", "", "2"}, false, kBlankName, 0},
      {"force 0.0009", {"係船柱", "受働", "0.0009", "2"}, false, kBlankName, 0},
      {"a name of 25 characters", {"あいうえおかきくけこさしすせそたちつてとなにぬねの", "受働", "5", "1"}, true,
       "あいうえおかきくけこさしすせそたちつてと", 1},
      {"an empty name", {"", "受働", "10", "1"}, true, kBlankName, 1},
      {"an empty direction", {"A", "", "10", "1"}, true, "A" + std::string(19, ' '), 0},
      {"a direction outside the list", {"A", "受け", "10", "1"}, true, "A" + std::string(19, ' '), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ForceGrid g;
    g.forces[0] = {"old", 1, 7, 7};
    g.Load();
    for (int col = 1; col <= 4; ++col) g.grid.SetCellText(1, col, c.row[col - 1]);
    g.Store();
    EXPECT_EQ(g.forces[0].Force, c.kept ? grids::NumberOfText(c.row[2]) : 0);
    EXPECT_EQ(g.forces[0].Name, c.name);
    EXPECT_EQ(g.forces[0].Direction, c.direction);
  }
}

TEST(OtherForceGrid, NegativeForceSurvivesALoadButNotAStore) {
  ForceGrid g;
  g.forces[0] = {"A", 0, 10, 1};
  g.forces[1] = {"B", 0, -5, 2};
  g.forces[2] = {"C", 1, 0.0005, 3};  // neither shown nor kept
  g.forces[3] = {"D", 1, 20, 4};
  g.forces[5] = {"beyond", 1, 99, 9};
  g.Load();
  EXPECT_EQ(g.grid.RowText(2), "2\tB\t主働\t-5.000\t2.000");
  EXPECT_EQ(g.grid.CellText(3, 1), "D");
  g.Store();
  EXPECT_EQ(g.forces[0].Name, "A" + std::string(19, ' '));
  EXPECT_EQ(g.forces[1].Name, "D" + std::string(19, ' '));
  EXPECT_EQ(g.forces[1].Direction, 1);
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(g.forces[i].Force, 0);
    EXPECT_EQ(g.forces[i].Name, kBlankName);
  }
  EXPECT_EQ(g.forces[5].Force, 99);
  g.Load();
  EXPECT_EQ(g.grid.RowText(1), "1\tA\t主働\t10.000\t1.000");  // shown without its padding
}

TEST(OtherForceGrid, PermanentAndVariableGridsAreReadApart) {
  QWidget parent;
  Grid permanent(&parent), variable(&parent);
  std::array<OtherForceRecord, 6> p{}, v{};
  Form1::SetupSonotaPGrid(permanent, p);
  Form1::SetupSonotaPGrid(variable, v);
  for (int r = 1; r <= 5; ++r) {
    permanent.SetRowText(r, std::to_string(r) + "\tP\t主働\t" + std::to_string(r) + "\t1");
    variable.SetRowText(r, std::to_string(r) + "\tV\t受働\t" + std::to_string(10 * r) + "\t2");
  }
  Form1::ReadSonotaPGrid(permanent, p);
  Form1::ReadSonotaPGrid(variable, v);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p[i].Force, i + 1);
    EXPECT_EQ(v[i].Force, 10 * (i + 1));
    EXPECT_EQ(v[i].Direction, 1);
  }
}

}  // namespace
