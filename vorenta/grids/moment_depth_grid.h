#pragma once
// The two lists of depths at which bending moments are reported for
// reference (grid key "OptPosM"): zubflg_optposM(0) holds the completed
// state's depths below the superstructure top, zubflg_optposM(1) the
// construction stage's depths below the pile top. Unlike the other tabular
// inputs no value is tested: every row holding a depth is one, in grid
// order, and a row left empty inside the list is none.
#include <array>

#include "data/design_data.h"
#include "grids/grid_procedures.h"

namespace vorenta::Form1 {

// Rows the grid offers for typing. A list read from a project file may hold
// more depths (up to the 101 the model keeps); the grid then grows to show
// every one of them, so that none is lost at the next read.
inline constexpr int kMomentDepthRows = 49;

// Lays the grid out and fills one row per depth 0 .. count - 1 ("#0.000");
// a count beyond the model's 101 depths shows those 101.
void SetupOptPosMGrid(grids::Grid& grid, Integer& count, std::array<double, 101>& depths);

// Depths 0 .. count - 1 from the rows holding a depth (at most 101), in
// grid order, packed; count := their number. Depths from count on are left
// as they are.
void ReadOptPosMGrid(grids::Grid& grid, Integer& count, std::array<double, 101>& depths);

}  // namespace vorenta::Form1
