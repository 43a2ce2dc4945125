#pragma once
// The wave data of the construction stage, one row per tide level (H.H.W.L.,
// H.W.L., L.W.L., 任意潮位): zubflg_nami_gouda (key "NamiGouda") for the
// Goda formula and zubflg_nami_hiroi (key "NamiHiroi") for the Hiroi and
// Morihira formulas. Both grids always hold the same four rows; column 0
// names the tide level and is never read.
//
// The set-ups fill rows 0..3 from records 0..3 (numbers "#0.00", list codes
// by their texts; a code without a text shows an empty cell). The reads take
// every row back into its own record without a test and overwrite only the
// fields the grid shows: numbers from the cell texts, list cells by their
// whole text, a text outside the list giving code 0. Record 4 and
// GodaWaveRecord.Reserved are never touched.
//
// The grids compute nothing: with "計算" the wave-length cell keeps the
// stored length, which the calculation input replaces by the length worked
// out from the period.
#include <array>
#include <functional>
#include <optional>

#include "data/design_data.h"
#include "grids/grid_procedures.h"

namespace vorenta::Form1 {

// Column 0 of the four rows.
inline constexpr std::array<const char*, 4> kTideRowNames{"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};

void SetupNamiGoudaGrid(grids::Grid& grid, std::array<GodaWaveRecord, 5>& waves);
void ReadNamiGoudaGrid(grids::Grid& grid, std::array<GodaWaveRecord, 5>& waves);
void SetupNamiHiroiGrid(grids::Grid& grid, std::array<HiroiWaveRecord, 5>& waves);
void ReadNamiHiroiGrid(grids::Grid& grid, std::array<HiroiWaveRecord, 5>& waves);

// The first row of a wave grid (either layout) of a tide level `examined`
// whose formula takes a height below the calmest wave examined
// (designrules::kMinWaveHeight), or a period or length that is not above 0:
// H1/3 (Goda without the breaking effect, and Hiroi) or Hmax (Goda with it)
// or HD (Hiroi); the period where the length is worked out, the length
// where it is typed, but for a wave that `breaks` (Hiroi: row, H1/3) at the
// wall, whose pressure takes no length.
std::optional<grids::RowFault> NamiRowFault(grids::Grid& grid, const std::array<bool, 4>& examined,
                                            const std::function<bool(int row, double h13)>& breaks = nullptr);

}  // namespace vorenta::Form1
