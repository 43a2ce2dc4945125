/*
 * Moves an ArbitraryGroundRecord's fill layers, surcharge ranges and ground-line points between
 * the record and three input grids. For each grid, a set-up shows the stored records, a row check
 * names the first row that cannot be taken, and a read packs the accepted rows back into the
 * record. The record's count field goes into the read as the number of rows to look at and comes
 * out as the number kept, so it has to be set from the grid beforehand. The row check belongs
 * before the read, because the read drops rows failing its test without a message.
 */
#include "grids/ground_shape_grids.h"

#include <algorithm>
#include <cmath>

#include "grids/run_scope.h"
#include "platform/numeric.h"

namespace vorenta::Form1 {
namespace {

using grids::DataRow;
using grids::GridLayout;

// Set-up, read and row check share this key, so they agree on which rows exist. The weight column
// shows three decimals, so the smallest weight it can show above zero, 0.001, passes.
constexpr double kWeightKey = 0.0001;
// A range needs this width; the allowance keeps a typed width of exactly
// 0.0001 from failing by the binary round-off of the two ends.
constexpr double kMinRangeWidth = 0.0001 - 1e-10;
// Lies below 0.01, the smallest load above zero that the two-decimal load columns can show.
constexpr double kLoadKey = 0.001;
// Used only to find stored points beyond the count; the read goes by blank cells instead.
constexpr double kPointKey = 0.0001;

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The key and the four columns must agree with the NiniDosou entry of kGridLayouts, or BeginSetup
// throws. The level column has no domain, so levels below zero can be typed.
const GridLayout& NiniDosouLayout() {
  static const GridLayout layout{"NiniDosou",
                                 500,
                                 {{"No", 500, "", nullptr},
                                  {"層上限の標高(m)", 900, "#0.00", nullptr},
                                  {"湿潤(kN/m3)", 1200, "#0.000", nullptr, 0, grids::Domain::UnitWeight},
                                  {"飽和(kN/m3)", 1200, "#0.000", nullptr, 0, grids::Domain::UnitWeight}},
                                 true,
                                 {},
                                 false};
  return layout;
}

// Set-up, read and row check address these columns by literal numbers 1 to 4, so reordering them
// means changing all three.
const GridLayout& NiniWLayout() {
  static const GridLayout layout{"NiniW",
                                 500,
                                 {{"No", 500, "", nullptr},
                                  // Distances from the wall, landward.
                                  {"作用範囲 Xmin (m)", 1200, "#0.000", nullptr, 0, grids::Domain::NotNegative},
                                  {"作用範囲 Xmax (m)", 1200, "#0.000", nullptr, 0, grids::Domain::NotNegative},
                                  // Wide enough that the unit stays on one line. A
                                  // load below 0 would pull the wall.
                                  {"永続状態 (kN/m2)", 1700, "#0.00", nullptr, 0, grids::Domain::Surcharge},
                                  {"変動状態 (kN/m2)", 1700, "#0.00", nullptr, 0, grids::Domain::Surcharge}},
                                 true,
                                 {},
                                 false};
  return layout;
}

// Only X is held to 0 and above; Y may be negative, for ground below level 0.
const GridLayout& NiniZahyoLayout() {
  static const GridLayout layout{"NiniZahyo",
                                 500,
                                 {{"No", 500, "", nullptr},
                                  // The ground begins at the wall (X 0) and runs landward.
                                  {"X座標(m)", 1200, "#0.000", nullptr, 0, grids::Domain::NotNegative},
                                  {"Y座標(m)", 1200, "#0.000", nullptr}},
                                 true,
                                 {},
                                 false};
  return layout;
}

// Formats with the column's own mask, so a later read gets back the value at the decimals shown.
// The column index is not checked.
std::string Cell(const GridLayout& layout, int col, double v) {
  return grids::NumberCell(v, layout.columns[col].mask);
}

// One load is enough: 0 to 5 m with 10 permanent and 0 variable is kept, while the same range with
// both loads 0 is not. Reversed ends give a negative width and fail.
bool RangeKept(double xmin, double xmax, double permanent, double variable) {
  return xmax - xmin >= kMinRangeWidth && (permanent >= kLoadKey || variable >= kLoadKey);
}

// Either coordinate suffices, so (0, -3) is a point and only the origin, within the key, is not.
bool IsPoint(double x, double y) { return std::fabs(x) >= kPointKey || std::fabs(y) >= kPointKey; }

}  // namespace

// Goes through the full capacity rather than EmbankmentCount and closes gaps: if only records 0
// and 2 carry a weight, they appear as rows 1 and 2.
void SetupNiniDosouGrid(grids::Grid& grid, ArbitraryGroundRecord& g) {
  const GridLayout& layout = NiniDosouLayout();
  grids::BeginSetup(grid, layout);
  // Must follow BeginSetup. In other modes the saturated weight is still shown and read back, but
  // cannot be typed.
  grid.SetColEditable(3, Module1::CalMode == 0);
  grids::ShowRowsAsTyped(grid, layout);
  grids::FillRows(
      grid, kEmbankmentRows, [&](int i) { return g.EmbankmentWetWeight[i] >= kWeightKey; },
      [&](int i) {
        return std::vector<std::string>{Cell(layout, 1, g.EmbankmentTop[i]), Cell(layout, 2, g.EmbankmentWetWeight[i]),
                                        Cell(layout, 3, g.EmbankmentSatWeight[i])};
      });
  grids::EndSetup(grid);
}

// A negative count would tell ReadRows to take every row, so it is raised to 0, which takes none.
// All records are cleared either way.
void ReadNiniDosouGrid(grids::Grid& grid, ArbitraryGroundRecord& g) {
  const int kept = grids::ReadRows(
      grid, kEmbankmentRows, std::max<int>(0, g.EmbankmentCount),
      [&](int i) { g.EmbankmentTop[i] = g.EmbankmentWetWeight[i] = g.EmbankmentSatWeight[i] = 0; },
      [](const DataRow& row) { return row.Number(2) >= kWeightKey; },
      [&](const DataRow& row, int k) {
        // Record k never lies past the row being read, so clearing later records cannot wipe one
        // already kept.
        g.EmbankmentTop[k] = row.Number(1);
        g.EmbankmentWetWeight[k] = row.Number(2);
        g.EmbankmentSatWeight[k] = row.Number(3);
      });
  g.EmbankmentCount = static_cast<Integer>(kept);
}

// The saturated weight is not required to be filled in. The tests run from missing to implausible
// values, so the comparison of weights only sees a row with a usable wet weight.
std::optional<grids::RowFault> NiniDosouRowFault(grids::Grid& grid) {
  const GridLayout& layout = NiniDosouLayout();
  return grids::FirstRowFault(grid, layout, [&](const DataRow& row, int i) -> std::optional<grids::RowFault> {
    if (auto blank = grids::BlankCellsFault(grid, layout, i, {1, 2})) return blank;
    // The read would drop such a row, so it is refused here while the user can still correct it.
    if (row.Number(2) < kWeightKey) return grids::NotAboveZeroFault(layout, row, i, 2);
    // No fill weighs less wet than under water: in port mode the run takes
    // the saturated weight less the water's as the submerged one.
    if (Module1::CalMode == 0 && run_scope::EarthPressureComputed(Module1::Design)) {
      // With water at 10, a saturated weight of 20 gives 10 submerged: a wet weight of 9 is
      // refused, 18 passes.
      const double water = Module1::BuoyancyPort;
      const double submerged = row.Number(3) - water;
      if (row.Number(2) < submerged)
        return grids::RowFault{i, 2,
                               "の" + grids::CitedCell(layout, row, 2) + "が水中単位体積重量(" +
                                   platform::cformat("%.3f", submerged) + " = " + grids::CitedCell(layout, row, 3) +
                                   " - 水 " + platform::cformat("%.3f", water) + ")より小さく設定されています。" +
                                   "湿潤の単位体積重量が水中単位体積重量より小さい土はありません。"};
    }
    return std::nullopt;
  });
}

// Filters with the same RangeKept as the read, so a stored range that the read would drop is not
// shown.
void SetupNiniWGrid(grids::Grid& grid, ArbitraryGroundRecord& g) {
  const GridLayout& layout = NiniWLayout();
  grids::BeginSetup(grid, layout);
  grids::ShowRowsAsTyped(grid, layout);
  grids::FillRows(
      grid, kSurchargeRangeRows,
      [&](int i) { return RangeKept(g.SurchargeXmin[i], g.SurchargeXmax[i], g.SurchargePermanent[i], g.SurchargeVariable[i]); },
      [&](int i) {
        return std::vector<std::string>{Cell(layout, 1, g.SurchargeXmin[i]), Cell(layout, 2, g.SurchargeXmax[i]),
                                        Cell(layout, 3, g.SurchargePermanent[i]),
                                        Cell(layout, 4, g.SurchargeVariable[i])};
      });
  grids::EndSetup(grid);
}

void ReadNiniWGrid(grids::Grid& grid, ArbitraryGroundRecord& g) {
  const int kept = grids::ReadRows(
      grid, kSurchargeRangeRows, std::max<int>(0, g.SurchargeRangeCount),
      [&](int i) { g.SurchargeXmin[i] = g.SurchargeXmax[i] = g.SurchargePermanent[i] = g.SurchargeVariable[i] = 0; },
      [](const DataRow& row) { return RangeKept(row.Number(1), row.Number(2), row.Number(3), row.Number(4)); },
      [&](const DataRow& row, int k) {
        g.SurchargeXmin[k] = row.Number(1);
        g.SurchargeXmax[k] = row.Number(2);
        g.SurchargePermanent[k] = row.Number(3);
        g.SurchargeVariable[k] = row.Number(4);
      });
  g.SurchargeRangeCount = static_cast<Integer>(kept);
}

// Splits the conditions of RangeKept into separate messages; a row that passes here also passes
// the read's test.
std::optional<grids::RowFault> NiniWRowFault(grids::Grid& grid) {
  const GridLayout& layout = NiniWLayout();
  return grids::FirstRowFault(grid, layout, [&](const DataRow& row, int i) -> std::optional<grids::RowFault> {
    // The load columns are left out because one of them may stay blank.
    if (auto blank = grids::BlankCellsFault(grid, layout, i, {1, 2})) return blank;
    // A range typed right to left may hide a slip in either end: the
    // engineer says which.
    if (!(row.Number(2) - row.Number(1) >= kMinRangeWidth))
      return grids::RowFault{i, 2, "の" + grids::CitedCell(layout, row, 2) + "が" + grids::CitedCell(layout, row, 1) +
                                       "以下です。Xmax には Xmin より大きい値を入力してください。"};
    // A blank load reads as 0, so a blank permanent load with 10 variable passes, and two blanks
    // are refused.
    if (row.Number(3) < kLoadKey && row.Number(4) < kLoadKey)
      return grids::RowFault{i, 3, "の「" + grids::Heading(layout, 3) + "」と「" + grids::Heading(layout, 4) +
                                       "」に0より大きい荷重がありません。どちらかに荷重を入力するか、この行を使わない"
                                       "ときは行の値をすべて消してください。"};
    return std::nullopt;
  });
}

void SetupNiniZahyoGrid(grids::Grid& grid, ArbitraryGroundRecord& g) {
  const GridLayout& layout = NiniZahyoLayout();
  // Starts from the stored count, so points at the origin within it stay visible, then extends to
  // the last record beyond it that holds a point. With a count of 2 and a point in record 4, five
  // rows are shown.
  int n = std::clamp<int>(g.PointCount, 0, kGroundPointRows);
  for (int i = n; i < kGroundPointRows; ++i)
    if (IsPoint(g.PointX[i], g.PointY[i])) n = i + 1;
  grids::BeginSetup(grid, layout);
  grids::ShowRowsAsTyped(grid, layout);
  // No filter is passed: the points form a line, so each of the first n records keeps its place.
  grids::FillRows(grid, n, nullptr, [&](int i) {
    return std::vector<std::string>{Cell(layout, 1, g.PointX[i]), Cell(layout, 2, g.PointY[i])};
  });
  grids::EndSetup(grid);
}

// The read would take a half-filled row with 0 for the missing coordinate, so both are demanded
// here. A typed (0, 0) passes.
std::optional<grids::RowFault> NiniZahyoRowFault(grids::Grid& grid) {
  const GridLayout& layout = NiniZahyoLayout();
  return grids::FirstRowFault(grid, layout,
                              [&](const DataRow&, int i) { return grids::BlankCellsFault(grid, layout, i, {1, 2}); });
}

void ReadNiniZahyoGrid(grids::Grid& grid, ArbitraryGroundRecord& g) {
  // The lower bound keeps a negative count from meaning every row; the upper one is the record's
  // capacity.
  const int n = std::clamp<int>(g.PointCount, 0, kGroundPointRows);
  // Every row entered is a point, a point at (0, 0) too (the wall face at
  // level 0 ends many a ground line); a row left empty is none, so a point
  // whose values were deleted is gone rather than moved to the origin.
  const int kept = grids::ReadRows(
      grid, kGroundPointRows, n, [&](int i) { g.PointX[i] = g.PointY[i] = 0; },
      [](const DataRow& row) { return !row.Blank(1) || !row.Blank(2); },
      [&](const DataRow& row, int k) {
        g.PointX[k] = row.Number(1);
        g.PointY[k] = row.Number(2);
      });
  g.PointCount = static_cast<Integer>(kept);
}

}  // namespace vorenta::Form1
