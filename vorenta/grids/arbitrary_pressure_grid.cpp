/*
 * Shows a pair of earth-pressure tables, permanent and variable state, as one grid and reads the
 * grid back into both. Set-up takes the levels from the permanent table, and reading writes the
 * typed levels to both tables, which keeps the two in step. The row check uses the same thickness
 * limit as the reading, so a row that passes it is not dropped when the tables are filled. It has
 * to run before the reading for the user to hear of a faulty row.
 */
#include "grids/arbitrary_pressure_grid.h"

#include <algorithm>
#include <cmath>

namespace vorenta::Form1 {
namespace {

// Bounds both filling and reading to the rows a table can hold, one more than the 15 rows the grid
// normally shows.
constexpr int kTableRows = 16;
// A range needs this thickness; the allowance keeps a typed difference of
// exactly 0.001 from failing by the binary round-off of the two levels.
constexpr double kMinThickness = 0.001 - 1e-9;

// The layout must be static: ShowRowsAsTyped keeps a reference to it in a callback that runs long
// after set-up has returned.
const grids::GridLayout& InpDatLayout() {
  static const grids::GridLayout layout{"InpDat",
                                        800,
                                        {{"No", 500, "", nullptr},
                                         {"層上限の標高(m)", 900, "#0.00", nullptr},
                                         {"層下限の標高(m)", 900, "#0.00", nullptr},
                                         {"  [永続状態]  層上限の土圧強度(kN/m2)", 1200, "#0.000", nullptr, 0, grids::Domain::NotNegative},
                                         {"  [永続状態]  層下限の土圧強度(kN/m2)", 1200, "#0.000", nullptr, 0, grids::Domain::NotNegative},
                                         {"  [変動状態]  層上限の土圧強度(kN/m2)", 1200, "#0.000", nullptr, 0, grids::Domain::NotNegative},
                                         {"  [変動状態]  層下限の土圧強度(kN/m2)", 1200, "#0.000", nullptr, 0, grids::Domain::NotNegative}},
                                        true,
                                        {},
                                        false};
  return layout;
}

}  // namespace

void SetupInpDatGrid(grids::Grid& grid, const ArbitraryPressureTable& permanent,
                     const ArbitraryPressureTable& variable) {
  const grids::GridLayout& layout = InpDatLayout();
  // A negative count shows no rows and one above 16 is cut to 16, so the fill below stays inside
  // the tables.
  const int n = std::clamp<int>(permanent.Count, 0, kTableRows);
  grids::BeginSetup(grid, layout, std::max(kArbitraryPressureRows, n));
  grids::ShowRowsAsTyped(grid, layout);
  auto cell = [&](int col, double v) { return grids::NumberCell(v, layout.columns[col].mask); };
  grids::FillRows(grid, n, nullptr, [&](int i) {
    return std::vector<std::string>{cell(1, permanent.Level[i][0]),    cell(2, permanent.Level[i][1]),
                                    cell(3, permanent.Strength[i][0]), cell(4, permanent.Strength[i][1]),
                                    cell(5, variable.Strength[i][0]),  cell(6, variable.Strength[i][1])};
  });
  grids::EndSetup(grid);
}

void ReadInpDatGrid(grids::Grid& grid, ArbitraryPressureTable& permanent, ArbitraryPressureTable& variable,
                    Integer& count) {
  // ReadRows takes a negative count as no limit, so it is raised to 0 here and then reads no row
  // at all.
  const int kept = grids::ReadRows(
      grid, kTableRows, std::max<int>(0, count),
      [&](int i) {
        for (ArbitraryPressureTable* t : {&permanent, &variable}) {
          // Clearing row i cannot wipe a row already kept, since the kept index k does not run
          // ahead of the grid row being read.
          t->Level[i][0] = t->Level[i][1] = 0;
          t->Strength[i][0] = t->Strength[i][1] = 0;
        }
      },
      [](const grids::DataRow& row) { return std::fabs(row.Number(1) - row.Number(2)) >= kMinThickness; },
      [&](const grids::DataRow& row, int k) {
        for (ArbitraryPressureTable* t : {&permanent, &variable}) {
          t->Level[k][0] = row.Number(1);
          t->Level[k][1] = row.Number(2);
        }
        permanent.Strength[k][0] = row.Number(3);
        permanent.Strength[k][1] = row.Number(4);
        variable.Strength[k][0] = row.Number(5);
        variable.Strength[k][1] = row.Number(6);
      });
  // The count is input and output: rows to read on entry, rows kept on return, for example 3
  // becoming 2 when one range is too thin.
  count = static_cast<Integer>(kept);
}

std::optional<grids::RowFault> InpDatRowFault(grids::Grid& grid) {
  const grids::GridLayout& layout = InpDatLayout();
  return grids::FirstRowFault(grid, layout,
                              [&](const grids::DataRow& row, int i) -> std::optional<grids::RowFault> {
                                // Missing levels are reported first, because the comparisons below
                                // would otherwise treat a blank cell as a number and give a
                                // misleading message.
                                if (auto blank = grids::BlankCellsFault(grid, layout, i, {1, 2})) return blank;
                                // The absolute difference catches equal levels whichever way round
                                // they stand: 1.20 and 1.20 stop here, while 1.00 over 2.00 goes
                                // on to the order test below.
                                if (std::fabs(row.Number(1) - row.Number(2)) < kMinThickness)
                                  return grids::RowFault{i, 2,
                                                         "の" + grids::CitedCell(layout, row, 1) + "と" +
                                                             grids::CitedCell(layout, row, 2) +
                                                             "が同じです。層の範囲を入力してください。"};
                                // Rows run down the wall: a top below its bottom
                                // is a slip the run would refuse.
                                if (row.Number(1) < row.Number(2))
                                  return grids::RowFault{i, 1,
                                                         "の" + grids::CitedCell(layout, row, 1) + "が" +
                                                             grids::CitedCell(layout, row, 2) +
                                                             "より低くなっています。層上限には層下限より高い標高を入力してください。"};
                                return std::nullopt;
                              });
}

}  // namespace vorenta::Form1
