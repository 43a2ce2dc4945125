#pragma once
// The earth and residual water pressure figure of a state and kind of values
// ("DOATUZ%1d%1d.PZK"), on a turned page: the active and passive earth
// pressure diagrams with their values, the residual water pressure diagram
// and the levels of the pressure table. The earth-pressure document places
// it with a reference line.
#include <array>
#include <memory>
#include <span>

#include "daskev/layout.h"
#include "grulen/layers.h"
#include "grulen/tables.h"

namespace daskev {

// What the figure is drawn from: the input, the tables of the case and two
// values of the calculator's later tables.
struct PressureFigureInput {
  const englib::CalInput& in;
  const grulen::CaseTables& t;
  double residual_water_pressure = 0;   // pw, the constant part below L.W.L.
  std::span<const double> table_levels;  // levels of the active pressure table
};

// Page points of the figure, in the working area of the turned page.
struct PressureFigureArea {
  static constexpr int kPoints = 2 * grulen::kMaxRows;
  static constexpr int kLevelMarks = grulen::kMaxTableRows;  // one per row of the active table
  std::array<int, 4> wall{};  // x1, x2, y1, y2
  int active_count = 0;       // points: top and bottom of each layer
  std::array<PageInt, kPoints> active{};
  int passive_count = 0;
  std::array<PageInt, kPoints> passive{};
  // Residual water: 0 (start level), start pressure, 0 and pw at L.W.L.
  // (when the wall top is above it), 0 and the bottom pressure at the bottom.
  std::array<PageInt, 6> water{};
  bool water_has_lwl = false;
  int level_count = 0;
  std::array<PageInt, kLevelMarks> levels{};
};

std::unique_ptr<PressureFigureArea> alloc_pressure_figure_area();  // message 32
// Pressure and elevation scales, the two diagrams' reference and page
// points; messages 57 and 63 for a model without width or height.
int fit_pressure_figure(const PressureFigureInput& data);
int place_pressure_points(PressureFigureArea& area, const PressureFigureInput& data);
int draw_pressure_figure_elements(ReportFile& f, const PressureFigureArea& area, const PressureFigureInput& data);

// Writes "DOATUZ%1d%1d.PZK" for state s and kind of values k, then its
// reference line into the open page-data file.
int write_pressure_figure(ReportFile& page_data, int s, int k, const PressureFigureInput& data);

}  // namespace daskev
