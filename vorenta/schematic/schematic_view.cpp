#include "schematic/schematic_view.h"

#include <cmath>

namespace vorenta {

SchematicView fit_view(const SchematicLists& lists, Integer ground_shape) {
  double maxX = kLeftEdge, maxY = kLeftEdge, minY = kRightEdge;
  auto is_marker = [](double v) { return v == kRightEdge || v == kLeftEdge; };
  for (int i = 0; i < lists.MseCount; ++i) {
    const SchematicSegment& s = lists.Mse[static_cast<std::size_t>(i)];
    for (double x : {s.x1, s.x2})
      if (!is_marker(x) && x > maxX) maxX = x;
    for (double y : {s.y1, s.y2}) {
      if (is_marker(y)) continue;
      if (y > maxY) maxY = y;
      if (y < minY) minY = y;
    }
  }
  const double V = maxY - minY;
  double H = 1.2 * V, W = H, top = maxY + 0.1 * V, left = -W / 2;
  if (ground_shape == 1 && 2 * maxX > V) {
    const double U = maxX + maxX / 3;
    if (V >= U) {
      left = -W / 3;
    } else {
      H = W = 1.2 * U;
      top = 0.9 * (H + minY);
      left = -W / 3;
    }
  }
  // A sketch without extent still gets a view.
  if (H == 0) H = 1;
  if (W == 0) W = 1;
  return SchematicView{left, top, W, -H};
}

std::optional<SchematicView> zoom_view(const SchematicView& view, double x1, double y1, double x2, double y2,
                                       bool zoom_in) {
  const double dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
  if (dx == 0 && dy == 0) return std::nullopt;
  const double Wv = view.width, Hv = view.height;
  double f;
  if (zoom_in)
    f = dx > dy ? dx / Wv : dy / std::abs(Hv);
  else
    f = dx > dy ? Wv / dx : std::abs(Hv) / dy;
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  return SchematicView{cx - f * Wv / 2, cy - Hv * f / 2, f * Wv, f * Hv};
}

SchematicView centred_view(const SchematicView& view, double cx, double cy) {
  return SchematicView{cx - view.width / 2, cy - view.height / 2, view.width, view.height};
}

double drawn_x(double x, const SchematicView& view) {
  if (x > 999) return view.left + view.width;
  if (x < -999) return view.left;
  return x;
}

std::optional<LabelPlace> label_place(Integer kind, double Y, const SchematicView& v) {
  const double w = v.width, h = std::abs(v.height);
  if (kind == kWallTopLabel) return LabelPlace{-0.07 * w, Y + 0.03 * h};
  if (kind == kLandLevelLabel) {
    if (v.left < -0.9 * w) return std::nullopt;
    return LabelPlace{v.left + 0.8 * w, Y + 0.03 * h};
  }
  if (kind == kSeaLevelLabel) {
    if (v.left > -0.1 * w) return std::nullopt;
    return LabelPlace{v.left, Y + 0.03 * h};
  }
  // Lines of a layer's text, stacked 2.5 % of the view height apart about
  // the layer's middle, the first line highest.
  const int line = std::abs(kind);
  const double dy = (0.035 - 0.025 * (line - 1)) * h;
  if (kind >= 1 && kind <= 5) {
    if (v.left < -0.75 * w) return std::nullopt;
    return LabelPlace{v.left + 0.75 * w, Y + dy};
  }
  if (kind <= -1 && kind >= -4) {
    if (v.left > -0.25 * w) return std::nullopt;
    return LabelPlace{v.left + 0.1 * w, Y + dy};
  }
  return std::nullopt;
}

}  // namespace vorenta
