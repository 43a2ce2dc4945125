#include "grids/moment_depth_grid.h"

#include <algorithm>

namespace vorenta::Form1 {
namespace {

constexpr const char* kDepthMask = "#0.000";

const grids::GridLayout& OptPosMLayout() {
  static const grids::GridLayout layout{
      "OptPosM", 250, {{"No", 500, "", nullptr}, {"深度 (m)", 1100, kDepthMask, nullptr}}, true, {}, false};
  return layout;
}

constexpr int kDepthCapacity = static_cast<int>(std::tuple_size_v<std::array<double, 101>>);

}  // namespace

void SetupOptPosMGrid(grids::Grid& grid, Integer& count, std::array<double, 101>& depths) {
  const int n = std::clamp<int>(count, 0, kDepthCapacity);
  grids::BeginSetup(grid, OptPosMLayout(), std::max(kMomentDepthRows, n));
  grids::FillRows(grid, n, nullptr, [&](int i) { return std::vector<std::string>{grids::NumberCell(depths[i], kDepthMask)}; });
  grids::EndSetup(grid);
}

void ReadOptPosMGrid(grids::Grid& grid, Integer& count, std::array<double, 101>& depths) {
  grid.EndEdit();
  const int n = std::min<int>(grids::RowsToRead(grid), kDepthCapacity);
  count = static_cast<Integer>(n);
  for (int i = 0; i < n; ++i) depths[i] = grids::DataRow(grid, i).Number(1);
}

}  // namespace vorenta::Form1
