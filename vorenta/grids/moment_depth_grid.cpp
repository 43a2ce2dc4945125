#include "grids/moment_depth_grid.h"

#include <algorithm>

namespace vorenta::Form1 {
namespace {

constexpr const char* kDepthMask = "#0.000";

const grids::GridLayout& OptPosMLayout() {
  static const grids::GridLayout layout{
      "OptPosM", 250, {{"No", 500, "", nullptr}, {"深度 (m)", 1100, kDepthMask, nullptr, 0, grids::Domain::NotNegative}}, true, {}, false};
  return layout;
}

constexpr int kDepthCapacity = static_cast<int>(std::tuple_size_v<std::array<double, 101>>);

}  // namespace

void SetupOptPosMGrid(grids::Grid& grid, Integer& count, std::array<double, 101>& depths) {
  const int n = std::clamp<int>(count, 0, kDepthCapacity);
  grids::BeginSetup(grid, OptPosMLayout(), std::max(kMomentDepthRows, n));
  grids::ShowRowsAsTyped(grid, OptPosMLayout());
  grids::FillRows(grid, n, nullptr, [&](int i) { return std::vector<std::string>{grids::NumberCell(depths[i], kDepthMask)}; });
  grids::EndSetup(grid);
}

void ReadOptPosMGrid(grids::Grid& grid, Integer& count, std::array<double, 101>& depths) {
  grid.EndEdit();
  const int rows = grids::RowsToRead(grid);
  int n = 0;
  // A row left empty is no depth: the depth whose value was deleted is
  // gone, not turned into a depth of 0 that no one typed.
  for (int i = 0; i < rows && n < kDepthCapacity; ++i) {
    const grids::DataRow row(grid, i);
    if (row.Blank(1)) continue;
    depths[n++] = row.Number(1);
  }
  count = static_cast<Integer>(n);
}

}  // namespace vorenta::Form1
