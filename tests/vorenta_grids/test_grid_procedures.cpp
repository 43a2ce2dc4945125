// The pattern every tabular input shares, driven through a small layout of
// the shape of the other-force grid (name, direction list, force, height)
// with a key test and a count.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <set>

#include "grids/grid_procedures.h"

namespace {

using namespace vorenta;
using namespace vorenta::grids;

const CodeList kDirection{{0, "主働"}, {1, "受働"}};

struct ForceRow {
  std::string name;
  Integer dir = 0;
  double force = 0;
  double height = 0;
};

GridLayout ForceLayout() {
  return {"SonotaP",
          500,
          {{"No", 500, "", nullptr},
           {"名称", 2000, "", nullptr},
           {"方向", 900, "", &kDirection},
           {"外力 (kN/m)", 1100, "#0.00", nullptr},
           {"作用高 (m)", 1100, "#0.000", nullptr}},
          true,
          {{3, 2, "受働"}},
          false};
}

// Set-up and read of the test layout; the read keeps rows with a force of
// at least 0.001 and clears records to direction 0.
struct ForceGrid {
  QWidget parent;
  Grid grid{&parent};
  std::array<ForceRow, 6> rows{};

  int Setup() {
    BeginSetup(grid, ForceLayout());
    const int n = FillRows(
        grid, 5, [&](int r) { return rows[r].force >= 0.001; },
        [&](int r) {
          return std::vector<std::string>{rows[r].name, kDirection.TextOf(rows[r].dir),
                                          NumberCell(rows[r].force, "#0.00"), NumberCell(rows[r].height, "#0.000")};
        });
    EndSetup(grid);
    return n;
  }
  int Read(int count) {
    return ReadRows(
        grid, 5, count, [&](int j) { rows[j] = ForceRow{}; },
        [](const DataRow& r) { return r.Number(3) >= 0.001; },
        [&](const DataRow& r, int k) {
          rows[k].name = r.Text(1);
          r.Code(2, kDirection, rows[k].dir);
          rows[k].force = r.Number(3);
          rows[k].height = r.Number(4);
        });
  }
  std::string Cell(int i, int col) const { return grid.CellText(grid.FixedRows() + i, col); }
};

TEST(GridLayoutTable, KeysAreUniqueAndLookedUp) {
  std::set<std::string_view> keys;
  for (const auto& e : kGridLayouts) {
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    EXPECT_LE(e.min_cols, e.max_cols) << e.key;
    EXPECT_GT(e.data_rows, 0) << e.key;
  }
  EXPECT_EQ(LayoutEntry("OptPosM").data_rows, 49);
  EXPECT_EQ(LayoutEntry("Dosou").max_cols, 17);
  EXPECT_THROW(LayoutEntry("Nami"), std::invalid_argument);
}

TEST(GridLayoutTable, SetupRefusesColumnsTheTableDoesNotAllow) {
  QWidget parent;
  Grid grid(&parent);
  GridLayout layout = ForceLayout();
  layout.columns.pop_back();
  EXPECT_THROW(BeginSetup(grid, layout), std::invalid_argument);
}

TEST(GridSetup, LaysOutHeaderMasksListsLocksAndKey) {
  ForceGrid g;
  g.rows[0] = {"係船柱", 1, 12.5, 2.25};
  EXPECT_EQ(g.Setup(), 1);
  Grid& grid = g.grid;
  EXPECT_EQ(grid.Rows(), 6);
  EXPECT_EQ(grid.Cols(), 5);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.RowHeight(0), 500);
  EXPECT_EQ(grid.ColWidth(1), 2000);
  EXPECT_EQ(grid.RowText(0), "No\t名称\t方向\t外力 (kN/m)\t作用高 (m)");
  EXPECT_EQ(grid.ColFormat(1), "");
  EXPECT_EQ(grid.ColFormat(3), "#0.00");
  EXPECT_EQ(grid.ColEditKind(2), 1);
  EXPECT_EQ(grid.ColList(2), "主働|受働");
  EXPECT_EQ(grid.ColAlign(0), 4);
  EXPECT_EQ(grid.ColAlign(2), 4);
  EXPECT_TRUE(grid.ColFlag(0));
  EXPECT_EQ(grid.GridStyle(), 4);
  EXPECT_EQ(grid.GridKey(), "SonotaP");
  EXPECT_TRUE(grid.Redraw());
  EXPECT_EQ(grid.RowText(1), "1\t係船柱\t受働\t12.50\t2.250");
  // The lock rule: a 受働 row takes no force.
  EXPECT_FALSE(grid.CellTakesInput(1, 3));
  EXPECT_TRUE(grid.CellTakesInput(1, 4));
}

TEST(GridSetup, SkipsRecordsThatFailTheTestAndPacksTheRest) {
  ForceGrid g;
  g.rows[0] = {"A", 0, 10, 1};
  g.rows[1] = {"B", 0, 0.0005, 2};  // below the key's 0.001
  g.rows[2] = {"C", 1, 30, 3};
  EXPECT_EQ(g.Setup(), 2);
  EXPECT_EQ(g.Cell(0, 0), "1");
  EXPECT_EQ(g.Cell(1, 0), "2");
  EXPECT_EQ(g.Cell(1, 1), "C");
  EXPECT_EQ(g.grid.RowText(3), "\t\t\t\t");
}

TEST(GridRead, EmptyGridReadsCountZeroAndClearsTheRange) {
  ForceGrid g;
  g.Setup();
  g.rows[4] = {"stale", 1, 5, 5};
  EXPECT_EQ(RowsToRead(g.grid), 0);
  EXPECT_EQ(g.Read(RowsToRead(g.grid)), 0);
  for (const auto& r : g.rows) {
    EXPECT_EQ(r.force, 0);
    EXPECT_EQ(r.dir, 0);
  }
}

TEST(GridRead, RowFailingInTheMiddleVanishesAndTheNextSetupRenumbers) {
  ForceGrid g;
  g.rows[0] = {"A", 0, 10, 1};
  g.rows[1] = {"B", 0, 20, 2};
  g.rows[2] = {"C", 1, 30, 3};
  g.Setup();
  g.grid.SetCellText(2, 3, "0.00");  // B's force emptied
  g.grid.SetCellText(1, 0, "99");    // typing over the running number does nothing
  EXPECT_EQ(g.Read(RowsToRead(g.grid)), 2);
  EXPECT_EQ(g.rows[0].name, "A");
  EXPECT_EQ(g.rows[1].name, "C");
  EXPECT_EQ(g.rows[1].dir, 1);
  EXPECT_EQ(g.rows[2].force, 0);
  g.Setup();
  EXPECT_EQ(g.grid.RowText(1), "1\tA\t主働\t10.00\t1.000");
  EXPECT_EQ(g.grid.RowText(2), "2\tC\t受働\t30.00\t3.000");
}

TEST(GridRead, CellTextsBecomeNumbersAndCodes) {
  struct Case {
    const char* force;
    const char* height;
    const char* direction;
    bool kept;
    double height_read;
    Integer dir_read;
  };
  const Case cases[] = {
      {"12abc", "1.5", "受働", true, 1.5, 1},  // the leading number counts
      {"5", "abc", "受働", true, 0, 1},        // letters only read as 0
      {"5", "2", "横向き", true, 2, 0},        // a text outside the list: default code
      {"5", "2", "受働 ", true, 2, 0},         // the whole text must match
      {"abc", "2", "受働", false, 0, 0},       // a key of letters fails the test
      {"0.0009", "2", "主働", false, 0, 0},
      {"5", "1e400", "主働", true, 0, 0},       // beyond a Double: read as no number
      {"1e400", "2", "主働", false, 0, 0},
  };
  for (const auto& c : cases) {
    ForceGrid g;
    g.Setup();
    g.grid.SetRowText(1, std::string("1\tX\t") + c.direction + "\t" + c.force + "\t" + c.height);
    const int kept = g.Read(RowsToRead(g.grid));
    SCOPED_TRACE(std::string(c.force) + " / " + c.height + " / " + c.direction);
    EXPECT_EQ(kept, c.kept ? 1 : 0);
    EXPECT_EQ(g.rows[0].height, c.height_read);
    EXPECT_EQ(g.rows[0].dir, c.dir_read);
  }
}

TEST(GridRead, CountIsTakenBeforeTheOpenEditIsCommitted) {
  ForceGrid g;
  g.rows[0] = {"A", 0, 10, 1};
  g.Setup();
  QWidget* editor = g.grid.OpenEditor(2, 3);
  ASSERT_NE(editor, nullptr);
  auto* line = qobject_cast<QLineEdit*>(editor);
  ASSERT_NE(line, nullptr);
  line->setText("40");
  const Integer count = RowsToRead(g.grid);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(g.Read(count), 1);
  EXPECT_EQ(g.grid.CellText(2, 3), "40.00");  // committed by the read, not counted
  EXPECT_EQ(g.Read(RowsToRead(g.grid)), 2);  // the next read counts it
}

}  // namespace
