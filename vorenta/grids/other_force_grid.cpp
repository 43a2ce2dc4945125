/*
 * Shows one situation's force records in a five-row grid, reads the rows back packed, and names
 * the first row that the store must refuse. One static layout serves the setup, the fault texts
 * and the height limit, so the column numbers 1 to 4 used throughout must follow its order. The
 * fault check has to pass before the read is relied on, because the read clears a record whose row
 * fails its force test.
 */
#include "grids/other_force_grid.h"

#include <cmath>

#include "data/numeric_helpers.h"
#include "platform/numeric.h"
#include "platform/qt/runtime.h"

namespace vorenta::Form1 {
namespace {

const grids::CodeList kDirections{{0, "主働"}, {1, "受働"}};
// One step of the #0.000 force mask, so 0.001 counts as a force and a cell of 0 does not.
constexpr double kForceKey = 0.001;

const grids::GridLayout& SonotaPLayout() {
  static const grids::GridLayout layout{"SonotaP",
                                        800,
                                        {{"No", 500, "", nullptr},
                                         {"外力名称", 3000, "", nullptr, static_cast<int>(kForceNameLength)},
                                         // A row shows 主働 from its first value on,
                                         // as it is stored unless 受働 is chosen.
                                         {"方向", 600, "", &kDirections, 0, grids::Domain::Any, 0},
                                         // The direction gives the sign: the force
                                         // itself is a magnitude.
                                         {"水平力(kN/m)", 900, "#0.000", nullptr, 0, grids::Domain::OtherForce},
                                         // Within the ground the calculation describes.
                                         {"作用高さ(m)", 900, "#0.000", nullptr, 0, grids::Domain::HighestLevel}},
                                        true,
                                        {},
                                        false};
  return layout;
}

}  // namespace

void SetupSonotaPGrid(grids::Grid& grid, std::array<OtherForceRecord, 6>& forces) {
  const grids::GridLayout& layout = SonotaPLayout();
  grids::BeginSetup(grid, layout);
  grids::ShowRowsAsTyped(grid, layout);
  // The magnitude is tested here, so a stored -5 gets a row that the read's signed test would
  // drop; SonotaPRowFault catches it.
  grids::FillRows(
      grid, kOtherForceRows, [&](int i) { return std::fabs(forces[i].Force) >= kForceKey; },
      [&](int i) {
        const OtherForceRecord& f = forces[i];
        // The cells start at column 1, the number column being skipped, and must keep the layout's
        // order.
        return std::vector<std::string>{std::string(WithoutPadding(f.Name)), kDirections.TextOf(f.Direction),
                                        grids::NumberCell(f.Force, layout.columns[3].mask),
                                        grids::NumberCell(f.Height, layout.columns[4].mask)};
      });
  grids::EndSetup(grid);
}

void ReadSonotaPGrid(grids::Grid& grid, std::array<OtherForceRecord, 6>& forces) {
  // Record i is cleared just before row i is looked at, and a kept row goes to record k, which is
  // never above i. So no later clearing wipes a kept record: with forces in rows 0 and 2, the
  // second lands in record 1.
  grids::ReadRows(
      grid, kOtherForceRows, -1,
      [&](int i) { forces[i] = OtherForceRecord{std::string(kForceNameLength, ' '), 0, 0, 0}; },
      [](const grids::DataRow& row) { return row.Number(3) >= kForceKey; },
      [&](const grids::DataRow& row, int k) {
        OtherForceRecord& f = forces[k];
        f.Name = platform::qt::fixed_text(row.Text(1), kForceNameLength);
        row.Code(2, kDirections, f.Direction);
        f.Force = row.Number(3);
        f.Height = row.Number(4);
      });
}

void HoldSonotaPHeightsAbove(grids::Grid& grid, double limit, const std::string& name) {
  // Starting from the column's own range keeps its highest level in force; only the lower end is
  // raised, and never lowered.
  platform::qt::NumberRange height =
      grids::ColumnRange(SonotaPLayout().columns[4].mask, grids::Domain::HighestLevel);
  if (limit > height.lowest) {
    height.lowest = limit;
    height.below_lowest =
        "「" + name + "」(" + platform::cformat("%.2f", limit) + ") より低くできません。計算はこれより低い位置を扱いません。";
  }
  grid.SetColRange(4, height);
}

std::optional<grids::RowFault> SonotaPRowFault(grids::Grid& grid) {
  const grids::GridLayout& layout = SonotaPLayout();
  return grids::FirstRowFault(grid, layout,
                              [&](const grids::DataRow& row, int i) -> std::optional<grids::RowFault> {
                                // Blank cells are tested first, so a missing force is reported as
                                // missing and not as a force of 0.
                                if (auto blank = grids::BlankCellsFault(grid, layout, i, {3, 4})) return blank;
                                if (row.Number(3) < kForceKey) {
                                  grids::RowFault f = grids::NotAboveZeroFault(layout, row, i, 3);
                                  f.message += "力の向きは「" + grids::Heading(layout, 2) + "」で選びます。";
                                  return f;
                                }
                                return std::nullopt;
                              });
}

}  // namespace vorenta::Form1
