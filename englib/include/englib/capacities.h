#pragma once
// Capacities of the tables that the earth-pressure calculator fills and
// hands on in "GAIRYOK.DAT" and its dumps, sized for the largest input the
// front end writes (15 soil layers a side at staggered levels, every level
// of one side falling inside a layer of the other, both situations,
// liquefaction considered). The calculator sizes its work tables from
// these, and every later program sizes what it reads from them, so that
// whatever the calculator can write is read whole.

namespace englib {

// Soil layers (and ekisd/ekijd lines) a side, and the computation rows of a
// side's layer list: more than the front end's 15 layers, the surface rows
// and the inserted boundaries need.
inline constexpr int kMaxLayerRows = 25;

// Rows of a pressure table: the land levels from the superstructure top
// down (at most kMaxLayerRows, the closing level among them), the sea
// levels below DL above the shared closing level (at most
// kMaxLayerRows - 2), L.W.L. and DL, and one zero-pressure level per land
// row (at most kMaxLayerRows - 1): 74 rows, held in 75.
inline constexpr int kMaxPressureTableRows = 3 * kMaxLayerRows;
static_assert(kMaxPressureTableRows >= kMaxLayerRows + (kMaxLayerRows - 2) + 2 + (kMaxLayerRows - 1));

inline constexpr int kMaxSeabedCandidates = 10;  // virtual-seabed candidates

// A pressure level list (active, passive, net) is its table with the
// candidate levels inserted; the net-pressure diagram of "GAIRYOK.DAT" has
// one segment less than its list.
inline constexpr int kMaxLevelEntries = kMaxPressureTableRows + kMaxSeabedCandidates;

// Points of the dynamic water pressure, one every 0.5 m; its diagram in
// "GAIRYOK.DAT" has one segment less.
inline constexpr int kMaxWaterPoints = 50;

// Force pieces (earth and water, or dynamic water): each segment of the net
// list above the virtual seabed, and each step of the dynamic water
// pressure, gives at most two.
inline constexpr int kMaxForcePieces = 2 * kMaxLevelEntries;
static_assert(kMaxForcePieces >= 2 * (kMaxWaterPoints - 1));

}  // namespace englib
