#pragma once
// The external-force load figure of a state and kind of values
// ("MOMNTZ%1d%1d.PZK"), on an upright page: the active earth plus residual
// water pressure, the passive pressure and the net load diagram down to the
// virtual seabed, the force pieces, values and levels, the hydrodynamic
// pressure of the variable state and the model of the resultant.
#include <array>
#include <memory>
#include <span>

#include "daskev/layout.h"
#include "grulen/tables.h"

namespace daskev {

// A row of a level list: the value just below `level` and the value at the
// next row's level.
struct LoadLevelRow {
  double level = 0;
  double below = 0;
  double at_next = 0;
};

// What the figure is drawn from: the input and the calculator's results of
// the state.
struct LoadFigureInput {
  const englib::CalInput& in;
  int state = 0;                          // 0 persistent, 1 variable
  double design_ground_level = 0;         // DL of the state
  std::span<const LoadLevelRow> active;   // active earth + residual water
  std::span<const LoadLevelRow> passive;
  std::span<const LoadLevelRow> net;
  std::span<const std::array<double, 2>> piece_centroids;  // (x, level) of each force piece
  double virtual_seabed = 0;              // level of the virtual seabed
  double virtual_seabed_upper = 0;        // table levels around it
  double virtual_seabed_lower = 0;
  double total_force = 0;                 // resultant (kN/m)
  double action_height = 0;               // its height above the virtual seabed (m)
  int dynamic_above = 0;                  // hydrodynamic pressure starts below L.W.L.
  double dynamic_top_level = 0;
  double dynamic_seabed_pressure = 0;     // hydrodynamic pressure at DL
};

struct LoadFigureArea {
  // As many as the calculator's level lists and force tables hold.
  static constexpr int kSegments = grulen::kMaxLevelEntries;
  static constexpr int kPieces = grulen::kMaxForcePieces;
  std::array<int, 4> wall{};  // x1, x2, y1, y2
  int active_count = 0;
  std::array<std::array<PageInt, 2>, kSegments> active{};
  int passive_count = 0;
  std::array<std::array<PageInt, 2>, kSegments> passive{};
  int net_count = 0;
  std::array<std::array<PageInt, 2>, kSegments> net{};
  int piece_count = 0;
  std::array<PageInt, kPieces> pieces{};
};

std::unique_ptr<LoadFigureArea> alloc_load_figure_area();  // message 33
// Scales and reference point; -1 when the load range or the wall height is
// zero (the figure is then left out), else 0.
int fit_load_figure(const LoadFigureInput& data);
int place_load_points(LoadFigureArea& area, const LoadFigureInput& data);
int draw_load_figure_elements(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& data);

// Writes "MOMNTZ%1d%1d.PZK" for state s and kind k and its reference line
// into the open page-data file; nothing when the figure cannot be drawn.
int write_load_figure(ReportFile& page_data, int s, int k, const LoadFigureInput& data);

}  // namespace daskev
