#pragma once
// The display lists of the cross-section schematic: the line segments and the
// text labels of one design case's sketch. The builder fills them from the
// design data; drawing, fitting, zooming and panning only read them.
//
// Drawing coordinates are metres: x from the wall face (x = 0), positive on
// the land side (to the right); y the elevation, upwards positive. An x of
// +999.9 or -999.9 marks a line end that reaches the right or the left edge
// of whatever the view shows.
#include <array>
#include <string>
#include <string_view>

#include "data/design_data.h"

namespace vorenta {

// x markers: the line reaches the right or left edge of the view.
inline constexpr double kRightEdge = 999.9;
inline constexpr double kLeftEdge = -999.9;

// Line styles of a segment.
inline constexpr Integer kSolidLine = 0;
inline constexpr Integer kDottedLine = 2;

// Palette colours the sketch uses.
inline constexpr Integer kGreen = 10;    // ground surfaces, level texts
inline constexpr Integer kCyan = 11;     // water levels
inline constexpr Integer kRed = 12;      // layer boundaries, last-layer bottom
inline constexpr Integer kMagenta = 13;  // soil-layer texts
inline constexpr Integer kYellow = 14;   // water-level and seabed texts, zoom box
inline constexpr Integer kWhite = 15;    // wall, surcharge outlines

// Placement kinds of a label.
inline constexpr Integer kWallTopLabel = 0;
inline constexpr Integer kLandLevelLabel = 999;
inline constexpr Integer kSeaLevelLabel = -999;
// Text lines 1..5 of a land-side layer are kinds 1..5, lines 1..4 of a
// sea-side layer kinds -1..-4.

struct SchematicSegment {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  Integer Color = 0;
  Integer Style = kSolidLine;
};

inline constexpr std::size_t kLabelTextLength = 64;

struct SchematicLabel {
  Integer Kind = 0;
  double Y = 0;
  Integer Color = 0;
  std::string Text;  // always kLabelTextLength characters once appended

  // Cut to 64 characters or padded with blanks to 64.
  void SetText(std::string_view text);
};

// The largest sketch the design data can give: a land surface of 80 points,
// each segment outlined by all five surcharge ranges, with its reference
// line; the tide lines, the residual water level and the seabed with its
// surcharge outline; the last-layer bottom, a boundary above every layer
// but the first of each side, and the wall. The lists hold at least that
// much, so no part of a sketch is ever left out.
inline constexpr int kMaxGroundPoints = 80;
inline constexpr int kSurchargeRanges = 5;
inline constexpr int kLayersPerSide = 16;
inline constexpr int kMaxSketchSegments =
    1 + kMaxGroundPoints * (1 + 3 * kSurchargeRanges)  // land surface and its outlines
    + 4 + 3                                           // tide lines, R.W.L., seabed and its outline
    + 1 + 2 * (kLayersPerSide - 1) + 1;               // last-layer bottom, boundaries, wall
// Labels: five level texts (land surface, H.W.L., L.W.L., R.W.L. and seabed
// of the completed state, or seabed and four tides of the construction
// stage), the two bottom texts, per layer a boundary text and its text lines
// (five on the land side, four on the sea side), the wall top.
inline constexpr int kMaxSketchLabels = 5 + 2 + (kLayersPerSide * 6 - 1) + (kLayersPerSide * 5 - 1) + 1;

// Capacities: never below the 501 entries of the original screen.
inline constexpr int kMseCapacity = kMaxSketchSegments > 501 ? kMaxSketchSegments : 501;
inline constexpr int kMmoCapacity = kMaxSketchLabels > 501 ? kMaxSketchLabels : 501;

struct SchematicLists {
  std::array<SchematicSegment, kMseCapacity> Mse{};
  Integer MseCount = 0;
  std::array<SchematicLabel, kMmoCapacity> Mmo{};
  Integer MmoCount = 0;

  // Copies the record into the next free position. False when the list is
  // full (the record is then not kept); the builder never fills it.
  bool add_Mse(const SchematicSegment& segment);
  bool add_Mmo(const SchematicLabel& label);
  void clear() {
    MseCount = 0;
    MmoCount = 0;
  }
};

}  // namespace vorenta
