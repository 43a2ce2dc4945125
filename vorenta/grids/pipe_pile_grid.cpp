/*
 * Shows the pipe piles that have both dimensions in a ten-row grid, reads them back packed, and
 * names the first row the store must refuse. PileKept decides in both directions which pile
 * counts, so the two tests cannot drift apart. The joint cell steers the spacing cell through lock
 * rules that compare texts. The fault check goes further than the read: it also refuses a wall too
 * thick for its pipe.
 */
#include "grids/pipe_pile_grid.h"

#include "designrules/pile_sections.h"

namespace vorenta::Form1 {
namespace {

using grids::DataRow;

// In the order of the drop-down list.
const grids::CodeList kJointTypes{{1, "二港湾型(L-T型) [L-65×65×8]"},  {4, "二港湾型(L-T型) [L-75×75×9]"},
                                  {5, "二港湾型(L-T型) [L-100×75×10]"}, {2, "パイプ型(P-T型)"},
                                  {3, "パイプ型(P-P型)"},                {0, "継手有効間隔入力"}};
constexpr int kJointCol = 3;
constexpr int kSpacingCol = 4;
// Far below the 0.1 step of the dimension masks, so it only parts zero from a real dimension.
constexpr double kDimensionKey = 0.001;

const grids::GridLayout& KokanYaitaLayout() {
  static const grids::GridLayout layout = [] {
    grids::GridLayout l{"KokanYaita",
                        800,
                        // I, Z and A left at 0 are worked out from the pipe; a
                        // pile starts with the joint the read takes for an
                        // empty joint cell, shown.
                        {{"No", 500, "", nullptr},
                         {"外径 (mm)", 900, "#0.0", nullptr, 0, grids::Domain::Positive},
                         {"厚さ (mm)", 900, "#0.0", nullptr, 0, grids::Domain::Positive},
                         {"矢板の継手", 3000, "", &kJointTypes, 0, grids::Domain::Any, kDefaultJointType},
                         {"継手の有効間隔 (mm)", 900, "#0.0", nullptr, 0, grids::Domain::NotNegative},
                         {"断面二次ﾓｰﾒﾝﾄ(cm4/m)", 1400, "#0", nullptr, 0, grids::Domain::NotNegative},
                         {"断面係数(cm3/m)", 1400, "#0", nullptr, 0, grids::Domain::NotNegative},
                         {"断面積(cm2/m)", 1400, "#0.0", nullptr, 0, grids::Domain::NotNegative}},
                        true,
                        {},
                        false};
    // Every joint form fixes its spacing.
    for (Integer code : {1, 4, 5, 2, 3}) l.lock_rules.push_back({kSpacingCol, kJointCol, kJointTypes.TextOf(code)});
    // Five rules now lock column 4, one for each joint form's text in column 3. Code 0 has no
    // rule, and an empty joint cell equals none of the five texts, so the spacing stays open in
    // both cases.
    return l;
  }();
  return layout;
}

bool PileKept(double diameter, double thickness) { return diameter >= kDimensionKey && thickness >= kDimensionKey; }

}  // namespace

void SetupKokanYaitaGrid(grids::Grid& grid, std::array<PipePileRecord, 11>& piles) {
  const grids::GridLayout& layout = KokanYaitaLayout();
  grids::BeginSetup(grid, layout);
  grids::ShowRowsAsTyped(grid, layout);
  auto cell = [&](int col, double v) { return grids::NumberCell(v, layout.columns[col].mask); };
  grids::FillRows(
      grid, kPipePileRows, [&](int i) { return PileKept(piles[i].OuterDiameter, piles[i].Thickness); },
      [&](int i) {
        const PipePileRecord& p = piles[i];
        return std::vector<std::string>{cell(1, p.OuterDiameter), cell(2, p.Thickness), kJointTypes.TextOf(p.JointType),
                                        cell(4, p.JointSpacing),  cell(5, p.I),         cell(6, p.Z),
                                        cell(7, p.A)};
      });
  grids::EndSetup(grid);
}

void ReadKokanYaitaGrid(grids::Grid& grid, std::array<PipePileRecord, 11>& piles) {
  grids::ReadRows(
      grid, kPipePileRows, -1, [&](int i) { piles[i] = PipePileRecord{0, 0, kDefaultJointType, 0, 0, 0, 0}; },
      [](const DataRow& row) { return PileKept(row.Number(1), row.Number(2)); },
      [&](const DataRow& row, int k) {
        PipePileRecord& p = piles[k];
        p.OuterDiameter = row.Number(1);
        p.Thickness = row.Number(2);
        // The reset above has put kDefaultJointType here, which is what an empty or unknown text
        // stands for. A stored type of 9 shows an empty cell and so is read back as 1.
        row.Code(kJointCol, kJointTypes, p.JointType);
        // Read for each joint type, even where the cell is locked; the soil-layer read, by
        // contrast, skips its locked cells.
        p.JointSpacing = row.Number(kSpacingCol);
        p.I = row.Number(5);
        p.Z = row.Number(6);
        p.A = row.Number(7);
      });
}

std::optional<grids::RowFault> KokanYaitaRowFault(grids::Grid& grid) {
  const grids::GridLayout& layout = KokanYaitaLayout();
  return grids::FirstRowFault(grid, layout, [&](const DataRow& row, int i) -> std::optional<grids::RowFault> {
    if (auto blank = grids::BlankCellsFault(grid, layout, i, {1, 2})) return blank;
    for (int col : {1, 2})
      if (row.Number(col) < kDimensionKey) return grids::NotAboveZeroFault(layout, row, i, col);
    // Both dimensions are above 0 by now. With a diameter of 800.0 the message asks for a
    // thickness below 400.0; PileKept alone would accept 400.0, so only this test stops such a
    // row.
    if (!designrules::is_pipe_section(row.Number(1), row.Number(2)))
      return grids::RowFault{i, 2,
                             "の" + grids::CitedCell(layout, row, 2) + "が" + grids::CitedCell(layout, row, 1) +
                                 "の半分以上です。鋼管の厚さは外径の半分より小さい値を入力してください。"};
    return std::nullopt;
  });
}

}  // namespace vorenta::Form1
