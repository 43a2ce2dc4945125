#pragma once
// The surcharge figures of a state ("JKJUZ%d%02d.PZK"): for a layer, the
// ground with its surcharges, the layer levels, the collapse plane of the
// layer's wedge with its angles, and the widths of the loads and the wedge.
// Drawn on an upright or a turned page, whichever gives the larger scale.
#include <array>
#include <memory>

#include "daskev/condition_figure.h"
#include "grulen/layers.h"

namespace daskev {

// Page points of a surcharge figure. Layer line i lies at the level of row
// i of the active rows; a row that only reaches up into the air has none.
struct SurchargeFigureArea {
  int ground_count = 0;
  std::array<PageInt, FigureGroundPoints::kCapacity> ground{};
  int surcharge_ground_count = 0;
  std::array<PageInt, FigureGroundPoints::kCapacity> surcharge_ground{};
  PageLine wall, residual_water, design_ground;
  std::array<PageLine, grulen::kMaxRows> layer_lines{};
  std::array<bool, grulen::kMaxRows> has_line{};
};

// What the figures are drawn from: the input and the tables of the state as
// the calculator left them.
struct SurchargeFigureInput {
  const englib::CalInput& in;
  const grulen::CaseTables& t;
};

// Takes and clears the area; message 31 when it cannot be had.
std::unique_ptr<SurchargeFigureArea> alloc_surcharge_figure_area();

// The ground points but the last, with the collapse-plane ground points of
// the layers inserted where they fall between two points (mode 1: only the
// row at the design seabed; otherwise every row from the ground top on).
int collect_surcharge_ground_points(int mode, const SurchargeFigureInput& data);

// Surcharge scale, extent, reference point and scale for the layout in
// force; messages 57 and 63 for a model without width or height.
int fit_surcharge_figure(const SurchargeFigureInput& data);
// True when the turned page gives the larger scale (equal scales: upright).
// Leaves the chosen layout set and fitted.
bool choose_surcharge_orientation(const SurchargeFigureInput& data);
int place_surcharge_points(SurchargeFigureArea& area, int s, const SurchargeFigureInput& data);

int draw_surcharge_figure_elements(ReportFile& f, SurchargeFigureArea& area, int s, int r,
                                   const SurchargeFigureInput& data);

// Writes the surcharge figures of state s; nothing for a straight ground.
int write_surcharge_figures(int s, const SurchargeFigureInput& data);

}  // namespace daskev
