#pragma once
// The arbitrary land-side ground shape on the ground-surface screen: the
// embankment layers ("NiniDosou", zubflg_nini_dso, 3 rows), the surcharge
// ranges ("NiniW", zubflg_nini_w, 5 rows) and the ground points
// ("NiniZahyo", zubflg_nini_zahyo, 80 rows), all of GroundSurface.Arbitrary.
//
// The counts EmbankmentCount, SurchargeRangeCount and PointCount are written
// by the reads only: before each read the caller sets the grid's count to
// grids::RowsToRead of the grid, and the read replaces it by what it kept.
//
// Embankment layers and surcharge ranges are kept by their key test and
// packed. The ground points are a list by count, as the project file and
// the calculation input take them: every row entered up to the count is a
// point, a point at (0, 0) inside the list (the wall top) included, and the
// count ends at the last point that is not (0, 0).
//
// A row holding values that its read could not keep is refused by the
// screen's store (the *RowFault functions name it and what it lacks), never
// dropped; a weight of 0 or below and a negative load are refused where
// they are typed.
#include <optional>

#include "data/design_data.h"
#include "grids/grid_procedures.h"

namespace vorenta::Form1 {

inline constexpr int kEmbankmentRows = 3;
inline constexpr int kSurchargeRangeRows = 5;
inline constexpr int kGroundPointRows = 80;

// Layers 0..2 with a wet unit weight of at least 0.0001. The saturated
// weight takes input in port mode only (Module1::CalMode 0); in river mode
// it still shows and reads back the stored value.
void SetupNiniDosouGrid(grids::Grid& grid, ArbitraryGroundRecord& ground);
void ReadNiniDosouGrid(grids::Grid& grid, ArbitraryGroundRecord& ground);
// The first layer holding values without its top or its wet weight.
std::optional<grids::RowFault> NiniDosouRowFault(grids::Grid& grid);

// Ranges 0..4 with Xmax - Xmin >= 0.0001 and a permanent or a variable load
// of at least 0.001.
void SetupNiniWGrid(grids::Grid& grid, ArbitraryGroundRecord& ground);
void ReadNiniWGrid(grids::Grid& grid, ArbitraryGroundRecord& ground);
// The first range holding values without both ends, with Xmax not beyond
// Xmin, or without a load above 0.
std::optional<grids::RowFault> NiniWRowFault(grids::Grid& grid);

// Points 0 .. n - 1, n the larger of PointCount (at most 80) and the number
// of points up to the last one that is not (0, 0), each in its own row.
void SetupNiniZahyoGrid(grids::Grid& grid, ArbitraryGroundRecord& ground);
// Points from the first PointCount rows, a row left empty passed over, a
// point at (0, 0) included; the later points of 0..79 are cleared. Element
// 80 is never touched.
void ReadNiniZahyoGrid(grids::Grid& grid, ArbitraryGroundRecord& ground);
// The first point with one coordinate only.
std::optional<grids::RowFault> NiniZahyoRowFault(grids::Grid& grid);

}  // namespace vorenta::Form1
