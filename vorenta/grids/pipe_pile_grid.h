#pragma once
// The steel pipe sheet piles given by their dimensions on the sheet-pile
// screen (grid key "KokanYaita", zubflg_kokan_yaita): up to ten piles of
// PipePiles with outer diameter, thickness, joint type, effective joint
// spacing and I, Z, A. The joint list shows the joint forms first and the
// entered spacing ("継手有効間隔入力", code 0) last; the spacing takes input
// only for that code (or while the joint cell is empty).
#include <array>
#include <optional>

#include "data/design_data.h"
#include "grids/grid_procedures.h"

namespace vorenta::Form1 {

inline constexpr int kPipePileRows = 10;

// The joint type a joint text stands for when it matches no entry.
inline constexpr Integer kDefaultJointType = 1;

// Piles 0..9 with outer diameter and thickness of at least 0.001, packed. A
// joint type without a text (outside 0..5) shows an empty joint cell. A row
// the user starts shows the joint of code 1 with its first value; a
// dimension of 0 or below and a negative spacing or section value are
// refused where they are typed.
void SetupKokanYaitaGrid(grids::Grid& grid, std::array<PipePileRecord, 11>& piles);

// All ten rows into piles 0..9: each cleared (numbers 0, joint type 1), the
// rows that pass the test kept packed. Pile 10 is never touched.
void ReadKokanYaitaGrid(grids::Grid& grid, std::array<PipePileRecord, 11>& piles);

// The first pile holding values without its outer diameter or thickness
// (or with one of 0): the store refuses it rather than drop it.
std::optional<grids::RowFault> KokanYaitaRowFault(grids::Grid& grid);

}  // namespace vorenta::Form1
