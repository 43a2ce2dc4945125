#pragma once
// The layer lists of one case and the computation rows built from them.
//
// land_layers (active side) and sea_layers (passive side) list rows from the
// top down: row i spans from its level down to the level of row i + 1, and
// the last row only closes the list at the lower limit of the calculation.
// The land list gets the rows above the ground, and boundaries at the design
// seabed DL, DL - 10 m, the residual water level, the ground top and the
// superstructure top; the sea list boundaries at DL and L.W.L.
//
// The routines take the tables they work on as arguments, so the wave
// calculator and the report builder can run them on their own tables.
// A list that would grow past 25 rows, or a profile past 80 points, ends the
// program with a message instead.
#include <string>

#include "englib/calinput.h"
#include "grulen/factors.h"
#include "grulen/types.h"

namespace grulen {

// Boundary types of the inserted levels.
inline constexpr int kBoundaryDl = 0;
inline constexpr int kBoundaryWater = 1;        // R.W.L. (land) or L.W.L. (sea)
inline constexpr int kBoundaryGroundTop = 2;
inline constexpr int kBoundaryDl10 = 3;         // DL - 10 m, splits clay only
inline constexpr int kBoundarySuperstructure = 4;

// Rows of the important levels of a case; -1 when the level is no row level.
struct CaseRows {
  int active_dl_row = -1;
  int active_dl10_row = -1;
  int residual_water_row = -1;
  int ground_top_row = -1;
  int superstructure_top_row = -1;
  int passive_dl_row = -1;
  int passive_water_row = -1;
  int clay_straddles_dl = 0;  // a land clay layer reaches from above DL to below it
  std::array<int, 2> active_vs_row{-1, -1};   // virtual-seabed rows by situation
  std::array<int, 2> passive_vs_row{-1, -1};
  int active_seabed_level_index = -1;
  int passive_seabed_level_index = -1;
  int virtual_seabed_candidate_count = 0;
};

// The working tables of one case that this stage builds. The pressure
// tables, level lists and forces of the later stages join this set with
// their own reset.
struct CaseTables {
  ActiveRowTable active_layer_rows;
  PassiveRowTable passive_layer_rows;
  SurfaceProfile surface_profile;
  std::array<ActiveLayerPressure, kMaxRows> active_layer_pressures{};
  std::array<PassiveLayerPressure, kMaxRows> passive_layer_pressures{};
  CaseRows rows;
};

// Counts to 0 and row indices to -1.
void reset_calculation_counters(CaseTables& t, englib::LayerTable& land, englib::LayerTable& sea);

// Clears the computed cells of both layer tables (method code 1), the
// profile, the computation rows and the layer pressures.
void clear_calculation_tables(CaseTables& t, englib::LayerTable& land, englib::LayerTable& sea);

// Clearing of the computation rows: the fields of a case are zeroed; the
// DL-rule seismic values, zero level, span code and liquefaction cells keep
// their values. A cleared passive row has kh_method 1.
void clear_active_layer_rows(ActiveRowTable& rows);
void clear_passive_layer_rows(PassiveRowTable& rows);

// Situations the input studies: [first, end).
void get_state_range(const englib::CalInput& in, int& first, int& end);

// Appends the closing row at the lower limit of the calculation range to
// both lists.
void append_lower_limit_level(const englib::CalInput& in, englib::LayerTable& land,
                              englib::LayerTable& sea);

// The ground-surface profile of an arbitrary ground (nothing for a straight
// one): ground points with the surcharge ranges' ends, extrapolated beyond
// the last point where a range reaches further, surcharges by range.
void build_surface_profile(const englib::CalInput& in, SurfaceProfile& profile);
// Appends the far point at the dummy length of the ground surface.
void extend_surface_profile(const englib::CalInput& in, SurfaceProfile& profile);

// Cohesion at the top and the bottom of every clay and c-phi layer
// (cells 17 and 18): c(z) = (Lref - z) K + C0, 3 decimals.
void compute_layer_cohesion(const englib::CalInput& in, englib::LayerTable& land,
                            englib::LayerTable& sea);

// The rows above the ground: one row reaching up to 999.99 for a straight
// ground, the embankment rows for an arbitrary one.
void insert_surface_layers(const englib::CalInput& in, englib::LayerTable& land);

// Splits the layer that holds `level` (see the boundary types). Result 0,
// or -1 when the level lies outside the layers and the type allows it; a
// missing DL, R.W.L., ground top or superstructure top ends the program.
int insert_active_boundary_level(englib::LayerTable& land, double level, int type,
                                 double cohesion_reference_level);
int insert_passive_boundary_level(englib::LayerTable& sea, double level, int type,
                                  double cohesion_reference_level);

// The first row (closing row included) whose level lies within 0.0001; -1.
int find_active_layer_index(const englib::LayerTable& land, double level);
int find_passive_layer_index(const englib::LayerTable& sea, double level);

// Fills active_layer_rows and passive_layer_rows from the lists for
// situation s with the factors of the case. `dl` is the design seabed of s.
void fill_layer_rows(const englib::CalInput& in, int situation, const PartialFactorSet& set,
                     double dl, const englib::LayerTable& land, const englib::LayerTable& sea,
                     CaseTables& t);

// Token reader of the partial-factor print data: skips blanks; a token in
// single quotes keeps its quotes (a missing closing quote ends the program);
// any other token runs to the next blank or line end. Unless the token is
// "-", the rest of the line moves to its start.
void take_next_token(std::string& line, std::string& token);
// 1 when a equals b or is a beginning of b.
int test_strings_equal(const std::string& a, const std::string& b);

}  // namespace grulen
