#pragma once
// The arbitrary earth pressures of one side and one case on the soil screen
// (grid key "InpDat", zubflg_ndat(0..3)): one row per depth range with its
// top and bottom level, shared by the permanent and the variable state, and
// the strengths at top and bottom of each state.
//
// The model holds the tables of a side as (state, case): the grid of case c
// works on side[0][c] (permanent) and side[1][c] (variable).
#include <optional>

#include "data/design_data.h"
#include "grids/grid_procedures.h"

namespace vorenta::Form1 {

inline constexpr int kArbitraryPressureRows = 15;

// Lays the grid out and fills rows 0 .. Count - 1 of the permanent table
// with the levels and both states' strengths, as stored (no test). A table
// from a project file may hold 16 rows; the grid then grows to show all of
// them, so that none is lost at the next read.
void SetupInpDatGrid(grids::Grid& grid, const ArbitraryPressureTable& permanent,
                     const ArbitraryPressureTable& variable);

// Reads the first `count` data rows (the caller passes grids::RowsToRead of
// the grid) into rows 0..15 of both tables: every row is cleared, the rows
// whose top and bottom differ by at least 0.001 are kept packed from row 0,
// both tables get the same levels, and count becomes the number kept. The
// tables' Count is the caller's.
void ReadInpDatGrid(grids::Grid& grid, ArbitraryPressureTable& permanent, ArbitraryPressureTable& variable,
                    Integer& count);

// The first row holding values without its top or bottom level, or whose
// two levels differ by less than 0.001: the store refuses it rather than
// drop it.
std::optional<grids::RowFault> InpDatRowFault(grids::Grid& grid);

}  // namespace vorenta::Form1
