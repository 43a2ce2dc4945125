#pragma once
// The soil layers of one side on the soil screen (grid key "Dosou"):
// zubflg_gm15 the land side, zubflg_gm16 the sea side, 15 data rows.
//
// Which columns exist follows two choices the soil screen makes from the
// study switches (DosouSetsFor):
//  - the column set: 1 subgrade reaction coefficient (K method, N value, kh,
//    E0), 2 lateral resistance constant (K method, N value, kc), 3 none;
//  - the liquefaction set: 1 none, 2 液状化 and the slurry unit weight γs,
//    3 these and the liquefied layer's N value and coefficient (and its E0
//    in column set 1).
//
// The grid remembers the sets and the table index of each row from its
// last set-up; the read lays the cells out by those, never by sets worked
// out again from switches that may have changed in between, so no cell can
// land in a field of another column. A field for which the grid has no
// column keeps the value the row's layer held: the K method and all its
// values in column set 3, the liquefaction record in liquefaction set 1,
// the liquefied values in liquefaction set 2, the E0 of 道示 E0→k in column
// set 2, and the values of the other methods. So does a method value whose
// cell the row's method locks (the coefficient of an N-value method, the N
// value of 直接入力, the E0 of every method but 道示 E0→k): only the cell
// the method takes input in is read; likewise a strength that the soil text
// locks. A list cell left as the set-up filled it keeps the stored code,
// also one the list cannot show (ｃ－φ or 固化材 on the sea side, shown as
// 粘性土).
//
// A value no soil has is refused where it is typed. A row the user starts
// shows 砂質土, 直接入力 and しない from its first value on, as it would be
// stored; a row whose values are all deleted is emptied whole and is no
// layer. A row holding values without its top or its wet unit weight is
// never dropped: the soil screen's store refuses it (DosouRowFault).
#include <array>
#include <optional>

#include "data/design_data.h"
#include "grids/grid_procedures.h"

namespace platform::qt {
class StatusPanel;
}

namespace vorenta::Form1 {

inline constexpr int kSoilLayerRows = 15;

struct DosouSets {
  int column_set = 3;        // 1, 2 or 3
  int liquefaction_set = 1;  // 1, 2 or 3
  bool operator==(const DosouSets&) const = default;
};

// The sets of side 0 (land) or 1 (sea) by the study switches, the embedment
// method and the liquefaction switch.
DosouSets DosouSetsFor(int side, const DesignData& d);

// Columns of a layout, column 0 included: 12/14/17, 11/13/15, 8/10.
// std::invalid_argument for a pair that has no layout (column set 3 with
// liquefaction set 3, or a set outside 1..3).
int DosouColumnCount(DosouSets sets);

// The sets the grid was last set up with; none when it never was.
std::optional<DosouSets> DosouGridSets(const grids::Grid& grid);

// Lays the grid out for the sets and fills it from layers 0..14 whose wet
// unit weight is at least 0.0001, packed from the first data row. In column
// sets 1 and 2 the N-value column carries its note, shown in `hints` (the
// status bar's first panel) while the grid is current.
void SetupDosouGrid(Integer side, grids::Grid& grid, std::array<SoilLayer, 16>& layers,
                    std::array<LiquefactionLayer, 16>& liquefaction, int column_set, int extra_cols,
                    platform::qt::StatusPanel* hints = nullptr);

// Reads the first `count` data rows (at most 15; the caller passes
// grids::RowsToRead of the grid) back into layers and liquefaction records
// 0..14 with the sets of the grid's last set-up: the rows with a wet unit
// weight of at least 0.0001 are kept packed from record 0, each starting
// from the records of the layer it showed (a new row from cleared ones);
// after the last kept row a record that a row showed is cleared (γs 20.0)
// and one never shown stays as it is; count becomes the number kept.
// std::logic_error for a grid that was never set up as a soil-layer grid.
void ReadDosouGrid(grids::Grid& grid, std::array<SoilLayer, 16>& layers,
                   std::array<LiquefactionLayer, 16>& liquefaction, Integer& count);

// The first row holding values that is no layer as it stands: without its
// top or its wet unit weight (or with a wet unit weight below 0.0001), or
// liquefying without its slurry unit weight γs. std::logic_error for a grid
// that was never set up as a soil-layer grid.
std::optional<grids::RowFault> DosouRowFault(grids::Grid& grid);

// The first layer row whose cells the run refuses together, where the
// design data as stored say the run takes them: a wet weight below the
// submerged one the run works out (port mode: the saturated weight less the
// water's), or a value the layer's coefficient comes from (N, kh given
// directly, E0; a sea layer's liquefied N, kh or E0) below what gives a
// coefficient that holds the pile, in a layer whose coefficient the run
// works out of it (run_scope::CoefficientWorkedOut). std::logic_error for a
// grid that was never set up as a soil-layer grid.
std::optional<grids::RowFault> DosouRunFault(grids::Grid& grid);

// A layer row of the grid liquefies (液状化 する).
bool DosouRowsLiquefy(const grids::Grid& grid);
// A layer row of the grid takes a road-bridge method (道示 N→k or 道示 E0→k),
// which works with the converted loading width B_H.
bool DosouRowsTakeRoadBridge(const grids::Grid& grid);

}  // namespace vorenta::Form1
