#pragma once
// Layouts and scales of the generated figures: the page frame, the region a
// model is fitted into and the scales that fit it. Model points reach the
// page only through transform_point with the elevation negated.
#include "daskev/figure.h"
#include "englib/calinput.h"

namespace daskev {

// The largest surcharge of the state (kN/m2), set by find_max_surcharge.
extern double max_surcharge;

// Layout routines: each fills `figure_frame` and `figure_layout` for one kind
// of figure and returns 0.
int set_condition_figure_layout();
int set_surcharge_figure_layout();
int set_turned_surcharge_layout();
int set_pressure_figure_layout();
// The load figure leaves out the passive part (narrow region from x 1600)
// when the virtual seabed of the state lies within 0.0001 of DL.
int set_load_figure_layout(double virtual_seabed_level, double design_ground_level);

// The largest surcharge of the input for the figures: with a straight ground
// the land-side surcharges of both states (no floor), otherwise the largest
// of every surcharge range, at least 0. Sets and returns max_surcharge.
double find_max_surcharge(const englib::CalInput& in = englib::cal_input);

// Page units per kN/m2 of surcharge: the largest surcharge is drawn 200 units
// high; 1.0 when it is too small to scale by. The design-condition figure
// falls back on the sea-side surcharge of the state (pass 0 elsewhere).
double surcharge_scale_for(double largest, double sea_side_fallback = 0);

// The extent of a model: distances (or pressures) in x, elevations in y.
struct ModelExtent {
  double x_min = 999999.9, x_max = -999999.9;
  double y_min = 999999.9, y_max = -999999.9;
  void add(double x, double y) {
    add_x(x);
    add_y(y);
  }
  void add_x(double x);
  void add_y(double y);
  double width() const;   // |x max - x min|, 0 while empty
  double height() const;  // |y max - y min|, 0 while empty
};

// Ends the program when the extent cannot be scaled: a width under 0.0001
// (or not a number) with message 57, a height likewise with message 63.
void check_model_extent(const ModelExtent& e);

// The one scale of a figure drawn to scale in both axes: the smaller of
// page_width / width and page_height / height, after the checks above. A
// scale that comes out zero or not finite ends the program the same way.
double fit_one_scale(const ModelExtent& e, double page_width, double page_height);

// Design-condition figure, straight ground: the length (m) of the land-side
// ground line, half the region width at the scale the elevations allow.
// Checks the height first (message 63), so no division by zero happens.
double straight_ground_line_length(const FigureLayout& layout, const ModelExtent& e);

// Design-condition figure: brings the centre of the extent to the page point
// (second target x, second target y + 100) at `scale`. The reference point
// becomes the model point that then lies at the region's centre, so later
// placements map the reference point onto the centre with the one scale.
void centre_condition_reference(FigureLayout& layout, const ModelExtent& e, double scale);

// Placement of a model point (distance, elevation) with the one scale of
// the layout: the reference point goes to the centre. Truncated.
struct PageInt {
  int x = 0;
  int y = 0;
};
PageInt place_model_point(const FigureLayout& layout, double x, double level);
// Placement with two scales (pressure scale across, elevation scale down)
// about a diagram's own reference point and page point. Truncated.
PageInt place_diagram_point(const FigureLayout& layout, double pressure, double level, double reference_pressure,
                            double reference_level, double page_x, double page_y);

}  // namespace daskev
