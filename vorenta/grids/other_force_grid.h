#pragma once
// The further horizontal forces of one design situation on the other-forces
// screen (grid key "SonotaP"): zubflg_sonota_gairyoku(0) with
// PermanentOtherForces, (1) with VariableOtherForces; up to five forces with
// name, direction ("主働" 0, "受働" 1), force and height of action.
#include <array>
#include <optional>
#include <string>

#include "data/design_data.h"
#include "grids/grid_procedures.h"

namespace vorenta::Form1 {

inline constexpr int kOtherForceRows = 5;
inline constexpr std::size_t kForceNameLength = 20;

// Records 0..4 whose |Force| is at least 0.001, packed; a negative force
// from a project file shows with its sign. A row the user starts shows the
// direction 主働 with its first value; a force of 0 or below is refused
// where it is typed.
// Heights of action lie at or below the highest level the calculation
// describes.
void SetupSonotaPGrid(grids::Grid& grid, std::array<OtherForceRecord, 6>& forces);

// Holds the heights of action of a grid set up to at least `limit`, the
// lower limit of the calculation range, named `name` in the refusal: where
// the run computes the force's situation.
void HoldSonotaPHeightsAbove(grids::Grid& grid, double limit, const std::string& name);

// All five rows into records 0..4: each cleared (name of 20 blanks,
// direction 0, numbers 0); rows with a force of at least 0.001 kept packed,
// the name cut or padded to 20 characters. Record 5 is never touched.
void ReadSonotaPGrid(grids::Grid& grid, std::array<OtherForceRecord, 6>& forces);

// The first row holding values that the read would not keep as it stands:
// without its force or its height of action, or with a force of 0 or below
// (from a project file). The store refuses it rather than drop it.
std::optional<grids::RowFault> SonotaPRowFault(grids::Grid& grid);

}  // namespace vorenta::Form1
