#pragma once
// The view of the schematic: which rectangle of the drawing plane the
// picture shows, how it is fitted to a sketch, zoomed to a picked box and
// panned, and where the edge markers and the labels land in it. Pure.
#include <optional>

#include "data/design_data.h"
#include "schematic/schematic_lists.h"

namespace vorenta {

// The view rectangle in drawing units. The height is negative, so that y
// grows upwards on the screen: the bottom edge is top + height.
struct SchematicView {
  double left = 0;
  double top = 0;
  double width = 1;
  double height = -1;
  double center_x() const { return left + width / 2; }
  double center_y() const { return top + height / 2; }
};

// The square view that shows the whole sketch. A straight land surface puts
// the wall in the middle of a square 1.2 times the height of the sketch; a
// surface by points that reaches far to the land side puts the wall a third
// from the left. Marker ends (±999.9) and labels do not count.
SchematicView fit_view(const SchematicLists& lists, Integer ground_shape);

// The view after zooming to the box with corners (x1, y1) and (x2, y2): the
// larger side of the box decides the factor; zooming in makes that side fill
// the view, zooming out shrinks the whole view into the box; the new view is
// centred on the box. Nothing when the box has no extent.
std::optional<SchematicView> zoom_view(const SchematicView& view, double x1, double y1, double x2, double y2,
                                       bool zoom_in);

// The view of the same size centred on (cx, cy).
SchematicView centred_view(const SchematicView& view, double cx, double cy);

// The x at which a segment end is drawn: marker ends (beyond ±999) on the
// view's right or left edge.
double drawn_x(double x, const SchematicView& view);

// Where a label's text starts (its top-left corner) in the view; nothing
// when the label is not drawn in this view (a land text whose column lies
// on the sea side of the wall, a sea text too close to the left edge).
struct LabelPlace {
  double x;
  double y;
};
std::optional<LabelPlace> label_place(Integer kind, double Y, const SchematicView& view);

// The tick of the wall top runs from the wall this far to the sea side, as a
// share of the view width.
inline constexpr double kWallTickShare = 0.08;

}  // namespace vorenta
